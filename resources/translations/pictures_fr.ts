<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Détente</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Exigeant</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>Épique</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>Royaume</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>Patio</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>Montagne brumeuse</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>Nuit néon</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>Jardin enneigé</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>Royaumes</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>Patios</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>Nuits néon</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>Mes photos</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>Ma photo %lld</translation>
    </message>
</context>
</TS>
