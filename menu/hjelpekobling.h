// Connects the help entries of the main menu and its slide-show button to the
// help window and the slide show, once its menus and buttons exist.
#pragma once

namespace svevelab {

class frm_Bakgr_Innles;

// "&Flyturens Faser", "&Bruk av løft-diagram" and "&Instrumenter", aligned to
// the main menu; "Lære ballongflyging" opens the slide show.
void Koble_Hjelp(frm_Bakgr_Innles& meny);

}  // namespace svevelab
