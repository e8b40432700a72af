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
    <message>
        <source>Puzzle complete!</source>
        <translation>Puzzle geschafft!</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>Mit Hilfe des Bots gelöst</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>%lld von 3 Sternen</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld Punkte</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld Teile</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld Teile  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 Tipp genutzt</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>%lld Tipps genutzt</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>Das nächste Puzzle beginnt gleich …</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>Nächstes Puzzle</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
