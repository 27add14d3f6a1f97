// The words drawn in the program's pictures that exist in both forms (see
// svg_tekster.h): listed here so the catalogue holds them. Names of places,
// ships and firms, numbers and units are drawn as they are and not listed.
#pragma once

#include <QStringList>

namespace svevelab {

// The Bokmål texts, as the pictures hold them.
const QStringList& Bildetekster();

}  // namespace svevelab
