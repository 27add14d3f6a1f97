/*
 * Chooses which Variometerlyd the program gets. A factory set through Sett_Variometerlydfabrikk
 * comes first, then the sound exported by the loaded module, and a silent sound when neither
 * yields one, so callers never check for nullptr.
 */
#include "platform/variometerlyd.h"

#include "platform/mediemotor.h"
#include "platform/moduler.h"

namespace svevelab {

namespace {

class Stille_Variometerlyd : public Variometerlyd {
public:
    void Start() override {}
    void Stigning(float) override {}
    void Stopp() override {}
    bool Spiller() const override { return false; }
};

Variometerlydfabrikk& Fabrikk() {
    // Function-local static, so the factory exists before the first call; it stays an empty
    // function until one is set.
    static Variometerlydfabrikk fabrikk;
    return fabrikk;
}

}  // namespace

std::unique_ptr<Variometerlyd> Lag_Qt_Variometerlyd() {
    // A null entry means the module or its symbol could not be had.
    auto lag = reinterpret_cast<Lydmodul_Lag_Variometerlyd>(Modulinngang(Modul::Video, Lydmodul_Inngang));
    if (!lag) return nullptr;
    return std::unique_ptr<Variometerlyd>(lag());
}

std::unique_ptr<Variometerlyd> Lag_Stille_Variometerlyd() {
    return std::make_unique<Stille_Variometerlyd>();
}

void Sett_Variometerlydfabrikk(Variometerlydfabrikk fabrikk) {
    Fabrikk() = std::move(fabrikk);
}

std::unique_ptr<Variometerlyd> Lag_Variometerlyd() {
    std::unique_ptr<Variometerlyd> lyd;
    if (Fabrikk()) lyd = Fabrikk()();
    // Qt 6.4 ends the process when its media backend cannot be loaded, and
    // asking for the sound devices loads it.
    else if (Mediemotor_Tilgjengelig()) lyd = Lag_Qt_Variometerlyd();
    return lyd ? std::move(lyd) : Lag_Stille_Variometerlyd();
}

}  // namespace svevelab
