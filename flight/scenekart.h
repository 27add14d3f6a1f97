// How the flight maps onto the scene picture and onto the small map: the
// scene's origin and axes, the sprite's anchor, the map point's place.
// Plain arithmetic, shared by the window, the picture painter and the tests.
#pragma once

#include <cstdint>

namespace svevelab {

// The landscape picture, in pixels: also the scene's drawing scale.
inline constexpr int Scenebredde = 626;
inline constexpr int Scenehoyde = 280;

// Distance 0 to 11000 m spans Origo_X to the right edge; height 0 to 3000 m
// spans Origo_Y to the top edge.
inline constexpr float Scene_Lengste_Avstand = 11000.0f;
inline constexpr float Scene_Storste_Hoyde = 3000.0f;

struct Sceneskala {
    float Bredde = Scenebredde;  // scale width
    float Hoyde = Scenehoyde;    // scale height
    float Origo_X = 0;
    float Origo_Y = 0;
};

// Origo_X = width / 20, Origo_Y = 8.2 / 10 × height.
float Beregn_Origo_X(float skalabredde);
float Beregn_Origo_Y(float skalahoyde);
Sceneskala Lag_Sceneskala(float skalabredde = Scenebredde, float skalahoyde = Scenehoyde);

float Skjerm_X(const Sceneskala& skala, float avstand);  // scene x of a distance (m)
float Skjerm_Y(const Sceneskala& skala, float hoyde);    // scene y of a height (m)
float Y(const Sceneskala& skala, float y);               // height (m) at scene y

// Whole pixels: nearest, ties to even, as a 16-bit number.
std::int16_t Runde16(double verdi);

// The sprite's anchor box is 25 × 26 with the anchor at its bottom centre.
inline constexpr int Ankerboks_Bredde = 25;
inline constexpr int Ankerboks_Hoyde = 26;
inline constexpr int Sprite_Bredde = 23;
inline constexpr int Sprite_Hoyde = 25;
inline constexpr int Lagring_Bredde = 58;
inline constexpr int Lagring_Hoyde = 60;

struct Spriteplass {
    std::int16_t X = 0;
    std::int16_t Y = 0;
};
// Top-left corner of the sprite for a track point at (avstand, hoyde).
Spriteplass Sprite_Plass(const Sceneskala& skala, float avstand, float hoyde);

// The map: the point's top edge (twips) for a distance, with H the map's
// inner height in twips; the point is hidden from this distance on.
float KartAvstand(float avstand, float kart_hoyde);
inline constexpr float Kart_Skjul_Fra = 9500.0f;

}  // namespace svevelab
