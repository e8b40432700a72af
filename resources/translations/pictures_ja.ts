<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>かんたん</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>のんびり</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>チャレンジ</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>マラソン</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>エピック</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>秘境</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>中庭</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>霧の山</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>ネオンの夜</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>雪の庭</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>秘境</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>中庭</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>山</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>ネオンの夜</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>マイフォト</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>横長</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>縦長</translation>
    </message>
    <message>
        <source>square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>マイフォト %lld</translation>
    </message>
</context>
</TS>
