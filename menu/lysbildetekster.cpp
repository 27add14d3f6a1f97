/*
 * Writes the text of one slide show slide into a Tekstflate, chosen by the slide's number. Numbers
 * 100 to 110 each write a title and a paragraph through a Lysbilde, which wraps the box and sets
 * size, weight and slant before each part. Numbers 111 to 113 pass the box to the help panel
 * writers, so the last three slides repeat the panels' texts. Any other number writes nothing.
 */
#include "menu/lysbildetekster.h"

#include <QCoreApplication>
#include <QString>

#include "menu/hjelpetekster.h"
#include "platform/tekstflate.h"

namespace svevelab {

namespace {

// How the slides write: a title in 11 pt bold, then the text in 10 pt as
// one marked-up piece (a few words in bold italic, degree and cubic-metre
// signs raised), which wraps at the box's edge.
class Lysbilde {
    // Gives Lysbilde a tr() with the context "Lysbilde", under which all the slide texts are
    // translated.
    Q_DECLARE_TR_FUNCTIONS(Lysbilde)

public:
    // Holds only a reference to the box, so a Lysbilde must not outlive it; Skriv_Lysbilde_Tekst
    // keeps one on the stack for a single call.
    explicit Lysbilde(Tekstflate& boks) : boks_(boks) {}

