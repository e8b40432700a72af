<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>退出 Morrowick</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>关于 Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
一款拼图游戏。无需账户，没有广告，不上报任何信息。</translation>
    </message>
</context>
</TS>
