// Windows-1252 on disk, UTF-8 in memory.
#include "text/tegnsett.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svevelab {
namespace {

// One character pair: the same text as UTF-8 in memory and as Windows-1252 bytes on disk.
struct Tegnpar {
    std::string utf8;
    std::string cp1252;
};

// Each pair must convert both ways. The rows cover 0x80 to 0x9F, where the set holds '€', quotes
// and dashes rather than control characters.
TEST(Tegnsett, KjenteTegnBeggeVeier) {
    const std::vector<Tegnpar> tilfeller = {
        {"£", "\xA3"},
        {"æøåÆØÅ", "\xE6\xF8\xE5\xC6\xD8\xC5"},
        {"47.25£Ørjan Ås", "47.25\xA3\xD8rjan \xC5s"},
        {"€", "\x80"},
        {"‚ƒ„…†‡", "\x82\x83\x84\x85\x86\x87"},
        {"Š‹Œ Ž", "\x8A\x8B\x8C \x8E"},
        {"‘’“”•–—", "\x91\x92\x93\x94\x95\x96\x97"},
        {"˜™š›œžŸ", "\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u00A0ÿ", "\xA0\xFF"},
        {"Dato: 12.03.2024", "Dato: 12.03.2024"},
        {"", ""},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Til_Cp1252(t.utf8), t.cp1252) << t.utf8;
        EXPECT_EQ(Fra_Cp1252(t.cp1252), t.utf8) << t.utf8;
    }
}

// A valid character outside the set becomes one '?', so the 4-byte emoji gives a single '?'.
// Invalid UTF-8 gives one '?' per byte: the overlong pair gives two and the surrogate three.
TEST(Tegnsett, TegnUtenforTegnsettetOgUgyldigUtf8BlirSporsmalstegn) {
    const std::vector<Tegnpar> tilfeller = {
        {"Ωmega", "?mega"},
        {"Łukasz", "?ukasz"},
        {"a😀b", "a?b"},
        {"中文", "??"},
        {"\xC3", "?"},                 // cut off in the middle
        {"\xC3" "A", "?A"},
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\xFF\xFE", "??"},
        {"\x80x", "?x"},               // a lone continuation byte
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Til_Cp1252(t.utf8), t.cp1252) << t.utf8;
}

// All 256 bytes must survive Fra_Cp1252 followed by Til_Cp1252, so reading a file and writing it
// back loses nothing.
TEST(Tegnsett, HverByteKommerUendretTilbake) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(Til_Cp1252(Fra_Cp1252(alle)), alle);
    // The unassigned bytes become the control characters of the same number.
    EXPECT_EQ(Fra_Cp1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

}  // namespace
}  // namespace svevelab
