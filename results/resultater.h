// The score file's place, and the results list box that the "&Resultater"
// entry of the main menu and of the flight window both show.
#pragma once

#include <QString>

#include <string>

#include "physics/flytur_data.h"

namespace svevelab {

// The score file "ZOZEDAD.INI" in the user's data directory for the program
// (normally ~/.local/share/Svevelab); the directory is created when it is
// missing. A path in the file system's own encoding.
std::string Poengfil_Sti();

// The box "Tidligere resultater": the best stored scores of the current
// weather, with only an OK button and no icon, in a fixed-pitch face with
// the scores set in one column.
void Vis_Resultatliste(const Flytur_Data& data);

// The results list as the box shows it: the same lines, the scores below
// "De beste:" right-aligned to the widest of them, so that in a fixed-pitch
// face the names and dates start in one column.
QString Resultatliste_I_Kolonner(const QString& liste);

}  // namespace svevelab
