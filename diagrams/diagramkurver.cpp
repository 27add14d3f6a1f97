#include "diagrams/diagramkurver.h"
#include "physics/ballongmodell.h"

#include <cmath>

#include "physics/atmosfaere.h"
#include "text/oversettbar.h"

namespace svevelab {

namespace {

// The diagrams show temperatures as kelvin − 273.
constexpr double Null_Celsius = 273;

// The model's fall of outside temperature per kilometre of height.
double Temperaturfall_Per_Km() {
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    return Lufttemp(data, 0) - Lufttemp(data, 1000);
}

}  // namespace

std::vector<Kurvepunkt> Temperaturkurve(float bakketemp) {
    Flytur_Data data;
    data.Bakketemp = bakketemp;
    // A point every 0.5 °C lies this much higher than the one before.
    const double steg_km = 0.5 / Temperaturfall_Per_Km();
    std::vector<Kurvepunkt> kurve;
    for (int i = 0; i <= 40; ++i) {
        const double h = i * steg_km;
        kurve.push_back({Lufttemp(data, h * 1000) - Null_Celsius, h});
    }
    return kurve;
}

std::vector<Kurvepunkt> Trykkurve() {
    // The power law of a standard atmosphere over a 0 °C ground, with the
    // model's fall of temperature: p = 100 × (1 − fall × h / 273)^5.26.
    const double fall = Temperaturfall_Per_Km();
    std::vector<Kurvepunkt> kurve;
    for (int p = 100; p >= 67; --p) {
        const double h = Null_Celsius / fall * (1 - std::pow(p / 100.0, 1 / 5.26));
        kurve.push_back({static_cast<double>(p), h});
    }
    return kurve;
}

std::vector<Kurvepunkt> Vindpiler(int vindprofil) {
    Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(vindprofil);
    constexpr int Antall = 30;
    constexpr double Nederst = 0.1;   // km
    constexpr double Overst = 2.95;   // km
    std::vector<Kurvepunkt> piler;
    for (int i = 0; i < Antall; ++i) {
        const double h = Nederst + i * (Overst - Nederst) / (Antall - 1);
        piler.push_back({Vindstyrke(data, static_cast<float>(h * 1000)), h});
    }
    return piler;
}

std::vector<Kurvepunkt> Loftkurve(float bakketemp) {
    std::vector<Kurvepunkt> kurve;
    for (int t = 40; t <= 100; ++t)
        kurve.push_back({static_cast<double>(t), Loefteevne(bakketemp, t + Null_Celsius)});
    return kurve;
}

namespace {

constexpr Rgb Hvit{255, 255, 255};
constexpr Rgb Svart{0, 0, 0};
constexpr Rgb Rod{255, 0, 0};
// On the lift diagram's grey the plain red reaches only about 2:1; this
// darker red keeps the curve at 3:1 or more.
constexpr Rgb Mork_Rod{176, 0, 0};
constexpr Rgb Bla{0, 0, 255};
constexpr Rgb Plottgra{227, 227, 227};
constexpr Rgb Lys_Gra{192, 192, 192};

constexpr Tabellkolonne Hoyde_Kolonne{OVERSETTBAR("Diagramkurver", "Høyde (km)"), 3};

}  // namespace

Diagramverdier Temperaturverdier(float bakketemp) {
    Diagramverdier v{Diagramslag::Temperatur, bakketemp, 0, true, Hoyde_Kolonne, Hvit, {}};
    v.kurver.push_back({Temperaturkurve(bakketemp),
                        {OVERSETTBAR("Diagramkurver", "Temperatur (°C)"), 1}, Rod, Linjestil::Hel});
    return v;
}

Diagramverdier Trykkverdier() {
    Diagramverdier v{Diagramslag::Trykk, 0, 0, true, Hoyde_Kolonne, Hvit, {}};
    v.kurver.push_back({Trykkurve(), {OVERSETTBAR("Diagramkurver", "Trykk (% av trykket ved bakken)"), 0},
                        Rod, Linjestil::Hel});
    return v;
}

Diagramverdier Vindverdier(int vindprofil) {
    Diagramverdier v{Diagramslag::Vind, 0, vindprofil, true, Hoyde_Kolonne, Plottgra, {}};
    v.kurver.push_back({Vindpiler(vindprofil), {OVERSETTBAR("Diagramkurver", "Vindhastighet (m/s)"), 1},
                        Svart, Linjestil::Hel});
    return v;
}

Diagramverdier Loftverdier() {
    Diagramverdier v{Diagramslag::Loft, 0, 0, false,
                     {OVERSETTBAR("Diagramkurver", "Temperatur i ballongen (°C)"), 0}, Lys_Gra, {}};
    v.kurver.push_back({Loftkurve(Bakketemp_Hoy),
                        {OVERSETTBAR("Diagramkurver", "Løfte-evne ved utetemp. +5 °C (kg)"), 1}, Mork_Rod,
                        Linjestil::Hel});
    v.kurver.push_back({Loftkurve(Bakketemp_Lav),
                        {OVERSETTBAR("Diagramkurver", "Løfte-evne ved utetemp. -10 °C (kg)"), 1}, Bla,
                        Linjestil::Stiplet});
    return v;
}

}  // namespace svevelab
