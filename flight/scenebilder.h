// The small pictures that live on the scene: the balloon sprite with its
// mask, the seven burner flames, and the banner that announces phase 3.
#pragma once

#include <QImage>

#include <array>

namespace svevelab {

// Sprite and mask come from one balloon drawing, so they always match: the
// mask is black exactly where the sprite has its colours, white elsewhere;
// the sprite is black everywhere else. ANDing the mask and then ORing the
// sprite paints the balloon over any background. Both 23 × 25, opaque.
struct Ballongsprite {
    QImage Sprite;
    QImage Maske;
};
Ballongsprite Lag_Ballongsprite();

// Seven frames of the burner flame, 20 × 44, transparent around the flame.
inline constexpr int Antall_Flammer = 7;
std::array<QImage, Antall_Flammer> Lag_Flammer();

// The phase-3 banner, 152 × 42.
QImage Lag_Fase3_Skilt();

}  // namespace svevelab
