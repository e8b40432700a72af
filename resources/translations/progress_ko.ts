<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>Tarrow Guest</source>
        <translation>태로 손님</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>열린 문</translation>
    </message>
    <message>
        <source>Piece Picker</source>
        <translation>조각 수집가</translation>
    </message>
    <message>
        <source>Teacup</source>
        <translation>찻잔</translation>
    </message>
    <message>
        <source>Edge Finder</source>
        <translation>테두리 탐색가</translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation>랜턴</translation>
    </message>
    <message>
        <source>Corner Keeper</source>
        <translation>모서리 지킴이</translation>
    </message>
    <message>
        <source>Rocking Chair</source>
        <translation>흔들의자</translation>
    </message>
    <message>
        <source>Frame Builder</source>
        <translation>테두리 건축가</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>액자</translation>
    </message>
    <message>
        <source>Patient Puzzler</source>
        <translation>끈기 있는 퍼즐러</translation>
    </message>
    <message>
        <source>Cozy Blanket</source>
        <translation>포근한 담요</translation>
    </message>
    <message>
        <source>Picture Maker</source>
        <translation>그림 제작자</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>물감 팔레트</translation>
    </message>
    <message>
        <source>Puzzle Artisan</source>
        <translation>퍼즐 장인</translation>
    </message>
    <message>
        <source>Silver Key</source>
        <translation>은 열쇠</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>Gold Medal</source>
        <translation>금메달</translation>
    </message>
    <message>
        <source>Super Master</source>
        <translation>그랜드 마스터</translation>
    </message>
    <message>
        <source>Tarrow Light</source>
        <translation>태로의 빛</translation>
    </message>
    <message>
        <source>First Puzzle</source>
        <translation>첫 퍼즐</translation>
    </message>
    <message>
        <source>Finish your first puzzle.</source>
        <translation>첫 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>Turn Around</source>
        <translation>빙글빙글</translation>
    </message>
    <message>
        <source>Finish a puzzle with Turn pieces on.</source>
        <translation>‘조각 돌리기’를 켜고 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>Table Top</source>
        <translation>테이블 위에서</translation>
    </message>
    <message>
        <source>Finish a puzzle with the pieces on the table.</source>
        <translation>조각을 테이블에 놓고 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>Marathon Runner</source>
        <translation>마라톤 주자</translation>
    </message>
    <message>
        <source>Finish a 500-piece puzzle.</source>
        <translation>500조각 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>Epic Builder</source>
        <translation>에픽 빌더</translation>
    </message>
    <message>
        <source>Finish a 1,000-piece puzzle.</source>
        <translation>1,000조각 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>일주일</translation>
    </message>
    <message>
        <source>Keep a 7-day daily streak.</source>
        <translation>오늘의 퍼즐을 7일 연속으로 완성하세요.</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>한 달</translation>
    </message>
    <message>
        <source>Keep a 30-day daily streak.</source>
        <translation>오늘의 퍼즐을 30일 연속으로 완성하세요.</translation>
    </message>
    <message>
        <source>My Own Picture</source>
        <translation>나만의 그림</translation>
    </message>
    <message>
        <source>Finish a puzzle made from your own photo.</source>
        <translation>내 사진으로 만든 퍼즐을 완성하세요.</translation>
    </message>
    <message>
        <source>Ten Puzzles</source>
        <translation>퍼즐 10개</translation>
    </message>
    <message>
        <source>Finish 10 puzzles.</source>
        <translation>퍼즐 10개를 완성하세요.</translation>
    </message>
    <message>
        <source>Fifty Puzzles</source>
        <translation>퍼즐 50개</translation>
    </message>
    <message>
        <source>Finish 50 puzzles.</source>
        <translation>퍼즐 50개를 완성하세요.</translation>
    </message>
    <message>
        <source>One Hundred Puzzles</source>
        <translation>퍼즐 100개</translation>
    </message>
    <message>
        <source>Finish 100 puzzles.</source>
        <translation>퍼즐 100개를 완성하세요.</translation>
    </message>
</context>
</TS>
