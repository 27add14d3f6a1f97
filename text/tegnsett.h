// The score file is Windows-1252 text on disk while the program holds UTF-8
// in memory; these two convert between them.
#pragma once

#include <string>
#include <string_view>

namespace svevelab {

// UTF-8 to Windows-1252. A character the code page cannot hold, and every
// byte that is not valid UTF-8, becomes "?".
std::string Til_Cp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, so that they come back unchanged through Til_Cp1252.
std::string Fra_Cp1252(std::string_view cp1252);

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool Er_Gyldig_Utf8(std::string_view tekst);

// Appends one code point (up to U+10FFFF) to `ut` as UTF-8.
void Legg_Til_Utf8(std::string& ut, char32_t tegn);

}  // namespace svevelab
