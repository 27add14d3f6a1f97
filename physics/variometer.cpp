#include "physics/variometer.h"

#include <algorithm>
#include <cmath>

namespace svevelab {

Variometertone Variometertone_For(double stigning) {
    Variometertone tone;
    // NaN fails every comparison below; it is silence, not a tone.
    if (!(std::fabs(stigning) >= Variometer_Dodband)) return tone;
    const double v = std::clamp(stigning, -Variometer_Grense, Variometer_Grense);
    tone.Lyd = true;
    if (v > 0) {
        tone.Frekvens = 700 + 80 * v;
        tone.Pip_Per_Sekund = 1 + 0.7 * v;
        tone.Pipandel = 0.5;
    } else {
        tone.Frekvens = 400 + 20 * v;
        tone.Pip_Per_Sekund = 0;
        tone.Pipandel = 1;
    }
    return tone;
}

}  // namespace svevelab
