<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>El rango más alto. ¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld para %@</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>Termina un puzle de %lld piezas sin ayuda para convertirte en %@.</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld puntos</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>Requiere terminar un puzle de %lld piezas</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>¡Nuevo rango!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>¡Subes de grado!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>Nuevo premio</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>Has conseguido el premio «%@».</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>¡Hola de nuevo!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>Tus puzles terminados te han dado %lld puntos.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>Pequeños premios</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>Pico brumoso al amanecer</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>La hora de los farolillos</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>Farolillos flotantes</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>Piedra de musgo</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Roble</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Arce</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lino</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
</context>
</TS>
