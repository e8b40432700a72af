<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick beenden</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Über Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
Ein Puzzlespiel. Keine Konten, keine Werbung, nichts wird gemeldet.</translation>
    </message>
</context>
</TS>
