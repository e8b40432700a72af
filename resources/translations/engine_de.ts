<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Dieses Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The picture could not be downloaded. Check your connection and try again.</source>
        <translation>Das Bild konnte nicht heruntergeladen werden. Prüfe deine Verbindung und versuche es noch einmal.</translation>
    </message>
</context>
</TS>
