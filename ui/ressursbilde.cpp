#include "ui/ressursbilde.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/skjermforhold.h"
#include "ui/bildelager.h"

namespace svevelab {

QPixmap Ressursbilde(const QString& navn, QSize storrelse, qreal forhold) {
    const QSize logisk = storrelse.expandedTo(QSize(1, 1));
    QByteArray svg;
    QFile fil(QStringLiteral(":/bilder/") + navn);
    if (fil.open(QIODevice::ReadOnly)) svg = fil.readAll();
    // Drawing an SVG costs more than reading its pixels back: the menu's
    // pictures alone were most of the start-up.
    if (std::optional<QImage> lagret = Hent_Lagret_Bilde(navn, logisk, forhold, svg)) {
        QPixmap bilde = QPixmap::fromImage(*lagret);
        bilde.setDevicePixelRatio(forhold);
        return bilde;
    }

    QPixmap bilde = Nytt_Pixmap(logisk, forhold, Qt::transparent);
    QSvgRenderer tegner(svg);
    if (tegner.isValid()) {
        {
            // The painter works in logical pixels; the ratio maps them onto
            // the device pixels, so the picture is drawn at full density.
            QPainter maler(&bilde);
            tegner.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
        }
        Lagre_Bilde(navn, logisk, forhold, svg, bilde.toImage());
    }
    return bilde;
}

QPixmap Ressursbilde(const QString& navn, QSize storrelse, const QWidget* for_widget) {
    return Ressursbilde(navn, storrelse, Skjermforhold(for_widget));
}

QIcon Programikon() {
    // An SVG icon: drawn afresh at every size and density it is asked for.
    return QIcon(QStringLiteral(":/bilder/ikon.svg"));
}

}  // namespace svevelab
