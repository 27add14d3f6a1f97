// Parts of the program built as modules of their own (shared objects loaded
// the first time they are needed), so that the Qt libraries only they use,
// and what those pull in, stay out of the start-up and out of every run
// that never needs them: the video player and the variometer's sound (Qt
// Multimedia) and printing (Qt Print Support).
#pragma once

#include <QString>
#include <QtGlobal>

namespace svevelab {

enum class Modul {
    Video,     // svevelab-video.so: the video player and the variometer's sound
    Utskrift,  // svevelab-utskrift.so
};

// The module's file name, beside the program in a build tree and in the
// program's library folder when installed.
QString Modulfilnavn(Modul modul);

// Where the module is looked for: the file set by Sett_Modulfil if any;
// otherwise the installed one when the installed program runs, and beside
// the program when any other copy does (a build tree loads only its own).
QString Modulfil(Modul modul);

// Points the program at another file for the module (tests); an empty path
// goes back to looking beside the program and in the installed place.
void Sett_Modulfil(Modul modul, const QString& fil);

// The function the module exports under `navn`, the module loaded at the
// first call and kept loaded; nullptr when the module is missing, cannot be
// loaded or has no such function.
QFunctionPointer Modulinngang(Modul modul, const char* navn);

}  // namespace svevelab
