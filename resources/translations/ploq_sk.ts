<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Rozumiem</translation>
    </message>
</context>
</TS>
