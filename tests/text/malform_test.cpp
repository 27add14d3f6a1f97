// The written standard the locale variables ask for.
#include <gtest/gtest.h>

#include "text/malform.h"

namespace svevelab {
namespace {

// One table row: the values handed to Malform_Fra_Lokale for LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE. nullptr plays an unset variable and "" one that is set but empty. ventet is the
// expected result, and hvorfor is printed when that row fails.
struct Lokaletilfelle {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
    Malform ventet;
    const char* hvorfor;
};

constexpr Malform B = Malform::Bokmal;
constexpr Malform N = Malform::Nynorsk;

// Only the language code counts: "nn" before '_', '.', '@' or the end, in any case, gives Nynorsk.
// So "nnn_NO" and "n" fall back to Bokmal, as do "no", other languages, C, empty, malformed and
// non-text values.
TEST(Malform_Fra_Lokale, Folger_Lokalevariablene_Som_Posix) {
    // Worked rows: LC_ALL "" is skipped, so LC_MESSAGES "nn_NO" wins over LANG "nb_NO". LANGUAGE
    // "de:en:nn_NO" gives Nynorsk because its first nn/nb entry decides. LANGUAGE "de:sv" leaves
    // LANG to decide. LANGUAGE is ignored when the locale is C or unset.
    const Lokaletilfelle tilfeller[] = {
        {nullptr, nullptr, "nn_NO.UTF-8", nullptr, N, "LANG nn_NO"},
        {nullptr, nullptr, "nn", nullptr, N, "bare sprakkoden"},
        {nullptr, nullptr, "nn_NO@euro", nullptr, N, "med modifikator"},
        {nullptr, nullptr, "NN_no.utf8", nullptr, N, "store bokstaver"},
        {nullptr, nullptr, "nb_NO.UTF-8", nullptr, B, "bokmal"},
        {nullptr, nullptr, "no_NO.UTF-8", nullptr, B, "no er bokmal"},
        {nullptr, nullptr, "en_GB.UTF-8", nullptr, B, "annet sprak"},
        {nullptr, nullptr, nullptr, nullptr, B, "ingenting satt"},
        {"", "", "", "", B, "alt tomt"},
        {nullptr, nullptr, "C.UTF-8", nullptr, B, "C"},
        {nullptr, nullptr, "nnn_NO", nullptr, B, "nn er bare et prefiks"},
        {nullptr, nullptr, "n", nullptr, B, "for kort"},
        {nullptr, nullptr, "_NO.@", nullptr, B, "odelagt navn"},
        {nullptr, nullptr, "\xff\xfe", nullptr, B, "ikke tekst"},
        // LC_ALL over LC_MESSAGES over LANG; an empty one does not count.
        {"nb_NO.UTF-8", "nn_NO.UTF-8", "nn_NO.UTF-8", nullptr, B, "LC_ALL vinner"},
        {"", "nn_NO.UTF-8", "nb_NO.UTF-8", nullptr, N, "tom LC_ALL hoppes over"},
        {nullptr, "nb_NO.UTF-8", "nn_NO.UTF-8", nullptr, B, "LC_MESSAGES over LANG"},
        // LANGUAGE: the first Norwegian entry, unless the locale is C.
        {nullptr, nullptr, "nb_NO.UTF-8", "nn:nb", N, "LANGUAGE forst nn"},
        {nullptr, nullptr, "nn_NO.UTF-8", "nb_NO:nn_NO", B, "LANGUAGE forst nb"},
        {nullptr, nullptr, "en_US.UTF-8", "de:en:nn_NO", N, "sprak uten katalog hoppes over"},
        {nullptr, nullptr, "nn_NO.UTF-8", "de:sv", N, "ingen norsk i LANGUAGE"},
        {nullptr, nullptr, "C", "nn", B, "LANGUAGE gjelder ikke i C"},
        {nullptr, nullptr, nullptr, "nn", B, "LANGUAGE uten lokale"},
        {nullptr, nullptr, "nb_NO.UTF-8", ":::", B, "tomme oppforinger"},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(Malform_Fra_Lokale(t.lc_all, t.lc_messages, t.lang, t.language), t.ventet) << t.hvorfor;
}

}  // namespace
}  // namespace svevelab
