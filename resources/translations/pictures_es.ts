<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Desafiante</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Maratón</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>Épico</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>Reino</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>Patio</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>Montaña brumosa</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>Noche de neón</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>Jardín nevado</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>Reinos</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>Patios</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montañas</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>Noches de neón</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>Mis fotos</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>Mi foto %lld</translation>
    </message>
</context>
</TS>
