<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick を終了</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Morrowick について</translation>
    </message>
    <message>
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
ジグソーパズルゲーム。アカウントも広告もなく、何も送信しません。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>雰囲気</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>サウンドのオン・オフ</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>サウンドオフ</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>サウンドオン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>絵を検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation type="vanished">すべて</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>絵（%1）</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>写真を追加できませんでした</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 枚の絵</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n 枚の絵</numerusform>
        </translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>新しい絵には接続が必要です。最初から入っている絵はいつでも遊べます。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>ファイルが 64 MB を超えています。絵の小さいコピーでお試しください。</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>このファイルは Morrowick で開ける絵ではありません。</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>絵が大きすぎます。1 辺 20,000 ピクセル、合計 1 億 2,000 万ピクセルまでです。</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>Build the picture</source>
        <translation>絵を組み立てよう</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>下のトレイからピースを見つけて、ボードへドラッグしましょう。正しい場所の近くに来るとカチッとはまります。合わないピースはそのまま戻ります。</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>始め方のコツ</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>多くの人はまず四隅、次にまっすぐな端のピースで枠を作り、最後に真ん中を埋めます。平らな辺のあるピースは端に入ります。</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>大きなパズルはズームして</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>トラックパッドでピンチ（またはダブルクリック）するとズームイン、ドラッグでボードを動かし、もう一度ダブルクリックでズームアウトします。ピースを端まで運ぶとボードがついてスクロールします。隅の小さな数字を押すとボード全体の表示に戻ります。</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>ヒントと完成図</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>電球ボタンは、ピースを 1 つはめる場所を教えてくれます（ヒントが少なければ星 3 つも狙えます）。目のボタンで完成図が見られます。</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>自分好みに</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>パズルバーのスライダーボタンには 4 つのスイッチがあります。ピースを回転：ピースをタップすると 90 度回り、正しい向きのときだけはまります。テーブルにピースを広げる：ピースがトレイではなくボードのまわりに並びます。リラックスモード：時計も星もなし。うっすらガイド：ボードに絵のうすいコピーが出ます。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>テーブルにピースを広げる</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>ピースはドラッグして動かせます。となり合うピース同士を近づけるとカチッとつながってグループになり、グループはまとめて動き、まとめてボードにはまります。ピンチでズーム、何もないテーブルをドラッグすると見る場所を動かせます。「全ピースをボードの周りに集める」を使うと、すべてのピースが縁のピースから順にボードの周りへきれいに並びます。</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>ぴったりのピースを探す</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>フィルターボタン（トレイの横、またはテーブルバー）で、端のピースだけ、または出っぱりが 0・1・2・3・4 個のピースだけを表示できます。出っぱりは外に飛び出たこぶなので、出っぱりが 4 個のピースは 4 つのくぼみにはまります。各選択肢の下の数字は残りの数です。テーブルでは、ほかのピースが薄くなります。矢印ボタンはトレイを並べ替えます。ばらばら、端から、色ごとの 3 通りです。</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>ボットのプレイを見る</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>パズルバーの再生ボタンを押すと、ボットが人と同じ手順で組み立てます。四隅、次に端、最後に真ん中。ゆっくり・ふつう・すばやくから選べて、どれかのピースに触れると交代できます。ボットが手伝ったパズルは、星とベストタイムの対象になりません。</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>今日のパズルと「つづき」</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>毎日新しい「今日のパズル」があり、完成させると連続記録がのびます。進み具合はピースを置くたびに保存されるので、大きなパズルも途中でやめて、あとで「つづき」の列から再開できます。</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>設定とマイコレクション</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>ホーム画面の歯車ボタンで設定が開きます。テーブル、音楽、言語を選んだり、リラックスモードをオンにしたりできます。マイコレクションには完成したパズルとハートを付けた絵が入っていて、「アワード」タブではランクを確認できます。自分だけで完成させたパズルはポイントになり、大きなパズルほど多くもらえ、新しいランクごとにメダルが付きます。完成した絵はカードや完成画面から共有できます。</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>自分の写真で遊ぶ</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>ギャラリーの最後にある「写真を追加」を選ぶと、自分の写真をパズルにできます。写真はこのデバイスの中だけに保存されます。</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>絵とオフライン</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>新しい絵はインターネットから届き、一度開くとデバイスに保存されます。最初から入っている絵は、接続がなくてもいつでも遊べます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>まだ困っている、または問題を見つけましたか？</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick は無料で広告もありません。あなたについての情報は何も集めません。</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>Morrowick へようこそ</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>さあ、遊ぼう</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>つづき・%1%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>クレジット：%1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>この写真を削除</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>ピースの数は？</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>マイコレクション</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>完成 %1・お気に入り %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>つづき</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1 ピース・%2%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>今日のパズル</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1・%2 ピース</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n 日連続</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>完成 ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>パズルを完成させると、ここに残ります。</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>絵のハートをタップすると、ここに残ります。</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>完成 %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>お気に入り %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>アワード</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1・%2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>絵を開くにはメモリが足りません。絵の小さいコピーでお試しください。</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>進行状況を保存できません</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick は保存データを書き込めませんでした。ディスクがいっぱいかもしれません。このまま遊び続けられ、空きができしだいすべて保存されます。</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>保存データを読み込めませんでした</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>保存データが壊れていたため、Morrowick は最初から始めます。古いファイルは %1 に残してあります。</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>保存データは新しいバージョンの Morrowick のものです</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>このバージョンでは読み込めないため、最初から始め、データはそのまま残します。ファイルは %1 にあります。</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick はすでに起動しています</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>別の Morrowick が同じ保存データ（%1）を使っています。一度に使えるのはひとつだけです。そちらに切り替えるか、終了してからもう一度起動してください。</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>この写真をゲームから削除しますか？保存中のパズルと完成の記録も一緒に削除されます。</translation>
    </message>
</context>
</TS>
