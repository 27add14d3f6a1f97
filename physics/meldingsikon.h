// Message-box icon styles, by their classic numbers: the plan and load
// rules name them, the platform layer shows them.
#pragma once

namespace svevelab {

enum class Meldingsikon : int {
    Ingen = 0,
    Stopp = 16,
    Sporsmal = 32,
    Utrop = 48,
    Info = 64,
};

}  // namespace svevelab
