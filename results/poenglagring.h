// Storing the score entry of a target landing in the board in use: the
// user's own file through Lagre_Resultat, or, when installed, the machine's
// shared board through its set-group-id helper, run as a separate process
// that the window never waits on for long.
#pragma once

#include <QString>

#include <string>

#include "physics/flytur_data.h"
#include "score/poeng.h"

namespace svevelab {

enum class Lagringsutfall { Lagret, Opptatt, Avvist };

// How long, in real seconds, the flight window waits for the helper before
// it gives up and tells the pupil.
inline constexpr double Hjelper_Frist = 5.0;

// Runs the helper with the flight's weather key, name, score text and date
// and waits for it while window events go on. A helper that has not ended
// within `frist` is stopped and counts as busy.
Lagringsutfall Lagre_Med_Hjelper(const QString& hjelper, const Flytur_Data& data,
                                 const std::string& propantekst, const std::string& dato,
                                 double frist = Hjelper_Frist);

// Tells the pupil, in a plain box, that the result was not stored; nothing
// for a stored one.
void Meld_Lagringsutfall(Lagringsutfall utfall);

// What became of the flight window's store, told to the pupil only after the
// certificate stands: the shared board's answer, or the user's own file's.
struct Poenglagring {
    bool Felles = false;
    Lagringsutfall Felles_Utfall = Lagringsutfall::Lagret;
    Lagringsresultat Egen;
};

// The flight window's store: the board Poengfil_Sti names, by the way that
// board is written.
Poenglagring Lagre_Poeng(const Flytur_Data& data, const std::string& propantekst, const std::string& dato);

// Tells the pupil, in a plain box, that the store failed; nothing when it
// did not.
void Meld_Poenglagring(const Poenglagring& lagring);

}  // namespace svevelab
