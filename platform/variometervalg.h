// Whether the pupil wants the variometer's tone: stored in the user's own
// configuration, beside the written standard (platform/malform.h). Off
// unless the user switched it on.
#pragma once

namespace svevelab {

bool Lagret_Variometertone();
void Lagre_Variometertone(bool pa);

}  // namespace svevelab
