<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Quitter Morrowick</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>À propos de Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
Un jeu de puzzle. Pas de compte, pas de pub, rien n’est transmis.</translation>
    </message>
</context>
</TS>
