<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>タローの客人</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>開いた扉</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>ピース拾い</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>ティーカップ</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>端さがし</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>ランタン</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>角の番人</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>ロッキングチェア</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>枠職人</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>額縁</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>根気のパズラー</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>ふんわり毛布</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>絵づくり名人</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>絵の具パレット</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>パズル職人</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>銀の鍵</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>名人</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>金メダル</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>大名人</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>タローの灯</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>はじめてのパズル</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>初めてのパズルを完成させよう。</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>ぐるっと回転</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>「ピースを回転」をオンにしてパズルを完成させよう。</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>テーブルの上で</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>ピースをテーブルに広げてパズルを完成させよう。</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>マラソンランナー</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>500 ピースのパズルを完成させよう。</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>エピックビルダー</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>1,000 ピースのパズルを完成させよう。</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>今日のパズルを 7 日続けて完成させよう。</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>今日のパズルを 30 日続けて完成させよう。</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>自分だけの絵</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>自分の写真でパズルを完成させよう。</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>パズル 10 個</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>パズルを 10 個完成させよう。</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>パズル 50 個</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>パズルを 50 個完成させよう。</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>パズル 100 個</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>パズルを 100 個完成させよう。</translation>
    </message>
</context>
</TS>
