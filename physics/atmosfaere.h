// The atmosphere: outside temperature, pressure ratio and wind speed by
// height, for the weather held in the flight data (read at every call, so a
// change of weather takes effect at once).
#pragma once

#include "physics/flytur_data.h"

namespace svevelab {

// Outside air temperature in kelvin at height h (m).
double Lufttemp(const Flytur_Data& data, double h);

// Air pressure at height h divided by the pressure at sea level.
double Trykkforhold(const Flytur_Data& data, double h);

// Wind speed in m/s at height h (m) for the current wind profile; always
// along the flight direction.
float Vindstyrke(const Flytur_Data& data, float h);

}  // namespace svevelab
