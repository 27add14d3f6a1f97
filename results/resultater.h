// The score file's place, and the results list box that the "&Resultater"
// entry of the main menu and of the flight window both show.
#pragma once

#include <string>

#include "physics/flytur_data.h"
#include "score/poeng.h"

namespace svevelab {

// The score file "ZOZEDAD.INI" in the user's data directory for the program
// (normally ~/.local/share/Svevelab); the directory is created when it is
// missing. A path in the file system's own encoding.
std::string Poengfil_Sti();

// The box "Tidligere resultater": the best stored scores of the current
// weather, with only an OK button and no icon.
void Vis_Resultatliste(const Flytur_Data& data);

// The text that tells the pupil that a score was not kept, and why.
std::string Lagringsfeil_Melding(const Lagringsresultat& resultat);

// After a target landing whose score could not be stored: a box with that
// text, OK and the exclamation icon. Nothing for a store that did not fail.
void Vis_Lagringsfeil(const Lagringsresultat& resultat);

}  // namespace svevelab
