// The envelope temperature of each phase, the vertical force balance and the
// energy of the ground heating.
#include "physics/ballongmodell.h"

#include <cmath>

#include "physics/atmosfaere.h"

namespace svevelab {

namespace {

constexpr double Luftmasse_Faktor = 559950.3;    // V * rho0 * 273, kg K
constexpr double Oppdrift_Faktor = 5493112.443;  // V * rho0 * 273 * g, N K
constexpr double Fast_Masse = 140;               // basket, envelope, burner, tank (kg)
constexpr double Tyngde = 9.81;
constexpr double Motstand_Faktor = 0.258;        // 0.2 * rho0
constexpr double Tverrsnitt = 165;               // m²
constexpr double Brennereffekt = 2340000;        // W
constexpr double Oppvarming_Faktor = 4799574000000.0;  // P * V * rho0 * 1000

// Envelope temperature (K) at time t of the phase.
double Ballongtemperatur(const Flytur_Data& data, std::int16_t fase, double t) {
    const double t1 = data.Temp_Fase1;
    switch (fase) {
    case 1:
        return t1;
    case 2: {
        // Cools towards the outside air where phase 2 began, until the
        // burner re-ignites at the phase-2 temperature.
        const double te0 = static_cast<float>(Lufttemp(data, data.Bane[0].Hoyde));
        const double t2 = data.Temp_Fase2;
        if (t <= Gjenopptenning_Tid(t1, t2, te0)) return te0 + (t1 - te0) * std::exp(-Avkjoling * t);
        return t2;
    }
    default: {
        // Landing: burner off, cooling towards the ground temperature.
        const double t0 = data.Bakketemp;
        const double ts = static_cast<float>(data.Bane[0].Temp + 273.0);
        return t0 + (ts - t0) * std::exp(-Avkjoling * t);
    }
    }
}

}  // namespace

double Gram_Propan_Per_Kg(double energi, double last) {
    return energi / Brennverdi_Propan * 1000 / last;
}

double Gjenopptenning_Tid(double temp_fase1, double temp_fase2, double lufttemp) {
    return (1 / Avkjoling) * std::log((temp_fase1 - lufttemp) / (temp_fase2 - lufttemp));
}

double Holdeeffekt(double ballongtemp, double lufttemp) {
    return Varmetap * (ballongtemp - lufttemp);
}

double Akselerasjon(Flytur_Data& data, std::int16_t fase, double t, double h, double v) {
    const double ti = Ballongtemperatur(data, fase, t);
    data.Ballong_Temp = static_cast<float>(ti);

    const double te = Lufttemp(data, h);
    const double pr = Trykkforhold(data, h);
    const double last = data.Last;

    const double m_inne = Luftmasse_Faktor / ti * pr;
    // The enclosed air is carried along and counts twice in the inertia.
    const double masse = static_cast<float>(last + Fast_Masse + 2 * m_inne);
    const double en_over_ti = static_cast<float>(1 / ti);
    const double oppdrift = Oppdrift_Faktor * pr * (1 / te - en_over_ti);
    const double retning = v >= 0 ? 1.0 : -1.0;
    const double motstand = retning * Motstand_Faktor * (273 / te) * pr * v * v * Tverrsnitt;
    const double vekt = (last + Fast_Masse) * Tyngde;
    const double en_over_masse = static_cast<float>(1 / masse);
    return ((oppdrift - motstand) - vekt) * en_over_masse;
}

double Loefteevne(double bakketemp, double ballongtemp) {
    return (1 / bakketemp - 1 / ballongtemp) * Luftmasse_Faktor;
}

double Loftetemperatur(double bakketemp, double kg) {
    return 1 / (1 / bakketemp - kg / Luftmasse_Faktor);
}

double Stigefart(double /*t*/, double /*h*/, double v) {
    return v;
}

double Bakkeoppvarming_Energi(float t0, float t1) {
    const double tb = t0;
    return (-Oppvarming_Faktor / tb) * 273 / Varmetap *
           std::log(1 + (Varmetap / Brennereffekt) * (tb - static_cast<double>(t1)));
}

}  // namespace svevelab
