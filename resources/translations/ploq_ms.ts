<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Blok Kod</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Saya Faham</translation>
    </message>
</context>
</TS>
