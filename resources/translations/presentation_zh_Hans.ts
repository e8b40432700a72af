<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>已是最高等级。感谢你的陪伴!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld,下一级:%@</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>独立完成一幅%lld片的拼图,即可成为%@。</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld 积分</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>需完成一幅%lld片拼图</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>晋升新等级!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>升阶啦!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新成就</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>你获得了“%@”奖章。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>欢迎回来!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>你完成的拼图已为你赢得 %lld 积分。</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>小成就</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>太棒了</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>晨雾山巅</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>灯笼时光</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>漂浮的灯笼</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>苔石</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>橡木</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>枫木</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>亚麻</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>灰绿</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天蓝</translation>
    </message>
</context>
</TS>
