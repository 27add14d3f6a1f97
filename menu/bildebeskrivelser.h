// What the pictures of the main menu, the slide show and the help panels
// show, in a sentence or two: the text a screen reader speaks for a
// picture. Bokmål texts marked for translation in the context
// Bilde_Kontekst; the windows set them with Sett_Tilgjengelig_Beskrivelse,
// which keeps them in the written standard in use.
#pragma once

#include "ui/programkontekst.h"

namespace svevelab {

inline constexpr const char* Bilde_Kontekst = "Bildebeskrivelser";

// The main menu's map of the flight area, and its drawing of the route.
const char* Kart_Beskrivelse();
const char* Rutetegning_Beskrivelse();

// The picture of a help panel.
const char* Hjelpebilde_Beskrivelse(Hjelpepanel_Valg panel);

// The picture of slide 100..113 (the last three are the help panels'
// pictures); nullptr for any other number.
const char* Lysbilde_Beskrivelse(int bilde_nr);

}  // namespace svevelab
