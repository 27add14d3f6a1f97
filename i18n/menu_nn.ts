<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="nb_NO">
<context>
    <name>Bildebeskrivelser</name>
    <message>
        <source>Kart over øyene og fjordene i flyområdet. Ruta fra Lyfjord til Eidkjosen er en rød strek mellom to røde prikker.</source>
        <translation>Kart over øyane og fjordane i flyområdet. Ruta frå Lyfjord til Eidkjosen er ein raud strek mellom to raude prikkar.</translation>
    </message>
    <message>
        <source>Tegning av ruta sett fra siden: ballongen stiger fra Lyfjord til venstre, over to fjell med snø på toppen, og ned til landingsplassen i Eidkjosen mellom to røde flagg til høyre. Foran ligger havet med et skip; sol og skyer på himmelen.</source>
        <translation>Teikning av ruta sett frå sida: ballongen stig frå Lyfjord til venstre, over to fjell med snø på toppen, og ned til landingsplassen i Eidkjosen mellom to raude flagg til høgre. Framfor ligg havet med eit skip; sol og skyer på himmelen.</translation>
    </message>
    <message>
        <source>Flyturens tre faser i et eksempel: øverst temperaturen i ballongen over tid, nederst landskapet med vinden og ballongens bane fra start til landing mellom flaggene. Fase 1 er rød, fase 2 grønn og fase 3 blå.</source>
        <translation>Dei tre fasane i flyturen i eit døme: øvst temperaturen i ballongen over tid, nedst landskapet med vinden og banen til ballongen frå start til landing mellom flagga. Fase 1 er raud, fase 2 grøn og fase 3 blå.</translation>
    </message>
    <message>
        <source>Et lite løftdiagram med et regneeksempel: fra 400 kg i alt bort til kurven for 5 °C ute, og derfra ned til temperaturen lufta i ballongen må ha for å løfte vekta.</source>
        <translation>Eit lite løftdiagram med eit reknedøme: frå 400 kg i alt bort til kurva for 5 °C ute, og derifrå ned til temperaturen lufta i ballongen må ha for å løfte vekta.</translation>
    </message>
    <message>
        <source>Instrumentene i flyvinduet: termometer med temperaturkurve, propantank, brenner med flamme, forbruksmåler og klokke.</source>
        <translation>Instrumenta i flyvindauget: termometer med temperaturkurve, propantank, brennar med flamme, forbruksmålar og klokke.</translation>
    </message>
    <message>
        <source>Gammelt stikk: den første bemannede ballongen letter fra slottshagen ved La Muette i 1783. To menn vinker med hatten fra galleriet rundt ballongen, og en folkemengde ser på.</source>
        <translation>Gammalt stikk: den første bemanna ballongen lettar frå slottshagen ved La Muette i 1783. To menn vinkar med hatten frå galleriet rundt ballongen, og ei folkemengd ser på.</translation>
    </message>
    <message>
        <source>En moderne stripete varmluftballong med kurven, sett nedenfra mot en blå himmel.</source>
        <translation>Ein moderne stripete varmluftballong med korga, sett nedanfrå mot ein blå himmel.</translation>
    </message>
    <message>
        <source>En flettet kurv med propanflasker og rammen med den doble brenneren over.</source>
        <translation>Ei fletta korg med propanflasker og ramma med den doble brennaren over.</translation>
    </message>
    <message>
        <source>Ballongduken ligger utover gresset og blåses opp med luft fra en vifte.</source>
        <translation>Ballongduken ligg utover graset og blir blåst opp med luft frå ei vifte.</translation>
    </message>
    <message>
        <source>Ballongduken er halvveis fylt og ligger på siden; vifta blåser fortsatt luft inn.</source>
        <translation>Ballongduken er halvvegs fylt og ligg på sida; vifta blæs framleis luft inn.</translation>
    </message>
    <message>
        <source>Brenneren blåser en stor flamme inn i åpningen av duken mens ballongen fylles.</source>
        <translation>Brennaren blæs ein stor flamme inn i opninga på duken medan ballongen blir fylt.</translation>
    </message>
    <message>
        <source>En varmluftballong i fri flukt over åkrer, en fjord og fjell med snø.</source>
        <translation>Ein varmluftballong i fri flukt over åkrar, ein fjord og fjell med snø.</translation>
    </message>
    <message>
        <source>En reklameballong formet som en melkekartong, høyt over landskapet.</source>
        <translation>Ein reklameballong forma som ein mjølkekartong, høgt over landskapet.</translation>
    </message>
    <message>
        <source>En gassballong i nett med en kurv og to piloter; folk på bakken ser opp på den.</source>
        <translation>Ein gassballong i nett med ei korg og to pilotar; folk på bakken ser opp på han.</translation>
    </message>
    <message>
        <source>Et luftskip med gondol, propeller og ror over kysten.</source>
        <translation>Eit luftskip med gondol, propellar og ror over kysten.</translation>
    </message>
    <message>
        <source>Oppskåret skisse av ballongen som fløy jorda rundt: en heliumcelle øverst, en kjegle med varmluft under og gondolen nederst.</source>
        <translation>Oppskoren skisse av ballongen som flaug jorda rundt: ei heliumcelle øvst, ei kjegle med varmluft under og gondolen nedst.</translation>
    </message>
