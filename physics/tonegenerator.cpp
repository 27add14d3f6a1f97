/*
 * Turns a Variometertone into signed 16-bit samples. Sett_Tone stores what to play, and Fyll
 * advances the sine phase, the beep phase and a level ramp one sample at a time. That state
 * carries over from one call to the next, so buffers of any size can be filled in turn.
 */
#include "physics/tonegenerator.h"

#include <algorithm>
#include <cmath>

namespace svevelab {

namespace {
constexpr double To_Pi = 6.283185307179586;
}

Tonegenerator::Tonegenerator(int samplerate)
    : rate_(std::max(samplerate, 1)), steg_niva_(1.0 / std::max(1.0, Tonetid * rate_)) {}

void Tonegenerator::Sett_Tone(const Variometertone& tone) {
    tone_ = tone;
    if (tone.Lyd) frekvens_ = tone.Frekvens;
}

void Tonegenerator::Fyll(std::int16_t* ut, std::size_t antall) {
    const double pip_steg = tone_.Pip_Per_Sekund / rate_;
    const double fase_steg = frekvens_ / rate_;
    for (std::size_t i = 0; i < antall; ++i) {
        const bool pa = tone_.Lyd && (tone_.Pip_Per_Sekund <= 0 || pipfase_ < tone_.Pipandel);
        niva_ = pa ? std::min(1.0, niva_ + steg_niva_) : std::max(0.0, niva_ - steg_niva_);
        if (niva_ == 0 && !pa) {
            // Silent: the next sound begins with a beep and on a zero crossing.
            ut[i] = 0;
            fase_ = 0;
            if (!tone_.Lyd) pipfase_ = 0;
            else pipfase_ = std::fmod(pipfase_ + pip_steg, 1.0);
            continue;
        }
        ut[i] = static_cast<std::int16_t>(std::lround(niva_ * Toppniva * 32767.0 * std::sin(To_Pi * fase_)));
        fase_ = std::fmod(fase_ + fase_steg, 1.0);
        if (pip_steg > 0) pipfase_ = std::fmod(pipfase_ + pip_steg, 1.0);
    }
}

}  // namespace svevelab
