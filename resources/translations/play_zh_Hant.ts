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
        <translation>看機器人拼圖</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3</source>
        <translation>%1 / %2  ·  %3</translation>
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
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n 顆星（滿分 3 顆）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n 積分</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>刷新最佳用時！</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 片</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1 片  ·  %2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>使用了 1 次提示</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>使用了 %n 次提示</numerusform>
        </translation>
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
        <translation>首頁</translation>
    </message>
    <message>
        <source>Filter the pieces by shape</source>
        <translation>依形狀篩選拼塊</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>整理拼塊</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>把所有拼塊移到拼圖板旁</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>把所有拼塊在拼圖板周圍排成行，邊緣塊優先</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>只看邊緣塊</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>有一條平邊的拼塊。</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>旋轉拼塊</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>點按拼塊可以旋轉。只有方向正確才能拼上。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>拼塊攤在桌上</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>把拼塊攤在拼圖板周圍。把相鄰的拼在一起組成一組。</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>休閒模式</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>不計時，也不評星。</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>淡淡的參考圖</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>在拼圖板上顯示圖片的淡淡副本。</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>拼塊上的凸起</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>凸起是向外突出的部分。選擇想看的形狀。</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>顯示所有拼塊</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>%1 個凸起，%n 片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>桌上還剩 %n 片</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>打亂</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>邊緣優先</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>依顏色</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>1 個凸起，1 片</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>1 個凸起，%n 片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>%n 個凸起，1 片</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>桌上還剩 1 片</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 積分</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>快</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>機器人正在拼</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
