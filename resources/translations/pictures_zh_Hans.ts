<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>轻松</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑战</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>大师</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>马拉松</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>史诗</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>秘境</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>庭院</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>雾山</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>霓虹之夜</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>雪园</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>秘境</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>庭院</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>山峦</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>霓虹之夜</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>我的照片</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>我的照片 %lld</translation>
    </message>
</context>
</TS>
