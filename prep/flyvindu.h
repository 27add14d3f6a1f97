// How the start sequence reaches the flight window, and the flight window's
// menu entries that open the preparation windows, the diagrams and the
// results list.
#pragma once

#include "ui/programkontekst.h"

namespace svevelab {

class frm_Anim;

// The last step of the start sequence: the main menu closes, and the flight
// window is loaded (if it is not) and shown with only the phase-1 row of the
// plan visible.
void Apne_Flyvindu(Programkontekst& kontekst);

// The start button once a plan has been accepted: the main menu hides, the
// flight window shows again as it was left, with the focus on "&Prøv igjen".
void Vis_Flyvindu_Igjen(Programkontekst& kontekst);

// Connects the flight window's entries of "&Vis", "V&ær" and "&Endre".
void Koble_Flyvindu_Menyer(frm_Anim& anim, Programkontekst& kontekst);

}  // namespace svevelab
