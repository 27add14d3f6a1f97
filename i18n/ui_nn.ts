<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Bilde</name>
    <message>
        <source>Lære ballongflyging</source>
        <translation>Lære ballongflyging</translation>
    </message>
    <message>
        <source>Lære programmet</source>
        <translation>Lære programmet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Starte på flytur</source>
        <translation>Starte på flytur</translation>
    </message>
    <message>
        <source>Oppgaver</source>
        <translation>Oppgåver</translation>
    </message>
    <message>
        <source>Bygge ballong</source>
        <translation>Byggje ballong</translation>
    </message>
    <message>
        <source>Lærerveiledning</source>
        <translation>Lærarrettleiing</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>OKSYGEN</source>
        <translation>OKSYGEN</translation>
    </message>
    <message>
        <source>Brødrene Montgolfiers luftballong, Paris 1783</source>
        <translation>Luftballongen til brørne Montgolfier, Paris 1783</translation>
    </message>
    <message>
        <source>Instrumenter om bord</source>
        <translation>Instrument om bord</translation>
    </message>
    <message>
        <source>Propantank</source>
        <translation>Propantank</translation>
    </message>
    <message>
        <source>Temp.-kurve</source>
        <translation>Temp.-kurve</translation>
    </message>
    <message>
        <source>Klokke</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Brenner</source>
        <translation>Brennar</translation>
    </message>
    <message>
        <source>Forbruksmåler</source>
        <translation>Forbruksmålar</translation>
    </message>
    <message>
        <source>Château de la Muette ved Paris, 21. november 1783</source>
        <translation>Château de la Muette ved Paris, 21. november 1783</translation>
    </message>
    <message>
        <source>lett som ei sky</source>
        <translation>lett som ei sky</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>helium</translation>
    </message>
    <message>
        <source>varmluft</source>
        <translation>varmluft</translation>
    </message>
    <message>
        <source>gondol</source>
        <translation>gondol</translation>
    </message>
</context>
</TS>
