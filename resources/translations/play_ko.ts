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
    <message>
        <source>Puzzle complete!</source>
        <translation>퍼즐 완성!</translation>
    </message>
    <message>
        <source>Solved with the bot&apos;s help</source>
        <translation>봇의 도움으로 완성</translation>
    </message>
    <message>
        <source>%lld of 3 stars</source>
        <translation>별 3개 중 %lld개</translation>
    </message>
    <message>
        <source>+%lld points</source>
        <translation>+%lld점</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>최고 기록 경신!</translation>
    </message>
    <message>
        <source>%lld pieces</source>
        <translation>%lld조각</translation>
    </message>
    <message>
        <source>%lld pieces  ·  %@</source>
        <translation>%lld조각  ·  %@</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>힌트 1번 사용</translation>
    </message>
    <message>
        <source>%lld hints used</source>
        <translation>힌트 %lld번 사용</translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>곧 다음 퍼즐이 시작됩니다…</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <translation>다음 퍼즐</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
</TS>
