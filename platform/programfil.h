// Files that travel with the program (its modules, the film): a build tree
// keeps them beside the program, an installed program in folders of their
// own. The installed folders are the package's places under one root, the
// machine's own unless tests move it: the one seam through which a test
// decides what "installed" holds, whatever this machine has.
#pragma once

#include <QString>

namespace svevelab {

enum class Installert_Mappe {
    Data,     // the film and other data, /usr/share/svevelab
    Moduler,  // the modules, in the library folder
};

// The installed folder, under the current root.
QString Installert(Installert_Mappe mappe);

// The installed program file, under the current root.
QString Installert_Program();

// Puts the installed places under `rot` (a folder standing in for "/");
// empty goes back to the machine's own.
void Sett_Installasjonsrot(const QString& rot);

// Whether the running program is the installed one (its links resolved).
bool Kjorer_Som_Installert();

// `filnavn` beside the program if it is there; otherwise the one in the
// installed folder if that is there; otherwise the place beside the
// program, which is then reported as missing by whoever opens it.
QString Fil_Ved_Programmet(const QString& filnavn, Installert_Mappe mappe);

}  // namespace svevelab
