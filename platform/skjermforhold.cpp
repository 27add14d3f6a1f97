/*
 * Converts logical pixels to device pixels and makes pictures at device size that carry their
 * ratio; Enhetsvisning gives ratio-1 views over the same memory, and Legg_Pa_Piksler paints
 * through them so that sprites, masks and saved backgrounds land on the same device pixels.
 */
#include "platform/skjermforhold.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace svevelab {

qreal Skjermforhold(const QWidget* widget) {
    if (widget) return widget->devicePixelRatioF();
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QSize Enhetsstorrelse(QSizeF logisk, qreal forhold) {
    // A hair under a whole number counts as that number: 939.0000001 device
    // pixels of a 626-pixel scene at 1.5 are 939, not 940.
    auto opp = [forhold](qreal lengde) { return static_cast<int>(std::ceil(lengde * forhold - 1e-6)); };
    // Sizes never drop below 1×1, so an empty logical area still yields a usable picture: 0 at 1.5
    // gives 1.
    return QSize(std::max(opp(logisk.width()), 1), std::max(opp(logisk.height()), 1));
}

QPoint Enhetsplass(QPointF logisk, qreal forhold) {
    // Positions round to the nearest pixel, unlike sizes: x 3.3 at 1.5 is 4.95, which gives 5.
    return QPoint(static_cast<int>(std::lround(logisk.x() * forhold)),
                  static_cast<int>(std::lround(logisk.y() * forhold)));
}

QImage Nytt_Bilde(QSize logisk, qreal forhold, QImage::Format format, const QColor& fyll) {
    QImage bilde(Enhetsstorrelse(QSizeF(logisk), forhold), format);
    bilde.setDevicePixelRatio(forhold);
    bilde.fill(fyll);
    return bilde;
}

QPixmap Nytt_Pixmap(QSize logisk, qreal forhold, const QColor& fyll) {
    QPixmap bilde(Enhetsstorrelse(QSizeF(logisk), forhold));
    bilde.setDevicePixelRatio(forhold);
    bilde.fill(fyll);
    return bilde;
}

QImage Enhetsvisning(QImage& bilde) {
    return QImage(bilde.bits(), bilde.width(), bilde.height(), bilde.bytesPerLine(), bilde.format());
}

QImage Enhetsvisning(const QImage& bilde) {
    return QImage(bilde.constBits(), bilde.width(), bilde.height(), bilde.bytesPerLine(), bilde.format());
}

void Legg_Pa_Piksler(QImage& mal, QPoint plass, const QImage& kilde, QPainter::CompositionMode modus) {
    if (mal.isNull() || kilde.isNull()) return;
    // Painting through the ratio-1 view makes plass and the source's pixels count as device
    // pixels, whatever ratio either picture carries.
    QImage flate = Enhetsvisning(mal);
    QPainter maler(&flate);
    maler.setCompositionMode(modus);
    maler.drawImage(plass, Enhetsvisning(kilde));
}

}  // namespace svevelab
