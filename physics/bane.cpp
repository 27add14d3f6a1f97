// The track of each phase, point by point, and the terrain it is checked
// against.
#include "physics/bane.h"

#include <cmath>

#include "physics/atmosfaere.h"
#include "physics/ballongmodell.h"

namespace svevelab {

namespace {

// Both the integration step and the time the wind drift is applied for; Beregn_Fase1 and
// Beregn_Fase2 count their steps with a literal 10.0 rather than this constant.
constexpr double Steglengde = 10;  // s between track points


// Built once, through the function-local static in Terrengprofil.
Terrengprofil_Type Lag_Terrengprofil() {
    // Heights as surveyed; the landscape is drawn 1.2 times as high.
    static constexpr double oppmalt[14][2] = {
        {0, 0},      {250, 0},    {500, 50},   {950, 95},   {1450, 500},
        {2750, 550}, {3750, 250}, {4700, 500}, {4950, 750}, {5250, 800},
        {6250, 550}, {7500, 100}, {9000, 0},   {9500, 0},
    };
    Terrengprofil_Type profil{};
    for (std::size_t k = 0; k < profil.size(); ++k) {
        profil[k].Avstand = static_cast<float>(oppmalt[k][0]);
        // Example: the peak listed at 800 m is stored as 960 m.
        profil[k].Hoyde = static_cast<float>(oppmalt[k][1] * 1.2);
    }
    return profil;
}

}  // namespace

const Terrengprofil_Type& Terrengprofil() {
    static const Terrengprofil_Type profil = Lag_Terrengprofil();
    return profil;
}

// Linear interpolation between the profile points around x; x below 0, at or beyond 9500, or NaN
// matches no interval and gives 0.
float Terreng_Hoyde(float x) {
    const auto& p = Terrengprofil();
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        if (p[k].Avstand <= x && x < p[k + 1].Avstand) {
            // Example: x = 600 lies between 500 m (60) and 950 m (114), slope 54/450 = 0.12, so
            // the height is 60 + 0.12 × 100 = 72.
            const double stigning = (static_cast<double>(p[k + 1].Hoyde) - p[k].Hoyde) /
                                    (static_cast<double>(p[k + 1].Avstand) - p[k].Avstand);
            return static_cast<float>(p[k].Hoyde + stigning * (static_cast<double>(x) - p[k].Avstand));
        }
    }
    return 0;
}

std::int16_t Klassifiser_Punkt(float x, float y) {
    const float ht = Terreng_Hoyde(x);
    std::int16_t kode = Kode_Flyr;
    // Every rule that matches overrides the ones before it.
    if (x < Maal_Start && y < ht) kode = Kode_Fjell;
    if (y >= Oksygenhoyde) kode = Kode_Oksygen;
    if (x > Fjaere_Slutt && y < 0) kode = Kode_Hav;
    if (x > Kartkant) kode = Kode_Utover_Havet;
    const float maal_tak = static_cast<float>(static_cast<double>(ht) + 25);
    // The field takes any height up to 25 m above its ground. Example: at x = 8000 the ground is
    // 120 − 0.08 × 500 = 80, so a point at 100 m is Kode_Maal.
    if (x >= Maal_Start && x <= Maal_Slutt && maal_tak >= y) kode = Kode_Maal;
    if (x > Skip_Start && x < Skip_Slutt && y < 120) kode = Kode_Skip;
    if (x > Maal_Slutt && x <= Fjaere_Slutt && y < 50) kode = Kode_Fjaere;
    return kode;
}

// Fourth-order Runge–Kutta on height and vertical speed. Each Akselerasjon call also writes
// data_.Ballong_Temp, so the value left behind is the one from the end-of-step evaluation.
std::pair<float, float> Baneberegning::Runge_Kutta_Steg(float t, float h, float v) {
    const double d = Steglengde;
    const double t0 = t, h0 = h, v0 = v;

    const double k1h = d * Stigefart(t0, h0, v0);
    const double k1v = d * Akselerasjon(data_, Fase, t0, h0, v0);
    const double k2h = d * Stigefart(t0 + d / 2, h0 + k1h / 2, v0 + k1v / 2);
    const double k2v = d * Akselerasjon(data_, Fase, t0 + d / 2, h0 + k1h / 2, v0 + k1v / 2);
    const double k3h = d * Stigefart(t0 + d / 2, h0 + k2h / 2, v0 + k2v / 2);
    const double k3v = d * Akselerasjon(data_, Fase, t0 + d / 2, h0 + k2h / 2, v0 + k2v / 2);
    const double k4h = d * Stigefart(t0 + d, h0 + k3h, v0 + k3v);
    const double k4v = static_cast<float>(d * Akselerasjon(data_, Fase, t0 + d, h0 + k3h, v0 + k3v));

    const float ny_h = static_cast<float>(h0 + (k1h + 2 * k2h + 2 * k3h + k4h) / 6);
    const float ny_v = static_cast<float>(v0 + (k1v + 2 * k2v + 2 * k3v + k4v) / 6);
    return {ny_h, ny_v};
}

