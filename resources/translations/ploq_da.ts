<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Kodeblok</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jeg forstår</translation>
    </message>
</context>
</TS>
