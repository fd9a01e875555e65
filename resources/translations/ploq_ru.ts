<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Блок кода</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Понятно</translation>
    </message>
</context>
</TS>
