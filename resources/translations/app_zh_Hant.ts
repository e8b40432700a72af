<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新增視窗</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>結束 Morrowick</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>關於 Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
一款拼圖遊戲。無需帳號，沒有廣告，不回報任何資訊。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>風格</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>氛圍</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>難度</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橘色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直幅</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>開啟或關閉聲音</translation>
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
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>加入你的照片</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>搜尋圖片</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>圖片（%1）</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>無法加入這張照片</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 張圖片</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n 張圖片</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>新圖片需要連線。內建圖片隨時都能玩。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>檔案超過 64 MB。請改用較小的圖片副本。</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>這個檔案不是 Morrowick 能開啟的圖片。</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>圖片太大：每邊最多 20,000 像素，總計最多 1.2 億像素。</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>拼出圖片</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>在底部的托盤裡找到一塊，拖到拼圖板上。靠近正確位置時它會喀一聲拼上。放不對的拼塊會自己回去。</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>從哪裡開始</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>大多數人會先拼四個角，再用平直的邊緣塊拼出邊框，最後填滿中間。有平邊的拼塊屬於邊框。</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>放大查看大拼圖</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>在觸控板上雙指張開（或按兩下）放大，拖曳可在拼圖板上移動，再按兩下即可縮小。把拼塊拖到邊緣，拼圖板會跟著捲動。角落的小數字能帶你回到整個拼圖板。</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>提示與原圖</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>燈泡會告訴你其中一塊該放在哪裡（提示用得少，仍有機會拿三顆星）。眼睛會顯示完整的圖片。</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>照你的喜好</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>拼圖列上的滑桿按鈕裡有四個開關。旋轉拼塊：點一下拼塊就轉四分之一圈，只有方向正確時才能拼上。拼塊攤在桌上：拼塊擺在拼圖板四周，而不是放在托盤裡。休閒模式：不計時，也沒有星星。淡淡的參考圖：拼圖板上鋪一層淡淡的原圖。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>拼塊攤在桌上</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>拖曳拼塊即可移動。把兩塊相鄰的拼塊放在一起，它們會喀一聲連成一組；一組會整體移動，也會整體拼到拼圖板上。雙指開合可縮放，拖曳桌上的空白處可四處查看。「把所有拼塊移到拼圖板旁」會把每一塊整齊排在拼圖板周圍，邊緣塊排在最前。</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>找到合適的拼塊</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>篩選按鈕（在托盤旁，或在桌上模式的工具列裡）可以只顯示邊緣塊，或只顯示有 0、1、2、3 或 4 個凸起的拼塊。凸起是向外凸出的部分，所以有 4 個凸起的拼塊能嵌進四個凹口。每個選項下的數字是剩餘數量。在桌上，其餘拼塊會變淡。箭頭按鈕可重新排列托盤：打亂、邊緣優先或依顏色。</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>看機器人拼圖</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>點一下拼圖列上的播放按鈕，機器人會像人一樣拼：先拼角，再拼邊框，最後拼中間。可以選慢、中或快，隨時碰一下任一拼塊就能接手。機器人幫過忙的拼圖不計星星和最佳時間。</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>每日拼圖與繼續</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>每天都有新的每日拼圖，完成它就能延續你的連續紀錄。每放一塊都會儲存進度，所以大拼圖可以先放下，之後從「繼續」一欄接著拼。</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>設定與我的拼圖集</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>主畫面上的齒輪按鈕會開啟設定：選擇拼圖桌、音樂和語言，或開啟休閒模式。「我的拼圖集」會保存你拼完的拼圖和按了愛心的圖片，其中的「獎章」分頁會顯示你的等級：你獨力完成的每個拼圖都能獲得積分，拼圖越大積分越多，每升一級都會得到一枚獎牌。拼完的圖片可以從它的卡片或完成畫面分享。</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>用你自己的照片</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>在圖庫最後選擇「加入你的照片」，就能把自己的圖片變成拼圖。照片只會存在你的裝置上。</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>圖片與離線</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>新圖片會透過網路送達，開啟後就會存在你的裝置上。內建圖片不連線也隨時能玩。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>還是卡住了，或發現了問題？</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick 免費且沒有廣告，也不會收集任何關於你的資訊。</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>歡迎來到 Morrowick</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>開始玩吧</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>繼續 · %1%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>作者：%1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>移除這張照片</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>要多少片？</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>我的拼圖集</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>已完成 %1  ·  收藏 %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 片 · %2%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>每日拼圖</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2 片</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>連續 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>已完成 ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>拼完一幅拼圖，它就會收在這裡。</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>點一下圖片上的愛心，就能收在這裡。</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>已完成 %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>收藏 %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>獎章</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>開啟這張圖片需要的記憶體太多。請試試較小的副本。</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>無法儲存你的進度</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick 無法寫入存檔資料：磁碟可能已滿。你可以繼續玩，一旦有空間，所有進度都會重新儲存。</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>無法讀取你的存檔資料</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>Morrowick 發現存檔資料已損毀，將重新開始。舊檔案保存在 %1。</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>你的存檔資料來自較新版本的 Morrowick</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>此版本無法讀取，因此將重新開始，並保留原檔案不動。檔案位於 %1。</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick 已在執行</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>另一個 Morrowick 正在使用同一份存檔（%1），同一時間只能有一個使用。請切換到那個視窗，或結束後重新啟動。</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>要從遊戲中移除這張照片嗎？它的存檔拼圖和完成紀錄也會一併移除。</translation>
    </message>
</context>
</TS>
