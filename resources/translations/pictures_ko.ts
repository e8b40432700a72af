<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Starter</source>
        <translation>입문</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>piece count</comment>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>여유</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>도전</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>piece count</comment>
        <translation>마스터</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>마라톤</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>에픽</translation>
    </message>
    <message>
        <source>Realm</source>
        <translation>왕국</translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>안뜰</translation>
    </message>
    <message>
        <source>Misty Mountain</source>
        <translation>안개 낀 산</translation>
    </message>
    <message>
        <source>Neon Night</source>
        <translation>네온의 밤</translation>
    </message>
    <message>
        <source>Snow Garden</source>
        <translation>눈 덮인 정원</translation>
    </message>
    <message>
        <source>Realms</source>
        <translation>왕국</translation>
    </message>
    <message>
        <source>Courtyards</source>
        <translation>안뜰</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>산</translation>
    </message>
    <message>
        <source>Neon Nights</source>
        <translation>네온의 밤</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>More</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>My Photos</source>
        <translation>내 사진</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>My Photo %lld</source>
        <translation>내 사진 %lld</translation>
    </message>
</context>
</TS>
