// What the pupil has chosen at the main menu and keeps when the program
// starts anew (for a new size of the windows): the pilot's name, the weather
// and the load. Passed as the new program's arguments, never through a
// shell, and checked again when read: an argument that is unknown, malformed
// or out of range is passed over and leaves the field as it was.
#pragma once

#include <QStringList>

#include "physics/flytur_data.h"

namespace svevelab {

QStringList Tilstand_Som_Argumenter(const Flytur_Data& data);
void Les_Tilstand(const QStringList& argumenter, Flytur_Data& data);

}  // namespace svevelab
