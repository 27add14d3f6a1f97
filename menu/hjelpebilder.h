// The three pictures of the help panels, which the slide show repeats as its
// last three slides. The lift diagram and the phases drawing are drawn from
// the program's own formulas and track model, so what they teach is what the
// flight window does; the instruments montage is a drawing (SVG).
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <array>
#include <vector>

#include "physics/flytur_data.h"

namespace svevelab {

// Sizes in logical pixels (the layouts give them in twips: 15 to the
// pixel). Each picture is drawn at a device pixel ratio: the image has the
// size times the ratio in pixels and carries the ratio.
inline constexpr QSize Faser_Storrelse{518, 318};         // 7770 × 4770
inline constexpr QSize Loeft_Storrelse{429, 251};         // 6435 × 3765
inline constexpr QSize Instrumenter_Storrelse{409, 260};  // 6135 × 3900

// The worked example of the lift-diagram panel: 260 kg of load plus the
// 140 kg of the balloon itself, on a day with 5 °C on the ground.
inline constexpr double Eksempel_Totalvekt = 400;
inline constexpr double Eksempel_Bakketemp = 278;

// Where the small lift diagram puts its values: the plot area in pixels and
// the scales 40..100 °C across, 200..600 kg up.
struct Loeftdiagram_Akser {
    QRectF Plott;
    double X(double temp_c) const;
    double Y(double kg) const;
};
Loeftdiagram_Akser Loeftdiagram_Lite_Akser();

// The small lift diagram with the worked example drawn in.
QImage Tegn_Loeftdiagram_Lite(qreal forhold = 1.0);

// The example flight of the phases drawing, phase by phase: the program's
// own track of a plan that lands between the flags (5 °C, wind "Jevn",
// 80 kg; 50 °C for 3 min, then 35 °C for 5 min, then landing).
struct Faseforlop {
    std::array<std::vector<Banepunkt>, 3> Fase;
};
Faseforlop Beregn_Faseforlop();

// The envelope temperature against time above, the landscape with the wind
// and the track below; phase 1 red, phase 2 green, phase 3 blue.
QImage Tegn_Faser(qreal forhold = 1.0);

// The montage of the flight window's instruments, each with its name.
QImage Tegn_Instrumenter(qreal forhold = 1.0);

}  // namespace svevelab
