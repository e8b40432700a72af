<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>This picture could not be opened.</source>
        <translation>이 그림을 열 수 없어요.</translation>
    </message>
    <message>
        <source>The picture could not be downloaded. Check your connection and try again.</source>
        <translation>그림을 내려받지 못했어요. 연결 상태를 확인하고 다시 시도해 주세요.</translation>
    </message>
</context>
</TS>
