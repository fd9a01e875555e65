<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Blok Kode</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Saya Mengerti</translation>
    </message>
</context>
</TS>
