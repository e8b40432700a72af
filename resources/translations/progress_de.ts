<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>Tarrow-Gast</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>Offene Tür</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>Teilesammler</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>Teetasse</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>Randfinder</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Laterne</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>Eckenhüter</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>Schaukelstuhl</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>Rahmenbauer</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Bilderrahmen</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>Geduldiger Puzzler</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>Kuscheldecke</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>Bildermacher</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>Puzzlekünstler</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>Silberner Schlüssel</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>Goldmedaille</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>Tarrow-Licht</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>Erstes Puzzle</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>Löse dein erstes Puzzle.</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>Drehwurm</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>Löse ein Puzzle mit „Teile drehen“.</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>Auf dem Tisch</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>Löse ein Puzzle mit den Teilen auf dem Tisch.</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>Marathonläufer</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>Löse ein Puzzle mit 500 Teilen.</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>Epischer Baumeister</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>Löse ein Puzzle mit 1.000 Teilen.</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>Löse das Tagespuzzle 7 Tage in Folge.</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Ein Monat</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>Löse das Tagespuzzle 30 Tage in Folge.</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>Mein eigenes Bild</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>Löse ein Puzzle aus deinem eigenen Foto.</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>Zehn Puzzles</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>Löse 10 Puzzles.</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>Fünfzig Puzzles</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>Löse 50 Puzzles.</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>Hundert Puzzles</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>Löse 100 Puzzles.</translation>
    </message>
</context>
</TS>
