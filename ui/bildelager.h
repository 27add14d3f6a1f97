// Pictures drawn from SVG, kept between runs in the user's cache folder, so
// that the windows of the first screens do not draw them again at every
// start. A picture is found again only for the same name, the same logical
// size and device pixel ratio, the same SVG and the same Qt (whose renderer
// drew it); anything else draws afresh. The SVG is given as the bytes that
// identify it: its text, or the text as the program stores it (packed). A
// cache that cannot be read or written is no error; a file that is not a
// plain file of the right size, or whose pixels fail their check sum, is
// ignored and the picture drawn anew. A picture read back is the program's
// own copy: what happens to its file afterwards cannot reach it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace svevelab {

// The folder of the kept pictures; empty when the system names no cache.
QString Bildelager_Mappe();

// The picture kept for `navn` at `storrelse` (logical pixels) and ratio
// `forhold`, drawn from `svg`, if any: device pixels, ratio set.
std::optional<QImage> Hent_Lagret_Bilde(const QString& navn, QSize storrelse, qreal forhold, const QByteArray& svg);

// Keeps `bilde` (device pixels, ARGB32 premultiplied) as drawn for `navn` at
// `storrelse` and `forhold` from `svg`.
void Lagre_Bilde(const QString& navn, QSize storrelse, qreal forhold, const QByteArray& svg, const QImage& bilde);

}  // namespace svevelab
