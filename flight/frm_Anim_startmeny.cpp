// Leaving the flight window for the main menu.
#include "flight/frm_Anim.h"

namespace svevelab {

void frm_Anim::Vis_Startmeny() {
    // The main menu window is built with the start-up part of the program;
    // until then "&Til Startmeny" only hides this window. When it exists:
    // kontekst.Hent<frm_Bakgr_Innles>().show().
}

}  // namespace svevelab
