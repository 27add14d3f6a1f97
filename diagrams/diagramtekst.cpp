/*
 * Turns a diagram's curve values into words and into a table of strings. Diagrambeskrivelse picks
 * a sentence builder by the diagram's kind, and Lag_Diagramtabell lays the same curves out as
 * headings and rows. Every number goes through Med_Komma, so the count of decimals is fixed and
 * the separator is a comma. The sentence builders read the first and last points of the curves,
 * and the extremes for wind. They therefore rely on Diagrambeskrivelse to turn away an empty curve
 * list, and a lift diagram that does not have exactly two curves.
 */
#include "diagrams/diagramtekst.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "physics/flytur_data.h"
#include "ui/kjernetekst.h"

namespace svevelab {

namespace {

// Has no members; it only gives the free functions below a static tr() with a translation context
// of their own.
class Diagramtekster {
    Q_DECLARE_TR_FUNCTIONS(Diagramtekster)
};

// The value a curve point has in the shared column, and its own.
double Felles(const Diagramverdier& v, const Kurvepunkt& p) { return v.felles_er_y ? p.y : p.x; }
// Lag_Diagramtabell takes the shared value from the first curve alone, so every curve must be
// sampled at the same shared values as that one.
double Egen(const Diagramverdier& v, const Kurvepunkt& p) { return v.felles_er_y ? p.x : p.y; }

QString Temperaturbeskrivelse(const Diagramverdier& v) {
    const auto& kurve = v.kurver.front().punkter;
    // bakketemp is held in kelvin, so 273 is subtracted: 278 is written "5". Both %1 markers take
    // that ground value. The top of the line is the last point, whose x is its temperature and
    // whose y is its height in km.
    return Diagramtekster::tr("Temperatur-diagram for bakketemperatur %1 °C: en rett linje der temperaturen faller jevnt "
              "med høyden, fra %1 °C ved bakken til %2 °C ved %3 km.")
        .arg(Med_Komma(v.bakketemp - 273.0, 0), Med_Komma(kurve.back().x, 0), Med_Komma(kurve.back().y, 2));
}

QString Trykkbeskrivelse(const Diagramverdier& v) {
    const auto& kurve = v.kurver.front().punkter;
    // Here x is the percentage and y the height in km; the first point is the ground, the last the
    // top.
    return Diagramtekster::tr("Trykk-diagram: trykket i prosent av trykket ved bakken faller med høyden, "
              "fra %1 % ved bakken til %2 % ved %3 km.")
        .arg(Med_Komma(kurve.front().x, 0), Med_Komma(kurve.back().x, 0), Med_Komma(kurve.back().y, 2));
}

QString Vindbeskrivelse(const Diagramverdier& v) {
    const auto& piler = v.kurver.front().punkter;
    // Each point's x is the wind speed and its y the height in km, so the extremes are found by x.
    // On a tie, max_element and min_element each return the first such point.
    auto etter_fart = [](const Kurvepunkt& a, const Kurvepunkt& b) { return a.x < b.x; };
    const Kurvepunkt sterkest = *std::max_element(piler.begin(), piler.end(), etter_fart);
    const Kurvepunkt svakest = *std::min_element(piler.begin(), piler.end(), etter_fart);
    // Each .arg fills the lowest marker still left, so the eleven calls fill %1 to %10 in order
    // and %10 is reached last. Heights get two decimals and speeds one.
    return Diagramtekster::tr("Vindprofil %1 «%2»: vindhastigheten fra %3 km til %4 km over bakken, "
              "%5 m/s nederst og %6 m/s øverst. Sterkest %7 m/s ved %8 km, svakest %9 m/s ved %10 km.")
        .arg(QString::number(v.vindprofil))
        .arg(Kjernetekst("Flytur", Vindprofil_Navn(v.vindprofil)))
        .arg(Med_Komma(piler.front().y, 2))
        .arg(Med_Komma(piler.back().y, 2))
        .arg(Med_Komma(piler.front().x, 1))
        .arg(Med_Komma(piler.back().x, 1))
        .arg(Med_Komma(sterkest.x, 1))
        .arg(Med_Komma(sterkest.y, 2))
        .arg(Med_Komma(svakest.x, 1))
        .arg(Med_Komma(svakest.y, 2));
}

QString Loftbeskrivelse(const Diagramverdier& v) {
    // at() is used because this reads two curves; Diagrambeskrivelse calls it only when there are
    // exactly two. The first is the +5 °C line and the second the −10 °C line, and the temperature
    // range comes from the first alone.
    const auto& varm = v.kurver.at(0);
    const auto& kald = v.kurver.at(1);
    return Diagramtekster::tr("Løft-diagram: løfteevnen i kg mot temperaturen i ballongen fra %1 til %2 °C. "
              "Ved utetemperatur +5 °C (%3 linje) stiger den fra %4 til %5 kg, "
              "ved -10 °C (%6 linje) fra %7 til %8 kg.")
        .arg(Med_Komma(varm.punkter.front().x, 0))
        .arg(Med_Komma(varm.punkter.back().x, 0))
        .arg(Linjestil_Navn(varm.stil))
        .arg(Med_Komma(varm.punkter.front().y, 0))
        .arg(Med_Komma(varm.punkter.back().y, 0))
        .arg(Linjestil_Navn(kald.stil))
        .arg(Med_Komma(kald.punkter.front().y, 0))
        .arg(Med_Komma(kald.punkter.back().y, 0));
}

}  // namespace

// Rounds with std::round, half away from zero, before formatting, so printf's own rounding has
// nothing left to decide.
QString Med_Komma(double verdi, int desimaler) {
    const double skala = std::pow(10.0, desimaler);
    // Example: verdi −0.04 with 1 decimal gives skala 10 and round(−0.4) = −0, so avrundet is
    // −0.0. It compares equal to 0 and is set to +0, which is written "0,0".
    double avrundet = std::round(verdi * skala) / skala;
    if (avrundet == 0) avrundet = 0;  // no "-0,0"
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%.*f", desimaler, avrundet);
    // The digits, the sign and the point are all ASCII, so Latin-1 reads them as they are; the one
    // point then becomes a comma.
    return QString::fromLatin1(tekst).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Headings are translated in the "Diagramkurver" context, so each tittel must be a source text
// marked in that context.
Diagramtabell Lag_Diagramtabell(const Diagramverdier& v) {
    Diagramtabell tabell;
    tabell.Overskrifter << QCoreApplication::translate("Diagramkurver", v.felles.tittel);
    for (const Diagramkurve& k : v.kurver)
        tabell.Overskrifter << QCoreApplication::translate("Diagramkurver", k.kolonne.tittel);
    // With no curves the table has the shared heading alone and no rows.
    if (v.kurver.empty()) return tabell;
    // Every curve is sampled at the same values; the shortest sets the rows.
    std::size_t rader = v.kurver.front().punkter.size();
    for (const Diagramkurve& k : v.kurver) rader = std::min(rader, k.punkter.size());
    for (std::size_t i = 0; i < rader; ++i) {
        QStringList rad;
        // Example: two curves with 5 and 4 points give 4 rows of 3 cells: the first curve's shared
        // value, then each curve's own value.
        rad << Med_Komma(Felles(v, v.kurver.front().punkter[i]), v.felles.desimaler);
        for (const Diagramkurve& k : v.kurver) rad << Med_Komma(Egen(v, k.punkter[i]), k.kolonne.desimaler);
        tabell.Rader << rad;
    }
    return tabell;
}

// Gives an empty text when there are no curves, for a lift diagram without exactly two curves, and
// for a kind the switch does not name.
QString Diagrambeskrivelse(const Diagramverdier& v) {
    if (v.kurver.empty()) return {};
    switch (v.slag) {
    case Diagramslag::Temperatur: return Temperaturbeskrivelse(v);
    case Diagramslag::Trykk: return Trykkbeskrivelse(v);
    case Diagramslag::Vind: return Vindbeskrivelse(v);
    case Diagramslag::Loft: return v.kurver.size() == 2 ? Loftbeskrivelse(v) : QString();
    }
    return {};
}

// A value outside the three named styles gives an empty text.
QString Linjestil_Navn(Linjestil stil) {
    switch (stil) {
    case Linjestil::Hel: return Diagramtekster::tr("heltrukken");
    case Linjestil::Stiplet: return Diagramtekster::tr("stiplet");
    case Linjestil::Prikket: return Diagramtekster::tr("prikket");
    }
    return {};
}

}  // namespace svevelab
