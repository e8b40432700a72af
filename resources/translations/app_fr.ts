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
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
Un jeu de puzzle. Pas de compte, pas de pub, rien n’est transmis.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Activer ou couper le son</translation>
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
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>Ajouter ta photo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>Chercher des images</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">Toutes</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>Impossible d’ajouter la photo</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>Les nouvelles images demandent une connexion. Celles fournies avec le jeu marchent toujours.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>Le fichier dépasse 64 Mo. Essaie avec une copie plus petite de l’image.</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>Ce fichier n’est pas une image que Morrowick sait ouvrir.</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>L’image est trop grande&#xa0;: 20 000 pixels de côté et 120 mégapixels au plus.</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>Reconstitue l’image</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>Trouve une pièce dans le bac du bas et fais-la glisser sur le plateau. Près de sa place, elle s’emboîte. Une pièce qui ne va pas revient simplement.</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>Par où commencer</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>La plupart commencent par les quatre coins, puis posent les bords droits pour former un cadre, et remplissent le milieu en dernier. Les pièces à côté plat vont sur le bord.</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>Zoomer sur les grands puzzles</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>Pince sur le pavé tactile (ou double-clique) pour zoomer, fais glisser pour te déplacer sur le plateau, et double-clique encore pour dézoomer. Amène une pièce au bord et le plateau défile avec elle. Le petit nombre dans le coin te ramène au plateau entier.</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>Indice et image</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>L’ampoule montre où va une pièce (avec peu d’indices, les trois étoiles restent à portée). L’œil montre l’image terminée.</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>À ta façon</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>Le bouton réglages de la barre du puzzle a quatre interrupteurs. Rotation des pièces&#xa0;: touche une pièce pour la faire pivoter d’un quart de tour&#xa0;; elle ne s’emboîte que dans le bon sens. Pièces sur la table&#xa0;: les pièces sont posées tout autour du plateau au lieu d’être dans un bac. Mode détente&#xa0;: ni chrono ni étoiles. Guide pâle&#xa0;: une copie pâle de l’image sur le plateau.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Pièces sur la table</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>Fais glisser une pièce pour la déplacer. Approche deux pièces voisines l’une de l’autre&#xa0;: elles s’emboîtent en un groupe, qui se déplace d’un bloc et se pose d’un bloc sur le plateau. Pince pour zoomer et fais glisser la table vide pour te déplacer. «&#xa0;Ramener toutes les pièces au plateau&#xa0;» range chaque pièce en rangées nettes autour du plateau, les bords d’abord.</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>Trouver la bonne pièce</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>Le bouton filtre (à côté du bac, ou sur la barre de la table) n’affiche que les pièces de bord, ou seulement celles à 0, 1, 2, 3 ou 4 tenons. Un tenon est une bosse qui dépasse&#xa0;: une pièce à 4 tenons s’emboîte dans quatre creux. Le nombre sous chaque choix indique combien il en reste. Sur la table, les autres pièces pâlissent. Le bouton flèches réorganise le bac&#xa0;: mélangées, bords d’abord ou par couleur.</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Regarder jouer le robot</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>Touche le bouton lecture de la barre du puzzle et le robot assemble le puzzle comme le ferait une personne&#xa0;: les coins, puis le bord, puis le milieu. Choisis Lent, Moyen ou Rapide, et touche n’importe quelle pièce pour reprendre la main. Un puzzle où le robot a aidé ne compte ni pour les étoiles ni pour les meilleurs temps.</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>Puzzle du jour et Reprendre</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>Chaque jour apporte un nouveau puzzle du jour, et le terminer prolonge ta série. Ta progression est enregistrée après chaque pièce&#xa0;: tu peux laisser un grand puzzle et le reprendre plus tard depuis la rangée Reprendre.</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>Réglages et Ma collection</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>La roue dentée de l’écran d’accueil ouvre les Réglages&#xa0;: choisis la table, la musique et la langue, ou active le mode détente. Ma collection garde les puzzles que tu as terminés et les images que tu as mises en favori, et son onglet Récompenses montre ton rang&#xa0;: chaque puzzle terminé seul rapporte des points, les grands en rapportent plus, et chaque nouveau rang vient avec une médaille. Partage une image terminée depuis sa carte ou depuis l’écran de fin.</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>Utilise ta propre photo</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>Choisis «&#xa0;Ajouter ta photo&#xa0;» à la fin de la galerie pour faire un puzzle d’une de tes images. Elle reste sur ton appareil.</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>Images et hors connexion</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>Les nouvelles images arrivent par internet et sont enregistrées sur ton appareil une fois ouvertes. Les images fournies avec le jeu marchent toujours, sans connexion.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>Toujours bloqué, ou un problème&#xa0;?</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick est gratuit et sans publicité. Il ne collecte rien sur toi.</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>Bienvenue dans Morrowick</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>C’est parti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>Reprendre · %1&#xa0;%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>Crédit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>Retirer cette photo</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>Combien de pièces&#xa0;?</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>Ma collection</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>Puzzles terminés&#xa0;: %1  ·  Favoris&#xa0;: %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 pièces · %2&#xa0;%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>PUZZLE DU JOUR</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2 pièces</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>Fait ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>Termine un puzzle et il sera gardé ici.</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>Touche le cœur d’une image pour la garder ici.</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>Puzzles terminés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>Favorites %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Récompenses</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>L’image demande trop de mémoire pour s’ouvrir. Essaie avec une copie plus petite de l’image.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>Ta progression ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick n’a pas pu écrire ses données enregistrées&#xa0;: le disque est peut-être plein. Tu peux continuer à jouer&#x202f;; tout sera de nouveau enregistré dès qu’il y aura de la place.</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>Tes données enregistrées n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>Morrowick a trouvé ses données enregistrées endommagées et repart de zéro. L’ancien fichier est conservé ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>Tes données enregistrées viennent d’un Morrowick plus récent</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>Cette version ne peut pas les lire&#xa0;: elle repart de zéro et laisse le fichier tel quel. Il est conservé ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick est déjà ouvert</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>Un autre Morrowick joue avec les mêmes parties enregistrées (%1), et un seul peut les utiliser à la fois. Passe à celui-là, ou quitte-le et relance le jeu.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>La garder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>Retirer cette photo du jeu ? Ses puzzles en cours et ses records partent avec elle.</translation>
    </message>
</context>
</TS>
