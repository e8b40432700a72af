<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>正在下载图片…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>无法打开这张图片。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>返回图库</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>声音已开启</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>隐藏图片</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>拼图选项</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>停止机器人</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>观看机器人拼图</translation>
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
        <translation>缩小以查看整个拼图板</translation>
    </message>
    <message>
        <source>Puzzle complete!</source>
        <translation>拼图完成！</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>在机器人的帮助下完成</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>3 颗星中的 %lld 颗</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld 分</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>新的最佳时间！</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld 块</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld 块  ·  %@</translation>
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
        <translation>下一个拼图马上开始…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>下一个拼图</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
</context>
</TS>
