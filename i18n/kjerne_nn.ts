<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Flyrapport</name>
    <message>
        <source>Flyrapport</source>
        <translation>Flygerapport</translation>
    </message>
    <message>
        <source>Pilot:</source>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Vær:</source>
        <translation>Vêr:</translation>
    </message>
    <message>
        <source>vindprofil %1, bakketemperatur %2 °C</source>
        <translation>vindprofil %1, bakketemperatur %2 °C</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Last:</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Fase %1: %2 °C i %3 min</source>
        <translation>Fase %1: %2 °C i %3 min</translation>
    </message>
    <message>
        <source>Utfall:</source>
        <translation>Utfall:</translation>
    </message>
    <message>
        <source>Poeng:</source>
        <translation>Poeng:</translation>
    </message>
    <message>
        <source>%1 gram propan per kg last (lavere er bedre)</source>
        <translation>%1 gram propan per kg last (lågare er betre)</translation>
    </message>
    <message>
        <source>Flytid:</source>
        <translation>Flytid:</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Løftdiagrammet:</source>
        <translation>Løftdiagrammet:</translation>
    </message>
    <message>
        <source>ballong og last (%1 kg) løftes når lufta i ballongen er %2 °C</source>
        <translation>ballong og last (%1 kg) vert løfta når lufta i ballongen er %2 °C</translation>
    </message>
    <message>
        <source>Høyde og avstand</source>
        <translation>Høgd og avstand</translation>
    </message>
    <message>
        <source>Avstand (m)</source>
        <translation>Avstand (m)</translation>
    </message>
    <message>
        <source>Høyde (m)</source>
        <translation>Høgd (m)</translation>
    </message>
    <message>
        <source>Terrenget</source>
        <translation>Terrenget</translation>
    </message>
    <message>
        <source>Banen</source>
        <translation>Banen</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Tid (s)</source>
        <translation>Tid (s)</translation>
    </message>
    <message>
        <source>Fart (m/s)</source>
        <translation>Fart (m/s)</translation>
    </message>
    <message>
        <source>Temp. (°C)</source>
        <translation>Temp. (°C)</translation>
    </message>
    <message>
        <source>Hvert %1. punkt er vist, og det siste.</source>
        <translation>Kvart %1. punkt er vist, og det siste.</translation>
    </message>
    <message>
        <source>Side %1 av %2</source>
        <translation>Side %1 av %2</translation>
    </message>
    <message>
        <source>Flyr</source>
        <translation>Flyg</translation>
    </message>
    <message>
        <source>Ballongsertifikat</source>
        <translation>Ballongsertifikat</translation>
    </message>
    <message>
        <source>Denne piloten har landet på målet.</source>
        <translation>Denne piloten har landa på målet.</translation>
    </message>
    <message>
        <source>Propanforbruk:</source>
        <translation>Propanforbruk:</translation>
    </message>
    <message>
        <source>%1 gram/kg</source>
        <translation>%1 gram/kg</translation>
    </message>
</context>
<context>
    <name>Flytur</name>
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
    <message>
        <source>Fjell</source>
        <translation>Fjell</translation>
    </message>
    <message>
        <source>Oksygen</source>
        <translation>Oksygen</translation>
    </message>
    <message>
        <source>Hav</source>
        <translation>Hav</translation>
    </message>
    <message>
        <source>Mål!</source>
        <translation>Mål!</translation>
    </message>
    <message>
        <source>Skip!</source>
        <translation>Skip!</translation>
    </message>
    <message>
        <source>Fjære</source>
        <translation>Fjøre</translation>
    </message>
    <message>
        <source>Crash-landing på fjellet !<byte value="xd"/>
<byte value="xd"/>
Det blir kostbart å bli hentet ned herfra !</source>
        <translation>Krasjlanding på fjellet !<byte value="xd"/>
<byte value="xd"/>
Det blir kostbart å bli henta ned herifrå !</translation>
    </message>
    <message>
        <source>Landing i sjøen!<byte value="xd"/>
<byte value="xd"/>
Svært uheldig for brenner og utstyr !</source>
        <translation>Landing i sjøen!<byte value="xd"/>
