// What the pupil has chosen at the main menu and keeps when the program
// starts anew (for a new size of the windows): the pilot's name, the weather
// and the load. The weather and the load go as the new program's arguments,
// never through a shell; the name goes in its environment, which only the
// user can read (every user of a shared machine can read a command line).
// All is checked again when read: a value that is unknown, malformed or out
// of range is passed over and leaves the field as it was.
#pragma once

#include <QString>
#include <QStringList>

#include "physics/flytur_data.h"
#include "ui/programkontekst.h"

namespace svevelab {

// The environment variable the name travels in, percent-encoded UTF-8.
inline constexpr char Pilotnavn_Variabel[] = "SVEVELAB_PILOTNAVN";

struct Omstartstilstand {
    QStringList argumenter;
    QStringList miljo;  // "NAME=value"
};

Omstartstilstand Tilstand_For_Omstart(const Flytur_Data& data);

// Reads the arguments and the name as found in the environment (empty: no
// name).
void Les_Tilstand(const QStringList& argumenter, const QString& pilotnavn, Flytur_Data& data);

// The same from this run's own environment, into the program's data; the
// name is then taken out of the environment, so that no program this run
// starts inherits it, and is the one the next name box offers.
void Les_Tilstand(const QStringList& argumenter, Programkontekst& kontekst);

}  // namespace svevelab
