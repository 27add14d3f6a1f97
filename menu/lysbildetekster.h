// The texts of the fourteen slides of the instruction show, printed with the
// text cursor. The last three are the texts of the help panels.
#pragma once

namespace svevelab {

class Tekstflate;

inline constexpr int Forste_Lysbilde = 100;
inline constexpr int Siste_Lysbilde = 113;

// Prints the text of slide `bilde_nr` (100..113) from the box's current
// position. The box is expected cleared and in "MS Sans Serif" 11 pt bold,
// as the slide show leaves it before each slide; other numbers print nothing.
void Skriv_Lysbilde_Tekst(int bilde_nr, Tekstflate& boks);

}  // namespace svevelab
