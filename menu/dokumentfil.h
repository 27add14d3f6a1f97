// Writing a document copy to disk without ever following a link at its
// name and without leaving half a document under it: the bytes go to a
// fresh temporary file in the same folder, which is then put in place in
// one step.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace svevelab {

enum class Nyfil {
    Skrevet,  // the file is there, whole
    Finnes,   // something (a file, a folder, a link) already has the name
    Feil,     // it could not be written
};

// Creates the file `sti` with the bytes, only when nothing has that name yet.
// `modus` is the file's mode before the user's umask.
Nyfil Skriv_Ny_Fil(const QString& sti, const QByteArray& bytes, mode_t modus);

// Puts a file with the bytes at `sti`, replacing whatever has that name: a
// link there is replaced itself, its target is never touched.
bool Erstatt_Dokumentfil(const QString& sti, const QByteArray& bytes, mode_t modus);

}  // namespace svevelab
