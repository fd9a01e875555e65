<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>בלוק קוד</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>אני מאשר/ת</translation>
    </message>
</context>
</TS>
