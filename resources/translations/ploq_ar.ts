<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>كتلة برمجية</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>أُقرّ بذلك</translation>
    </message>
</context>
</TS>
