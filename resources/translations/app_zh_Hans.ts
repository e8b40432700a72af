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
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
一款拼图游戏。无需账户，没有广告，不上报任何信息。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>氛围</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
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
        <translation>竖幅</translation>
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
        <translation>打开或关闭声音</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>声音已打开</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>添加你的照片</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>搜索图片</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片（%1）</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>无法添加这张照片</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 张图片</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>新图片需要联网。内置图片随时都能玩。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>文件超过 64 MB。请换用较小的图片副本。</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>这个文件不是 Morrowick 能打开的图片。</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>图片太大：每边最多 20,000 像素，总计最多 1.2 亿像素。</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>拼出图片</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>在底部的托盘里找到一块，拖到拼图板上。靠近正确位置时它会咔嗒一声拼上。放不对的拼块会自己回去。</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>从哪里开始</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>大多数人会先拼四个角，再用平直的边缘块拼出边框，最后填满中间。有平边的拼块属于边框。</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>放大查看大拼图</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>在触控板上双指张开（或双击）放大，拖动可在拼图板上移动，再次双击即可缩小。把拼块拖到边缘，拼图板会跟着滚动。角落里的小数字能带你回到整个拼图板。</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>提示与原图</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>灯泡会告诉你其中一块该放在哪里（提示用得少，仍有机会拿三颗星）。眼睛会显示完整的图片。</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>按你的喜好</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>拼图栏上的滑块按钮里有四个开关。旋转拼块：点一下拼块就转四分之一圈，只有方向正确时才能拼上。拼块摊在桌上：拼块摆在拼图板四周，而不是放在托盘里。休闲模式：不计时，也没有星星。淡淡的参考图：拼图板上铺一层淡淡的原图。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>拼块摊在桌上</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>拖动拼块即可移动。把两块相邻的拼块放在一起，它们会咔嗒一声连成一组；一组会整体移动，也会整体拼到拼图板上。双指张合可缩放，拖动桌上的空白处可四处查看。“把所有拼块移到拼图板旁”会把每一块整齐地排在拼图板周围，边缘块排在最前。</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>找到合适的拼块</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>筛选按钮（在托盘旁，或在桌上模式的工具栏里）可以只显示边缘块，或只显示有 0、1、2、3 或 4 个凸起的拼块。凸起是向外凸出的部分，所以有 4 个凸起的拼块能嵌进四个凹口。每个选项下的数字是剩余数量。在桌上，其余拼块会变淡。箭头按钮可重新排列托盘：打乱、边缘优先或按颜色。</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>看机器人拼图</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>点一下拼图栏上的播放按钮，机器人会像人一样拼：先拼角，再拼边框，最后拼中间。可以选慢、中或快，随时碰一下任意拼块就能接手。机器人帮过忙的拼图不计星星和最佳时间。</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>每日拼图与继续</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>每天都有新的每日拼图，完成它就能延续你的连续纪录。每放一块都会保存进度，所以大拼图可以先放下，之后从“继续”一栏接着拼。</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>设置与我的拼图集</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>主屏幕上的齿轮按钮会打开设置：选择拼图桌、音乐和语言，或打开休闲模式。“我的拼图集”保存你拼完的拼图和点了爱心的图片，其中的“奖章”标签页显示你的等级：你独立完成的每个拼图都能获得积分，拼图越大积分越多，每升一级都会得到一枚奖牌。拼完的图片可以从它的卡片或完成画面分享。</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>用你自己的照片</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>在图库末尾选择“添加你的照片”，就能把自己的图片变成拼图。照片只保存在你的设备上。</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>图片与离线</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>新图片通过网络送达，打开后会保存在你的设备上。内置图片不联网也随时能玩。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>还是卡住了，或者发现了问题？</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick 免费且没有广告，也不会收集任何关于你的信息。</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>欢迎来到 Morrowick</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>开始玩吧</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>帮助与支持</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>继续 · %1%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>作者：%1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>移除这张照片</translation>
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
        <translation>我的拼图集</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>已完成 %1  ·  收藏 %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 片 · %2%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>每日拼图</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2 片</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>已完成 ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>拼完一幅拼图，它就会收在这里。</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>点一下图片上的爱心，就能收在这里。</translation>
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
        <translation>奖章</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>打开这张图片需要的内存太多。请试试更小的副本。</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>无法保存你的进度</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick 无法写入存档数据：磁盘可能已满。你可以继续玩，一旦有空间，所有进度都会重新保存。</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>无法读取你的存档数据</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>Morrowick 发现存档数据已损坏，将重新开始。旧文件保存在 %1。</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>你的存档数据来自更新版本的 Morrowick</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>此版本无法读取它，因此将重新开始，并保留原文件不动。文件位于 %1。</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick 已在运行</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>另一个 Morrowick 正在使用同一份存档（%1），同一时间只能有一个使用。请切换到那个窗口，或退出后重新启动。</translation>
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
        <translation>要从游戏中移除这张照片吗？它的存档拼图和完成记录也会一并移除。</translation>
    </message>
</context>
</TS>
