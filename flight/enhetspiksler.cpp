/*
 * Lays one image onto another, or copies a block out of one, counted in device pixels. When the
 * formats allow it, rows of 32-bit words are worked directly with memcpy, AND or OR. Otherwise
 * Legg_Pa_Enhetspiksler hands the work to Legg_Pa_Piksler with the matching QPainter mode, and
 * Kopier_Ut falls back to QImage::copy. Both clip to the rectangle the two images share.
 */
#include "flight/enhetspiksler.h"

#include <QPainter>

#include <cstring>

#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

bool Er_32_Biter(const QImage& bilde) {
    // Only these two formats take the direct path; ARGB32 without premultiplication goes through
    // the painter.
    return bilde.format() == QImage::Format_ARGB32_Premultiplied || bilde.format() == QImage::Format_RGB32;
}

QPainter::CompositionMode Modus(Pikseloperasjon operasjon) {
    switch (operasjon) {
        // Source, not SourceOver: the source's alpha replaces the target's, just as the memcpy
        // path does.
        case Pikseloperasjon::Kopi: return QPainter::CompositionMode_Source;
        case Pikseloperasjon::Og: return QPainter::RasterOp_SourceAndDestination;
        case Pikseloperasjon::Eller: return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::CompositionMode_Source;
}

}  // namespace

void Legg_Pa_Enhetspiksler(QImage& mal, QPoint plass, const QImage& kilde, Pikseloperasjon operasjon) {
    if (mal.isNull() || kilde.isNull()) return;
    // The loops hold for a copy between pictures of one 32-bit format, and
    // for AND and OR of an opaque source (RGB32): the result is opaque.
    const bool direkte = operasjon == Pikseloperasjon::Kopi
                             ? Er_32_Biter(mal) && kilde.format() == mal.format()
                             : Er_32_Biter(mal) && kilde.format() == QImage::Format_RGB32;
    if (!direkte) {
        Legg_Pa_Piksler(mal, plass, kilde, Modus(operasjon));
        return;
    }
    // Example: plass (−3, 5) with a 10×4 source on a 100×100 target gives felles at (0, 5), 7 wide
    // and 4 high. Each source row then starts at column 0 − (−3) = 3.
    const QRect felles = QRect(plass, kilde.size()) & mal.rect();
    if (felles.isEmpty()) return;
    const int bredde = felles.width();
    for (int y = felles.top(); y <= felles.bottom(); ++y) {
        quint32* ut = reinterpret_cast<quint32*>(mal.scanLine(y)) + felles.left();
        const quint32* inn =
            reinterpret_cast<const quint32*>(kilde.constScanLine(y - plass.y())) + (felles.left() - plass.x());
        switch (operasjon) {
            // Four bytes per pixel, for the width of the clipped row only.
            case Pikseloperasjon::Kopi: std::memcpy(ut, inn, static_cast<std::size_t>(bredde) * 4); break;
            case Pikseloperasjon::Og:
                // The alpha byte is forced to ff, so the result stays opaque whatever the bits
                // gave.
                for (int x = 0; x < bredde; ++x) ut[x] = (ut[x] & inn[x]) | 0xff000000u;
                break;
            case Pikseloperasjon::Eller:
                for (int x = 0; x < bredde; ++x) ut[x] = (ut[x] | inn[x]) | 0xff000000u;
                break;
        }
    }
}

void Kopier_Ut(const QImage& kilde, QPoint plass, QSize storrelse, QImage& mal) {
    // Any depth other than 32 takes QImage::copy, which makes a new image each call instead of
    // reusing mal.
    if (kilde.depth() != 32) {
        mal = kilde.copy(QRect(plass, storrelse));
        return;
    }
    // mal is made again only on a mismatch; otherwise its memory is written over.
    if (mal.size() != storrelse || mal.format() != kilde.format() ||
        mal.devicePixelRatio() != kilde.devicePixelRatio()) {
        mal = QImage(storrelse, kilde.format());
        mal.setDevicePixelRatio(kilde.devicePixelRatio());
    }
    const QRect felles = QRect(plass, storrelse) & kilde.rect();
    // Example: plass (−2, 0) and size 10×10 on a 100×100 source give felles 8 wide. The whole
    // target is then cleared, and its first 2 columns stay zero.
    if (felles.size() != storrelse) mal.fill(0);
    if (felles.isEmpty()) return;
    const std::size_t rad = static_cast<std::size_t>(felles.width()) * 4;
    // Each row lands in mal at column felles.left() − plass.x(), the same offset the clip cut off.
    for (int y = felles.top(); y <= felles.bottom(); ++y)
        std::memcpy(mal.scanLine(y - plass.y()) + (felles.left() - plass.x()) * 4,
                    kilde.constScanLine(y) + felles.left() * 4, rad);
}

}  // namespace svevelab
