#include "menu/lysbildetekster.h"

#include <QString>

#include "menu/hjelpetekster.h"
#include "platform/tekstflate.h"

namespace svevelab {

namespace {

// How the slides write: a title in 11 pt bold, the text in 10 pt, a few
// words in bold italic, degree and cubic-metre signs as raised characters.
class Lysbilde {
public:
    explicit Lysbilde(Tekstflate& boks) : boks_(boks) {}

    // Empty lines before the title, in the box's 11 pt bold.
    void Tomme_Linjer(int antall) {
        for (int i = 0; i < antall; ++i) boks_.Skriv_Linje();
    }
    void Tittel(const QString& tekst) {
        boks_.Sett_Storrelse(11);
        boks_.Sett_Fet(true);
        boks_.Skriv_Linje(tekst);
        Vanlig();
    }
    // A whole line.
    void Linje(const QString& tekst = QString()) {
        Vanlig();
        boks_.Skriv_Linje(tekst);
    }
    // Text with the line going on.
    void Skriv(const QString& tekst) {
        Vanlig();
        boks_.Skriv(tekst);
    }
    // Bold italic, the line going on or ended; bold and italic off after.
    void Fet_Kursiv(const QString& tekst, bool linjeslutt) {
        boks_.Sett_Fet(true);
        boks_.Sett_Kursiv(true);
        boks_.Skriv(tekst);
        if (linjeslutt) boks_.Linjeslutt();
        boks_.Sett_Fet(false);
        boks_.Sett_Kursiv(false);
    }
    void Hevet(double k, const QString& tegn) { boks_.Skriv_Hevet(k, tegn); }

private:
    void Vanlig() {
        boks_.Sett_Storrelse(10);
        boks_.Sett_Fet(false);
        boks_.Sett_Kursiv(false);
    }
    Tekstflate& boks_;
};

void Bilde_1(Lysbilde& b) {
    b.Tittel(QStringLiteral("Den første bemannede ballongen"));
    b.Skriv(QStringLiteral("Her letter de to første "));
    b.Fet_Kursiv(QStringLiteral("aeronautene "), false);
    b.Linje(QStringLiteral("fra slottet La Muette utenfor"));
    b.Skriv(QStringLiteral("Paris i 1783. Brødrene "));
    b.Fet_Kursiv(QStringLiteral("Montgolfier "), false);
    b.Linje(QStringLiteral("hadde bygd ballongen."));
    b.Linje(QStringLiteral("Fra før hadde ei and, en hane og en sau vært sendt opp, og nå var"));
    b.Linje(QStringLiteral("det klart for de første menneskene. Kongen syntes dette så for farlig"));
    b.Linje(QStringLiteral("ut og ville først sende opp to dødsdømte fanger..."));
    b.Linje();
}

void Bilde_2(Lysbilde& b) {
    b.Tittel(QStringLiteral("Vår ballong"));
    b.Linje(QStringLiteral("I dette programmet skal vi simulere flyging med en varmluft-"));
    b.Linje(QStringLiteral("ballong som passer for 2-3 personer. Den er klassifisert som AX-6 "));
    b.Skriv(QStringLiteral("og har et volum på 1590m"));
    b.Hevet(7, QStringLiteral("3"));
    b.Linje(QStringLiteral(". "));
    b.Linje();
    b.Linje(QStringLiteral("Den moderne varmluftballongen er ikke så veldig forskjellig fra "));
    b.Linje(QStringLiteral("den som brødrene Montgolfier bygde."));
    b.Linje(QStringLiteral("Men moderne brennerne har gjort det hele mye enklere. Duken"));
    b.Skriv(QStringLiteral("er lett og rivesterk, og tåler en temperatur på inntil 110"));
    b.Hevet(7, QStringLiteral("o"));
    b.Linje(QStringLiteral("C."));
}

void Bilde_3(Lysbilde& b) {
    b.Tittel(QStringLiteral("Kurv og brenner"));
    b.Linje(QStringLiteral(" Propanbrenneren er svært kraftig"));
    b.Linje(QStringLiteral("- men så er det da også et volum"));
    b.Linje(QStringLiteral("større enn et vanlig bolighus som"));
    b.Skriv(QStringLiteral("skal varmes opp til nærmere 100"));
    b.Hevet(7, QStringLiteral("o"));
    b.Linje(QStringLiteral("C."));
    b.Linje();
    b.Linje(QStringLiteral("Ballongduken tåler en temperatur "));
    b.Skriv(QStringLiteral("på inntil 110"));
    b.Hevet(6, QStringLiteral("o"));
    b.Linje(QStringLiteral("C."));
    b.Linje(QStringLiteral("Kurven lages fortsatt av rotting"));
    b.Linje(QStringLiteral("(flettverk). Rotting er et suverent"));
    b.Linje(QStringLiteral("materiale for å ta av for støt "));
    b.Linje(QStringLiteral("ved landing."));
}

void Bilde_4(Lysbilde& b) {
    b.Tittel(QStringLiteral("Oppblåsing"));
    b.Linje(QStringLiteral("Her har ballongflygerne akkurat begynt å fylle ballongen med luft."));
    b.Linje(QStringLiteral("Ballonghylsteret blåses gjerne først opp ved hjelp av ei kaldlufts-"));
    b.Linje(QStringLiteral("vifte. Da holder ballongen seg åpen, og en unngår lettere "));
    b.Linje(QStringLiteral("brannskader på duken når brenneren skrus på."));
}

void Bilde_5(Lysbilde& b) {
    b.Tittel(QStringLiteral("Ballongen tar form"));
    b.Linje(QStringLiteral("Ballongen begynner nå å ta form."));
    b.Linje(QStringLiteral("Ballongflyging krever et trenet bakkemannskap på 4-5 personer."));
    b.Linje(QStringLiteral(" "));
    b.Linje(QStringLiteral("Piloten må ha et spesielt sertifikat for ballongflyging."));
    b.Linje(QStringLiteral("Opplæringa omfatter meteorologi, navigasjon, regler for luftfart,"));
    b.Linje(QStringLiteral("ballonglære og 12-20 flytimer"));
}

void Bilde_6(Lysbilde& b) {
    b.Tittel(QStringLiteral("Kraftig stormkjøkken!"));
    b.Linje(QStringLiteral("Propanbrenneren kan typisk ha en effekt på 2000 kW. (Ei vanlig "));
    b.Linje(QStringLiteral("kokeplate er kanskje på 2 kW)"));
    b.Linje(QStringLiteral("Under flyginga kan piloten åpne eller stenge propan-tilførselen"));
    b.Linje(QStringLiteral("slik at brenneren altså enten er på eller av. Men ved å bruke"));
    b.Linje(QStringLiteral("brenneren jevnlig kan ballongen holde ganske stabil temperatur."));
}

void Bilde_7(Lysbilde& b) {
    b.Tomme_Linjer(2);
    b.Tittel(QStringLiteral("Vinden bestemmer"));
    b.Linje(QStringLiteral("Fra nå av er det vinden som "));
    b.Linje(QStringLiteral("avgjør hvor vi havner."));
    b.Linje(QStringLiteral("Bakkemannskapets oppgave er "));
    b.Linje(QStringLiteral("å prøve å følge med på bakken "));
    b.Linje(QStringLiteral("under oss."));
    b.Linje();
    b.Linje(QStringLiteral("Det faste utstyret som skal løftes er:"));
    b.Linje(QStringLiteral("kurv, hylster, brenner og propan-"));
    b.Linje(QStringLiteral("tank. Det utgjør for vår ballong ei"));
    b.Skriv(QStringLiteral("vekt på "));
    b.Fet_Kursiv(QStringLiteral("140 kg."), true);
}

void Bilde_8(Lysbilde& b) {
    b.Tomme_Linjer(5);
    b.Tittel(QStringLiteral("God reklame"));
    b.Linje(QStringLiteral("Som du har sett  f eks på sports-"));
    b.Linje(QStringLiteral("sendinger på TV, så brukes ballonger "));
    b.Linje(QStringLiteral("mye i reklame. Nesten alle ballong- "));
    b.Linje(QStringLiteral("klubber har en sponsor."));
    b.Linje();
    b.Linje(QStringLiteral("Ballonger lages i alle mulige - og "));
    b.Linje(QStringLiteral("umulige - fasonger."));
}

void Bilde_9(Lysbilde& b) {
    b.Tomme_Linjer(2);
    b.Tittel(QStringLiteral("Gassballong"));
    b.Linje(QStringLiteral("Gassballonger er i dag gjerne "));
    b.Linje(QStringLiteral("fylt med helium. Gassballonger"));
    b.Linje(QStringLiteral("er mye sjeldnere enn varmluft-"));
    b.Linje(QStringLiteral("ballonger, og de krever en helt "));
    b.Linje(QStringLiteral("annen  flygeteknikk."));
    b.Linje();
    b.Linje(QStringLiteral("Vurder størrelsen av de to"));
    b.Linje(QStringLiteral("ballongtypene ved f eks å  "));
    b.Linje(QStringLiteral("sammenligne med størrelsen av  "));
    b.Linje(QStringLiteral("mennesker på bakken."));
}

void Bilde_10(Lysbilde& b) {
    b.Tittel(QStringLiteral("Luftskip"));
    b.Linje(QStringLiteral("Luftskip fungerer som gassballonger, men i tillegg så har de "));
    b.Skriv(QStringLiteral("propell og ror slik at de kan "));
    b.Fet_Kursiv(QStringLiteral("styres."), true);
    b.Linje();
    b.Linje(QStringLiteral("Det er planer om å ta luftskip mer i bruk i løpet av de "));
    b.Linje(QStringLiteral("nærmeste årene."));
}

void Bilde_11(Lysbilde& b) {
    b.Tomme_Linjer(1);
    b.Tittel(QStringLiteral("Breitling Orbiter 3"));
    b.Linje(QStringLiteral("Her ser du ei skisse av den første"));
    b.Linje(QStringLiteral("ballongen som fløy jorda rundt."));
    b.Linje();
    b.Skriv(QStringLiteral("Dette er en "));
    b.Fet_Kursiv(QStringLiteral("kombinasjonsballong."), true);
    b.Linje(QStringLiteral("Den inneholder en  pose med helium"));
    b.Linje(QStringLiteral("øverst og varmluft under."));
    b.Linje();
    b.Linje(QStringLiteral("Sveitseren Bertrand Piccard og"));
    b.Linje(QStringLiteral("engelskmannen Brian Jones klarte"));
    b.Linje(QStringLiteral("dette i mars i 1999."));
    b.Linje(QStringLiteral("De brukte litt over 15 døgn på selve"));
    b.Linje(QStringLiteral("jordomseilingen."));
}

}  // namespace

void Skriv_Lysbilde_Tekst(int bilde_nr, Tekstflate& boks) {
    Lysbilde b(boks);
    switch (bilde_nr) {
    case 100: Bilde_1(b); break;
    case 101: Bilde_2(b); break;
    case 102: Bilde_3(b); break;
    case 103: Bilde_4(b); break;
    case 104: Bilde_5(b); break;
    case 105: Bilde_6(b); break;
    case 106: Bilde_7(b); break;
    case 107: Bilde_8(b); break;
    case 108: Bilde_9(b); break;
    case 109: Bilde_10(b); break;
    case 110: Bilde_11(b); break;
    case 111: Skriv_Instrumenter_Tekst(boks); break;
    case 112: Skriv_Loeft_Tekst(boks); break;
    case 113: Skriv_Faser_Tekst(boks); break;
    default: break;
    }
}

}  // namespace svevelab
