<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>This picture could not be opened.</source>
        <translation>No se ha podido abrir esta imagen.</translation>
    </message>
    <message>
        <source>The picture could not be downloaded. Check your connection and try again.</source>
        <translation>No se ha podido descargar la imagen. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
