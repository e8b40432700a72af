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
        <source>%1 / %2 to %3</source>
        <translation>%1 / %2 (다음 등급: %3)</translation>
    </message>
    <message>
        <source>Finish one %1-piece puzzle on your own to become %2.</source>
        <translation>%1조각 퍼즐 하나를 혼자 힘으로 완성하면 %2 등급에 올라요.</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1점</numerusform>
        </translation>
    </message>
    <message>
        <source>Needs one %1-piece finish</source>
        <translation>%1조각 퍼즐 1회 완성 필요</translation>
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
        <source>You earned the %1 award.</source>
        <translation>‘%1’ 업적을 달성했어요.</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>다시 오신 걸 환영해요!</translation>
    </message>
    <message numerus="yes">
        <source>Your finished puzzles have earned you %1 points.</source>
        <translation>
            <numerusform>지금까지 완성한 퍼즐로 %1점을 얻었어요.</numerusform>
        </translation>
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
        <translation>멋져요!</translation>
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
    <message>
        <source>Shuffle all</source>
        <translation>전체 셔플</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Relax mode</source>
        <translation>느긋한 모드</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Check for new pictures</source>
        <translation>새 그림 확인하기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>No clock, no stars</source>
        <translation>시계와 별 없이</translation>
    </message>
    <message>
        <source>Share this picture</source>
        <translation>이 그림 공유하기</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>그림 복사</translation>
    </message>
    <message>
        <source>This picture could not be opened.</source>
        <translation>이 그림을 열 수 없어요.</translation>
    </message>
    <message>
        <source>Copy Message</source>
        <translation>메시지 복사</translation>
    </message>
    <message>
        <source>Save a Copy…</source>
        <translation>사본 저장…</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>이메일로 보내기…</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <translation>이메일 프로그램을 열 수 없어요.</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>사본을 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3</source>
        <translation>Morrowick에서 %1(%2조각) 퍼즐을 완성했어요. 무료이고 광고도 없어요: %3</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>최신 버전을 쓰고 있어요</translation>
    </message>
    <message>
        <source>Morrowick %1 is the newest version.</source>
        <translation>Morrowick %1 버전이 최신 버전이에요.</translation>
    </message>
    <message>
        <source>A new version of Morrowick is out</source>
        <translation>Morrowick 새 버전이 나왔어요</translation>
    </message>
    <message>
        <source>Morrowick %1 is ready to download. You have %2.</source>
        <translation>Morrowick %1 버전을 내려받을 수 있어요. 지금은 %2 버전을 쓰고 있어요.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>업데이트를 확인할 수 없어요</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>연결 상태를 확인하고 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Open the Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>The speaker button still turns all sound off.</source>
        <translation>스피커 버튼으로는 언제든 모든 소리를 끌 수 있어요.</translation>
    </message>
    <message>
        <source>Hides the timer and the star rating, so a puzzle is just a puzzle. Finished puzzles are still remembered.</source>
        <translation>타이머와 별점을 숨겨서 퍼즐 자체만 즐길 수 있어요. 완성한 퍼즐은 그대로 기록돼요.</translation>
    </message>
</context>
</TS>
