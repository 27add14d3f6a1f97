<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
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
