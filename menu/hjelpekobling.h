// Connects the help entries of the main menu and the flight window, and the
// main menu's slide-show button, to the help window and the slide show. Each
// window calls this once, after its menus and buttons exist.
#pragma once

namespace svevelab {

class frm_Bakgr_Innles;
class frm_Anim;

// "&Flyturens Faser", "&Bruk av løft-diagram" and "&Instrumenter", aligned to
// the main menu; "Lære ballongflyging" opens the slide show.
void Koble_Hjelp(frm_Bakgr_Innles& meny);

// The flight window's three entries: phases and lift diagram aligned to the
// flight window, the instruments to the main menu (where it stands, or where
// it will stand when it is closed).
void Koble_Hjelp(frm_Anim& vindu);

}  // namespace svevelab
