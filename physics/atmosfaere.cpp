// Outside temperature, pressure and wind by height.
#include "physics/atmosfaere.h"

#include <cmath>
#include <limits>

namespace svevelab {

namespace {
constexpr double Temperaturgradient = 0.0065;  // K per metre
constexpr double Trykkeksponent = 5.26;
constexpr double Trykk_Andre_Orden = 22.4076 / 2;
}  // namespace

double Lufttemp(const Flytur_Data& data, double h) {
    return data.Bakketemp - Temperaturgradient * h;
}

double Trykkforhold(const Flytur_Data& data, double h) {
    // Second-order expansion of (1 - x)^5.26, with x held in single precision.
    const double x = static_cast<float>(Temperaturgradient * h / data.Bakketemp);
    return 1 - Trykkeksponent * x + Trykk_Andre_Orden * std::pow(x, 2);
}

namespace {

double Variabel_Vind(float h) {
    const double k = static_cast<float>(h / 1000.0);  // km
    const double nevner_ytre = (k - 5) * (k - 5);
    // The third term has its pole at 5 km, far above the 3000 m where every
    // flight ends; the limit from both sides is an unbounded tail wind.
    if (nevner_ytre == 0) return std::numeric_limits<double>::infinity();
    return k / ((k - 0.2) * (k - 0.2) + 0.1) + 14 * std::sin(1.4 * k) / ((k - 1) * (k - 1) + 1) +
           12 * k / nevner_ytre;
}

}  // namespace

float Vindstyrke(const Flytur_Data& data, float h) {
    double v = 0;
    switch (data.Vindprofil) {
    case Vindprofil_Variabel: v = Variabel_Vind(h); break;
    case Vindprofil_Jevn: v = 3.8 * std::pow(std::fabs(static_cast<double>(h)), 1.0 / 7.0); break;
    case Vindprofil_Okende: v = (15.0 / 3000.0) * h; break;
    default: v = 0; break;
    }
    return static_cast<float>(v);
}

}  // namespace svevelab
