// The samples of the variometer's tone: mono, signed 16 bit, at a given
// sample rate. A sine of the tone's frequency, switched on and off by the
// beep cadence; every switch (the beeps, the start, the end, the dead band)
// rises or falls over Tonetid seconds instead of jumping, so the loudspeaker
// never clicks. The sine runs on without a break when the frequency changes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "physics/variometer.h"

namespace svevelab {

class Tonegenerator {
public:
    static constexpr double Toppniva = 0.3;   // of full scale: loud enough, never harsh
    static constexpr double Tonetid = 0.005;  // s to rise from silence to full or back

    explicit Tonegenerator(int samplerate);

    // What the next samples sound like.
    void Sett_Tone(const Variometertone& tone);
    // Falls silent (over Tonetid).
    void Stopp() { Sett_Tone(Variometertone{}); }

    void Fyll(std::int16_t* ut, std::size_t antall);

    // Nothing sounds now and nothing will until a tone is set.
    bool Taus() const { return !tone_.Lyd && niva_ == 0; }
    int Samplerate() const { return rate_; }

private:
    int rate_;
    double steg_niva_;       // change of the level per sample
    Variometertone tone_;
    double frekvens_ = 0;    // the last tone that sounded: a fade ends on it
    double fase_ = 0;        // of the sine, in periods
    double pipfase_ = 0;     // of the beep cadence, in periods
    double niva_ = 0;        // 0 silent .. 1 full
};

}  // namespace svevelab
