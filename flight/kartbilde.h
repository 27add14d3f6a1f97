// The small relief map of the flight area under the scene. The flight line
// runs straight down the map; the landing field and the sea lie where the
// map point's formula puts those distances.
#pragma once

#include <QImage>
#include <QSize>

namespace svevelab {

// The flight line's x on the map, in pixels from the left.
inline constexpr double Kart_Linje_X = 48.0;

// The map picture at the given size (153 × 113 in the window), opaque,
// drawn at a device pixel ratio (the image has size × ratio pixels).
QImage Tegn_Kart(QSize storrelse, qreal forhold = 1.0);

}  // namespace svevelab
