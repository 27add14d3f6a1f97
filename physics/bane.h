// The computed track of a phase: a point every 10 s by Runge–Kutta steps of
// the balloon model, drift with the wind, burner energy, and the terrain
// code of every point. Also the terrain profile of the flight area.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "physics/flytur_data.h"

namespace svevelab {

// Zones along the flight line (m from the launch site): the landing field
// between its two flags, the shore, the passenger ship out at sea, and the
// edge of the map; above Oksygenhoyde (m) the pilot needs oxygen.
inline constexpr float Maal_Start = 7700;
inline constexpr float Maal_Slutt = 8800;
inline constexpr float Fjaere_Slutt = 8950;
inline constexpr float Skip_Start = 10050;
inline constexpr float Skip_Slutt = 10560;
inline constexpr float Kartkant = 11300;
inline constexpr float Oksygenhoyde = 3000;

struct Terrengpunkt {
    float Avstand;  // m from the launch site
    float Hoyde;    // m, stored height
};

using Terrengprofil_Type = std::array<Terrengpunkt, 14>;

// The ground under the flight path, heights as stored (listed heights × 1.2):
// the one profile the track is classified against and the landscape painted from.
const Terrengprofil_Type& Terrengprofil();

// Ground height (m) at distance x; 0 outside 0 <= x < 9500.
float Terreng_Hoyde(float x);

// Terrengkode of a point at distance x and height y.
std::int16_t Klassifiser_Punkt(float x, float y);

// The track computation of the flight window, with the phase variables it
// keeps between calls. Writes the track into data.Bane.
class Baneberegning {
public:
    explicit Baneberegning(Flytur_Data& data) : data_(data) {}

    std::int16_t Fase = 0;               // phase being computed and played
    std::int16_t Antall_Steg_Fase1 = 0;  // floor(Tid_Fase1 / 10)
    std::int16_t Antall_Steg_Fase2 = 0;  // floor(Tid_Fase2 / 10)

    void Beregn_Fase1();
    void Beregn_Fase2();
    void Beregn_Fase3();

    // New (height, vertical speed) 10 s after (t, h, v) in the current phase.
    std::pair<float, float> Runge_Kutta_Steg(float t, float h, float v);

    // Index of the last point of the phase in data.Bane: the planned number of
    // steps, or the first point whose Kode is not 0.
    int Siste_Punkt() const { return siste_punkt_; }

private:
    void Ett_Steg(int i);
    void Beregn_Til(int maks_steg);

    Flytur_Data& data_;
    float tc_ = 0;  // phase 2: when the burner re-ignites
    int siste_punkt_ = 0;
};

}  // namespace svevelab
