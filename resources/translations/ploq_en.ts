<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Code Block</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>I Acknowledge</translation>
    </message>
</context>
</TS>
