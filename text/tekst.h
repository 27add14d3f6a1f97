// Small text routines shared by every window: reading numbers from entry
// fields, writing numbers the way the program shows them, and a few helpers
// for texts counted in characters (all texts are UTF-8).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace svevelab {

// Replaces the first comma by a point; returns other texts unchanged.
std::string Komma_Til_Punktum(std::string_view tekst);

// An entry is numeric when it holds optional blanks, an optional sign, digits
// with at most one decimal separator (point or comma) and optional blanks,
// and nothing else, and its value fits a 32-bit float.
bool Er_Numerisk(std::string_view tekst);

// The leading decimal number of a text with a point as separator; reading
// stops at the first character that cannot continue the number; 0 when the
// text does not begin with a number.
double Les_Ledende_Tall(std::string_view tekst);

// An entry field read in three steps: numeric check, first comma to point,
// leading number rounded to a 32-bit float. Empty when not numeric.
std::optional<float> Les_Tallfelt(std::string_view tekst);

// Plain number text: up to 7 significant digits, no exponent, a point as
// separator, no trailing zeros, one leading space when not negative.
std::string Tall_Tekst(double tall);

// The patterns "0.0", "#" and "#.###" with the caller's decimal separator.
std::string Format_0_0(double tall, std::string_view desimaltegn);
std::string Format_Heltall(double tall);
std::string Format_Poeng(double tall, std::string_view desimaltegn);

// A flight time (s since lift-off) as whole minutes and seconds, each in
// plain number text with its sign place: 1420 s gives " 23" and " 40". The
// seconds are rounded to the nearest (ties to even) before they are split.
struct Flytid_Tekst {
    std::string Minutter;
    std::string Sekunder;
};
Flytid_Tekst Flytid(float tid_total);

// n spaces; the empty text when n < 1.
std::string Mellomrom(int n);

// Length in characters (code points) and the first n characters of a UTF-8
// text.
int Tegn_Lengde(std::string_view tekst);
std::string Venstre(std::string_view tekst, int antall_tegn);

// A date in the Norwegian short form, "dd.mm.yyyy", with ASCII digits
// whatever the locale.
std::string Norsk_Dato(const std::tm& tid);

// Today's date in that form, in the machine's time zone.
std::string Dagens_Norske_Dato();

}  // namespace svevelab
