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
</context>
</TS>
