/*
 * Maps track distances and heights linearly to scene pixels and back, from an origin near the
 * lower left, and places the balloon sprite and the map point.
 */
#include "flight/scenekart.h"

#include <cmath>

namespace svevelab {

float Beregn_Origo_X(float skalabredde) {
    return static_cast<float>(static_cast<double>(skalabredde) / 20.0);
}

float Beregn_Origo_Y(float skalahoyde) {
    return static_cast<float>(8.2 / 10.0 * static_cast<double>(skalahoyde));
}

Sceneskala Lag_Sceneskala(float skalabredde, float skalahoyde) {
    Sceneskala skala;
    skala.Bredde = skalabredde;
    skala.Hoyde = skalahoyde;
    skala.Origo_X = Beregn_Origo_X(skalabredde);
    skala.Origo_Y = Beregn_Origo_Y(skalahoyde);
    return skala;
}

float Skjerm_X(const Sceneskala& skala, float avstand) {
    double ox = skala.Origo_X;
    // At the default 626 × 280, Origo_X is 31.3, so 5500 m lands at 31.3 + 594.7 / 11000 × 5500 ≈
    // 328.65.
    return static_cast<float>(ox + (skala.Bredde - ox) / Scene_Lengste_Avstand * avstand);
}

float Skjerm_Y(const Sceneskala& skala, float hoyde) {
    double oy = skala.Origo_Y;
    return static_cast<float>(oy - oy / Scene_Storste_Hoyde * hoyde);
}

float Y(const Sceneskala& skala, float y) {
    double oy = skala.Origo_Y;
    // The inverse of Skjerm_Y: with Origo_Y at 229.6, y 114.8 gives 3000 × (1 − 0.5) = 1500 m.
    return static_cast<float>((oy * Scene_Storste_Hoyde - static_cast<double>(y) * Scene_Storste_Hoyde) / oy);
}

std::int16_t Runde16(double verdi) {
    // The default rounding mode rounds ties to the even neighbour.
    return static_cast<std::int16_t>(std::nearbyint(verdi));
}

Spriteplass Sprite_Plass(const Sceneskala& skala, float avstand, float hoyde) {
    Spriteplass plass;
    plass.X = Runde16(Skjerm_X(skala, avstand));
    plass.Y = Runde16(Skjerm_Y(skala, hoyde));
    // Whole minus 12.5 always ends in .5: the tie goes to the even side.
    plass.X = Runde16(plass.X - Ankerboks_Bredde / 2.0);
    plass.Y = Runde16(plass.Y - Ankerboks_Hoyde);
    return plass;
}

float KartAvstand(float avstand, float kart_hoyde) {
    double h = kart_hoyde;
    // This reduces to H × (0.875 × avstand / 9500 + 0.1): 0.1 H at 0 m and 0.975 H at 9500 m.
    return static_cast<float>((7.7 / 8.8 * avstand / 9500.0 * h + 0.125 * h) - h / 40.0);
}

}  // namespace svevelab
