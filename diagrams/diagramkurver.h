// The numbers the diagrams draw, taken from the atmosphere and the lift of
// the balloon, so a picture can never disagree with the model the flight
// uses. Plain code: no drawing here.
#pragma once

#include <vector>

namespace svevelab {

struct Kurvepunkt {
    double x = 0;
    double y = 0;
};

// Outside temperature (°C, x) against height (km, y) for a ground temperature
// in kelvin: a point every 0.5 °C from the ground up to 20 °C colder.
std::vector<Kurvepunkt> Temperaturkurve(float bakketemp);

// Height (km, y) at which the pressure has fallen to p percent of the ground
// pressure (x), for p = 100, 99, ..., 67.
std::vector<Kurvepunkt> Trykkurve();

// Wind speed (m/s, x) at the heights of the wind diagram's 30 arrows (km, y),
// from 0.1 km to 2.95 km, for a wind profile.
std::vector<Kurvepunkt> Vindpiler(int vindprofil);

// Lift (kg, y) against envelope temperature (°C, x) for T = 40, 41, ..., 100
// at a ground temperature in kelvin.
std::vector<Kurvepunkt> Loftkurve(float bakketemp);

}  // namespace svevelab
