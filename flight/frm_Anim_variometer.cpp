// The variometer's tone in the flight window: "Variometertone" in the tools
// menu switches it on and off, and the choice is kept for the user's next
// run. The sound is made the first time a phase plays with the tone on, so
// a pupil who never wants it never loads the sound.
#include "flight/frm_Anim.h"
#include "platform/variometervalg.h"

namespace svevelab {

void frm_Anim::mnu_Variometer_Click() {
    variometer_pa_ = mnu_Variometer->isChecked();
    Lagre_Variometertone(variometer_pa_);
    if (!variometer_pa_) Stopp_Variometer();
}

void frm_Anim::Start_Variometer() {
    if (!variometer_pa_ || !tmr_Main->isActive()) return;
    if (!variometer_) variometer_ = Lag_Variometerlyd();
    variometer_->Start();
}

void frm_Anim::Stopp_Variometer() {
    if (variometer_) variometer_->Stopp();
}

}  // namespace svevelab
