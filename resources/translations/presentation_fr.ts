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
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2 jusqu’à %3</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>Termine un puzzle de %1 pièces sans aide pour devenir %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>Exige un puzzle de %1 pièces terminé</translation>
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
        <source>You earned the %1 award.</source>
        <translation>Tu as obtenu la récompense «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Bon retour&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>Tes puzzles terminés t’ont rapporté %1 point.</numerusform>
            <numerusform>Tes puzzles terminés t’ont rapporté %1 points.</numerusform>
        </translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>Tout au hasard</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Pas de musique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Mode détente</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>Chercher de nouvelles images</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>Ni chrono ni étoiles</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>Partager cette image</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Impossible d’ouvrir cette image.</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Envoyer par e-mail…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>Impossible d’ouvrir un logiciel de messagerie.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>La copie n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>J’ai terminé «&#xa0;%1&#xa0;» (%2 pièces) dans Morrowick. C’est gratuit et sans publicité&#xa0;: %3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Tu es à jour</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Une nouvelle version de Morrowick est disponible</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 est prêt à être téléchargé. Tu as la version %2.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>Impossible de rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Vérifie ta connexion et réessaie.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>Le bouton haut-parleur permet toujours de couper tous les sons.</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>Masque le chrono et les étoiles&#xa0;: un puzzle, tout simplement. Les puzzles terminés restent enregistrés.</translation>
    </message>
</context>
</TS>
