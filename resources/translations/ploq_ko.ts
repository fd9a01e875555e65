<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>코드 블록</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>확인했습니다</translation>
    </message>
</context>
</TS>
