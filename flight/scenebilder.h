// The small pictures that live on the scene: the balloon sprite with its
// mask, the seven burner flames, and the banner that announces phase 3.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <array>

namespace svevelab {

// Sprite and mask come from one balloon drawing, so they always match: the
// mask is black exactly where the sprite has its colours, white elsewhere;
// the sprite is black everywhere else. ANDing the mask and then ORing the
// sprite paints the balloon over any background. Both 23 × 25 logical
// pixels, opaque, drawn at a device pixel ratio (size × ratio pixels, ratio
// carried), so the balloon is as sharp as the landscape under it.
struct Ballongsprite {
    QImage Sprite;
    QImage Maske;
};
Ballongsprite Lag_Ballongsprite(qreal forhold = 1.0);

// Seven frames of the burner flame, 20 × 44, transparent around the flame.
inline constexpr int Antall_Flammer = 7;
std::array<QImage, Antall_Flammer> Lag_Flammer(qreal forhold = 1.0);

// The phase-3 banner, 152 × 42, its words in the program's written standard.
QImage Lag_Fase3_Skilt(qreal forhold = 1.0);

// The banner's two lines of words, each with its face and the room it is
// printed in (banner pixels): a line wider than its room would be cut off.
struct Skilttekst {
    QString tekst;
    QFont skrift;
    QRectF plass;
};
std::array<Skilttekst, 2> Fase3_Skilt_Tekster();

}  // namespace svevelab
