<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Mediespiller</name>
    <message>
        <source>Videoen kan ikke spilles av.</source>
        <translation>Videoen kan ikkje spelast av.</translation>
    </message>
    <message>
        <source>Ballongflyging</source>
        <translation>Ballongflyging</translation>
    </message>
    <message>
        <source>Finner ikke videofilen %1</source>
        <translation>Finn ikkje videofila %1</translation>
    </message>
</context>
<context>
    <name>Plattform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>svevelab::Mediekontroll</name>
    <message>
        <source>Til start</source>
        <translation>Til starten</translation>
    </message>
    <message>
        <source>Spill av</source>
        <translation>Spel av</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
