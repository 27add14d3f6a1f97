// The balloon itself: envelope temperature in each phase, vertical
// acceleration, burner energy and the energy of the ground heating.
#pragma once

#include <cstdint>

#include "physics/flytur_data.h"

namespace svevelab {

inline constexpr double Brennverdi_Propan = 50000000.0;  // J per kg of propane
inline constexpr float Full_Propantank = 20.0f;          // kg at ignition

// Heat lost through the envelope per kelvin above the outside air (W/K); while
// the burner holds the temperature its power equals this loss.
inline constexpr double Varmetap = 4050;
// How fast the envelope cools with the burner off (per second).
inline constexpr double Avkjoling = 0.002;

// Gram of propane burnt per kilogram of load, for `energi` J spent by the
// burner: the score of a target landing.
double Gram_Propan_Per_Kg(double energi, double last);

// Seconds after the start of phase 2 until the burner re-ignites: the
// envelope cools from `temp_fase1` towards the outside air `lufttemp` until
// it reaches `temp_fase2` (all K).
double Gjenopptenning_Tid(double temp_fase1, double temp_fase2, double lufttemp);

// The burner's power (W) while it holds the envelope at `ballongtemp` in air
// of `lufttemp` (both K).
double Holdeeffekt(double ballongtemp, double lufttemp);

// Vertical acceleration (m/s²) at time t of phase `fase`, height h and
// vertical speed v. Sets data.Ballong_Temp to the envelope temperature at t.
double Akselerasjon(Flytur_Data& data, std::int16_t fase, double t, double h, double v);

// Rate of change of height: the vertical speed itself.
double Stigefart(double t, double h, double v);

// The lift balance at sea-level pressure: what balloon, basket and load can
// lift together (kg) when the envelope holds `ballongtemp` on a day whose
// ground temperature is `bakketemp` (both K). The lift diagram draws it and
// the plan and load checks use it.
double Loefteevne(double bakketemp, double ballongtemp);

// The envelope temperature (K) that just lifts `kg` in all: the inverse of
// Loefteevne.
double Loftetemperatur(double bakketemp, double kg);

// Energy in J the burner spends heating the envelope on the ground from the
// ground temperature t0 to the phase-1 temperature t1 (both K).
double Bakkeoppvarming_Energi(float t0, float t1);

}  // namespace svevelab
