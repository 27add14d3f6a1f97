// A whole flight computed from its plan, phase after phase, the way the
// flight window flies it: for the track tool and the flight report.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/flytur_data.h"

namespace svevelab {

struct Fasepunkt {
    int Fase = 0;  // 1, 2 or 3
    int Indeks = 0;  // the point's number within its phase
    Banepunkt Punkt;
};

struct Hel_Bane {
    std::vector<Fasepunkt> Punkter;  // every phase's points in order
    int Slutt_Fase = 1;
    std::int16_t Slutt_Kode = Kode_Flyr;
    float Slutt_Energi = 0;  // J at the last point
    // Gram of propane per kg of load, for a target landing only.
    bool Har_Poeng = false;
    double Poeng = 0;
};

// Flies the plan in `data` (weather, load, phase 1 and, when `med_fase2`,
// phase 2; the values already accepted by the plan rules). Phase 2 follows
// only a phase 1 still flying at its end, and phase 3 only a phase 2 still
// flying. `data.Bane` is used as the working track.
Hel_Bane Beregn_Hel_Bane(Flytur_Data& data, bool med_fase2);

}  // namespace svevelab
