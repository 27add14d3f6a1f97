// The size the windows are shown at. The pupil chooses 100, 125, 150 or
// 200 %, or "fit the screen"; the choice is kept for the user beside the
// written standard and becomes Qt's scale factor when the program starts.
// Qt reads its scale factor only while the application object is made, so a
// new choice takes effect at the next start.
#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace svevelab {

enum class Storrelse { Prosent_100, Prosent_125, Prosent_150, Prosent_200, Tilpass };

// The factor of a fixed size (1, 1.25, 1.5, 2); "fit the screen" has none of
// its own and gives 1.
double Faktor(Storrelse storrelse);

// The choice stored in the user's configuration; empty when the user never
// chose or the stored value is unreadable.
std::optional<Storrelse> Lagret_Storrelse();
void Lagre_Storrelse(Storrelse storrelse);

// The factor "fit the screen" found for the user's screen the last time the
// program ran there; empty when none is stored or it is out of range.
std::optional<double> Lagret_Tilpasning();
void Lagre_Tilpasning(double faktor);

// The largest factor, in steps of a quarter from 1 up to 4, at which a window
// of `vindu` (logical pixels at factor 1) fits in `ledig` (the free screen
// area in the same pixels); 1 when not even that fits.
double Tilpasset_Faktor(QSizeF ledig, QSizeF vindu);

// The factor the stored choice asks for at start: a fixed size's own, the
// stored fit for "fit the screen", 1 when nothing is stored.
double Faktor_Ved_Start();

// Called by main() before the application object exists: sets Qt's scale
// factor (QT_SCALE_FACTOR) from the stored choice. A scale factor the person
// starting the program set in the environment is left as it is.
void Velg_Storrelse();

// The scale factor set by the user in the environment; the program's own
// choice does not apply then.
bool Storrelse_Fra_Miljo();

// True when Velg_Storrelse set the variable itself: the programs it starts
// get the user's environment without it.
bool Storrelse_Satt_Av_Programmet();

}  // namespace svevelab
