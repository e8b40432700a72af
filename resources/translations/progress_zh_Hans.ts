<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>塔洛访客</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>敞开的门</translation>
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
        <translation>寻边人</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>灯笼</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>守角人</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>摇椅</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>筑框人</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>相框</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>耐心拼图师</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>温暖毛毯</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>拼图能手</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>拼图工匠</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>银钥匙</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>金牌</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>宗师</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>塔洛之光</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>第一幅拼图</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>完成你的第一幅拼图。</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>转个圈</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>开启“旋转拼块”完成一幅拼图。</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>桌上拼图</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>把拼块摆在桌上完成一幅拼图。</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>马拉松选手</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>完成一幅 500 片的拼图。</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>史诗建造者</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>完成一幅 1,000 片的拼图。</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>一周</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>连续 7 天完成每日拼图。</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>连续 30 天完成每日拼图。</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>我的图片</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>用你自己的照片完成一幅拼图。</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>十幅拼图</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>完成 10 幅拼图。</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>五十幅拼图</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>完成 50 幅拼图。</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>一百幅拼图</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>完成 100 幅拼图。</translation>
    </message>
</context>
</TS>
