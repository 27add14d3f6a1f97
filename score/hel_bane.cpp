/*
 * Flies the plan with one Baneberegning over data, phase by phase, copying each phase's points out
 * of data.Bane, the working track, as soon as that phase is computed. The end of the last phase
 * flown gives the ending phase, code and energy, and a target landing adds the propane score from
 * that energy and the load.
 */
#include "score/hel_bane.h"

#include "physics/ballongmodell.h"
#include "physics/bane.h"

namespace svevelab {

namespace {

// Called once per phase flown; each call overwrites the end fields, so after the last call they
// describe the last phase taken.
void Ta_Med(Hel_Bane& hel, const Flytur_Data& data, int fase, int siste) {
    for (int i = 0; i <= siste; ++i) hel.Punkter.push_back({fase, i, data.Bane[static_cast<std::size_t>(i)]});
    hel.Slutt_Fase = fase;
    const Banepunkt& slutt = data.Bane[static_cast<std::size_t>(siste)];
    hel.Slutt_Kode = slutt.Kode;
    hel.Slutt_Energi = slutt.Energi;
}

}  // namespace

Hel_Bane Beregn_Hel_Bane(Flytur_Data& data, bool med_fase2) {
    Hel_Bane hel;
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    Ta_Med(hel, data, 1, bane.Siste_Punkt());
    if (hel.Slutt_Kode == Kode_Flyr && med_fase2) {
        bane.Beregn_Fase2();
        Ta_Med(hel, data, 2, bane.Siste_Punkt());
        if (hel.Slutt_Kode == Kode_Flyr) {
            bane.Beregn_Fase3();
            Ta_Med(hel, data, 3, bane.Siste_Punkt());
        }
    }
    if (hel.Slutt_Kode == Kode_Maal) {
        hel.Har_Poeng = true;
        hel.Poeng = Gram_Propan_Per_Kg(hel.Slutt_Energi, data.Last);
    }
    return hel;
}

}  // namespace svevelab
