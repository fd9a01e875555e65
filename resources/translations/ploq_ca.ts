<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Bloc de codi</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ho entenc</translation>
    </message>
</context>
</TS>
