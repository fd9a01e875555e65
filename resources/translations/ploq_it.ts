<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Blocco di codice</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ho capito</translation>
    </message>
</context>
</TS>
