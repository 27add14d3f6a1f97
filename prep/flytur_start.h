// The start of a flight from the main menu, and changing the pilot's name
// from the flight window. Both ask for the name in the input box
// "Pilot-data".
#pragma once

#include "ui/programkontekst.h"

class QWidget;

namespace svevelab {

// The main menu's start button: once a plan has been accepted, straight back
// to the flight window; otherwise the pilot's name, then the checklist,
// modal. An empty name (Cancel) ends it there.
void Start_Flytur(Programkontekst& kontekst);

// The flight window's "&Pilot...": asks again, the current name as default.
// Whatever comes back is the new name; Cancel empties it.
void Endre_Pilot(Programkontekst& kontekst, const QWidget& flyvindu);

}  // namespace svevelab
