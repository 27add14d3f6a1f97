// The sprite's work on the scene, pixel for pixel on device pixels: taking
// the saved background out, putting it back, and the mask's AND and the
// sprite's OR. Plain loops over 32-bit pixels give exactly what a painter
// gives in these modes, without a painter to set up three times a tick;
// other pixel formats go through the painter (Legg_Pa_Piksler).
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace svevelab {

enum class Pikseloperasjon {
    Kopi,  // the source replaces the target
    Og,    // target AND source, opaque
    Eller  // target OR source, opaque
};

// Lays `kilde` onto `mal` with its top-left corner on device pixel `plass`;
// what falls outside `mal` is cut off.
void Legg_Pa_Enhetspiksler(QImage& mal, QPoint plass, const QImage& kilde, Pikseloperasjon operasjon);

// The device pixels of `kilde` from `plass` on, as many as `storrelse`, into
// `mal`; transparent black where they fall outside `kilde`. `mal` keeps its
// memory from one call to the next when size, format and ratio already fit.
void Kopier_Ut(const QImage& kilde, QPoint plass, QSize storrelse, QImage& mal);

}  // namespace svevelab
