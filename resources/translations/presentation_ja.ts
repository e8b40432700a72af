<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>最高ランクです。遊んでくれてありがとう!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld(次は%@)</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>%lldピースのパズルを自力で1つ完成させると%@になれます。</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lldポイント</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>%lldピースのパズルを1つ完成させる必要あり</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>ランクアップ!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>段階アップ!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>新しい実績</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>「%@」を獲得しました。</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>おかえりなさい!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>これまでに完成させたパズルで%lldポイントを獲得しました。</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>ランク</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>ちょっとした実績</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>やったね!</translation>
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
        <translation>スカイ</translation>
    </message>
</context>
</TS>
