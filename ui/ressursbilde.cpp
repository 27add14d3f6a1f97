#include "ui/ressursbilde.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/skjermforhold.h"

namespace svevelab {

QPixmap Ressursbilde(const QString& navn, QSize storrelse, qreal forhold) {
    QPixmap bilde = Nytt_Pixmap(storrelse.expandedTo(QSize(1, 1)), forhold, Qt::transparent);
    QSvgRenderer tegner(QStringLiteral(":/bilder/") + navn);
    if (tegner.isValid()) {
        // The painter works in logical pixels; the ratio maps them onto the
        // device pixels, so the picture is drawn at full density.
        QPainter maler(&bilde);
        tegner.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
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
