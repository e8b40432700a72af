<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Entspannt</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Anspruchsvoll</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>Episch</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>Fantasiewelt</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>Innenhof</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>Nebelberg</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>Neonnacht</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>Schneegarten</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>Fantasiewelten</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>Innenhöfe</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>Neonnächte</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>Meine Fotos</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>Mein Foto %lld</translation>
    </message>
</context>
</TS>
