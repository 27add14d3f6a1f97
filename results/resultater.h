// The score file's place, and the results list box that the "&Resultater"
// entry of the main menu and of the flight window both show.
#pragma once

#include <QString>

#include <string>

#include "physics/flytur_data.h"
#include "score/poeng.h"

namespace svevelab {

// Whether this copy runs installed from the package: the program file is
// the installed one and the board's helper is in its installed place. Then
// every account shares the board in /var/games/svevelab; a copy run from a
// build tree keeps the user's own file.
bool Felles_Poengtavle();

// The rule behind it: `program` (the running program file, its links
// resolved) is `installert_program`, and `hjelper` is an executable file.
// Both must hold.
bool Kjorer_Installert(const QString& program, const QString& installert_program, const QString& hjelper);

// The machine's shared board, /var/games/svevelab/ZOZEDAD.INI.
std::string Felles_Poengfil_Sti();

// The score file "ZOZEDAD.INI": the machine's shared board when installed,
// otherwise the one in the user's data directory for the program (normally
// ~/.local/share/Svevelab), whose directory is created when it is missing.
// A path in the file system's own encoding.
std::string Poengfil_Sti();

// The box "Tidligere resultater": the best stored scores of the current
// weather, and a line that says which board they come from, with only an OK
// button and no icon, in a fixed-pitch face with the scores set in one
// column.
void Vis_Resultatliste(const Flytur_Data& data);

// The results list as the box shows it: the same lines, the scores below
// "De beste:" right-aligned to the widest of them, so that in a fixed-pitch
// face the names and dates start in one column.
QString Resultatliste_I_Kolonner(const QString& liste);

// The text that tells the pupil that a score was not kept, and why.
std::string Lagringsfeil_Melding(const Lagringsresultat& resultat);

// After a target landing whose score could not be stored: a box with that
// text, OK and the exclamation icon. Nothing for a store that did not fail.
void Vis_Lagringsfeil(const Lagringsresultat& resultat);

}  // namespace svevelab
