// Files that travel with the program (its modules, the film): a build tree
// keeps them beside the program, an installed program in folders of their
// own.
#pragma once

#include <QString>

namespace svevelab {

// `filnavn` beside the program if it is there; otherwise the one in
// `installert_mappe` if that is there; otherwise the place beside the
// program, which is then reported as missing by whoever opens it.
QString Fil_Ved_Programmet(const QString& filnavn, const QString& installert_mappe);

}  // namespace svevelab
