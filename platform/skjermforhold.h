// Pictures at the screen's own pixel density. On a screen scaled to 125-200 %
// a widget of w × h logical pixels covers w × ratio by h × ratio device
// pixels; a picture made at the logical size and blown up looks blurred next
// to the text, so every picture the windows draw is made at the device size
// and carries its ratio (a painter on it then still works in logical pixels).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace svevelab {

// The device pixel ratio the widget is shown at (the primary screen's before
// it has a window of its own).
qreal Skjermforhold(const QWidget* widget);

// Device pixels that cover a logical size or position at a ratio: sizes are
// rounded up so that nothing of the logical area is left uncovered,
// positions to the nearest device pixel.
QSize Enhetsstorrelse(QSizeF logisk, qreal forhold);
QPoint Enhetsplass(QPointF logisk, qreal forhold);

// A picture that covers `logisk` at `forhold`: device size, ratio set,
// filled with `fyll`.
QImage Nytt_Bilde(QSize logisk, qreal forhold, QImage::Format format, const QColor& fyll);
QPixmap Nytt_Pixmap(QSize logisk, qreal forhold, const QColor& fyll);

// The same pixels seen at ratio 1, for work that must hit device pixels
// exactly (sprites, saved backgrounds). The view shares the picture's
// memory: it is valid only while `bilde` lives and is not reallocated.
QImage Enhetsvisning(QImage& bilde);
QImage Enhetsvisning(const QImage& bilde);

// Lays `kilde` onto `mal` pixel for pixel in `modus`, its top-left corner on
// device pixel `plass` of `mal`, whatever ratios the two carry; what falls
// outside `mal` is cut off. A sprite, its mask and the background saved
// under it meet on exactly the same device pixels this way, also where the
// ratio is fractional and logical pixels do not fall on device pixels.
void Legg_Pa_Piksler(QImage& mal, QPoint plass, const QImage& kilde, QPainter::CompositionMode modus);

}  // namespace svevelab
