<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick を終了</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Morrowick について</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
ジグソーパズルゲーム。アカウントも広告もなく、何も送信しません。</translation>
    </message>
</context>
</TS>
