<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>塔洛訪客</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>敞開的門</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>拾片人</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>茶杯</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>尋邊人</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>燈籠</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>守角人</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>搖椅</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>築框人</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>相框</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>耐心拼圖師</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>溫暖毛毯</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>拼圖能手</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>調色盤</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>拼圖工匠</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>銀鑰匙</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大師</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>金牌</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>宗師</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>塔洛之光</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>第一幅拼圖</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>完成你的第一幅拼圖。</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>轉個圈</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>開啟「旋轉拼塊」完成一幅拼圖。</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>桌上拼圖</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>把拼塊擺在桌上完成一幅拼圖。</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>馬拉松選手</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>完成一幅 500 片的拼圖。</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>史詩建造者</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>完成一幅 1,000 片的拼圖。</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>一週</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>連續 7 天完成每日拼圖。</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>一個月</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>連續 30 天完成每日拼圖。</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>我的圖片</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>用你自己的照片完成一幅拼圖。</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>十幅拼圖</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>完成 10 幅拼圖。</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>五十幅拼圖</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>完成 50 幅拼圖。</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>一百幅拼圖</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>完成 100 幅拼圖。</translation>
    </message>
</context>
</TS>
