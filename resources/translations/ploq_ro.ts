<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Bloc de cod</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Am înțeles</translation>
    </message>
</context>
</TS>
