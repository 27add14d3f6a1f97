/*
 * Writes the headings and texts of the three help panels into a Tekstflate, each as a heading line
 * followed by one paragraph. Overskrift sets the heading's face, size and weight, then leaves 10
 * pt regular for the paragraph, so it has to come before the text.
 */
#include "menu/hjelpetekster.h"

#include <QCoreApplication>
#include <QString>

#include "platform/tekstflate.h"

namespace svevelab {

namespace {

// The panels' texts: each a heading and one marked-up piece (a degree sign
// is a raised "o"), which wraps at the surface's edge.
class Hjelpetekst {
    // Gives the class a tr() whose translation context is "Hjelpetekst", so all three texts are
    // looked up under that one context.
    Q_DECLARE_TR_FUNCTIONS(Hjelpetekst)
};

void Overskrift(Tekstflate& boks, const QString& tekst) {
    boks.Sett_Skrifttype(QStringLiteral("MS Sans Serif"));
    boks.Sett_Storrelse(11);
    boks.Sett_Fet(true);
    boks.Skriv_Linje(tekst);
    boks.Sett_Storrelse(10);
    boks.Sett_Fet(false);
}

}  // namespace

void Skriv_Faser_Tekst(Tekstflate& boks) {
    Overskrift(boks, Hjelpetekst::tr("Flyturens faser"));
    // The runs of spaces belong to the text; they line the continuation up under the phase
    // descriptions.
    boks.Skriv_Avsnitt(Hjelpetekst::tr(
        "Fase 1:  Stigefasen. Konstant temperatur. Det gjelder å unngå fjellene.\n"
        "\n"
        "Fase 2:  Svevefasen. Velg lavere temperatur. Når tempraturen har \n"
        "                                          sunket til denne verdien, så tennes brenneren.\n"
        "\n"
        "Fase 3:  Landing.        Brenneren slås av og ballongen synker.\n"));
}

void Skriv_Loeft_Tekst(Tekstflate& boks) {
    Overskrift(boks, Hjelpetekst::tr("Løftdiagram"));
    boks.Skriv_Avsnitt(Hjelpetekst::tr(
        "Løftdiagrammet forteller oss hvor høy temperatur lufta i ballongen\n"
        "må ha for å løfte en viss vekt. Husk at de 140 kg som kurv, hylster,\n"
        "brenner og propanflaske utgjør, også skal løftes.\n"
        "\n"
        "På figuren er vist hvordan vi leser av for å finne nødvendig \n"
        "temperatur for akkurat å sveve over bakken med 260 kg last når\n"
        "ute-temperaturen er 5<sup>o</sup>C.\n"
        "Totalvekta er 400 kg, og nødvendig temperatur blir ca. 73<sup>o</sup>C.\n"
        "\n"));
}

void Skriv_Instrumenter_Tekst(Tekstflate& boks) {
    // The face stays the box's own; only size and weight change.
    boks.Sett_Storrelse(10);
    boks.Sett_Fet(false);
    // Unlike the other two, this text has no heading line. Its tags make the instrument names
    // bold, and the spaces after each name line up the descriptions.
    boks.Skriv_Avsnitt(Hjelpetekst::tr(
        "<b>Temp.-kurve:</b>   Hvordan temperaturen i ballongen varierer med tida.\n"
        "\n"
        "<b>Propantank:</b>     Søylen viser hvor mye propan som er igjen.\n"
        "                                 Når vi fyrer opp, så er det 20 kg på tanken.\n"
        "\n"
        "<b>Brenner:</b>             Flammen indikerer om brenneren er på.\n"
        "\n"
        "<b>Forbruksmåler:</b>Propanforbruk i gram propan pr. kg last.\n"
        "\n"
        "<b>Klokke:</b>                Viser tida fra <i> Lift off. \n</i>"));
}

}  // namespace svevelab
