<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>Le rang le plus élevé. Merci d’avoir joué&#xa0;!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld jusqu’à %@</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>Terminez un puzzle de %lld pièces sans aide pour devenir %@.</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld points</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>Exige un puzzle de %lld pièces terminé</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>Nouveau rang&#xa0;!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>Palier franchi&#xa0;!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>Nouvelle récompense</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>Vous avez obtenu la récompense «&#xa0;%@&#xa0;».</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Bon retour&#xa0;!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>Vos puzzles terminés vous ont rapporté %lld points.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangs</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>Petites récompenses</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>Pic brumeux à l’aube</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>L’heure des lanternes</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>Lanternes flottantes</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>Pierre moussue</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Chêne</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Érable</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
</context>
</TS>
