<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Kod Bloğu</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Anladım</translation>
    </message>
</context>
</TS>
