// Leaving the flight window for the main menu.
#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"

namespace svevelab {

void frm_Anim::Vis_Startmeny() {
    // Created afresh, and so centred again, when the load window closed it.
    kontekst.Hent<frm_Bakgr_Innles>().show();
}

}  // namespace svevelab
