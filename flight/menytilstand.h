// Which of the flight window's menus the pupil may use in each state of the
// window. "&Fil" is never disabled and has no column.
#pragma once

namespace svevelab {

enum class Flyvindustilstand {
    Planlegging,   // the window is loaded: the phase-1 plan is entered
    Oppvarming,    // a phase-1 plan was accepted: the envelope is heated on the ground
    Avspilling,    // a phase plays
    Mellom_Faser,  // phase 1 has ended: the phase-2 plan is entered
    Avsluttet,     // the flight has ended; a retry keeps these menus until the next plan
};

struct Menytilstand {
    Flyvindustilstand Tilstand;
    bool Vis;
    bool Vaer;
    bool Endre;
    bool Endre_Last;  // "&Last..." and "&Værsituasjon...": nothing may change the
    bool Endre_Vaer;  // weather or the load from phase-1 acceptance to the end
    bool Verktoy;
    bool Hjelp;
};

// clang-format off
inline constexpr Menytilstand Menytilstander[] = {
    //                                 Vis    V&ær   &Endre Last   Værsit. Verktøy Hjelp
    {Flyvindustilstand::Planlegging,   true,  true,  false, true,  true,   true,   true},
    {Flyvindustilstand::Oppvarming,    false, false, false, false, false,  false,  false},
    {Flyvindustilstand::Avspilling,    false, false, false, false, false,  false,  false},
    {Flyvindustilstand::Mellom_Faser,  true,  true,  false, false, false,  false,  true},
    {Flyvindustilstand::Avsluttet,     true,  true,  true,  true,  true,   true,   true},
};
// clang-format on

// The row of a state.
constexpr const Menytilstand& Menyer_I(Flyvindustilstand tilstand) {
    for (const Menytilstand& rad : Menytilstander)
        if (rad.Tilstand == tilstand) return rad;
    return Menytilstander[0];
}

}  // namespace svevelab
