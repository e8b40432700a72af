<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>Descargando la imagen…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>No se ha podido abrir esta imagen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>Volver a la galería</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>Ocultar la imagen</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Mostrar la imagen</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>Opciones del puzle</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>Detener el bot</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Ver jugar al bot</translation>
    </message>
    <message>
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message>
        <source>%lld / %lld  ·  %@</source>
        <translation>%lld / %lld  ·  %@</translation>
    </message>
    <message>
        <source>Zoom out to the whole board</source>
        <translation>Alejar para ver todo el tablero</translation>
    </message>
</context>
</TS>
