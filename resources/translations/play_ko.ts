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
        <translation>이 그림을 열 수 없어요.</translation>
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
        <translation>봇이 맞추는 모습 보기</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3</source>
        <translation>%1 / %2  ·  %3</translation>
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
    <message numerus="yes">
        <source>%n of 3 stars</source>
        <translation>
            <numerusform>별 3개 중 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n points</source>
        <translation>
            <numerusform>+%n점</numerusform>
        </translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>최고 기록 경신!</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1조각</translation>
    </message>
    <message>
        <source>%1 pieces  ·  %2</source>
        <translation>%1조각  ·  %2</translation>
    </message>
    <message>
        <source>1 hint used</source>
        <translation>힌트 1번 사용</translation>
    </message>
    <message numerus="yes">
        <source>%n hints used</source>
        <translation>
            <numerusform>힌트 %n번 사용</numerusform>
        </translation>
    </message>
    <message>
        <source>The next puzzle starts in a moment…</source>
        <translation>곧 다음 퍼즐이 시작돼요…</translation>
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
    <message>
        <source>Filter the pieces by shape</source>
        <translation>모양으로 조각 거르기</translation>
    </message>
    <message>
        <source>Arrange the pieces</source>
        <translation>조각 정렬</translation>
    </message>
    <message>
        <source>Bring all pieces to the board</source>
        <translation>모든 조각을 보드로 모으기</translation>
    </message>
    <message>
        <source>Lay every piece out in rows around the board, border pieces first</source>
        <translation>테두리 조각부터 모든 조각을 보드 둘레에 줄지어 놓아요</translation>
    </message>
    <message>
        <source>Border pieces only</source>
        <translation>테두리 조각만</translation>
    </message>
    <message>
        <source>The ones with a flat side.</source>
        <translation>평평한 변이 있는 조각이에요.</translation>
    </message>
    <message>
        <source>Turn pieces</source>
        <translation>조각 돌리기</translation>
    </message>
    <message>
        <source>Tap a piece to turn it. It clicks in only the right way up.</source>
        <translation>조각을 누르면 돌아가요. 바른 방향일 때만 맞춰져요.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>테이블에 조각 펼치기</translation>
    </message>
    <message>
        <source>Spread the pieces around the board. Put neighbours together to make groups.</source>
        <translation>조각을 보드 둘레에 펼쳐요. 이웃한 조각을 붙여 그룹을 만드세요.</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>느긋한 모드</translation>
    </message>
    <message>
        <source>No clock and no stars.</source>
        <translation>시계와 별이 없어요.</translation>
    </message>
    <message>
        <source>Faint guide</source>
        <translation>흐린 안내 그림</translation>
    </message>
    <message>
        <source>A pale copy of the picture on the board.</source>
        <translation>보드에 그림을 흐리게 보여 줘요.</translation>
    </message>
    <message>
        <source>Tabs on the piece</source>
        <translation>조각의 돌기</translation>
    </message>
    <message>
        <source>A tab is a bump that sticks out. Pick the shapes you want to see.</source>
        <translation>돌기는 바깥으로 튀어나온 부분이에요. 보고 싶은 모양을 고르세요.</translation>
    </message>
    <message>
        <source>Show all the pieces</source>
        <translation>모든 조각 보기</translation>
    </message>
    <message numerus="yes">
        <source>%1 tabs, %n pieces</source>
        <translation>
            <numerusform>돌기 %1개, %n조각</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces left on the table</source>
        <translation>
            <numerusform>테이블에 남은 조각 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Mixed up</source>
        <translation>뒤섞기</translation>
    </message>
    <message>
        <source>Border first</source>
        <translation>테두리 먼저</translation>
    </message>
    <message>
        <source>By colour</source>
        <translation>색깔별</translation>
    </message>
    <message>
        <source>1 tab, 1 piece</source>
        <translation>돌기 1개, 1조각</translation>
    </message>
    <message numerus="yes">
        <source>1 tab, %n pieces</source>
        <translation>
            <numerusform>돌기 1개, %n조각</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs, 1 piece</source>
        <translation>
            <numerusform>돌기 %n개, 1조각</numerusform>
        </translation>
    </message>
    <message>
        <source>1 piece left on the table</source>
        <translation>테이블에 남은 조각 1개</translation>
    </message>
    <message>
        <source>+1 point</source>
        <translation>+1점</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>bot speed</comment>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>bot speed</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>bot speed</comment>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>The bot is playing</source>
        <translation>봇이 맞추는 중</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>멈추기</translation>
    </message>
</context>
</TS>
