// The top of the program: fills in the ways windows reach the windows above
// their own folder (Programkontekst::veier), and the two steps of the start
// sequence that lead from the main menu to the flight window.
#pragma once

#include "ui/programkontekst.h"

namespace svevelab {

// Called once for every context, before its first window is loaded.
void Koble_Programmet(Programkontekst& kontekst);

// The last step of the start sequence: the main menu closes, and the flight
// window is loaded (if it is not) and shown with only the phase-1 row of the
// plan visible.
void Apne_Flyvindu(Programkontekst& kontekst);

// The start button once a plan has been accepted: the main menu hides, the
// flight window shows again as it was left, with the focus on "&Prøv igjen".
void Vis_Flyvindu_Igjen(Programkontekst& kontekst);

}  // namespace svevelab
