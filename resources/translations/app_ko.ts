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
        <source>Morrowick %1
A jigsaw puzzle game. No accounts, no ads, nothing reported.</source>
        <translation>Morrowick %1
직소 퍼즐 게임이에요. 계정도 광고도 없고, 아무것도 보내지 않아요.</translation>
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
        <translation>파란색</translation>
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
        <translation>초록색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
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
        <translation>소리 꺼짐</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켜짐</translation>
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
        <translation type="vanished">전체</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>이미지 (%1)</translation>
    </message>
    <message>
        <source>The photo could not be added</source>
        <translation>사진을 추가하지 못했어요</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>그림 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>그림 %n개</numerusform>
        </translation>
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
    <message>
        <source>Build the picture</source>
        <translation>그림을 완성하세요</translation>
    </message>
    <message>
        <source>Find a piece in the tray at the bottom and drag it onto the board. When it is close to its place it clicks in. Pieces that do not fit simply go back.</source>
        <translation>아래 트레이에서 조각을 찾아 보드로 드래그하세요. 제자리 가까이 오면 딸깍 맞춰져요. 맞지 않는 조각은 그냥 돌아가요.</translation>
    </message>
    <message>
        <source>A way to start</source>
        <translation>시작하는 방법</translation>
    </message>
    <message>
        <source>Most people do the four corners first, then the straight edge pieces to make a frame, and fill in the middle last. Pieces with a flat side belong on the border.</source>
        <translation>대부분 네 모서리를 먼저 놓고, 곧은 테두리 조각으로 틀을 만든 뒤, 마지막에 가운데를 채워요. 평평한 면이 있는 조각은 테두리에 들어가요.</translation>
    </message>
    <message>
        <source>Zoom in on big puzzles</source>
        <translation>큰 퍼즐은 확대해서</translation>
    </message>
    <message>
        <source>Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and double-click again to zoom out. Carry a piece to the edge and the board scrolls to follow. The small number in the corner takes you back to the whole board.</source>
        <translation>트랙패드에서 손가락을 벌리거나(또는 더블클릭) 확대하고, 드래그해 보드를 둘러본 뒤, 다시 더블클릭하면 축소돼요. 조각을 가장자리로 옮기면 보드가 따라 스크롤돼요. 모서리의 작은 숫자를 누르면 보드 전체 보기로 돌아가요.</translation>
    </message>
    <message>
        <source>Hint and picture</source>
        <translation>힌트와 완성 그림</translation>
    </message>
    <message>
        <source>The light bulb shows where one piece goes (a few hints keep three stars within reach). The eye shows the finished picture.</source>
        <translation>전구 버튼은 조각 하나가 들어갈 자리를 알려 줘요(힌트를 조금만 쓰면 별 세 개도 가능해요). 눈 버튼은 완성된 그림을 보여 줘요.</translation>
    </message>
    <message>
        <source>Make it your own</source>
        <translation>내 마음대로</translation>
    </message>
    <message>
        <source>The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint guide: a pale copy of the picture on the board.</source>
        <translation>퍼즐 바의 슬라이더 버튼에는 스위치가 네 개 있어요. 조각 돌리기: 조각을 탭하면 90도씩 돌고, 바른 방향일 때만 맞춰져요. 테이블에 조각 펼치기: 조각이 트레이 대신 보드 둘레에 놓여요. 느긋한 모드: 시계와 별이 없어요. 흐린 안내 그림: 보드에 그림이 흐리게 깔려요.</translation>
    </message>
    <message>
        <source>Pieces on the table</source>
        <translation>테이블에 조각 펼치기</translation>
    </message>
    <message>
        <source>Drag a piece to move it. Put two pieces that belong side by side next to each other and they click together into a group; a group moves as one and clicks onto the board as one. Pinch to zoom, and drag the empty table to move around. &quot;Bring all pieces to the board&quot; lays every piece out in neat rows around the board, border pieces first.</source>
        <translation>조각을 드래그하면 옮길 수 있어요. 나란히 붙는 두 조각을 가까이 두면 딸깍 붙어 한 그룹이 되고, 그룹은 한꺼번에 움직이고 한꺼번에 보드에 맞춰져요. 손가락을 벌려 확대하고, 빈 테이블을 드래그해 둘러보세요. ‘모든 조각을 보드로 모으기’를 누르면 모든 조각이 테두리 조각부터 보드 둘레에 가지런히 놓여요.</translation>
    </message>
    <message>
        <source>Find the right piece</source>
        <translation>맞는 조각 찾기</translation>
    </message>
    <message>
        <source>The filter button (next to the tray, or on the table bar) lets you look at border pieces only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a piece with 4 tabs fits into four hollows. The number under each choice is how many are left. On the table the other pieces fade. The arrows button rearranges the tray: mixed up, border first, or by colour.</source>
        <translation>필터 버튼(트레이 옆이나 테이블 바)으로 테두리 조각만, 또는 돌기가 0, 1, 2, 3, 4개인 조각만 볼 수 있어요. 돌기는 밖으로 튀어나온 부분이라, 돌기가 4개인 조각은 홈 네 곳에 맞아요. 각 항목 아래 숫자는 남은 개수예요. 테이블에서는 나머지 조각이 흐려져요. 화살표 버튼은 트레이를 뒤섞기, 테두리 먼저, 색깔별로 다시 정렬해요.</translation>
    </message>
    <message>
        <source>Watch the bot play</source>
        <translation>봇이 맞추는 모습 보기</translation>
    </message>
    <message>
        <source>Tap the play button on the puzzle bar and the bot builds the puzzle the way a person would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and touch any piece to take over. A puzzle the bot helped with does not count for stars or best times.</source>
        <translation>퍼즐 바의 재생 버튼을 누르면 봇이 사람처럼 퍼즐을 맞춰요. 모서리, 테두리, 그다음 가운데 순서예요. 느리게, 보통, 빠르게 중에서 고르고, 아무 조각이나 건드리면 직접 이어서 할 수 있어요. 봇이 도운 퍼즐은 별과 최고 기록에 들어가지 않아요.</translation>
    </message>
    <message>
        <source>Daily puzzle and Continue</source>
        <translation>오늘의 퍼즐과 이어 하기</translation>
    </message>
    <message>
        <source>There is a new daily puzzle every day, and finishing it builds your streak. Your progress is saved after every piece, so you can leave a big puzzle and pick it up later from the Continue row.</source>
        <translation>매일 새로운 오늘의 퍼즐이 나오고, 완성하면 연속 기록이 늘어나요. 조각을 놓을 때마다 진행 상황이 저장되니, 큰 퍼즐도 중간에 멈췄다가 나중에 ‘이어 하기’ 줄에서 다시 시작할 수 있어요.</translation>
    </message>
    <message>
        <source>Settings and My Collection</source>
        <translation>설정과 내 컬렉션</translation>
    </message>
    <message>
        <source>The gear button on the home screen opens Settings: choose the table, the music and the language, or turn on Relax mode. My Collection keeps the puzzles you have finished and the pictures you have hearted, and its Awards tab shows your rank: every puzzle you finish on your own earns points, bigger puzzles earn more, and each new rank comes with a medal. Share a finished picture from its card or from the finished screen.</source>
        <translation>홈 화면의 톱니바퀴 버튼을 누르면 설정이 열려요. 테이블, 음악, 언어를 고르거나 느긋한 모드를 켤 수 있어요. 내 컬렉션에는 완성한 퍼즐과 하트를 누른 그림이 모이고, 업적 탭에서 내 등급을 볼 수 있어요. 혼자 완성한 퍼즐마다 포인트를 받고, 큰 퍼즐일수록 더 많이 받으며, 새 등급마다 메달이 주어져요. 완성한 그림은 카드나 완성 화면에서 공유할 수 있어요.</translation>
    </message>
    <message>
        <source>Use your own photo</source>
        <translation>내 사진으로 하기</translation>
    </message>
    <message>
        <source>Choose Add your photo at the end of the gallery to turn a picture of your own into a puzzle. It stays on your device.</source>
        <translation>갤러리 맨 끝의 ‘내 사진 추가’를 누르면 내 사진으로 퍼즐을 만들 수 있어요. 사진은 이 기기에만 저장돼요.</translation>
    </message>
    <message>
        <source>Pictures and being offline</source>
        <translation>그림과 오프라인</translation>
    </message>
    <message>
        <source>New pictures arrive over the internet and are saved on your device after you open them. The built-in pictures always work without a connection.</source>
        <translation>새 그림은 인터넷으로 받아 오고, 한 번 열면 기기에 저장돼요. 기본 그림은 연결 없이도 언제든 즐길 수 있어요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Still stuck, or found a problem?</source>
        <translation>아직 막히거나 문제를 발견했나요?</translation>
    </message>
    <message>
        <source>Morrowick is free and has no ads. It collects nothing about you.</source>
        <translation>Morrowick은 무료이고 광고가 없어요. 사용자 정보는 아무것도 수집하지 않아요.</translation>
    </message>
    <message>
        <source>Welcome to Morrowick</source>
        <translation>Morrowick에 오신 걸 환영해요</translation>
    </message>
    <message>
        <source>Let&apos;s play</source>
        <translation>시작해요</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완성</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Resume · %1%%</source>
        <translation>이어 하기 · %1%%</translation>
    </message>
    <message>
        <source>Credit: %1</source>
        <translation>출처: %1</translation>
    </message>
    <message>
        <source>Remove this photo</source>
        <translation>이 사진 삭제</translation>
    </message>
    <message>
        <source>How many pieces?</source>
        <translation>몇 조각으로 할까요?</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>My Collection</source>
        <translation>내 컬렉션</translation>
    </message>
    <message>
        <source>Finished %1  ·  Favourites %2</source>
        <translation>완성 %1  ·  즐겨찾기 %2</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>이어 하기</translation>
    </message>
    <message>
        <source>%1 pieces · %2%%</source>
        <translation>%1조각 · %2%%</translation>
    </message>
    <message>
        <source>DAILY PUZZLE</source>
        <translation>오늘의 퍼즐</translation>
    </message>
    <message>
        <source>%1 · %2 pieces</source>
        <translation>%1 · %2조각</translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message>
        <source>Done ✓</source>
        <translation>완료 ✓</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Finish a puzzle and it will be kept here.</source>
        <translation>퍼즐을 완성하면 여기에 보관돼요.</translation>
    </message>
    <message>
        <source>Tap the heart on a picture to keep it here.</source>
        <translation>그림의 하트를 누르면 여기에 보관돼요.</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>완성 %1</translation>
    </message>
    <message>
        <source>Favourites %1</source>
        <translation>즐겨찾기 %1</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>업적</translation>
    </message>
    <message>
        <source>★%1 · %2</source>
        <translation>★%1 · %2</translation>
    </message>
    <message>
        <source>The picture takes too much memory to open. Try a smaller copy of the picture.</source>
        <translation>사진을 열기에는 메모리가 너무 많이 필요해요. 더 작은 크기의 사본으로 시도해 보세요.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved</source>
        <translation>진행 상황을 저장할 수 없어요</translation>
    </message>
    <message>
        <source>Morrowick could not write its saved data: the disk may be full. You can go on playing, and everything is saved again as soon as there is room.</source>
        <translation>Morrowick이 저장 데이터를 쓰지 못했어요. 디스크가 가득 찼을 수 있어요. 계속 플레이할 수 있고, 공간이 생기는 대로 모두 다시 저장돼요.</translation>
    </message>
    <message>
        <source>Your saved data could not be read</source>
        <translation>저장 데이터를 읽을 수 없어요</translation>
    </message>
    <message>
        <source>Morrowick found its saved data damaged and starts afresh. The old file is kept at %1.</source>
        <translation>저장 데이터가 손상되어 Morrowick을 처음부터 시작해요. 이전 파일은 %1에 보관되어 있어요.</translation>
    </message>
    <message>
        <source>Your saved data is from a newer Morrowick</source>
        <translation>저장 데이터가 더 새로운 Morrowick의 것이에요</translation>
    </message>
    <message>
        <source>This version cannot read it, so it starts afresh and leaves it as it is. The file is kept at %1.</source>
        <translation>이 버전에서는 읽을 수 없어서 처음부터 시작하고 데이터는 그대로 둬요. 파일은 %1에 있어요.</translation>
    </message>
    <message>
        <source>Morrowick is already running</source>
        <translation>Morrowick이 이미 실행 중이에요</translation>
    </message>
    <message>
        <source>Another Morrowick is playing with the same saved games (%1), and only one can use them at a time. Switch to that one, or quit it and start again.</source>
        <translation>다른 Morrowick이 같은 저장 데이터(%1)로 플레이하고 있어요. 한 번에 하나만 쓸 수 있어요. 그쪽으로 전환하거나, 종료한 뒤 다시 시작하세요.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>category menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>style menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>mood menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>colour menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>shape menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>level menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>All</source>
        <comment>collection menu</comment>
        <translation>전체</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>남겨 두기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Remove this photo from the game? Its saved puzzles and its finished records go with it.</source>
        <translation>이 사진을 게임에서 삭제할까요? 저장된 퍼즐과 완성 기록도 함께 삭제돼요.</translation>
    </message>
</context>
</TS>
