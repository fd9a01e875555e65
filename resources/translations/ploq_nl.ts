<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Codeblok</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Ik begrijp het</translation>
    </message>
</context>
</TS>
