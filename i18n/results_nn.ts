<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Innlevering</name>
    <message>
        <source>disken er full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>programmet har ikke lov til å skrive i mappen</source>
        <translation>programmet har ikkje lov til å skrive i mappa</translation>
    </message>
    <message>
        <source>disken er skrivebeskyttet</source>
        <translation>disken er skriveverna</translation>
    </message>
    <message>
        <source>mappen finnes ikke</source>
        <translation>mappa finst ikkje</translation>
    </message>
    <message>
        <source>feil ved skriving til disken</source>
        <translation>feil ved skriving til disken</translation>
    </message>
    <message>
        <source>Flyturen ble ikke lagret i «Mine flyturer»: %1.</source>
        <translation>Flyturen vart ikkje lagra i «Flyturane mine»: %1.</translation>
    </message>
    <message>
        <source>Fila ble ikke lagret: mappen %1 kan ikke lages.</source>
        <translation>Fila vart ikkje lagra: mappa %1 kan ikkje lagast.</translation>
    </message>
    <message>
        <source>Fila ble ikke lagret i %1: %2. Ingenting annet er endret.</source>
        <translation>Fila vart ikkje lagra i %1: %2. Ingenting anna er endra.</translation>
    </message>
    <message>
        <source>Lagret som %1</source>
        <translation>Lagra som %1</translation>
    </message>
    <message>
        <source>Flyr</source>
        <translation>Flyg</translation>
    </message>
</context>
<context>
    <name>Poenglagring</name>
    <message>
        <source>Resultatet ditt kunne ikke lagres nå, fordi den felles resultatlista er i bruk av et annet program. Poengsummen din står på diplomet.</source>
        <translation>Resultatet ditt kunne ikkje lagrast no, fordi den felles resultatlista er i bruk av eit anna program. Poengsummen din står på diplomet.</translation>
    </message>
    <message>
        <source>Resultatet ditt kunne ikke lagres i den felles resultatlista. Poengsummen din står på diplomet.</source>
        <translation>Resultatet ditt kunne ikkje lagrast i den felles resultatlista. Poengsummen din står på diplomet.</translation>
    </message>
</context>
<context>
    <name>Resultater</name>
    <message>
        <source><byte value="xd"/>
Resultatlista er felles for alle brukere på denne maskinen.</source>
        <translation><byte value="xd"/>
Resultatlista er felles for alle brukarane på denne maskinen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Resultatlista er bare din (den ligger i din egen mappe).</source>
        <translation><byte value="xd"/>
Resultatlista er berre di (ho ligg i di eiga mappe).</translation>
    </message>
    <message>
        <source>Tidligere resultater</source>
        <translation>Tidlegare resultat</translation>
    </message>
    <message>
        <source>Resultatet ditt ble ikke lagret på resultatlisten: %1.</source>
        <translation>Resultatet ditt vart ikkje lagra på resultatlista: %1.</translation>
    </message>
