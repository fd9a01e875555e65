<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Koodilohko</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ymmärrän</translation>
    </message>
</context>
</TS>
