<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick を終了</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Morrowick について</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
ジグソーパズルゲーム。アカウントも広告もなく、何も送信しません。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>雰囲気</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>サウンドのオン・オフ</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>サウンドオフ</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>サウンドオン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>絵を検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Pictures (%@)</source>
        <translation>画像 (%@)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>写真を追加できませんでした</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 枚の絵</translation>
    </message>
    <message>
        <source>%lld pictures</source>
        <translation>%lld 枚の絵</translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>新しい絵には接続が必要です。最初から入っている絵はいつでも遊べます。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>ファイルが 64 MB を超えています。小さいサイズの画像でお試しください。</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>このファイルは Morrowick で開ける画像ではありません。</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>画像が大きすぎます。1 辺 20,000 ピクセル、合計 1 億 2,000 万ピクセルまでです。</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>プレイ中</translation>
    </message>
</context>
</TS>
