// The variometer's sound: the flight window hands it the climb rate of each
// track point it shows, and it plays the tone of physics/variometer.h on the
// default sound output. The Qt Multimedia sound lives in the media module
// (platform/moduler.h), loaded the first time the tone is wanted, so a run
// without the tone never loads Qt Multimedia. Where there is no sound device,
// no media backend or no module, the sound is silent and does nothing else.
// A factory makes it, so a test can record what the window sends instead.
#pragma once

#include <functional>
#include <memory>

namespace svevelab {

class Variometerlyd {
public:
    virtual ~Variometerlyd() = default;

    // A phase begins to play: the output opens, silent until a climb rate
    // comes. Never called from inside a regular tick.
    virtual void Start() = 0;
    // The climb rate (m/s) of the point shown now. Called once per tick: it
    // must neither block nor allocate.
    virtual void Stigning(float meter_per_sekund) = 0;
    // The playback stopped (end of phase or flight, the banner, the window
    // hidden): the tone fades out and the output closes.
    virtual void Stopp() = 0;

    // Whether sound goes to a device now.
    virtual bool Spiller() const = 0;
};

// The function the media module exports under this name: Qt Multimedia's
// sound, owned by the caller.
inline constexpr char Lydmodul_Inngang[] = "svevelab_lag_variometerlyd";
using Lydmodul_Lag_Variometerlyd = Variometerlyd* (*)();

// Qt Multimedia's sound through the module; nullptr when the module is
// missing, cannot be loaded or lacks its entry.
std::unique_ptr<Variometerlyd> Lag_Qt_Variometerlyd();

// A sound that never sounds: what the window gets when Qt's cannot be had.
std::unique_ptr<Variometerlyd> Lag_Stille_Variometerlyd();

using Variometerlydfabrikk = std::function<std::unique_ptr<Variometerlyd>()>;
// Replaces the factory (tests); an empty function restores Qt's sound.
void Sett_Variometerlydfabrikk(Variometerlydfabrikk fabrikk);
// The factory's sound; with no factory set Qt's sound if the media backend
// can be loaded, otherwise a silent one. Never nullptr.
std::unique_ptr<Variometerlyd> Lag_Variometerlyd();

}  // namespace svevelab
