<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Salir de Morrowick</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Acerca de Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
Un juego de puzles. Sin cuentas, sin anuncios y sin enviar nada.</translation>
    </message>
</context>
</TS>
