<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>正在下載圖片…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>無法開啟這張圖片。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>返回圖庫</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>聲音已關閉</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>聲音已開啟</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>隱藏圖片</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>顯示圖片</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>拼圖選項</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>停止機器人</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>觀看機器人拼圖</translation>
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
        <translation>縮小以檢視整個拼圖板</translation>
    </message>
    <message>
        <source>Puzzle complete!</source>
        <translation>拼圖完成！</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>在機器人的幫助下完成</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>3 顆星中的 %lld 顆</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld 分</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>新的最佳時間！</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld 片</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld 片  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>使用了 1 次提示</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>使用了 %lld 次提示</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>下一個拼圖馬上開始…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>下一個拼圖</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主頁</translation>
    </message>
</context>
</TS>
