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
        <translation>声音已打开</translation>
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
        <translation>看机器人拼图</translation>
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
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n 颗星（满分 3 颗）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n 积分</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>刷新最佳用时！</translation>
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
    <message>
        <source>Filter the pieces by shape</source>
        <translation>按形状筛选拼块</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>整理拼块</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>把所有拼块移到拼图板旁</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>把所有拼块在拼图板周围排成行，边缘块优先</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>只看边缘块</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>有一条平边的拼块。</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>旋转拼块</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>点按拼块可以旋转。只有方向正确才能拼上。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>拼块摊在桌上</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>把拼块摊在拼图板周围。把相邻的拼在一起组成一组。</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>休闲模式</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>不计时，也不评星。</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>淡淡的参考图</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>在拼图板上显示图片的淡淡副本。</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>拼块上的凸起</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>凸起是向外突出的部分。选择想看的形状。</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>显示所有拼块</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>%1 个凸起，%n 片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>桌上还剩 %n 片</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>打乱</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>边缘优先</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>按颜色</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>1 个凸起，1 片</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>1 个凸起，%n 片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>%n 个凸起，1 片</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>桌上还剩 1 片</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 积分</translation>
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
        <translation>机器人正在拼</translation>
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
