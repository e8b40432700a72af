<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>The highest rank. Thank you for playing!</source>
        <translation>최고 등급이에요. 플레이해 주셔서 고마워요!</translation>
    </message>
    <message>
        <source>%lld / %lld to %@</source>
        <translation>%lld / %lld (다음 등급: %@)</translation>
    </message>
    <message>
        <source>Finish one %lld-piece puzzle on your own to become %@.</source>
        <translation>%lld조각 퍼즐 하나를 혼자 힘으로 완성하면 %@ 등급에 올라요.</translation>
    </message>
    <message>
        <source>%lld points</source>
        <translation>%lld점</translation>
    </message>
    <message>
        <source>Needs one %lld-piece finish</source>
        <translation>%lld조각 퍼즐 1회 완성 필요</translation>
    </message>
    <message>
        <source>New rank!</source>
        <translation>새 등급 달성!</translation>
    </message>
    <message>
        <source>Tier up!</source>
        <translation>단계 상승!</translation>
    </message>
    <message>
        <source>New award</source>
        <translation>새 업적</translation>
    </message>
    <message>
        <source>You earned the %@ award.</source>
        <translation>‘%@’ 메달을 받았어요.</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>다시 오신 걸 환영해요!</translation>
    </message>
    <message>
        <source>Your finished puzzles have earned you %lld points.</source>
        <translation>지금까지 완성한 퍼즐로 %lld점을 얻었어요.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Little awards</source>
        <translation>작은 업적</translation>
    </message>
    <message>
        <source>Lovely</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Misty Peak at Dawn</source>
        <translation>새벽 안개 봉우리</translation>
    </message>
    <message>
        <source>Lantern Hours</source>
        <translation>등불의 시간</translation>
    </message>
    <message>
        <source>Floating Lanterns</source>
        <translation>떠다니는 등불</translation>
    </message>
    <message>
        <source>Moss Stone</source>
        <translation>이끼 낀 돌</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>오크</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>메이플</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>리넨</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>세이지</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>하늘색</translation>
    </message>
</context>
</TS>
