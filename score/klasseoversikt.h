// The class view: the stored best results of all six weather situations of
// the score board in one list, for the teacher.
#pragma once

#include <string>
#include <vector>

namespace svevelab {

struct Tavlerad {
    int Vindprofil = 0;   // 1, 2, 3
    float Bakketemp = 0;  // K
    int Plass = 0;        // 1, 2, 3
    double Poeng = 0;     // gram propane per kg: lower is better
    std::string Poengtekst;  // as stored, a point as separator ("36.776")
    std::string Pilot;    // trimmed
    std::string Dato;     // as stored; may be empty
};

// Every stored result (placeholders left out) of the board's text, weather
// situation by situation (5 °C then -10 °C, wind profiles 1 to 3), best
// first within each.
std::vector<Tavlerad> Klasseoversikt(std::string_view innhold);

// The same, read from the board file; none when it cannot be read.
std::vector<Tavlerad> Les_Klasseoversikt(const std::string& filsti) noexcept;

}  // namespace svevelab
