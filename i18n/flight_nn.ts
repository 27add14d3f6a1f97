<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Flygingsstatus</name>
    <message>
        <source>Skriv planen for fase 1.</source>
        <translation>Skriv planen for fase 1.</translation>
    </message>
    <message>
        <source>Fase 1: ballongen varmes opp på bakken.</source>
        <translation>Fase 1: ballongen blir varma opp på bakken.</translation>
    </message>
    <message>
        <source>Fase 2: ballongen flyr.</source>
        <translation>Fase 2: ballongen flyg.</translation>
    </message>
    <message>
        <source>Fase 1: ballongen flyr.</source>
        <translation>Fase 1: ballongen flyg.</translation>
    </message>
    <message>
        <source>Fase 1 er slutt. Skriv planen for fase 2.</source>
        <translation>Fase 1 er slutt. Skriv planen for fase 2.</translation>
    </message>
    <message>
        <source>Fase 3: ballongen lander.</source>
        <translation>Fase 3: ballongen landar.</translation>
    </message>
    <message>
        <source>Ballongen traff fjellet.</source>
        <translation>Ballongen trefte fjellet.</translation>
    </message>
    <message>
        <source>Ballongen steg over 3000 m: piloten trenger oksygen.</source>
        <translation>Ballongen steig over 3000 m: piloten treng oksygen.</translation>
    </message>
    <message>
        <source>Ballongen landet i havet.</source>
        <translation>Ballongen landa i havet.</translation>
    </message>
    <message>
        <source>Ballongen landet på målet.</source>
        <translation>Ballongen landa på målet.</translation>
    </message>
    <message>
        <source>Ballongen traff skipet.</source>
        <translation>Ballongen trefte skipet.</translation>
    </message>
    <message>
        <source>Ballongen landet i fjæra, utenfor målet.</source>
        <translation>Ballongen landa i fjøra, utanfor målet.</translation>
    </message>
    <message>
        <source>Ballongen drev ut over havet.</source>
        <translation>Ballongen dreiv ut over havet.</translation>
    </message>
</context>
<context>
    <name>Instrumentverdi</name>
    <message>
        <source>Temperatur i ballongen</source>
        <translation>Temperatur i ballongen</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Propan igjen i tanken</source>
        <translation>Propan att i tanken</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>Propanforbruk</source>
        <translation>Propanforbruk</translation>
    </message>
    <message>
        <source>%1 gram per kilo</source>
        <translation>%1 gram per kilo</translation>
    </message>
    <message>
        <source>Ballongen</source>
        <translation>Ballongen</translation>
    </message>
    <message>
        <source>høyde %1 m</source>
        <translation>høgd %1 m</translation>
    </message>
    <message>
        <source>stigning %1 m/s</source>
        <translation>stiging %1 m/s</translation>
    </message>
    <message>
        <source>%1 m fra start</source>
        <translation>%1 m frå start</translation>
    </message>
</context>
<context>
    <name>Scenebilder</name>
    <message>
        <source>Nå starter fase 3</source>
        <translation>No byrjar fase 3</translation>
    </message>
    <message>
        <source>Landing: brenneren er av</source>
        <translation>Landing: brennaren er av</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Anim</name>
    <message>
        <source>Ballongferd</source>
        <translation>Ballongferd</translation>
    </message>
    <message>
        <source>&amp;Fil</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Avslutt</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Vis</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Løft-diagram</source>
        <translation>&amp;Løft-diagram</translation>
    </message>
    <message>
        <source>&amp;Resultater</source>
        <translation>&amp;Resultat</translation>
    </message>
    <message>
        <source>V&amp;ær</source>
        <translation>V&amp;êr</translation>
    </message>
    <message>
        <source>&amp;Temperatur</source>
        <translation>&amp;Temperatur</translation>
    </message>
    <message>
        <source>T&amp;rykk</source>
        <translation>T&amp;rykk</translation>
    </message>
    <message>
        <source>&amp;Vind</source>
        <translation>&amp;Vind</translation>
    </message>
    <message>
        <source>&amp;Endre</source>
        <translation>&amp;Endre</translation>
    </message>
    <message>
        <source>&amp;Last...</source>
        <translation>&amp;Last...</translation>
    </message>
    <message>
        <source>&amp;Værsituasjon...</source>
        <translation>&amp;Vêrsituasjon...</translation>
    </message>
    <message>
        <source>&amp;Pilot...</source>
        <translation>&amp;Pilot...</translation>
    </message>
    <message>
        <source>&amp;Vindpiler</source>
        <translation>&amp;Vindpilar</translation>
    </message>
    <message>
        <source>&amp;Hjelp</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Bruk av løft-diagram</source>
        <translation>&amp;Bruk av løft-diagram</translation>
    </message>
    <message>
        <source>&amp;Flyturens faser</source>
        <translation>&amp;Fasane i flyturen</translation>
    </message>
    <message>
        <source>&amp;Instrumenter</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>&amp;Om programmet</source>
        <translation>&amp;Om programmet</translation>
    </message>
    <message>
        <source>Termometer og temperaturkurve</source>
        <translation>Termometer og temperaturkurve</translation>
    </message>
    <message>
        <source>Propantank. Viser  hvor mye propan igjen.</source>
        <translation>Propantank. Viser kor mykje propan som er att.</translation>
    </message>
    <message>
        <source>Forbruksmåler. Propanforbruk i fohold til last</source>
        <translation>Forbruksmålar. Propanforbruk i høve til last</translation>
    </message>
    <message>
        <source>Klokke. Viser tid fra &quot;Lift-off&quot;.</source>
        <translation>Klokke. Viser tid frå &quot;Lift-off&quot;.</translation>
    </message>
    <message>
        <source>Klokke. Viser tid fra &quot;Lift-off&quot;</source>
        <translation>Klokke. Viser tid frå &quot;Lift-off&quot;</translation>
    </message>
    <message>
        <source>Brenner. Flamme viser om den er i bruk</source>
        <translation>Brennar. Flamma viser om brennaren er i bruk</translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation>Temperatur </translation>
    </message>
    <message>
        <source> Kjøre-data </source>
        <translation> Køyre-data </translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Tid (min)</source>
        <translation>Tid (min)</translation>
    </message>
    <message>
        <source>Fase 1 :</source>
        <translation>Fase 1 :</translation>
    </message>
    <message>
        <source>Fase 2 :</source>
        <translation>Fase 2 :</translation>
    </message>
    <message>
        <source>Fase 3:</source>
        <translation>Fase 3:</translation>
    </message>
    <message>
        <source>OK </source>
        <translation>OK </translation>
    </message>
    <message>
        <source>&amp;Prøv igjen</source>
        <translation>&amp;Prøv igjen</translation>
    </message>
    <message>
        <source>&amp;Til Startmeny</source>
        <translation>&amp;Til Startmeny</translation>
    </message>
    <message>
        <source>&amp;Logg</source>
        <translation>&amp;Logg</translation>
    </message>
    <message>
        <source>Ver&amp;ktøy</source>
        <translation>Ver&amp;ktøy</translation>
    </message>
    <message>
        <source>Variometer&amp;tone</source>
        <translation>Variometer&amp;tone</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Ny_Plask</name>
    <message>
        <source>Havari</source>
        <translation>Havari</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_oksygen</name>
    <message>
        <source>Advarsel</source>
        <translation>Åtvaring</translation>
    </message>
    <message>
        <source>Det er uansvarlig å gå så høyt uten å ha med oksygen !</source>
        <translation>Det er uansvarleg å gå så høgt utan å ha med oksygen !</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
