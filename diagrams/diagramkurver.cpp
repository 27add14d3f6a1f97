#include "diagrams/diagramkurver.h"
#include "physics/ballongmodell.h"

#include <cmath>

#include "physics/atmosfaere.h"

namespace svevelab {

namespace {

// The air mass of the envelope times temperature (kg K).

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

}  // namespace svevelab
