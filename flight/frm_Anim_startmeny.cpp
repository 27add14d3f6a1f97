// Leaving the flight window for the main menu.
#include "flight/frm_Anim.h"

namespace svevelab {

void frm_Anim::Vis_Startmeny() {
    kontekst.veier.Vis_Hovedmeny();
}

}  // namespace svevelab
