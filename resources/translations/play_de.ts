<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>Bild wird geladen&#xa0;…</translation>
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
        <translation>Hinweis</translation>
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
        <translation>Dem Bot zuschauen</translation>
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
        <translation>Herauszoomen auf das ganze Brett</translation>
    </message>
    <message>
        <source>Puzzle complete!</source>
        <translation>Puzzle gelöst!</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>Mit Hilfe des Bots gelöst</translation>
    </message>
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n von 3 Sternen</numerusform>
            <numerusform>%n von 3 Sternen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n Punkt</numerusform>
            <numerusform>+%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 Teile</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1 Teile  ·  %2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 Hinweis genutzt</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>%n Hinweis genutzt</numerusform>
            <numerusform>%n Hinweise genutzt</numerusform>
        </translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>Das nächste Puzzle beginnt gleich&#xa0;…</translation>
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
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Filter the pieces by shape</source>
        <translation>Teile nach Form filtern</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>Teile ordnen</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>Alle Teile zum Brett holen</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>Alle Teile in Reihen um das Brett legen, Randteile zuerst</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>Nur Randteile</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>Die mit einer geraden Seite.</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>Teile drehen</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>Tippe ein Teil an, um es zu drehen. Es rastet nur richtig herum ein.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Teile auf dem Tisch</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>Die Teile liegen um das Brett verteilt. Lege Nachbarn zu Gruppen zusammen.</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Entspannter Modus</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>Keine Uhr und keine Sterne.</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>Blasse Vorlage</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>Ein blasses Abbild des Bildes auf dem Brett.</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>Nasen am Teil</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>Eine Nase ist eine Ausbuchtung, die absteht. Wähle die Formen, die du sehen willst.</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>Alle Teile zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>%1 Nasen, %n Teil</numerusform>
            <numerusform>%1 Nasen, %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>Noch %n Teil auf dem Tisch</numerusform>
            <numerusform>Noch %n Teile auf dem Tisch</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>Durcheinander</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>Rand zuerst</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>Nach Farbe</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>1 Nase, 1 Teil</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>1 Nase, %n Teil</numerusform>
            <numerusform>1 Nase, %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>%n Nase, 1 Teil</numerusform>
            <numerusform>%n Nasen, 1 Teil</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>Noch 1 Teil auf dem Tisch</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 Punkt</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>Der Bot spielt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
