#include "menu/hjelpetekster.h"

#include <QString>

#include "platform/tekstflate.h"

namespace svevelab {

namespace {

// The panels print a degree sign as a raised "o", this far up (times the
// font size in points, in twips).
constexpr double Hevet_Grad = 7;

void Overskrift(Tekstflate& boks, const QString& tekst) {
    boks.Sett_Skrifttype(QStringLiteral("MS Sans Serif"));
    boks.Sett_Storrelse(11);
    boks.Sett_Fet(true);
    boks.Skriv_Linje(tekst);
    boks.Sett_Storrelse(10);
    boks.Sett_Fet(false);
}

// A bold heading and its explanation on the same line.
void Forklaring(Tekstflate& boks, const QString& navn, const QString& tekst) {
    boks.Sett_Fet(true);
    boks.Skriv(navn);
    boks.Sett_Fet(false);
    boks.Skriv_Linje(tekst);
}

}  // namespace

void Skriv_Faser_Tekst(Tekstflate& boks) {
    Overskrift(boks, QStringLiteral("Flyturens faser"));
    boks.Skriv_Linje(QStringLiteral("Fase 1:  Stigefasen. Konstant temperatur. Det gjelder å unngå fjellene."));
    boks.Skriv_Linje();
    boks.Skriv_Linje(QStringLiteral("Fase 2:  Svevefasen. Velg lavere temperatur. Når tempraturen har "));
    boks.Skriv_Linje(QStringLiteral("                                          sunket til denne verdien, så tennes brenneren."));
    boks.Skriv_Linje();
    boks.Skriv_Linje(QStringLiteral("Fase 3:  Landing.        Brenneren slås av og ballongen synker."));
}

void Skriv_Loeft_Tekst(Tekstflate& boks) {
    Overskrift(boks, QStringLiteral("Løftdiagram"));
    boks.Skriv_Linje(QStringLiteral("Løftdiagrammet forteller oss hvor høy temperatur lufta i ballongen"));
    boks.Skriv_Linje(QStringLiteral("må ha for å løfte en viss vekt. Husk at de 140 kg som kurv, hylster,"));
    boks.Skriv_Linje(QStringLiteral("brenner og propanflaske utgjør, også skal løftes."));
    boks.Skriv_Linje();
    boks.Skriv_Linje(QStringLiteral("På figuren er vist hvordan vi leser av for å finne nødvendig "));
    boks.Skriv_Linje(QStringLiteral("temperatur for akkurat å sveve over bakken med 260 kg last når"));
    boks.Skriv(QStringLiteral("ute-temperaturen er 5"));
    boks.Skriv_Hevet(Hevet_Grad, QStringLiteral("o"));
    boks.Skriv_Linje(QStringLiteral("C."));
    boks.Skriv(QStringLiteral("Totalvekta er 400 kg, og nødvendig temperatur blir ca. 73"));
    boks.Skriv_Hevet(Hevet_Grad, QStringLiteral("o"));
    boks.Skriv_Linje(QStringLiteral("C."));
    boks.Skriv_Linje();
}

void Skriv_Instrumenter_Tekst(Tekstflate& boks) {
    // The face stays the box's own; only size and weight change.
    boks.Sett_Storrelse(10);
    Forklaring(boks, QStringLiteral("Temp.-kurve:"),
               QStringLiteral("   Hvordan temperaturen i ballongen varierer med tida."));
    boks.Skriv_Linje();
    Forklaring(boks, QStringLiteral("Propantank:"),
               QStringLiteral("     Søylen viser hvor mye propan som er igjen."));
    boks.Skriv_Linje(QStringLiteral("                                 Når vi fyrer opp, så er det 20 kg på tanken."));
    boks.Skriv_Linje();
    Forklaring(boks, QStringLiteral("Brenner:"),
               QStringLiteral("             Flammen indikerer om brenneren er på."));
    boks.Skriv_Linje();
    Forklaring(boks, QStringLiteral("Forbruksmåler:"),
               QStringLiteral("Propanforbruk i gram propan pr. kg last."));
    boks.Skriv_Linje();
    boks.Sett_Fet(true);
    boks.Skriv(QStringLiteral("Klokke:"));
    boks.Sett_Fet(false);
    boks.Skriv(QStringLiteral("                Viser tida fra "));
    boks.Sett_Kursiv(true);
    boks.Skriv_Linje(QStringLiteral(" Lift off. "));
    boks.Sett_Kursiv(false);
}

}  // namespace svevelab
