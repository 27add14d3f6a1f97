// The landscape picture of the scene, painted from the terrain profile under
// the scene's mapping, so the ridge, the landing field with its flags, the
// shore, the sea and the ship stand exactly where the track computation
// puts them.
#pragma once

#include <QImage>

#include "flight/scenekart.h"
#include "physics/bane.h"

namespace svevelab {

// The picture, skala.Bredde × skala.Hoyde logical pixels (626 × 280), opaque,
// drawn at a device pixel ratio (the image has size × ratio pixels).
QImage Tegn_Landskap(const Sceneskala& skala, qreal forhold = 1.0);

}  // namespace svevelab