<byte value="xd"/>
Svært uheldig for brennar og utstyr !</translation>
    </message>
    <message>
        <source>Nå var det heldig for deg at M/S Midnattsol lå her !</source>
        <translation>No var det heldig for deg at M/S Midnattsol låg her !</translation>
    </message>
    <message>
        <source>Fjæra er et dårlig egnet laningsområde !<byte value="xd"/>
Men likevel bedre enn å havne i sjøen!</source>
        <translation>Fjøra er eit dårleg eigna landingsområde !<byte value="xd"/>
Men likevel betre enn å hamne i sjøen!</translation>
    </message>
    <message>
        <source>Utover havet!<byte value="xd"/>
<byte value="xd"/>
Dette var ille...</source>
        <translation>Ut over havet!<byte value="xd"/>
<byte value="xd"/>
Dette gjekk ille...</translation>
    </message>
</context>
<context>
    <name>Lagring</name>
    <message>
        <source>programmet har ikke lov til å skrive i mappen</source>
        <translation>programmet har ikkje lov til å skrive i mappa</translation>
    </message>
    <message>
        <source>disken er skrivebeskyttet</source>
        <translation>disken er skrivebeskytta</translation>
    </message>
    <message>
        <source>disken er full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>resultatfilen er ikke en vanlig fil</source>
        <translation>resultatfila er ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>resultatfilen kan ikke leses</source>
        <translation>resultatfila kan ikkje lesast</translation>
    </message>
    <message>
        <source>feil ved skriving til disken</source>
        <translation>feil ved skriving til disken</translation>
    </message>
    <message>
        <source>resultatfilen er i bruk av et annet program</source>
        <translation>resultatfila er i bruk av eit anna program</translation>
    </message>
    <message>
        <source>resultatfilen er altfor stor til å være en resultatliste</source>
        <translation>resultatfila er altfor stor til å vere ei resultatliste</translation>
    </message>
    <message>
        <source>låsefilen ved siden av resultatfilen er ikke en vanlig fil</source>
        <translation>låsefila ved sida av resultatfila er ikkje ei vanleg fil</translation>
    </message>
</context>
<context>
    <name>Planregler</name>
    <message>
        <source>Ballongferd</source>
        <translation>Ballongferd</translation>
    </message>
    <message>
        <source>Oppgi en gyldig tallverdi</source>
        <translation>Oppgje ein gyldig talverdi</translation>
    </message>
    <message>
        <source>Oppgi en aktuell tallverdi</source>
        <translation>Oppgje ein aktuell talverdi</translation>
    </message>
    <message>
        <source>For lav temperatur til å lette. Studer Løft-diagrammet</source>
        <translation>For låg temperatur til å lette. Studer Løft-diagrammet</translation>
    </message>
    <message>
        <source>For lav temperatur til å gå klar av tretoppene ved &apos;take off&apos;</source>
        <translation>For låg temperatur til å gå klar av tretoppane ved &apos;take off&apos;</translation>
    </message>
    <message>
        <source>Du har visst tenkt å brenne opp ballongen</source>
        <translation>Du har visst tenkt å brenne opp ballongen</translation>
    </message>
    <message>
        <source>Oppgi en en meningsfylt verdi for tid</source>
        <translation>Oppgje ein meiningsfull verdi for tid</translation>
    </message>
    <message>
        <source>Urimelig kort tid</source>
        <translation>Urimeleg kort tid</translation>
    </message>
    <message>
        <source>Vurder propanbeholdingen</source>
        <translation>Vurder propanbehaldninga</translation>
    </message>
    <message>
        <source>Men bakketemperaturen er jo %1C</source>
        <translation>Men bakketemperaturen er jo %1C</translation>
    </message>
    <message>
        <source>Brenneren skal skrus NED !</source>
        <translation>Brennaren skal skruast NED !</translation>
    </message>
    <message>
        <source>Urimelig kort tid i Fase 2</source>
        <translation>Urimeleg kort tid i Fase 2</translation>
    </message>
    <message>
        <source>Vurder propanbeholdningen</source>
        <translation>Vurder propanbehaldninga</translation>
    </message>
    <message>
        <source>Oppgi gyldig tallverdi</source>
        <translation>Oppgje gyldig talverdi</translation>
    </message>
    <message>
        <source>Ballongferd </source>
        <translation>Ballongferd </translation>
    </message>
    <message>
        <source>Uforsvarlig å sende opp mindreårige alleine!</source>
        <translation>Uforsvarleg å sende opp mindreårige åleine!</translation>
    </message>
    <message>
        <source>Respekter sertifisert maksimalvekt</source>
        <translation>Respekter sertifisert maksimalvekt</translation>
    </message>
    <message>
        <source>Studer Løft-diagrammet bedre</source>
        <translation>Studer Løft-diagrammet betre</translation>
    </message>
    <message>
        <source>Total vekt av ballong og last blir da %1kg</source>
        <translation>Total vekt av ballong og last blir då %1kg</translation>
    </message>
    <message>
        <source>Lasten er for tung for denne værsituasjonen. Oppgi en ny last, eller velg været på nytt.</source>
        <translation>Lasta er for tung for denne vêrsituasjonen. Oppgje ei ny last, eller vel vêret på nytt.</translation>
    </message>
