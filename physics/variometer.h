// The variometer's tone: what a pilot hears for the balloon's climb rate v
// (m/s, upwards positive), so that the climb can be followed without looking.
//
//   |v| < 0.2                 silence (the balloon hangs level)
//   climb, 0.2 <= v <= 10     beeps of f = 700 + 80 v Hz, 1 + 0.7 v beeps a
//                             second, each sounding half its period
//   sink, -10 <= v <= -0.2    a steady low tone of f = 400 + 20 v Hz
//   |v| > 10                  as at 10 m/s of climb or sink
//
// So the pitch rises with climb and falls with sink (every sink tone lies
// below every climb tone) and the beeps quicken as the climb grows. The
// balloon model stays within about 9.5 m/s of climb and 7.5 m/s of sink, so
// the limit of 10 m/s is never reached in a flight and only guards against
// nonsense input.
#pragma once

namespace svevelab {

inline constexpr double Variometer_Dodband = 0.2;   // m/s either side of 0: silence
inline constexpr double Variometer_Grense = 10.0;   // m/s: the tone stops changing beyond it

struct Variometertone {
    bool Lyd = false;            // false in the dead band (and for a rate that is not a number)
    double Frekvens = 0;         // Hz
    double Pip_Per_Sekund = 0;   // 0 for a steady tone
    double Pipandel = 1;         // share of each beep period that sounds
};

Variometertone Variometertone_For(double stigning);

}  // namespace svevelab
