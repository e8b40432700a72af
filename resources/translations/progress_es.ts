<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>Invitado de Tarrow</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>Recogepiezas</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>Taza de té</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>Buscabordes</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>Guardián de esquinas</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>Mecedora</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>Constructor de marcos</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Marco de fotos</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>Jugador paciente</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>Manta acogedora</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>Creador de imágenes</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>Paleta de pintor</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>Artesano del puzle</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>Llave de plata</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>Medalla de oro</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>Luz de Tarrow</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>Primer puzle</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>Termina tu primer puzle.</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>Media vuelta</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>Termina un puzle con «Girar piezas» activado.</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>Sobre la mesa</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>Termina un puzle con las piezas sobre la mesa.</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>Maratoniano</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>Termina un puzle de 500 piezas.</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>Constructor épico</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>Termina un puzle de 1000 piezas.</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Una semana</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>Consigue una racha de 7 días en el puzle del día.</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Un mes</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>Consigue una racha de 30 días en el puzle del día.</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>Mi propia imagen</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>Termina un puzle hecho con tu propia foto.</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>Diez puzles</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>Termina 10 puzles.</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>Cincuenta puzles</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>Termina 50 puzles.</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>Cien puzles</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>Termina 100 puzles.</translation>
    </message>
</context>
</TS>