    // Empty lines before the title, in the box's 11 pt bold.
    void Tomme_Linjer(int antall) {
        // Each call ends a line with no text, pushing the title down one line in whatever font is
        // current.
        for (int i = 0; i < antall; ++i) boks_.Skriv_Linje();
    }
    // Sets 11 pt bold but leaves the slant as it is; only Tekst clears the slant.
    void Tittel(const QString& tekst) {
        boks_.Sett_Storrelse(11);
        boks_.Sett_Fet(true);
        boks_.Skriv_Linje(tekst);
    }
    // Resets size, weight and slant before every paragraph, so the title's bold does not carry
    // into the text.
    void Tekst(const QString& merket_tekst) {
        boks_.Sett_Storrelse(10);
        boks_.Sett_Fet(false);
        boks_.Sett_Kursiv(false);
        boks_.Skriv_Avsnitt(merket_tekst);
    }

private:
    Tekstflate& boks_;
};

void Bilde_1(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Den første bemannede ballongen"));
    b.Tekst(Lysbilde::tr(
        "Her letter de to første <bi>aeronautene </bi>fra slottet La Muette utenfor\n"
        "Paris i 1783. Brødrene <bi>Montgolfier </bi>hadde bygd ballongen.\n"
        "Fra før hadde ei and, en hane og en sau vært sendt opp, og nå var\n"
        "det klart for de første menneskene. Kongen syntes dette så for farlig\n"
        "ut og ville først sende opp to dødsdømte fanger...\n"
        "\n"));
}

void Bilde_2(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Vår ballong"));
    b.Tekst(Lysbilde::tr(
        "I dette programmet skal vi simulere flyging med en varmluft-\n"
        "ballong som passer for 2-3 personer. Den er klassifisert som AX-6 \n"
        "og har et volum på 1590m<sup>3</sup>. \n"
        "\n"
        "Den moderne varmluftballongen er ikke så veldig forskjellig fra \n"
        "den som brødrene Montgolfier bygde.\n"
        "Men moderne brennerne har gjort det hele mye enklere. Duken\n"
        "er lett og rivesterk, og tåler en temperatur på inntil 110<sup>o</sup>C.\n"));
}

void Bilde_3(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Kurv og brenner"));
    b.Tekst(Lysbilde::tr(
        " Propanbrenneren er svært kraftig\n"
        "- men så er det da også et volum\n"
        "større enn et vanlig bolighus som\n"
        "skal varmes opp til nærmere 100<sup>o</sup>C.\n"
        "\n"
        "Ballongduken tåler en temperatur \n"
        "på inntil 110<sup6>o</sup6>C.\n"
        "Kurven lages fortsatt av rotting\n"
        "(flettverk). Rotting er et suverent\n"
        "materiale for å ta av for støt \n"
        "ved landing.\n"));
}

void Bilde_4(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Oppblåsing"));
    b.Tekst(Lysbilde::tr(
        "Her har ballongflygerne akkurat begynt å fylle ballongen med luft.\n"
        "Ballonghylsteret blåses gjerne først opp ved hjelp av ei kaldlufts-\n"
        "vifte. Da holder ballongen seg åpen, og en unngår lettere \n"
        "brannskader på duken når brenneren skrus på.\n"));
}

void Bilde_5(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Ballongen tar form"));
    b.Tekst(Lysbilde::tr(
        "Ballongen begynner nå å ta form.\n"
        "Ballongflyging krever et trenet bakkemannskap på 4-5 personer.\n"
        " \n"
        "Piloten må ha et spesielt sertifikat for ballongflyging.\n"
        "Opplæringa omfatter meteorologi, navigasjon, regler for luftfart,\n"
        "ballonglære og 12-20 flytimer\n"));
}

void Bilde_6(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Kraftig stormkjøkken!"));
    b.Tekst(Lysbilde::tr(
        "Propanbrenneren kan typisk ha en effekt på 2000 kW. (Ei vanlig \n"
        "kokeplate er kanskje på 2 kW)\n"
        "Under flyginga kan piloten åpne eller stenge propan-tilførselen\n"
        "slik at brenneren altså enten er på eller av. Men ved å bruke\n"
        "brenneren jevnlig kan ballongen holde ganske stabil temperatur.\n"));
}

void Bilde_7(Lysbilde& b) {
    // Slides 7, 8, 9 and 11 start with empty lines (2, 5, 2 and 1) to push their titles down on
    // the slide.
    b.Tomme_Linjer(2);
    b.Tittel(Lysbilde::tr("Vinden bestemmer"));
    b.Tekst(Lysbilde::tr(
        "Fra nå av er det vinden som \n"
        "avgjør hvor vi havner.\n"
        "Bakkemannskapets oppgave er \n"
        "å prøve å følge med på bakken \n"
        "under oss.\n"
        "\n"
        "Det faste utstyret som skal løftes er:\n"
        "kurv, hylster, brenner og propan-\n"
        "tank. Det utgjør for vår ballong ei\n"
        "vekt på <bi>140 kg.\n"
        "</bi>"));
}

void Bilde_8(Lysbilde& b) {
    b.Tomme_Linjer(5);
    b.Tittel(Lysbilde::tr("God reklame"));
    b.Tekst(Lysbilde::tr(
        "Som du har sett  f eks på sports-\n"
        "sendinger på TV, så brukes ballonger \n"
        "mye i reklame. Nesten alle ballong- \n"
        "klubber har en sponsor.\n"
        "\n"
        "Ballonger lages i alle mulige - og \n"
        "umulige - fasonger.\n"));
}

void Bilde_9(Lysbilde& b) {
    b.Tomme_Linjer(2);
    b.Tittel(Lysbilde::tr("Gassballong"));
    b.Tekst(Lysbilde::tr(
        "Gassballonger er i dag gjerne \n"
        "fylt med helium. Gassballonger\n"
        "er mye sjeldnere enn varmluft-\n"
        "ballonger, og de krever en helt \n"
        "annen  flygeteknikk.\n"
        "\n"
        "Vurder størrelsen av de to\n"
        "ballongtypene ved f eks å  \n"
        "sammenligne med størrelsen av  \n"
        "mennesker på bakken.\n"));
}

void Bilde_10(Lysbilde& b) {
    b.Tittel(Lysbilde::tr("Luftskip"));
    b.Tekst(Lysbilde::tr(
        "Luftskip fungerer som gassballonger, men i tillegg så har de \n"
        "propell og ror slik at de kan <bi>styres.\n"
        "</bi>\n"
        "Det er planer om å ta luftskip mer i bruk i løpet av de \n"
        "nærmeste årene.\n"));
}

void Bilde_11(Lysbilde& b) {
    b.Tomme_Linjer(1);
    b.Tittel(Lysbilde::tr("Breitling Orbiter 3"));
    b.Tekst(Lysbilde::tr(
        "Her ser du ei skisse av den første\n"
        "ballongen som fløy jorda rundt.\n"
        "\n"
        "Dette er en <bi>kombinasjonsballong.\n"
        "</bi>Den inneholder en  pose med helium\n"
        "øverst og varmluft under.\n"
        "\n"
        "Sveitseren Bertrand Piccard og\n"
        "engelskmannen Brian Jones klarte\n"
        "dette i mars i 1999.\n"
        "De brukte litt over 15 døgn på selve\n"
        "jordomseilingen.\n"));
}
}  // namespace

// Numbering starts at 100, not 1: 100 gives slide 1 and 110 gives slide 11, so slide n has number
// 99 + n.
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
    // The help texts are written straight into the box, not through the Lysbilde, so they use
    // their own formatting: 111 writes the instruments text, 112 the lift text and 113 the phases
    // text.
    case 111: Skriv_Instrumenter_Tekst(boks); break;
    case 112: Skriv_Loeft_Tekst(boks); break;
    case 113: Skriv_Faser_Tekst(boks); break;
    // An unknown number leaves the box untouched.
    default: break;
    }
}

}  // namespace svevelab
