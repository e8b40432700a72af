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
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
Un juego de puzles. Sin cuentas, sin anuncios y sin enviar nada.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Activar o desactivar el sonido</translation>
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
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>Añade tu foto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>Buscar imágenes</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">Todas</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>No se pudo añadir la foto</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>Las imágenes nuevas necesitan conexión. Las incluidas funcionan siempre.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>El archivo pesa más de 64 MB. Prueba con una copia más pequeña de la imagen.</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>Este archivo no es una imagen que Morrowick pueda abrir.</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>La imagen es demasiado grande: como máximo 20.000 píxeles por lado y 120 megapíxeles.</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>Monta la imagen</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>Busca una pieza en la bandeja de abajo y arrástrala al tablero. Cuando está cerca de su sitio, encaja. Las piezas que no encajan simplemente vuelven.</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>Una forma de empezar</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>Casi todo el mundo empieza por las cuatro esquinas, sigue con las piezas de borde recto para hacer un marco y deja el centro para el final. Las piezas con un lado liso van en el borde.</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>Acerca los puzles grandes</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>Pellizca en el trackpad (o haz doble clic) para acercar, arrastra para moverte por el tablero y vuelve a hacer doble clic para alejar. Lleva una pieza al borde y el tablero se desplaza con ella. El número pequeño de la esquina te devuelve al tablero entero.</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>Pista e imagen</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>La bombilla muestra dónde va una pieza (con pocas pistas las tres estrellas siguen a tu alcance). El ojo muestra la imagen terminada.</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>A tu manera</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>El botón de controles de la barra del puzle tiene cuatro interruptores. Girar piezas: toca una pieza para girarla un cuarto de vuelta; solo encaja en la posición correcta. Piezas en la mesa: las piezas quedan alrededor del tablero en lugar de en una bandeja. Modo relajado: sin reloj y sin estrellas. Guía tenue: una copia pálida de la imagen en el tablero.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Piezas en la mesa</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>Arrastra una pieza para moverla. Pon juntas dos piezas que van una al lado de la otra y encajarán en un grupo; un grupo se mueve entero y encaja entero en el tablero. Pellizca para hacer zoom y arrastra la mesa vacía para moverte. «Llevar todas las piezas al tablero» coloca cada pieza en filas ordenadas alrededor del tablero, primero las del borde.</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>Encuentra la pieza correcta</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>El botón de filtro (junto a la bandeja o en la barra de la mesa) te deja ver solo las piezas de borde, o solo las que tienen 0, 1, 2, 3 o 4 salientes. Un saliente es un bulto que sobresale, así que una pieza con 4 salientes encaja en cuatro huecos. El número bajo cada opción dice cuántas quedan. En la mesa, las demás piezas se atenúan. El botón de flechas reordena la bandeja: mezcladas, el borde primero o por color.</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Ver jugar al bot</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>Toca el botón de reproducir de la barra del puzle y el bot lo monta como lo haría una persona: esquinas, luego el borde y luego el centro. Elige Lento, Normal o Rápido, y toca cualquier pieza para seguir tú. Un puzle en el que ha ayudado el bot no cuenta para estrellas ni mejores tiempos.</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>Puzle del día y Continuar</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>Cada día hay un puzle del día nuevo, y terminarlo alarga tu racha. Tu progreso se guarda tras cada pieza, así que puedes dejar un puzle grande y retomarlo después desde la fila Continuar.</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>Ajustes y Mi colección</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>El botón del engranaje de la pantalla de inicio abre los Ajustes: elige la mesa, la música y el idioma, o activa el modo relajado. Mi colección guarda los puzles que has terminado y las imágenes que has marcado con un corazón, y su pestaña Logros muestra tu rango: cada puzle que terminas tú solo da puntos, los grandes dan más, y cada rango nuevo trae una medalla. Comparte una imagen terminada desde su tarjeta o desde la pantalla final.</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>Usa tu propia foto</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>Elige «Añade tu foto» al final de la galería para convertir una imagen tuya en un puzle. Se queda en tu dispositivo.</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>Imágenes y sin conexión</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>Las imágenes nuevas llegan por internet y se guardan en tu dispositivo cuando las abres. Las imágenes incluidas funcionan siempre sin conexión.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>¿Sigues atascado o has encontrado un problema?</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick es gratis y no tiene anuncios. No recopila nada sobre ti.</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>Te damos la bienvenida a Morrowick</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>Continuar · %1&#xa0;%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>Autoría: %1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>Quitar esta foto</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>¿Cuántas piezas?</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>Mi colección</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>Terminadas %1  ·  Favoritas %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 piezas · %2&#xa0;%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>PUZLE DEL DÍA</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2 piezas</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>Racha de %n día</numerusform>
            <numerusform>Racha de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>Hecho ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>Termina un puzle y se guardará aquí.</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>Toca el corazón de una imagen para guardarla aquí.</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>Terminadas %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>Favoritas %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>La imagen necesita demasiada memoria para abrirse. Prueba con una copia más pequeña de la imagen.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>No se puede guardar tu progreso</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick no ha podido escribir sus datos guardados: puede que el disco esté lleno. Puedes seguir jugando; todo se volverá a guardar en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>No se han podido leer tus datos guardados</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>Morrowick ha encontrado dañados sus datos guardados y empieza de nuevo. El archivo antiguo se conserva en %1.</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>Tus datos guardados son de un Morrowick más reciente</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>Esta versión no puede leerlos, así que empieza de nuevo y los deja como están. El archivo se conserva en %1.</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick ya está abierto</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>Otro Morrowick está jugando con las mismas partidas guardadas (%1) y solo uno puede usarlas a la vez. Cambia a ese o ciérralo y vuelve a empezar.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Conservarla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>¿Quitar esta foto del juego? También se eliminan sus puzles guardados y sus récords.</translation>
    </message>
</context>
</TS>
