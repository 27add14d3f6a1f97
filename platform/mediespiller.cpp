/*
 * Gets a player from the video module's exported factory function and takes ownership of what it
 * returns.
 */
#include "platform/mediespiller.h"

#include "platform/moduler.h"

namespace svevelab {

std::unique_ptr<Mediespiller> Lag_Qt_Mediespiller() {
    auto lag = reinterpret_cast<Videomodul_Lag_Spiller>(Modulinngang(Modul::Video, Videomodul_Inngang));
    if (!lag) return nullptr;
    return std::unique_ptr<Mediespiller>(lag());
}

}  // namespace svevelab
