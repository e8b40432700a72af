<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>Téléchargement de l’image…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Impossible d’ouvrir cette image.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>Retour à la galerie</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>Masquer l’image</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Afficher l’image</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>Options du puzzle</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>Arrêter le bot</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Regarder le bot jouer</translation>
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
        <translation>Dézoomer sur tout le plateau</translation>
    </message>
</context>
</TS>
