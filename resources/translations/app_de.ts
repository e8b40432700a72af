<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen&#xa0;…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick beenden</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Über Morrowick</translation>
    </message>
    <message>
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
Ein Puzzlespiel. Keine Konten, keine Werbung, nichts wird gemeldet.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Ton an oder aus</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>Eigenes Foto hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>Bilder suchen</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">Alle</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>Das Foto konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>Neue Bilder brauchen eine Internetverbindung. Die mitgelieferten Bilder funktionieren immer.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>Die Datei ist größer als 64 MB. Versuch es mit einer kleineren Kopie des Bildes.</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>Diese Datei ist kein Bild, das Morrowick öffnen kann.</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>Das Bild ist zu groß: höchstens 20.000 Pixel pro Seite und 120 Megapixel.</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>Setz das Bild zusammen</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>Suche dir unten in der Ablage ein Teil und ziehe es aufs Brett. Ist es nah an seinem Platz, rastet es ein. Teile, die nicht passen, gehen einfach zurück.</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>So fängst du an</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>Die meisten legen zuerst die vier Ecken, dann die geraden Randteile als Rahmen, und füllen zum Schluss die Mitte. Teile mit einer glatten Seite gehören an den Rand.</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>Große Puzzles heranzoomen</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>Spreize die Finger auf dem Trackpad (oder doppelklicke), um hineinzuzoomen, ziehe, um dich auf dem Brett zu bewegen, und doppelklicke noch einmal zum Herauszoomen. Trägst du ein Teil an den Rand, scrollt das Brett mit. Die kleine Zahl in der Ecke bringt dich zurück zum ganzen Brett.</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>Hinweis und Bild</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>Die Glühbirne zeigt, wohin ein Teil gehört (mit wenigen Hinweisen sind drei Sterne noch drin). Das Auge zeigt das fertige Bild.</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>Nach deinem Geschmack</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>Der Reglerknopf in der Puzzleleiste hat vier Schalter. Teile drehen: Tippe ein Teil an, um es eine Vierteldrehung zu drehen; es rastet nur richtig herum ein. Teile auf dem Tisch: Die Teile liegen rund um das Brett statt in einer Ablage. Entspannter Modus: keine Uhr und keine Sterne. Blasse Vorlage: eine blasse Kopie des Bildes auf dem Brett.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>Teile auf dem Tisch</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>Ziehe ein Teil, um es zu verschieben. Lege zwei Teile, die nebeneinander gehören, aneinander, dann rasten sie zu einer Gruppe ein; eine Gruppe bewegt sich als Ganzes und rastet als Ganzes auf dem Brett ein. Zum Zoomen die Finger spreizen, zum Umherschauen den leeren Tisch ziehen. „Alle Teile zum Brett holen“ legt jedes Teil in ordentlichen Reihen um das Brett, Randteile zuerst.</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>Das richtige Teil finden</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>Mit dem Filterknopf (neben der Ablage oder in der Tischleiste) siehst du nur Randteile oder nur Teile mit 0, 1, 2, 3 oder 4 Nasen. Eine Nase steht heraus, ein Teil mit 4 Nasen passt also in vier Buchten. Die Zahl unter jeder Wahl sagt, wie viele noch übrig sind. Auf dem Tisch verblassen die anderen Teile. Der Pfeilknopf ordnet die Ablage neu: durcheinander, Rand zuerst oder nach Farbe.</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>Dem Bot zuschauen</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>Tippe in der Puzzleleiste auf Abspielen, und der Bot legt das Puzzle so, wie ein Mensch es täte: Ecken, dann Rand, dann Mitte. Wähle Langsam, Mittel oder Schnell, und berühre ein beliebiges Teil, um selbst weiterzumachen. Ein Puzzle, bei dem der Bot geholfen hat, zählt nicht für Sterne oder Bestzeiten.</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>Tagespuzzle und Weiterspielen</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>Jeden Tag gibt es ein neues Tagespuzzle, und wer es löst, baut seine Serie aus. Dein Fortschritt wird nach jedem Teil gespeichert; ein großes Puzzle kannst du also liegen lassen und später in der Reihe „Weiterspielen“ wieder aufnehmen.</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>Einstellungen und Meine Sammlung</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>Das Zahnrad auf dem Startbildschirm öffnet die Einstellungen: Wähl Tisch, Musik und Sprache oder schalte den entspannten Modus ein. „Meine Sammlung“ bewahrt deine gelösten Puzzles und die Bilder mit Herz auf, und ihr Reiter „Auszeichnungen“ zeigt deinen Rang: Jedes Puzzle, das du allein löst, bringt Punkte, größere bringen mehr, und zu jedem neuen Rang gibt es eine Medaille. Ein gelöstes Puzzle teilst du über seine Karte oder über den Abschlussbildschirm.</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>Dein eigenes Foto</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>Wähl „Eigenes Foto hinzufügen“ am Ende der Galerie, um aus einem eigenen Bild ein Puzzle zu machen. Es bleibt auf deinem Gerät.</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>Bilder und offline spielen</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>Neue Bilder kommen über das Internet und werden auf deinem Gerät gespeichert, sobald du sie öffnest. Die mitgelieferten Bilder funktionieren immer, auch ohne Verbindung.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>Noch Fragen oder ein Problem gefunden?</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick ist kostenlos und werbefrei. Es sammelt nichts über dich.</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>Willkommen bei Morrowick</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>Weiter · %1&#xa0;%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>Dieses Foto entfernen</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>Wie viele Teile?</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>Meine Sammlung</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>Gelöst %1  ·  Favoriten %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 Teile · %2&#xa0;%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>TAGESPUZZLE</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2 Teile</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>Geschafft ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>Löse ein Puzzle, und es wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>Tippe auf das Herz eines Bildes, um es hier aufzubewahren.</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>Gelöst %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>Favoriten %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Auszeichnungen</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>Das Bild braucht zu viel Speicher zum Öffnen. Versuch es mit einer kleineren Kopie des Bildes.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>Dein Fortschritt kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick konnte seine gespeicherten Daten nicht schreiben: Vielleicht ist der Datenträger voll. Du kannst weiterspielen, und alles wird wieder gespeichert, sobald Platz frei ist.</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>Deine gespeicherten Daten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>Morrowick hat seine gespeicherten Daten beschädigt vorgefunden und fängt neu an. Die alte Datei liegt unter %1.</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>Deine gespeicherten Daten stammen von einem neueren Morrowick</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>Diese Version kann sie nicht lesen. Sie fängt deshalb neu an und lässt die Datei, wie sie ist. Die Datei liegt unter %1.</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick läuft bereits</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>Ein anderes Morrowick spielt mit denselben gespeicherten Spielen (%1), und nur eines kann sie gleichzeitig nutzen. Wechsle zu diesem oder beende es und starte neu.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>Dieses Foto aus dem Spiel entfernen? Seine gespeicherten Puzzles und seine Bestleistungen werden mit entfernt.</translation>
    </message>
</context>
</TS>
