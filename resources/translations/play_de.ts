<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>Bild wird geladen …</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Dieses Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>Zurück zur Galerie</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>Bild ausblenden</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>Puzzle-Optionen</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>Bot anhalten</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Dem Bot zusehen</translation>
    </message>
    <message>
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message>
        <source>%lld / %lld  ·  %@</source>
        <translation>%lld / %lld  ·  %@</translation>
    </message>
    <message>
        <source>Zoom out to the whole board</source>
        <translation>Herauszoomen auf das ganze Brett</translation>
    </message>
</context>
</TS>
