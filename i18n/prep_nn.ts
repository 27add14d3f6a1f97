<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Flytur_Start</name>
    <message>
        <source>Oppgi pilotens navn:</source>
        <translation>Oppgje namnet til piloten:</translation>
    </message>
    <message>
        <source>Pilot-data</source>
        <translation>Pilot-data</translation>
    </message>
</context>
<context>
    <name>frm_Sjekkliste</name>
    <message>
        <source>Sjekkliste</source>
        <translation>Sjekkliste</translation>
    </message>
</context>
<context>
    <name>frm_Vaer_Valg</name>
    <message>
        <source>Variabel</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Jevn</source>
        <translation>Jamn</translation>
    </message>
    <message>
        <source>Økende</source>
        <translation>Aukande</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Diagram</name>
    <message>
        <source>Vindprofil</source>
        <translation>Vindprofil</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_LesMasse</name>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Samlet vekt av deg og dine passasjerer:</source>
        <translation>Samla vekt av deg og passasjerane dine:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Total last</source>
        <translation>Total last</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Sjekkliste</name>
    <message>
        <source>Duk, wire og koplinger inspisert</source>
        <translation>Duk, wire og koplingar inspiserte</translation>
    </message>
    <message>
        <source>Brenner-system inspisert. Ingen propanlekasjer</source>
        <translation>Brennarsystem inspisert. Ingen propanlekkasjar</translation>
    </message>
    <message>
        <source>Nødvendig utstyr medbrakt: Fyrstikker, kart, hansker, hjelm etc.</source>
        <translation>Nødvendig utstyr teke med: Fyrstikker, kart, hanskar, hjelm osv.</translation>
    </message>
    <message>
        <source>Vektberegning foretatt. Løftdiagram tilgjengelig</source>
        <translation>Vektutrekning gjord. Løftdiagram tilgjengeleg</translation>
    </message>
    <message>
        <source>Kjent med grunnreglene i ballongflyging</source>
        <translation>Kjend med grunnreglane i ballongflyging</translation>
    </message>
    <message>
        <source>SJEKKLISTE</source>
        <translation>SJEKKLISTE</translation>
    </message>
    <message>
        <source>Kryss av etter hvert som punktene sjekkes !</source>
        <translation>Kryss av etter kvart som du sjekkar punkta !</translation>
    </message>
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
    <name>svevelab::frm_Vaer_Valg</name>
    <message>
        <source>Valg av værsituasjon</source>
        <translation>Val av vêrsituasjon</translation>
    </message>
    <message>
        <source> Vindprofil </source>
        <translation> Vindprofil </translation>
    </message>
    <message>
        <source> Bakke-temperatur </source>
        <translation> Bakke-temperatur </translation>
    </message>
    <message>
        <source>Temperatur   5°C</source>
        <translation>Temperatur   5°C</translation>
    </message>
    <message>
        <source>Temperatur -10°C</source>
        <translation>Temperatur -10°C</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hvordan vinden varierer med høyden - %1</source>
        <translation>Korleis vinden varierer med høgda - %1</translation>
    </message>
</context>
</TS>
