<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>已是最高等級。感謝你的陪伴!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld,下一級:%@</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>獨立完成一幅%lld片的拼圖,即可成為%@。</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld 積分</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>需完成一幅%lld片拼圖</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>晉升新等級!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>升階啦!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新成就</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>你獲得了「%@」獎章。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>歡迎回來!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>你完成的拼圖已為你贏得 %lld 積分。</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>等級</translation>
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
        <translation>晨霧山巔</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>燈籠時光</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>漂浮的燈籠</translation>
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
        <translation>楓木</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>亞麻</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>灰綠</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天藍</translation>
    </message>
</context>
</TS>
