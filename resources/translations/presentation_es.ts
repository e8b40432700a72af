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
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2 para %3</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>Termina un puzle de %1 piezas sin ayuda para ser %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>Requiere terminar un puzle de %1 piezas</translation>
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
        <translation>Nuevo logro</translation>
    </message>
    <message>
        <source>You earned the %1 award.</source>
        <translation>Has conseguido el logro «%1».</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>¡Hola de nuevo!</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>Tus puzles terminados te han dado %1 punto.</numerusform>
            <numerusform>Tus puzles terminados te han dado %1 puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>Pequeños logros</translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>Todas al azar</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Sin música</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>Modo relajado</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>Buscar imágenes nuevas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>Sin reloj ni estrellas</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>Compartir esta imagen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>No se ha podido abrir esta imagen.</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>Copiar mensaje</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Enviar por correo…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>No se ha podido abrir ningún programa de correo.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>No se ha podido guardar la copia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>He terminado «%1» (%2 piezas) en Morrowick. Es gratis y sin anuncios: %3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Ya tienes la última versión</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Hay una nueva versión de Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Ya puedes descargar Morrowick %1. Tienes la versión %2.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>No se han podido buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>Con el botón del altavoz puedes seguir quitando todo el sonido.</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>Oculta el reloj y la valoración con estrellas: un puzle y nada más. Los puzles terminados se siguen guardando.</translation>
    </message>
</context>
</TS>
