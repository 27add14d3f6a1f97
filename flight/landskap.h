// The landscape picture of the scene, painted from the terrain profile under
// the scene's mapping, so the ridge, the landing field with its flags, the
// shore, the sea and the ship stand exactly where the track computation
// puts them.
#pragma once

#include <QImage>

#include "flight/scenekart.h"
#include "physics/bane.h"

namespace svevelab {

// Zones of the flight area along the flight line (m).
inline constexpr float Maal_Fra = 7700.0f;
inline constexpr float Maal_Til = 8800.0f;
inline constexpr float Fjaere_Til = 8950.0f;
inline constexpr float Skip_Fra = 10050.0f;
inline constexpr float Skip_Til = 10560.0f;

// The picture, skala.Bredde × skala.Hoyde logical pixels (626 × 280), opaque,
// drawn at a device pixel ratio (the image has size × ratio pixels).
QImage Tegn_Landskap(const Terrengprofil_Type& profil, const Sceneskala& skala, qreal forhold = 1.0);

}  // namespace svevelab
