<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>絵をダウンロード中…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>この絵を開けませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>ギャラリーに戻る</translation>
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
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>完成図を隠す</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>完成図を見る</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>パズルの設定</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>ボットを止める</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>ボットのプレイを見る</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3</source>
        <translation>%1 / %2・%3</translation>
    </message>
    <message>
        <source>Zoom out to the whole board</source>
        <translation>ボード全体が見えるまで縮小</translation>
    </message>
    <message>
        <source>Puzzle complete!</source>
        <translation>パズル完成！</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>ボットの助けを借りて完成</translation>
    </message>
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>星 3 つ中 %n つ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n ポイント</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>ベストタイム更新！</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 ピース</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1 ピース・%2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>ヒント 1 回使用</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>ヒント %n 回使用</numerusform>
        </translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>まもなく次のパズルが始まります…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>次のパズル</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Filter the pieces by shape</source>
        <translation>形でピースを絞り込む</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>ピースを並べ替える</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>全ピースをボードの周りに集める</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>すべてのピースをボードの周りに並べます（端のピースから）</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>端のピースだけ</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>まっすぐな辺があるピース。</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>ピースを回転</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>ピースをタップすると回転します。正しい向きでないとはまりません。</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>テーブルにピースを広げる</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>ピースをボードの周りに広げます。隣どうしをつなげてグループにできます。</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>リラックスモード</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>時計も星もなし。</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>うっすらガイド</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>ボードに絵をうっすら表示します。</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>ピースの出っぱり</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>出っぱりは外に飛び出た部分です。見たい形を選んでください。</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>すべてのピースを表示</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>出っぱり %1 個、%n ピース</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>テーブルに残り %n ピース</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>ばらばら</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>端から</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>色ごと</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>出っぱり 1 個、1 ピース</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>出っぱり 1 個、%n ピース</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>出っぱり %n 個、1 ピース</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>テーブルに残り 1 ピース</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1 ポイント</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>すばやく</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>ボットがプレイ中</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>止める</translation>
    </message>
</context>
</TS>