</context>
<context>
    <name>Resultatliste</name>
    <message>
        <source>VINDPROFIL: %1</source>
        <translation>VINDPROFIL: %1</translation>
    </message>
    <message>
        <source>BAKKE-TEMPERATUR: %1</source>
        <translation>BAKKE-TEMPERATUR: %1</translation>
    </message>
    <message>
        <source>De beste:</source>
        <translation>Dei beste:</translation>
    </message>
</context>
<context>
    <name>svevelab-bane</name>
    <message>
        <source>ukjent valg %1</source>
        <translation>ukjend val %1</translation>
    </message>
    <message>
        <source>%1 mangler verdi</source>
        <translation>%1 manglar verdi</translation>
    </message>
    <message>
        <source>%1 er gitt to ganger</source>
        <translation>%1 er gjeve to gonger</translation>
    </message>
    <message>
        <source>%1 mangler</source>
        <translation>%1 manglar</translation>
    </message>
    <message>
        <source>--bakketemp er 5 eller -10</source>
        <translation>--bakketemp er 5 eller -10</translation>
    </message>
    <message>
        <source>--vind er 1, 2 eller 3</source>
        <translation>--vind er 1, 2 eller 3</translation>
    </message>
    <message>
        <source>%1 er TEMP:MIN</source>
        <translation>%1 er TEMP:MIN</translation>
    </message>
    <message>
        <source>Bruk: svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN [--fase2 TEMP:MIN] [--pilot NAVN] [--rapport FIL.pdf]
      svevelab-bane --planer &lt; planer.txt
Med --planer leses én plan per linje fra standard inn: BAKKETEMP VIND LAST FASE1 [FASE2],
for eksempel &quot;5 2 80 50:3 35:5&quot;; tomme linjer og linjer som begynner med # hoppes over.
Alle banene skrives som én CSV med planen i første kolonne.
</source>
        <translation>Bruk: svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN [--fase2 TEMP:MIN] [--pilot NAMN] [--rapport FIL.pdf]
      svevelab-bane --planer &lt; planar.txt
Med --planer blir éin plan per linje lesen frå standard inn: BAKKETEMP VIND LAST FASE1 [FASE2],
til dømes &quot;5 2 80 50:3 35:5&quot;; tomme linjer og linjer som byrjar med # blir hoppa over.
Alle banene blir skrivne som éin CSV med planen i første kolonne.
</translation>
    </message>
    <message>
        <source>linje %1: BAKKETEMP VIND LAST FASE1 [FASE2] ventet</source>
        <translation>linje %1: BAKKETEMP VIND LAST FASE1 [FASE2] venta</translation>
    </message>
    <message>
        <source>linje %1</source>
        <translation>linje %1</translation>
    </message>
    <message>
        <source>--planer står alene</source>
        <translation>--planer står åleine</translation>
    </message>
    <message>
        <source>kunne ikke skrive %1</source>
        <translation>kunne ikkje skrive %1</translation>
    </message>
</context>
</TS>
