<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Ploq</name>
    <message>
        <source>Code Block</source>
        <translation>कोड ब्लॉक</translation>
    </message>
    <message>
        <source>I Acknowledge</source>
        <translation>मैं स्वीकार करता/करती हूँ</translation>
    </message>
</context>
</TS>
