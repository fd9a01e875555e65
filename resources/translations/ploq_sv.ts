<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Kodblock</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Jag förstår</translation>
    </message>
</context>
</TS>
