// Opening a file with the program the desktop's MIME database names for its
// kind, in every session, a named desktop or a bare window manager: the
// handler's desktop entry is looked up and its program started directly,
// and only when that cannot be done are the desktop's own openers asked
// (gio open, then xdg-open). A file counts as opened only when a program
// was really started; an opener that has not answered by the deadline has
// not opened anything we know of.
#pragma once

#include <QString>
#include <QStringList>

namespace svevelab {

inline constexpr const char* Odf_Tekst = "application/vnd.oasis.opendocument.text";

// The command line of a desktop entry's Exec value for one file: split by
// the entry format's quoting, %f %F %u %U replaced by the file (the file
// added at the end when none of them is there), %% made %, the other field
// codes dropped. Empty when the value is empty or badly quoted.
QStringList Exec_Kommando(const QString& exec, const QString& fil);

// The desktop entry file of a desktop file ID ("libreoffice-writer.desktop")
// in the applications folders of XDG_DATA_HOME and XDG_DATA_DIRS (their
// defaults when unset), the first that has it; empty when none has it or
// the ID is not a plain file name.
QString Finn_Skrivebordsfil(const QString& id);

// The command of a desktop entry file for the file: empty when the entry is
// hidden, not an application, or its TryExec or program is not to be found.
QStringList Skrivebordsfil_Kommando(const QString& skrivebordsfil, const QString& fil);

// The desktop file ID that `xdg-mime query default` gives for the MIME type,
// waiting at most `frist_ms` (real time) for it; empty when there is none.
QString Standardprogram_For(const QString& mimetype, int frist_ms);

// Opens the file with the desktop's program for `mimetype`: the default
// handler's entry, then "gio open", then "xdg-open", each only when the one
// before could not do it. True only when a program was started.
bool Apne_Med_Standardprogram(const QString& fil, const QString& mimetype, int frist_ms);

}  // namespace svevelab
