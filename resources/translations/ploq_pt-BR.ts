<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Bloco de código</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Estou ciente</translation>
    </message>
</context>
</TS>
