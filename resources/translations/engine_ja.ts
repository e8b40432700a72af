<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Morrowick</name>
    <message>
        <source>This picture could not be opened.</source>
        <translation>この絵を開けませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be downloaded. Check your connection and try again.</source>
        <translation>絵をダウンロードできませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
</TS>
