<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>已是最高等級。感謝你的陪伴！</translation>
    </message>
    <message>
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2，下一級：%3</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>獨立完成一幅 %1 片的拼圖，即可成為%2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 積分</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>需完成一幅 %1 片拼圖</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>晉升新等級！</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>升階啦！</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新獎章</translation>
    </message>
    <message>
        <source>You earned the %1 award.</source>
        <translation>你獲得了「%1」獎章。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>歡迎回來！</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>你完成的拼圖已為你贏得 %1 積分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>小獎章</translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>全部隨機播放</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>不播放音樂</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>拼圖桌</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>休閒模式</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>尋找新圖片</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>不計時，不評星</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>分享這張圖片</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>複製圖片</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>無法開啟這張圖片。</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>複製訊息</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>儲存副本…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>以電子郵件傳送…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>無法開啟電子郵件程式。</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>無法儲存副本。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>依照系統設定</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>儲存副本</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>我在 Morrowick 拼完了「%1」（%2 片）。免費，而且沒有廣告：%3</translation>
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
        <translation>Morrowick 推出新版本了</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 已可下載。你目前的版本是 %2。</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>無法檢查更新</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>喇叭按鈕仍可關閉所有聲音。</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>隱藏計時器和星級評分，讓拼圖回歸拼圖本身。完成的拼圖依然會被記錄。</translation>
    </message>
</context>
</TS>
