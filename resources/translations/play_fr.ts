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
    <message>
        <source>Puzzle complete!</source>
        <translation>Puzzle terminé !</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>Résolu avec l’aide du bot</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>%lld étoiles sur 3</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld points</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld pièces</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld pièces  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 indice utilisé</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>%lld indices utilisés</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>Le puzzle suivant commence dans un instant…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>Puzzle suivant</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
</TS>
