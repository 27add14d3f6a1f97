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
    <name>Diagramkurver</name>
    <message>
        <source>Høyde (km)</source>
        <translation>Høgd (km)</translation>
    </message>
    <message>
        <source>Temperatur (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Trykk (% av trykket ved bakken)</source>
        <translation>Trykk (% av trykket ved bakken)</translation>
    </message>
    <message>
        <source>Vindhastighet (m/s)</source>
        <translation>Vindfart (m/s)</translation>
    </message>
    <message>
        <source>Temperatur i ballongen (°C)</source>
        <translation>Temperatur i ballongen (°C)</translation>
    </message>
    <message>
        <source>Løfte-evne ved utetemp. +5 °C (kg)</source>
        <translation>Løfte-evne ved utetemp. +5 °C (kg)</translation>
    </message>
    <message>
        <source>Løfte-evne ved utetemp. -10 °C (kg)</source>
        <translation>Løfte-evne ved utetemp. -10 °C (kg)</translation>
    </message>
</context>
<context>
    <name>Diagramtekster</name>
    <message>
        <source>Temperatur-diagram for bakketemperatur %1 °C: en rett linje der temperaturen faller jevnt med høyden, fra %1 °C ved bakken til %2 °C ved %3 km.</source>
        <translation>Temperatur-diagram for bakketemperatur %1 °C: ei rett linje der temperaturen fell jamt med høgda, frå %1 °C ved bakken til %2 °C ved %3 km.</translation>
    </message>
    <message>
        <source>Trykk-diagram: trykket i prosent av trykket ved bakken faller med høyden, fra %1 % ved bakken til %2 % ved %3 km.</source>
        <translation>Trykk-diagram: trykket i prosent av trykket ved bakken fell med høgda, frå %1 % ved bakken til %2 % ved %3 km.</translation>
    </message>
    <message>
        <source>Vindprofil %1 «%2»: vindhastigheten fra %3 km til %4 km over bakken, %5 m/s nederst og %6 m/s øverst. Sterkest %7 m/s ved %8 km, svakest %9 m/s ved %10 km.</source>
        <translation>Vindprofil %1 «%2»: vindfarten frå %3 km til %4 km over bakken, %5 m/s nedst og %6 m/s øvst. Sterkast %7 m/s ved %8 km, svakast %9 m/s ved %10 km.</translation>
    </message>
    <message>
        <source>Løft-diagram: løfteevnen i kg mot temperaturen i ballongen fra %1 til %2 °C. Ved utetemperatur +5 °C (%3 linje) stiger den fra %4 til %5 kg, ved -10 °C (%6 linje) fra %7 til %8 kg.</source>
        <translation>Løft-diagram: løfteevna i kg mot temperaturen i ballongen frå %1 til %2 °C. Ved utetemperatur +5 °C (%3 linje) stig ho frå %4 til %5 kg, ved -10 °C (%6 linje) frå %7 til %8 kg.</translation>
    </message>
    <message>
        <source>heltrukken</source>
        <translation>heiltrekt</translation>
    </message>
    <message>
        <source>stiplet</source>
        <translation>stipla</translation>
    </message>
    <message>
        <source>prikket</source>
        <translation>prikka</translation>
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
    <message>
        <source>Vis som tabell</source>
        <translation>Vis som tabell</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Diagramtabell</name>
    <message>
        <source>&amp;Verdiene i tabell:</source>
        <translation>&amp;Verdiane i tabell:</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Verdiene i diagrammet: %1</source>
        <translation>Verdiane i diagrammet: %1</translation>
    </message>
</context>
</TS>
