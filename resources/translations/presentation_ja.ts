<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>最高ランクです。遊んでくれてありがとう！</translation>
    </message>
    <message>
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2（次は%3）</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>%1 ピースのパズルを自力で 1 つ完成させると%2になれます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 ポイント</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>%1 ピースのパズルを 1 つ完成させる必要あり</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>ランクアップ！</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>ステップアップ！</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新しいアワード</translation>
    </message>
    <message>
        <source>You earned the %1 award.</source>
        <translation>「%1」アワードを獲得しました。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>おかえりなさい！</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>これまでに完成させたパズルで %1 ポイントを獲得しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>ランク</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>ちょっとしたアワード</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>よくできました！</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>夜明けの霧の峰</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>灯籠のひととき</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>流れゆく灯籠</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>苔むす石</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>オーク</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>メープル</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>リネン</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Shuffle all</source>
        <translation>全曲シャッフル</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>音楽なし</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>リラックスモード</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>新しい絵を探す</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>タイマーも星もなし</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>この絵をシェア</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>シェア</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>絵をコピー</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>この絵を開けませんでした。</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>メッセージをコピー</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>コピーを保存…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>メールで送る…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>メールアプリを開けませんでした。</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>コピーを保存できませんでした。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>コピーを保存</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>Morrowick で「%1」（%2 ピース）を完成させました。無料で広告もありません：%3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>お使いのバージョンは最新です</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 が最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Morrowick の新しいバージョンが出ました</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 をダウンロードできます。お使いのバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>スピーカーボタンを押せば、いつでもすべての音を消せます。</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>タイマーと星の評価を表示しません。パズルそのものをのんびり楽しめます。完成したパズルはちゃんと記録されます。</translation>
    </message>
</context>
</TS>
