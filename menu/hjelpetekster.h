// The texts of the three help panels, printed with the text cursor into a
// surface. The help window prints them under its pictures and the slide show
// repeats them on its last three slides, so they live in one place.
#pragma once

namespace svevelab {

class Tekstflate;

// Each prints from the surface's current position and leaves the font as the
// text ends.
void Skriv_Faser_Tekst(Tekstflate& boks);
void Skriv_Loeft_Tekst(Tekstflate& boks);
void Skriv_Instrumenter_Tekst(Tekstflate& boks);

}  // namespace svevelab
