<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>Invité de Tarrow</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>Ramasseur de pièces</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>Tasse de thé</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>Chercheur de bords</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Lanterne</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>Gardien des coins</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>Fauteuil à bascule</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>Bâtisseur de cadres</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Cadre photo</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>Puzzleur patient</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>Plaid douillet</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>Créateur d’images</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>Palette de peintre</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>Artisan du puzzle</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>Clé d’argent</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>Médaille d’or</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>Lumière de Tarrow</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>Premier puzzle</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>Termine ton premier puzzle.</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>Demi-tour</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>Termine un puzzle avec «&#xa0;Rotation des pièces&#xa0;» activée.</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>Sur la table</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>Termine un puzzle avec les pièces sur la table.</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>Marathonien</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>Termine un puzzle de 500 pièces.</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>Bâtisseur épique</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>Termine un puzzle de 1&#xa0;000 pièces.</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>Atteins une série de 7 jours au puzzle du jour.</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>Atteins une série de 30 jours au puzzle du jour.</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>Ma propre image</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>Termine un puzzle créé à partir de ta propre photo.</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>Dix puzzles</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>Termine 10 puzzles.</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>Cinquante puzzles</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>Termine 50 puzzles.</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>Cent puzzles</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>Termine 100 puzzles.</translation>
    </message>
</context>
</TS>
