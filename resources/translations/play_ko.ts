<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Downloading picture…</source>
        <translation>그림을 내려받는 중…</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>이 그림을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Back to the gallery</source>
        <translation>갤러리로 돌아가기</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>소리 꺼짐</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켜짐</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Hide the picture</source>
        <translation>그림 숨기기</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>그림 보기</translation>
    </message>
    <message>
        <source>Puzzle options</source>
        <translation>퍼즐 옵션</translation>
    </message>
    <message>
        <source>Stop the bot</source>
        <translation>봇 멈추기</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>봇이 푸는 모습 보기</translation>
    </message>
    <message>
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message>
        <source>%lld / %lld  ·  %@</source>
        <translation>%lld / %lld  ·  %@</translation>
    </message>
    <message>
        <source>Zoom out to the whole board</source>
        <translation>보드 전체가 보이도록 축소</translation>
    </message>
</context>
</TS>
