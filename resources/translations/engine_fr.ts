<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>This picture could not be opened.</source>
        <translation>Impossible d’ouvrir cette image.</translation>
    </message>
    <message>
        <source>The picture could not be downloaded. Check your connection and try again.</source>
        <translation>Impossible de télécharger l’image. Vérifie ta connexion et réessaie.</translation>
    </message>
</context>
</TS>