void Baneberegning::Ett_Steg(int i) {
    auto& bane = data_.Bane;
    const Banepunkt& fra = bane[i];
    const int j = i + 1;
    Banepunkt& til = bane[j];

    // Point times come from the index, not from summed steps, so they do not drift.
    til.Tid = static_cast<float>(Steglengde * j);
    // Later phases add the total time at their start, which is kept in point 0.
    til.Tid_Total = Fase == 1 ? til.Tid : static_cast<float>(Steglengde * j + bane[0].Tid_Total);

    const auto [hoyde, fart] = Runge_Kutta_Steg(fra.Tid, fra.Hoyde, fra.Fart);
    til.Hoyde = hoyde;
    til.Fart = fart;
    // The last model evaluation was for the end of the step.
    til.Temp = static_cast<float>(static_cast<double>(data_.Ballong_Temp) - 273);

    const float midtre_hoyde = static_cast<float>((static_cast<double>(til.Hoyde) + fra.Hoyde) / 2);
    // Drift uses the wind at the mean of the step's start and end heights for the full 10 s.
    til.Avstand = static_cast<float>(static_cast<double>(Vindstyrke(data_, midtre_hoyde)) * Steglengde +
                                     fra.Avstand);

    // In phase 2 the burner stays off until the re-ignition time tc_; in phase 3 it is always off.
    const bool brenner_pa = Fase == 1 || (Fase == 2 && tc_ < til.Tid);
    if (brenner_pa) {
        // The burner's power equals the heat lost through the envelope.
        const double tj = static_cast<float>(static_cast<double>(til.Temp) + 273);
        // Energy grows by holding power times 10 s, using the end-of-step envelope temperature in
        // kelvin.
        til.Energi = static_cast<float>(
            fra.Energi + Steglengde * Holdeeffekt(tj, Lufttemp(data_, til.Hoyde)));
    } else {
        til.Energi = fra.Energi;
    }

    til.Kode = Klassifiser_Punkt(til.Avstand, til.Hoyde);
}

void Baneberegning::Beregn_Til(int maks_steg) {
    int i = 0;
    // Stops at the first point not Kode_Flyr or after maks_steg steps; each phase sets point 0 to
    // Kode_Flyr, so any positive maks_steg gives at least one step.
    while (data_.Bane[i].Kode == Kode_Flyr && i < maks_steg) {
        Ett_Steg(i);
        ++i;
    }
    // The index of the last point written, equal to the number of steps taken.
    siste_punkt_ = i;
}

void Baneberegning::Beregn_Fase1() {
    Fase = 1;
    // Example: Tid_Fase1 = 125 s gives 12 steps; the last 5 s are dropped.
    Antall_Steg_Fase1 = static_cast<std::int16_t>(std::floor(data_.Tid_Fase1 / 10.0));

    Banepunkt& start = data_.Bane[0];
    start.Tid = 0;
    start.Tid_Total = 0;
    start.Avstand = 0;
    start.Hoyde = 0;
    start.Fart = 0;
    // The ground heating from Bakketemp to the phase-1 temperature is the first point's energy.
    start.Energi = static_cast<float>(Bakkeoppvarming_Energi(data_.Bakketemp, data_.Temp_Fase1));
    start.Kode = Kode_Flyr;

    Beregn_Til(Antall_Steg_Fase1);
}

void Baneberegning::Beregn_Fase2() {
    Fase = 2;
    Antall_Steg_Fase2 = static_cast<std::int16_t>(std::floor(data_.Tid_Fase2 / 10.0));

    // Copied before point 0 is overwritten below, because it is point 0 itself when phase 1 has no
    // steps.
    const Banepunkt slutt1 = data_.Bane[Antall_Steg_Fase1];
    // Ballongtemperatur computes the same air temperature from Bane[0].Hoyde, which is set to this
    // height below, so tc_ and the cooling curve agree.
    const double te0 = static_cast<float>(Lufttemp(data_, slutt1.Hoyde));
    tc_ = static_cast<float>(Gjenopptenning_Tid(data_.Temp_Fase1, data_.Temp_Fase2, te0));

    Banepunkt& start = data_.Bane[0];
    start.Tid = 0;
    start.Tid_Total = slutt1.Tid_Total;
    start.Hoyde = slutt1.Hoyde;
    start.Avstand = slutt1.Avstand;
    start.Fart = slutt1.Fart;
    start.Energi = slutt1.Energi;
    start.Kode = Kode_Flyr;

    Beregn_Til(Antall_Steg_Fase2);
}

// Requires Beregn_Fase2 to have run, since it starts from point Antall_Steg_Fase2.
void Baneberegning::Beregn_Fase3() {
    Fase = 3;

    // Temp is taken as the playback left it.
    Banepunkt start = data_.Bane[Antall_Steg_Fase2];
    // Time restarts at 0, while Tid_Total keeps the total at phase 2's end, which Ett_Steg adds to
    // every later point.
    start.Tid = 0;
    start.Kode = Kode_Flyr;
    data_.Bane[0] = start;

    // Runs until a point gets a terrain code or the track reaches index Bane_Siste_Indeks.
    Beregn_Til(Bane_Siste_Indeks);
}

}  // namespace svevelab
