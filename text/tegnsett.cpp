/*
 * Converts text between Windows-1252 bytes and UTF-8. Tegn_For_Byte and Byte_For_Tegn share the
 * table for 0x80 to 0x9F to map each byte to a code point and back. Les_Utf8 strictly decodes one
 * sequence at a time for Til_Cp1252 and Er_Gyldig_Utf8, and Legg_Til_Utf8 encodes for Fra_Cp1252.
 */
#include "text/tegnsett.h"

#include <array>
#include <cstdint>

namespace svevelab {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the upper half is
// Latin-1 and maps to itself.
constexpr std::array<char32_t, 32> Tegn_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Tegn_For_Byte(unsigned char b) {
    // Only this range needs the table: below 0x80 and from 0xA0 upwards, each byte is the code
    // point of the same number.
    if (b >= 0x80 && b <= 0x9F) return Tegn_80_9F[b - 0x80];
    return b;
}

// The byte of a character, or '?' when the code page has none.
char Byte_For_Tegn(char32_t tegn) {
    if (tegn < 0x80 || (tegn >= 0xA0 && tegn <= 0xFF)) return static_cast<char>(tegn);
    // A linear search over the 32 entries; the entry at index i is the byte 0x80 + i, so each
    // entry comes back through Tegn_For_Byte unchanged.
    for (std::size_t i = 0; i < Tegn_80_9F.size(); ++i) {
        if (Tegn_80_9F[i] == tegn) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Decodes one UTF-8 character at position i. Returns its length in bytes,
// or 0 when the bytes there are not valid UTF-8 (overlong forms and
// surrogates included).
std::size_t Les_Utf8(std::string_view tekst, std::size_t i, char32_t& tegn) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    unsigned char forste = b(i);
    std::size_t lengde;
    char32_t minste;
    // The lead byte's high bits give the length, and minste is the smallest code point that length
    // may carry; a continuation byte or a byte from 0xF8 upwards as lead falls to the last branch.
    if (forste < 0x80) {
        tegn = forste;
        return 1;
    } else if ((forste & 0xE0) == 0xC0) {
        lengde = 2;
        minste = 0x80;
        tegn = forste & 0x1F;
    } else if ((forste & 0xF0) == 0xE0) {
        lengde = 3;
        minste = 0x800;
        tegn = forste & 0x0F;
    } else if ((forste & 0xF8) == 0xF0) {
        lengde = 4;
        minste = 0x10000;
        tegn = forste & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid and is not read past the end.
    if (i + lengde > tekst.size()) return 0;
    for (std::size_t k = 1; k < lengde; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        tegn = (tegn << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong forms (a value small enough for a shorter sequence), values beyond U+10FFFF
    // and surrogates.
    if (tegn < minste || tegn > 0x10FFFF || (tegn >= 0xD800 && tegn <= 0xDFFF)) return 0;
    return lengde;
}

}  // namespace

void Legg_Til_Utf8(std::string& ut, char32_t tegn) {
    // For example, 0xE5 takes the two-byte branch: 0xC0 | 0x03 gives 0xC3, and 0x80 | 0x25 gives
    // 0xA5.
    if (tegn < 0x80) {
        ut += static_cast<char>(tegn);
    } else if (tegn < 0x800) {
        ut += static_cast<char>(0xC0 | (tegn >> 6));
        ut += static_cast<char>(0x80 | (tegn & 0x3F));
    } else if (tegn < 0x10000) {
        ut += static_cast<char>(0xE0 | (tegn >> 12));
        ut += static_cast<char>(0x80 | ((tegn >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (tegn & 0x3F));
    } else {
        ut += static_cast<char>(0xF0 | (tegn >> 18));
        ut += static_cast<char>(0x80 | ((tegn >> 12) & 0x3F));
        ut += static_cast<char>(0x80 | ((tegn >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (tegn & 0x3F));
    }
}

std::string Til_Cp1252(std::string_view utf8) {
    std::string ut;
    ut.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t tegn = 0;
        std::size_t lengde = Les_Utf8(utf8, i, tegn);
        // One "?" per bad byte, and reading resumes at the next byte, so a three-byte sequence
        // missing its last byte gives two.
        if (lengde == 0) {
            ut += '?';
            ++i;
        } else {
            ut += Byte_For_Tegn(tegn);
            i += lengde;
        }
    }
    return ut;
}

bool Er_Gyldig_Utf8(std::string_view tekst) {
    std::size_t i = 0;
    while (i < tekst.size()) {
        char32_t tegn = 0;
        const std::size_t lengde = Les_Utf8(tekst, i, tegn);
        if (lengde == 0) return false;
        i += lengde;
    }
    // An empty text counts as valid.
    return true;
}

std::string Fra_Cp1252(std::string_view cp1252) {
    std::string ut;
    // Each byte becomes one to three UTF-8 bytes; the reserve is only a size hint.
    ut.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) Legg_Til_Utf8(ut, Tegn_For_Byte(static_cast<unsigned char>(c)));
    return ut;
}

}  // namespace svevelab
