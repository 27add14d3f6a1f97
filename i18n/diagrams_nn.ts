<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Diagrambilder</name>
    <message>
        <source>Temperatur (</source>
        <translation>Temperatur (</translation>
    </message>
    <message>
        <source>Høyde (km)</source>
        <translation>Høgd (km)</translation>
    </message>
    <message>
        <source>Trykk  (%)</source>
        <translation>Trykk  (%)</translation>
    </message>
    <message>
        <source>Vindhastighet (m/s)</source>
        <translation>Vindfart (m/s)</translation>
    </message>
    <message>
        <source>Temperatur i ballongen  (</source>
        <translation>Temperatur i ballongen  (</translation>
    </message>
    <message>
        <source>Løfte-evne (kg)</source>
        <translation>Løfte-evne (kg)</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Diagram</name>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Løft-diagram</source>
        <translation>Løft-diagram</translation>
    </message>
    <message>
        <source>Temperatur-diagram</source>
        <translation>Temperatur-diagram</translation>
    </message>
    <message>
        <source>Trykk-diagram</source>
        <translation>Trykk-diagram</translation>
    </message>
    <message>
        <source>Vindprofil</source>
        <translation>Vindprofil</translation>
    </message>
</context>
</TS>
