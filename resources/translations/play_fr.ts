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
        <translation>Arrêter le robot</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Regarder jouer le robot</translation>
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
        <translation>Dézoomer sur tout le plateau</translation>
    </message>
    <message>
        <source>Puzzle complete!</source>
        <translation>Puzzle terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>Résolu avec l’aide du robot</translation>
    </message>
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n étoile sur 3</numerusform>
            <numerusform>%n étoiles sur 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n point</numerusform>
            <numerusform>+%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1 pièces  ·  %2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 indice utilisé</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>%n indice utilisé</numerusform>
            <numerusform>%n indices utilisés</numerusform>
        </translation>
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
    <message>
        <source>Filter the pieces by shape</source>
        <translation>Filtrer les pièces par forme</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>Ranger les pièces</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>Ramener toutes les pièces au plateau</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>Disposer toutes les pièces en rangées autour du plateau, les bords d’abord</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>Bords seulement</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>Celles qui ont un côté plat.</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>Rotation des pièces</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>Touche une pièce pour la tourner. Elle ne s’emboîte que dans le bon sens.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Pièces sur la table</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>Étale les pièces autour du plateau. Assemble les voisines en groupes.</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Mode détente</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>Ni chrono ni étoiles.</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>Guide pâle</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>Une copie pâle de l’image sur le plateau.</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>Tenons de la pièce</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>Un tenon est une bosse qui dépasse. Choisis les formes à afficher.</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>Afficher toutes les pièces</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>Tenons&#xa0;: %1, pièces&#xa0;: %n</numerusform>
            <numerusform>Tenons&#xa0;: %1, pièces&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>Encore %n pièce sur la table</numerusform>
            <numerusform>Encore %n pièces sur la table</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>Mélangées</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>Bords d’abord</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>Par couleur</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>1 tenon, 1 pièce</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>1 tenon, %n pièce</numerusform>
            <numerusform>1 tenon, %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>%n tenon, 1 pièce</numerusform>
            <numerusform>%n tenons, 1 pièce</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>Encore 1 pièce sur la table</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 point</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>Le robot joue</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
</TS>
