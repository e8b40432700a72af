<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>已是最高等级。感谢你的陪伴！</translation>
    </message>
    <message>
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2，下一级：%3</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>独立完成一幅 %1 片的拼图，即可成为%2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 积分</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>需完成一幅 %1 片拼图</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>晋升新等级！</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>升阶啦！</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新奖章</translation>
    </message>
    <message>
        <source>You earned the %1 award.</source>
        <translation>你获得了“%1”奖章。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>欢迎回来！</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>你完成的拼图已为你赢得 %1 积分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>小奖章</translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>全部随机播放</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>不播放音乐</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>拼图桌</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>休闲模式</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>查找新图片</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>不计时，不评星</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>分享这张图片</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>无法打开这张图片。</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>复制消息</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>存储副本…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>通过邮件发送…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>无法打开电子邮件程序。</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>无法存储副本。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>存储副本</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>我在 Morrowick 里拼完了“%1”（%2 片）。免费，而且没有广告：%3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>你用的已是最新版本</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 是目前最新的版本。</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Morrowick 有新版本了</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 已可下载。你当前的版本是 %2。</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>扬声器按钮仍可关闭所有声音。</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>隐藏计时器和星级评分，让拼图回归拼图本身。完成的拼图依然会被记录。</translation>
    </message>
</context>
</TS>
