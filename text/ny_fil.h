// Saving a hand-in file (a PDF, a CSV) into one folder under a name made
// from the pupil's own words, never over a file that is already there and
// never outside that folder.
#pragma once

#include <string>
#include <string_view>

namespace svevelab {

// Longest file-name part, in characters, that Trygt_Filnavn keeps.
inline constexpr int Filnavn_Maks = 60;

// A name part fit for a file name whatever the pupil typed: no path
// separator, no control character, no leading dot (so no "." or ".." and no
// hidden file), no run of dots, none of the characters other systems refuse
// (\ : * ? " < > |), blanks collapsed and trimmed, invalid UTF-8 dropped,
// at most Filnavn_Maks characters. May be empty.
std::string Trygt_Filnavn(std::string_view navn);

struct Ny_Fil_Utfall {
    int Feilkode = 0;  // 0, or the errno of the failing step (ENOSPC, EACCES, ...)
    std::string Sti;   // the file written, on success
    bool Ok() const { return Feilkode == 0; }
};

// Writes the bytes to "<mappe>/<grunnavn><etternavn>", or, when that name is
// taken, to "<grunnavn> (2)<etternavn>", " (3)" and so on: an existing file
// is never touched. The name part is passed through Trygt_Filnavn first
// ("Svevelab" when nothing is left of it); the ending is the program's own
// (".pdf", ".csv"). The folder must exist. A failed
// write leaves no file behind.
Ny_Fil_Utfall Lagre_Ny_Fil(const std::string& mappe, std::string_view grunnavn, std::string_view etternavn,
                           std::string_view bytes);

}  // namespace svevelab
