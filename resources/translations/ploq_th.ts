<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>บล็อกโค้ด</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>รับทราบ</translation>
    </message>
</context>
</TS>
