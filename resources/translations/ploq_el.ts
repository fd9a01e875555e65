<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>Μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>Κατανοώ</translation>
    </message>
</context>
</TS>
