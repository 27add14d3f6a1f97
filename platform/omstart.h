// Starting the program anew, for a choice Qt takes only at start (the size
// of the windows).
#pragma once

#include <QString>
#include <QStringList>

namespace svevelab {

// Starts `program` with `argumenter` as a process of its own that outlives
// this one: no shell reads the arguments, each reaches the program as it
// is, and the program gets the user's environment (Brukerens_Miljo) with
// the "NAME=value" entries of `miljo` added: what only the user may read
// goes there, as every user of the machine can read a command line. False
// when it could not be started.
bool Start_Frakoblet(const QString& program, const QStringList& argumenter, const QStringList& miljo = {});

}  // namespace svevelab
