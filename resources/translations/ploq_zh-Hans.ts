<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>代码块</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>我已知悉</translation>
    </message>
</context>
</TS>