</context>
<context>
    <name>Dokumenter</name>
    <message>
        <source>Finner ikke Word</source>
        <translation>Finn ikkje Word</translation>
    </message>
    <message>
        <source>For å åpne dokumentet trengs et program for OpenDocument-tekst, for eksempel LibreOffice Writer.</source>
        <translation>For å opne dokumentet trengst eit program for OpenDocument-tekst, til dømes LibreOffice Writer.</translation>
    </message>
    <message>
        <source>Dokumentet kunne ikke lagres på disken.</source>
        <translation>Dokumentet kunne ikkje lagrast på disken.</translation>
    </message>
    <message>
        <source>Dokumentet er lagret her:</source>
        <translation>Dokumentet er lagra her:</translation>
    </message>
</context>
<context>
    <name>Hjelpebilde</name>
    <message>
        <source>Temperatur i ballongen  (</source>
        <translation>Temperaturen i ballongen  (</translation>
    </message>
    <message>
        <source>Løfte-evne (kg)</source>
        <translation>Løfteevne (kg)</translation>
    </message>
    <message>
        <source>Utetemp.</source>
        <translation>Utetemp.</translation>
    </message>
    <message>
        <source>Tid (min)</source>
        <translation>Tid (min)</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Fase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Fase 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Fase 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Vind</source>
        <translation>Vind</translation>
    </message>
</context>
<context>
    <name>Hjelpetekst</name>
    <message>
        <source>Flyturens faser</source>
        <translation>Fasane i flyturen</translation>
    </message>
    <message>
        <source>Fase 1:  Stigefasen. Konstant temperatur. Det gjelder å unngå fjellene.

Fase 2:  Svevefasen. Velg lavere temperatur. Når tempraturen har 
                                          sunket til denne verdien, så tennes brenneren.

Fase 3:  Landing.        Brenneren slås av og ballongen synker.
</source>
        <translation>Fase 1:  Stigefasen. Konstant temperatur. Det gjeld å unngå fjella.

Fase 2:  Svevefasen. Vel lågare temperatur. Når temperaturen har falle til denne verdien, blir brennaren tent att.

Fase 3:  Landing.        Brennaren blir slått av, og ballongen søkk.
</translation>
    </message>
    <message>
        <source>Løftdiagram</source>
        <translation>Løftdiagrammet</translation>
    </message>
    <message>
        <source>Løftdiagrammet forteller oss hvor høy temperatur lufta i ballongen
må ha for å løfte en viss vekt. Husk at de 140 kg som kurv, hylster,
brenner og propanflaske utgjør, også skal løftes.

På figuren er vist hvordan vi leser av for å finne nødvendig 
temperatur for akkurat å sveve over bakken med 260 kg last når
ute-temperaturen er 5&lt;sup&gt;o&lt;/sup&gt;C.
Totalvekta er 400 kg, og nødvendig temperatur blir ca. 73&lt;sup&gt;o&lt;/sup&gt;C.

</source>
        <translation>Løftdiagrammet fortel oss kor høg temperatur lufta i ballongen må ha for å løfte ei viss vekt. Hugs at dei 140 kg som korg, hylster, brennar og propanflaske utgjer, òg skal løftast.

Figuren viser korleis vi les av for å finne kva temperatur som trengst for akkurat å sveve over bakken med 260 kg last når utetemperaturen er 5&lt;sup&gt;o&lt;/sup&gt;C. Totalvekta er 400 kg, og temperaturen som trengst, blir ca. 73&lt;sup&gt;o&lt;/sup&gt;C.

</translation>
    </message>
    <message>
        <source>&lt;b&gt;Temp.-kurve:&lt;/b&gt;   Hvordan temperaturen i ballongen varierer med tida.

&lt;b&gt;Propantank:&lt;/b&gt;     Søylen viser hvor mye propan som er igjen.
                                 Når vi fyrer opp, så er det 20 kg på tanken.

&lt;b&gt;Brenner:&lt;/b&gt;             Flammen indikerer om brenneren er på.

&lt;b&gt;Forbruksmåler:&lt;/b&gt;Propanforbruk i gram propan pr. kg last.

&lt;b&gt;Klokke:&lt;/b&gt;                Viser tida fra &lt;i&gt; Lift off. 
&lt;/i&gt;</source>
        <translation>&lt;b&gt;Temp.-kurve:&lt;/b&gt;   Korleis temperaturen i ballongen varierer med tida.

&lt;b&gt;Propantank:&lt;/b&gt;     Søyla viser kor mykje propan som er att. Når vi fyrer opp, er det 20 kg på tanken.

&lt;b&gt;Brennar:&lt;/b&gt;             Flammen viser om brennaren er på.

&lt;b&gt;Forbruksmålar:&lt;/b&gt; Propanforbruk i gram propan per kg last.

&lt;b&gt;Klokke:&lt;/b&gt;                Viser tida frå &lt;i&gt;Lift off&lt;/i&gt;.
</translation>
    </message>
</context>
<context>
    <name>Lysbilde</name>
    <message>
        <source>Den første bemannede ballongen</source>
        <translation>Den første bemanna ballongen</translation>
    </message>
    <message>
        <source>Her letter de to første &lt;bi&gt;aeronautene &lt;/bi&gt;fra slottet La Muette utenfor
Paris i 1783. Brødrene &lt;bi&gt;Montgolfier &lt;/bi&gt;hadde bygd ballongen.
Fra før hadde ei and, en hane og en sau vært sendt opp, og nå var
det klart for de første menneskene. Kongen syntes dette så for farlig
ut og ville først sende opp to dødsdømte fanger...

</source>
        <translation>Her lettar dei to første &lt;bi&gt;aeronautane&lt;/bi&gt; frå slottet La Muette utanfor Paris i 1783. Brørne &lt;bi&gt;Montgolfier&lt;/bi&gt; hadde bygd ballongen. Frå før hadde ei and, ein hane og ein sau vore sende opp, og no var det klart for dei første menneska. Kongen syntest dette såg for farleg ut og ville først sende opp to dødsdømde fangar ...

</translation>
    </message>
    <message>
        <source>Vår ballong</source>
        <translation>Ballongen vår</translation>
    </message>
    <message>
        <source>I dette programmet skal vi simulere flyging med en varmluft-
ballong som passer for 2-3 personer. Den er klassifisert som AX-6 
og har et volum på 1590m&lt;sup&gt;3&lt;/sup&gt;. 

Den moderne varmluftballongen er ikke så veldig forskjellig fra 
den som brødrene Montgolfier bygde.
Men moderne brennerne har gjort det hele mye enklere. Duken
er lett og rivesterk, og tåler en temperatur på inntil 110&lt;sup&gt;o&lt;/sup&gt;C.
</source>
        <translation>I dette programmet skal vi simulere flyging med ein varmluftballong som passar for 2-3 personar. Ballongen er klassifisert som AX-6 og har eit volum på 1590m&lt;sup&gt;3&lt;/sup&gt;.

Den moderne varmluftballongen er ikkje så veldig ulik den som brørne Montgolfier bygde. Men moderne brennarar har gjort det heile mykje enklare. Duken er lett og rivesterk, og han toler ein temperatur på opptil 110&lt;sup&gt;o&lt;/sup&gt;C.
</translation>
    </message>
    <message>
        <source>Kurv og brenner</source>
        <translation>Korg og brennar</translation>
    </message>
    <message>
        <source> Propanbrenneren er svært kraftig
- men så er det da også et volum
større enn et vanlig bolighus som
skal varmes opp til nærmere 100&lt;sup&gt;o&lt;/sup&gt;C.

Ballongduken tåler en temperatur 
på inntil 110&lt;sup6&gt;o&lt;/sup6&gt;C.
Kurven lages fortsatt av rotting
(flettverk). Rotting er et suverent
materiale for å ta av for støt 
ved landing.
</source>
        <translation>Propanbrennaren er svært kraftig - men så er det òg eit volum større enn eit vanleg bustadhus som skal varmast opp til nærare 100&lt;sup&gt;o&lt;/sup&gt;C.

Ballongduken toler ein temperatur på opptil 110&lt;sup6&gt;o&lt;/sup6&gt;C. Korga blir framleis laga av rotting (fletteverk). Rotting er eit framifrå materiale til å ta av for støyt ved landing.
</translation>
    </message>
    <message>
        <source>Oppblåsing</source>
        <translation>Oppblåsinga</translation>
    </message>
    <message>
        <source>Her har ballongflygerne akkurat begynt å fylle ballongen med luft.
Ballonghylsteret blåses gjerne først opp ved hjelp av ei kaldlufts-
vifte. Da holder ballongen seg åpen, og en unngår lettere 
brannskader på duken når brenneren skrus på.
</source>
        <translation>Her har ballongflygarane akkurat byrja å fylle ballongen med luft. Ballonghylsteret blir gjerne blåst opp først med ei kaldluftsvifte. Då held ballongen seg open, og ein unngår lettare brannskadar på duken når brennaren blir skrudd på.
</translation>
    </message>
    <message>
        <source>Ballongen tar form</source>
        <translation>Ballongen tek form</translation>
    </message>
    <message>
        <source>Ballongen begynner nå å ta form.
Ballongflyging krever et trenet bakkemannskap på 4-5 personer.
 
Piloten må ha et spesielt sertifikat for ballongflyging.
Opplæringa omfatter meteorologi, navigasjon, regler for luftfart,
ballonglære og 12-20 flytimer
</source>
        <translation>Ballongen byrjar no å ta form. Ballongflyging krev eit trena bakkemannskap på 4-5 personar.

Piloten må ha eit særskilt sertifikat for ballongflyging. Opplæringa omfattar meteorologi, navigasjon, reglar for luftfart, ballonglære og 12-20 flytimar.
</translation>
    </message>
    <message>
        <source>Kraftig stormkjøkken!</source>
        <translation>Eit kraftig stormkjøkken!</translation>
    </message>
    <message>
        <source>Propanbrenneren kan typisk ha en effekt på 2000 kW. (Ei vanlig 
kokeplate er kanskje på 2 kW)
Under flyginga kan piloten åpne eller stenge propan-tilførselen
slik at brenneren altså enten er på eller av. Men ved å bruke
brenneren jevnlig kan ballongen holde ganske stabil temperatur.
</source>
        <translation>Propanbrennaren kan typisk ha ein effekt på 2000 kW. (Ei vanleg kokeplate er kanskje på 2 kW.) Under flyginga kan piloten opne eller stengje propantilførselen, slik at brennaren anten er på eller av. Men ved å bruke brennaren jamleg kan ballongen halde ein nokså stabil temperatur.
</translation>
    </message>
    <message>
        <source>Vinden bestemmer</source>
        <translation>Vinden rår</translation>
    </message>
    <message>
        <source>Fra nå av er det vinden som 
avgjør hvor vi havner.
Bakkemannskapets oppgave er 
å prøve å følge med på bakken 
under oss.

Det faste utstyret som skal løftes er:
kurv, hylster, brenner og propan-
tank. Det utgjør for vår ballong ei
vekt på &lt;bi&gt;140 kg.
&lt;/bi&gt;</source>
        <translation>Frå no av er det vinden som avgjer kvar vi hamnar. Oppgåva til bakkemannskapet er å prøve å følgje med på bakken under oss.

Det faste utstyret som skal løftast, er korg, hylster, brennar og propantank. For ballongen vår utgjer det ei vekt på &lt;bi&gt;140 kg.&lt;/bi&gt;
</translation>
    </message>
    <message>
        <source>God reklame</source>
        <translation>Flygande reklame</translation>
    </message>
    <message>
        <source>Som du har sett  f eks på sports-
sendinger på TV, så brukes ballonger 
mye i reklame. Nesten alle ballong- 
klubber har en sponsor.

Ballonger lages i alle mulige - og 
umulige - fasonger.
</source>
        <translation>Som du har sett til dømes i sportssendingar på TV, blir ballongar mykje brukte i reklame. Nesten alle ballongklubbar har ein sponsor.

Ballongar blir laga i alle moglege - og umoglege - fasongar.
</translation>
    </message>
    <message>
        <source>Gassballong</source>
        <translation>Gassballongar</translation>
    </message>
    <message>
        <source>Gassballonger er i dag gjerne 
fylt med helium. Gassballonger
er mye sjeldnere enn varmluft-
ballonger, og de krever en helt 
annen  flygeteknikk.

Vurder størrelsen av de to
ballongtypene ved f eks å  
sammenligne med størrelsen av  
mennesker på bakken.
</source>
        <translation>Gassballongar er i dag gjerne fylte med helium. Dei er mykje sjeldnare enn varmluftballongar og krev ein heilt annan flygeteknikk.

Vurder storleiken på dei to ballongtypane, til dømes ved å samanlikne med storleiken på menneska på bakken.
</translation>
    </message>
    <message>
        <source>Luftskip</source>
        <translation>Styrbare luftskip</translation>
    </message>
    <message>
        <source>Luftskip fungerer som gassballonger, men i tillegg så har de 
propell og ror slik at de kan &lt;bi&gt;styres.
&lt;/bi&gt;
Det er planer om å ta luftskip mer i bruk i løpet av de 
nærmeste årene.
</source>
        <translation>Luftskip verkar som gassballongar, men dei har i tillegg propell og ror, slik at dei kan &lt;bi&gt;styrast.&lt;/bi&gt;

Det finst planar om å ta luftskip meir i bruk i dei næraste åra.
</translation>
    </message>
    <message>
        <source>Breitling Orbiter 3</source>
        <translation>Breitling Orbiter 3</translation>
    </message>
    <message>
        <source>Her ser du ei skisse av den første
ballongen som fløy jorda rundt.

Dette er en &lt;bi&gt;kombinasjonsballong.
&lt;/bi&gt;Den inneholder en  pose med helium
øverst og varmluft under.

Sveitseren Bertrand Piccard og
engelskmannen Brian Jones klarte
dette i mars i 1999.
De brukte litt over 15 døgn på selve
jordomseilingen.
</source>
        <translation>Her ser du ei skisse av den første ballongen som flaug jorda rundt.

Dette er ein &lt;bi&gt;kombinasjonsballong.&lt;/bi&gt;
Han har ein pose med helium øvst og varmluft under.

Sveitsaren Bertrand Piccard og engelskmannen Brian Jones klarte dette i mars 1999. Dei brukte litt over 15 døgn på sjølve jordomsegla.
</translation>
    </message>
</context>
<context>
    <name>frm_Bakgr_Innles</name>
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
</context>
<context>
    <name>svevelab::Storrelsesmeny</name>
    <message>
        <source>&amp;Størrelse</source>
        <translation>&amp;Storleik</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>12&amp;5 %</source>
        <translation>12&amp;5 %</translation>
    </message>
    <message>
        <source>15&amp;0 %</source>
        <translation>15&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;Tilpass skjermen</source>
        <translation>&amp;Tilpass skjermen</translation>
    </message>
    <message>
        <source>Størrelse</source>
        <translation>Storleik</translation>
    </message>
    <message>
        <source>Størrelsen er lagret, men denne maskinen setter størrelsen selv (QT_SCALE_FACTOR). Valget ditt gjelder når den innstillingen er tatt bort.</source>
        <translation>Storleiken er lagra, men denne maskinen set storleiken sjølv (QT_SCALE_FACTOR). Valet ditt gjeld når den innstillinga er teken bort.</translation>
    </message>
    <message>
        <source>Den nye størrelsen gjelder når programmet starter på nytt.
Vil du starte det på nytt nå? Pilotnavnet, været og lasten du har valgt, blir tatt vare på.</source>
        <translation>Den nye storleiken gjeld når programmet startar på nytt.
Vil du starte det på nytt no? Pilotnamnet, vêret og lasta du har valt, blir tekne vare på.</translation>
    </message>
    <message>
        <source>Flyturene i loggen for denne økta blir borte.</source>
        <translation>Flyturane i loggen for denne økta blir borte.</translation>
    </message>
    <message>
        <source>Programmet kunne ikke starte på nytt. Den nye størrelsen gjelder neste gang du starter programmet.</source>
        <translation>Programmet kunne ikkje starte på nytt. Den nye storleiken gjeld neste gong du startar programmet.</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Aapning</name>
    <message>
        <source>Versjon 2.00</source>
        <translation>Versjon 2.00</translation>
    </message>
    <message>
        <source>Nordvidd, avdeling for læremidler</source>
        <translation>Nordvidd, avdeling for læremiddel</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Bakgr_Innles</name>
    <message>
        <source>Ballongferd</source>
        <translation>Ballongferda</translation>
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
        <translation>&amp;Løftdiagram</translation>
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
        <source>&amp;Målform</source>
        <translation>&amp;Målform</translation>
    </message>
    <message>
        <source>&amp;Bokmål</source>
        <translation>&amp;Bokmål</translation>
    </message>
    <message>
        <source>&amp;Nynorsk</source>
        <translation>&amp;Nynorsk</translation>
    </message>
    <message>
        <source>&amp;Hjelp</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Bruk av løft-diagram</source>
        <translation>&amp;Bruk av løftdiagrammet</translation>
    </message>
    <message>
        <source>&amp;Flyturens Faser</source>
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
        <source>Lære om ballongflyging i virkeligheten</source>
        <translation>Lære om ballongflyging i røynda</translation>
    </message>
    <message>
        <source>Lære å bruke dataprogrammet</source>
        <translation>Lære korleis du brukar dataprogrammet</translation>
    </message>
    <message>
        <source>Video om ballongflyging</source>
        <translation>Ein video om ballongflyging</translation>
    </message>
    <message>
        <source>Starte selve flyturen</source>
        <translation>Starte sjølve flyturen</translation>
    </message>
    <message>
        <source>Oppgaver om ballongflyging</source>
        <translation>Oppgåver om ballongflyging</translation>
    </message>
    <message>
        <source>Lære å bygge ballong av silkepapir</source>
        <translation>Lære å byggje ballong av silkepapir</translation>
    </message>
    <message>
        <source>Bakgrunnsstoff for lærere</source>
        <translation>Bakgrunnsstoff for lærarar</translation>
    </message>
    <message>
        <source>Avslutte programmet</source>
        <translation>Gå ut av programmet</translation>
    </message>
    <message>
        <source>FLYTUREN</source>
        <translation>FLYTUREN</translation>
    </message>
    <message>
        <source>  Flyturen skal gå fra &lt;rod&gt;Lyfjord &lt;/rod&gt;til
&lt;rod&gt;  Eidkjosen &lt;/rod&gt;med landing mellom 
  flaggene. Avstanden er ca 8 km.
  Du skal fly over et vanskelig
  terreng med høye fjell slik at
  det ikke er landingsmuligheter
  underveis.
  Derfor må flyturen være godt
  planlagt på forhånd.

  I menyen til høyre kan du lære 
  det du trenger for å fly ...
</source>
        <translation>  Flyturen skal gå frå &lt;rod&gt;Lyfjord&lt;/rod&gt; til &lt;rod&gt;Eidkjosen&lt;/rod&gt; med landing mellom flagga. Avstanden er ca. 8 km. Du skal flyge over eit vanskeleg terreng med høge fjell, så det er ingen stader å lande undervegs. Difor må flyturen vere godt planlagd på førehand.

  I menyen til høgre kan du lære det du treng for å flyge ...
</translation>
    </message>
    <message>
        <source>&amp;Mine flyturer</source>
        <translation>&amp;Flyturane mine</translation>
    </message>
    <message>
        <source>&amp;Klasseoversikt</source>
        <translation>&amp;Klasseoversikt</translation>
    </message>
    <message>
        <source>&amp;Kontrast</source>
        <translation>&amp;Kontrast</translation>
    </message>
    <message>
        <source>&amp;Høy kontrast</source>
        <translation>&amp;Høg kontrast</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Om_Prog</name>
    <message>
        <source>Om Svevelab</source>
        <translation>Om Svevelab</translation>
    </message>
    <message>
        <source>Versjon 2.00</source>
        <translation>Versjon 2.00</translation>
    </message>
    <message>
        <source>Utviklet av:</source>
        <translation>Utvikla av:</translation>
    </message>
    <message>
        <source>Kartmateriale:</source>
        <translation>Kartgrunnlag:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Ingrid Fjellheim, lektor i fysikk, for Nordvidd</source>
        <translation>Ingrid Fjellheim, lektor i fysikk, for Nordvidd</translation>
    </message>
    <message>
        <source>Nordkart forlag, Tromsø, med tillatelse</source>
        <translation>Nordkart forlag, Tromsø, med løyve</translation>
    </message>
    <message>
        <source>Skolefilmsenteret i Nord-Norge</source>
        <translation>Skolefilmsenteret i Nord-Norge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Oppgave_Valg</name>
    <message>
        <source>Oppgaver</source>
        <translation>Oppgåver</translation>
    </message>
    <message>
        <source>Mellomtrinnet</source>
        <translation>Mellomtrinnet</translation>
    </message>
    <message>
        <source>Ungdomstrinnet</source>
        <translation>Ungdomstrinnet</translation>
    </message>
    <message>
        <source>Videregående</source>
        <translation>Vidaregåande</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fortsette på arket ditt</source>
        <translation>Halde fram på arket ditt</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Video</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>&amp;Avslutt video</source>
        <translation>&amp;Avslutt videoen</translation>
    </message>
    <message>
        <source>Første del av videoen viser en ballong som tar av. Vi ser at brenneren tennes etter kort tid.</source>
        <translation>Første del av videoen viser ein ballong som lettar. Vi ser at brennaren blir tent etter kort tid.</translation>
    </message>
    <message>
        <source>I andre del ser vi ned på en ballong som svever over en parkeringsplass.</source>
        <translation>I andre del ser vi ned på ein ballong som svevar over ein parkeringsplass.</translation>
    </message>
    <message>
        <source>Start videoen ved å trykke på knappen med pila</source>
        <translation>Start videoen ved å trykkje på knappen med pila</translation>
    </message>
    <message>
        <source>Finner ikke komponent for å vise video.</source>
        <translation>Finn ikkje nokon komponent som kan vise video.</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Vis_Hjelp</name>
    <message>
        <source>Hjelp</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>svevelab::frm_Vis_Instr</name>
    <message>
        <source>Neste &gt;</source>
        <translation>Neste &gt;</translation>
    </message>
    <message>
        <source>&lt; Forrige</source>
        <translation>&lt; Førre</translation>
    </message>
    <message>
        <source>Startmeny</source>
        <translation>Startmeny</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Instruksjon</source>
        <translation>Instruksjon</translation>
    </message>
    <message>
        <source>%1 av %2</source>
        <translation>%1 av %2</translation>
    </message>
</context>
</TS>
