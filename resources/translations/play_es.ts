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
    <message>
        <source>Puzzle complete!</source>
        <translation>¡Puzle completado!</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>Resuelto con ayuda del bot</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>%lld de 3 estrellas</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld puntos</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld piezas</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld piezas  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 pista usada</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>%lld pistas usadas</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>El siguiente puzle empieza enseguida…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>Siguiente puzle</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
</TS>
