// The profile file (INI text) that holds the scores: read one value, write
// one or more values. Section and key names are matched without regard to
// letter case; blanks around keys and values are ignored; lines may end in
// CR LF, LF or CR alone, and lines written end in CR LF; a UTF-8 byte-order
// mark at the start is skipped; at most 254 characters of a value are seen.
// Writing a key replaces only that key's line, or adds the key to its
// section, or adds the section at the end, and leaves every other byte as it
// was. The file is Windows-1252; the program's texts are UTF-8. A file that
// an editor saved as UTF-16 (with its byte-order mark), or that has NUL
// bytes where lines begin, is first read as Som_Ini_Tekst gives it, so that no entry is lost
// to the encoding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svevelab {

inline constexpr std::size_t Ini_Verdi_Maks_Tegn = 254;

// The file's bytes as this program's INI text: UTF-16 with a byte-order mark
// (little- or big-endian) becomes Windows-1252 (a character the code page
// cannot hold becomes "?"), and NUL bytes at the start of a line are left
// out. Any other byte comes back unchanged.
std::string Som_Ini_Tekst(std::string_view bytes);

// The value of a key in the file's text (Windows-1252 bytes), as UTF-8. In a
// file that begins with a UTF-8 byte-order mark a value that is valid UTF-8
// is taken as UTF-8. The empty text when the section or key is missing. When a section occurs more
// than once, the first line with the key in any of them counts.
std::string Ini_Verdi_I_Tekst(std::string_view innhold, std::string_view seksjon,
                              std::string_view nokkel);

// The file's text with one key set to a UTF-8 value. A character the code
// page cannot hold is stored as "?"; a line break in the value is stored as
// a space, so a value can never add lines, keys or sections.
std::string Med_Ini_Verdi(std::string_view innhold, std::string_view seksjon,
                          std::string_view nokkel, std::string_view verdi);

// Whether a section and key can be written: not empty, no line break, no
// "=" in the key, no "]" in the section, and a key that does not begin
// with "[".
bool Gyldige_Ini_Navn(std::string_view seksjon, std::string_view nokkel);

// The value of a key in the file; the empty text when the file, section or
// key is missing or the file cannot be read.
std::string Les_Ini_Verdi(const std::string& filsti, std::string_view seksjon,
                          std::string_view nokkel);

struct Ini_Oppforing {
    std::string Nokkel;
    std::string Verdi;
};

// Sets the keys in the given order and replaces the file in one step, so
// that either all of them or none reach the disk. Nonzero on success. A file
// that is there but cannot be read is left alone (0), never overwritten.
std::int16_t Skriv_Ini_Verdier(const std::string& filsti, std::string_view seksjon,
                               const std::vector<Ini_Oppforing>& oppforinger);

// One key; nonzero on success.
std::int16_t Skriv_Ini_Verdi(const std::string& filsti, std::string_view seksjon,
                             std::string_view nokkel, std::string_view verdi);

}  // namespace svevelab