</context>
<context>
    <name>frm_grid</name>
    <message>
        <source>Logg</source>
        <translation>Logg</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Diplom</name>
    <message>
        <source>Ballongsertifikat</source>
        <translation>Ballongsertifikat</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Vindprofil:</source>
        <translation>Vindprofil:</translation>
    </message>
    <message>
        <source>Tid:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Ute-temperatur:</source>
        <translation>Ute-temperatur:</translation>
    </message>
    <message>
        <source>Propanforbruk:</source>
        <translation>Propanforbruk:</translation>
    </message>
    <message>
        <source>Har gjennomført en vellykket ballongferd over Kvaløya.</source>
        <translation>Har gjennomført ei vellukka ballongferd over Kvaløya.</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Last:</translation>
    </message>
    <message>
        <source>Feil med skriver eller skrivertilknytning.</source>
        <translation>Feil med skrivaren eller tilkoplinga til skrivaren.</translation>
    </message>
    <message>
        <source>Lagre som PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>Kan ikke skrive ut: programdelen for utskrift mangler eller er skadet. Programmet må installeres på nytt.</source>
        <translation>Kan ikkje skrive ut: programdelen for utskrift manglar eller er skadd. Programmet må installerast på nytt.</translation>
    </message>
    <message>
        <source>sertifikat</source>
        <translation>sertifikat</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Klasseoversikt</name>
    <message>
        <source>Klasseoversikt</source>
        <translation>Klasseoversikt</translation>
    </message>
    <message>
        <source>&amp;De beste resultatene i alle de seks værsituasjonene. Poengene er gram propan per kg last: lavere poeng er bedre.</source>
        <translation>&amp;Dei beste resultata i alle dei seks vêrsituasjonane. Poenga er gram propan per kg last: lågare poeng er betre.</translation>
    </message>
    <message>
        <source>Vindprofil</source>
        <translation>Vindprofil</translation>
    </message>
    <message>
        <source>Bakketemperatur</source>
        <translation>Bakketemperatur</translation>
    </message>
    <message>
        <source>Plass</source>
        <translation>Plass</translation>
    </message>
    <message>
        <source>Poeng</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>De beste resultatene</source>
        <translation>Dei beste resultata</translation>
    </message>
    <message>
        <source>Lagre som &amp;CSV</source>
        <translation>Lagre som &amp;CSV</translation>
    </message>
    <message>
        <source>Lagre som CSV</source>
        <translation>Lagre som CSV</translation>
    </message>
    <message>
        <source>&amp;Lukk</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Bakketemperatur (°C)</source>
        <translation>Bakketemperatur (°C)</translation>
    </message>
    <message>
        <source>Poeng (gram/kg, lavere er bedre)</source>
        <translation>Poeng (gram/kg, lågare er betre)</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Mine_Flyturer</name>
    <message>
        <source>Mine flyturer</source>
        <translation>Flyturane mine</translation>
    </message>
    <message>
        <source>&amp;Flyturene dine, den nyeste først. Poeng er gram propan per kg last: lavere er bedre.</source>
        <translation>&amp;Flyturane dine, den nyaste først. Poeng er gram propan per kg last: lågare er betre.</translation>
    </message>
    <message>
        <source>Tidspunkt</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Vær</source>
        <translation>Vêr</translation>
    </message>
    <message>
        <source>Last (kg)</source>
        <translation>Last (kg)</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Utfall</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>Poeng</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Flyturene dine</source>
        <translation>Flyturane dine</translation>
    </message>
    <message>
        <source>Lagre som &amp;PDF</source>
        <translation>Lagre som &amp;PDF</translation>
    </message>
    <message>
        <source>Lagre som PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>Lagre som &amp;CSV</source>
        <translation>Lagre som &amp;CSV</translation>
    </message>
    <message>
        <source>Lagre som CSV</source>
        <translation>Lagre som CSV</translation>
    </message>
    <message>
        <source>&amp;Lukk</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>%1, %2 °C</source>
        <translation>%1, %2 °C</translation>
    </message>
    <message>
        <source>Fase %1: %2 °C i %3 min</source>
        <translation>Fase %1: %2 °C i %3 min</translation>
    </message>
    <message>
        <source>Vindprofil</source>
        <translation>Vindprofil</translation>
    </message>
    <message>
        <source>Bakketemperatur (°C)</source>
        <translation>Bakketemperatur (°C)</translation>
    </message>
    <message>
        <source>Fase 1 temperatur (°C)</source>
        <translation>Fase 1 temperatur (°C)</translation>
    </message>
    <message>
        <source>Fase 1 tid (min)</source>
        <translation>Fase 1 tid (min)</translation>
    </message>
    <message>
        <source>Fase 2 temperatur (°C)</source>
        <translation>Fase 2 temperatur (°C)</translation>
    </message>
    <message>
        <source>Fase 2 tid (min)</source>
        <translation>Fase 2 tid (min)</translation>
    </message>
    <message>
        <source>Poeng (gram/kg)</source>
        <translation>Poeng (gram/kg)</translation>
    </message>
    <message>
        <source>Flytid (s)</source>
        <translation>Flytid (s)</translation>
    </message>
    <message>
        <source>Avstand (m)</source>
        <translation>Avstand (m)</translation>
    </message>
    <message>
        <source>flyrapport</source>
        <translation>flygerapport</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_grid</name>
    <message>
        <source>Logg</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
