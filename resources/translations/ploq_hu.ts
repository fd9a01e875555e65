<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Kódblokk</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Tudomásul veszem</translation>
    </message>
</context>
</TS>
