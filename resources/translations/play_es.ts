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
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3</source>
        <translation>%1 / %2  ·  %3</translation>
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
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>%n de 3 estrellas</numerusform>
            <numerusform>%n de 3 estrellas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n punto</numerusform>
            <numerusform>+%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 piezas</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1 piezas  ·  %2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>1 pista usada</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>%n pista usada</numerusform>
            <numerusform>%n pistas usadas</numerusform>
        </translation>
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
    <message>
        <source>Filter the pieces by shape</source>
        <translation>Filtrar las piezas por forma</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>Ordenar las piezas</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>Llevar todas las piezas al tablero</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>Colocar todas las piezas en filas alrededor del tablero, primero las del borde</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>Solo piezas del borde</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>Las que tienen un lado recto.</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>Girar piezas</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>Toca una pieza para girarla. Solo encaja en la posición correcta.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Piezas en la mesa</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>Reparte las piezas alrededor del tablero. Junta las vecinas para formar grupos.</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Modo relajado</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>Sin reloj ni estrellas.</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>Guía tenue</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>Una copia tenue de la imagen sobre el tablero.</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>Salientes de la pieza</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>Un saliente es un bulto que sobresale. Elige las formas que quieres ver.</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>Mostrar todas las piezas</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>%1 salientes, %n pieza</numerusform>
            <numerusform>%1 salientes, %n piezas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>Queda %n pieza en la mesa</numerusform>
            <numerusform>Quedan %n piezas en la mesa</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>Mezcladas</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>Borde primero</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>Por color</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>1 saliente, 1 pieza</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>1 saliente, %n pieza</numerusform>
            <numerusform>1 saliente, %n piezas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>%n saliente, 1 pieza</numerusform>
            <numerusform>%n salientes, 1 pieza</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>Queda 1 pieza en la mesa</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 punto</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>El bot está jugando</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
