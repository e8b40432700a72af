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
    <message>
        <source>Puzzle complete!</source>
        <translation>パズル完成！</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>ボットの助けを借りて完成</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>星 3 つ中 %lld つ</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld ポイント</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>ベストタイム更新！</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld ピース</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld ピース  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>ヒント 1 回使用</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>ヒント %lld 回使用</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>まもなく次のパズルが始まります…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>次のパズル</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
</TS>
