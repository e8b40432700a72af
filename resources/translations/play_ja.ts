<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>画像をダウンロード中…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>この画像を開けませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>ギャラリーに戻る</translation>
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
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>完成図を隠す</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>完成図を見る</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>パズルの設定</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>ボットを止める</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>ボットのプレイを見る</translation>
    </message>
    <message>
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message>
        <source>%lld / %lld  ·  %@</source>
        <translation>%lld / %lld  ·  %@</translation>
    </message>
    <message>
        <source>Zoom out to the whole board</source>
        <translation>ボード全体が見えるまで縮小</translation>
    </message>
</context>
</TS>
