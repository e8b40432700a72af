<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Morrowick</source>
        <translation>Morrowick 종료</translation>
    </message>
    <message>
        <source>About Morrowick</source>
        <translation>Morrowick 정보</translation>
    </message>
    <message>
        <source>Morrowick %@
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %@
직소 퍼즐 게임. 계정도 광고도 없고, 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>분위기</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>난이도</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>금색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>플레이 방법</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>소리 켜기/끄기</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>소리 끔</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켬</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Morrowick</source>
        <translation>Morrowick</translation>
    </message>
    <message>
        <source>Add your photo</source>
        <translation>내 사진 추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Search pictures</source>
        <translation>그림 검색</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Pictures (%@)</source>
        <translation>이미지 (%@)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>사진을 추가하지 못했어요</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>그림 1개</translation>
    </message>
    <message>
        <source>%lld pictures</source>
        <translation>그림 %lld개</translation>
    </message>
    <message>
        <source>New pictures need a connection. The built-in ones always work.</source>
        <translation>새 그림을 받으려면 인터넷 연결이 필요해요. 기본 그림은 언제든 즐길 수 있어요.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없어요.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB. Try a smaller copy of the picture.</source>
        <translation>파일이 64MB보다 커요. 더 작은 크기의 사본으로 시도해 보세요.</translation>
    </message>
    <message>
        <source>This file is not a picture Morrowick can open.</source>
        <translation>Morrowick에서 열 수 있는 그림 파일이 아니에요.</translation>
    </message>
    <message>
        <source>The picture is too large: at most 20,000 pixels on a side and 120 megapixels.</source>
        <translation>그림이 너무 커요. 한 변은 최대 20,000픽셀, 전체는 1억 2천만 픽셀까지예요.</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
</context>
</TS>
