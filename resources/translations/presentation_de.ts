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
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2 bis %3</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>Löse ein Puzzle mit %1 Teilen ohne Hilfe, um %2 zu werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 Punkt</numerusform>
            <numerusform>%1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>Erfordert ein gelöstes Puzzle mit %1 Teilen</translation>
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
        <source>You earned the %1 award.</source>
        <translation>Du hast die Auszeichnung „%1“ erhalten.</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>Deine gelösten Puzzles haben dir %1 Punkt eingebracht.</numerusform>
            <numerusform>Deine gelösten Puzzles haben dir %1 Punkte eingebracht.</numerusform>
        </translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>Alle zufällig</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Entspannter Modus</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>Nach neuen Bildern suchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>Keine Uhr, keine Sterne</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>Dieses Bild teilen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Dieses Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Kopie sichern&#xa0;…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Per E-Mail senden&#xa0;…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Die Kopie konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen&#xa0;…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie sichern</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>Ich habe „%1“ (%2 Teile) in Morrowick gelöst. Es ist kostenlos und ohne Werbung: %3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Alles auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Eine neue Version von Morrowick ist da</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 steht zum Download bereit. Du hast Version %2.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>Es konnte nicht nach Updates gesucht werden</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Prüfe deine Verbindung und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareupdate</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>Mit dem Lautsprecherknopf schaltest du weiterhin alle Töne aus.</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>Blendet den Timer und die Sternebewertung aus – ein Puzzle ist einfach ein Puzzle. Gelöste Puzzles werden trotzdem gespeichert.</translation>
    </message>
</context>
</TS>
