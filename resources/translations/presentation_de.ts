<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>Der höchste Rang. Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld bis %@</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>Schließe ein %lld-Teile-Puzzle ohne Hilfe ab, um %@ zu werden.</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld Punkte</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>Erfordert ein fertiges %lld-Teile-Puzzle</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>Neuer Rang!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>Neue Stufe!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>Neue Auszeichnung</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>Du hast die Auszeichnung „%@“ erhalten.</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>Deine fertigen Puzzles haben dir %lld Punkte eingebracht.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Ränge</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>Kleine Auszeichnungen</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>Wunderbar</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>Nebelgipfel im Morgengrauen</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>Laternenstunden</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>Schwebende Laternen</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>Moosstein</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Eiche</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Ahorn</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmelblau</translation>
    </message>
</context>
</TS>
