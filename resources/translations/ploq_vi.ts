<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Khối mã</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Tôi đã hiểu</translation>
    </message>
</context>
</TS>
