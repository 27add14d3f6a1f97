#include "ui/ressursbilde.h"

#include <QPainter>
#include <QSvgRenderer>

namespace svevelab {

QPixmap Ressursbilde(const QString& navn, QSize storrelse) {
    QPixmap bilde(storrelse.expandedTo(QSize(1, 1)));
    bilde.fill(Qt::transparent);
    QSvgRenderer tegner(QStringLiteral(":/bilder/") + navn);
    if (tegner.isValid()) {
        QPainter maler(&bilde);
        tegner.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
    }
    return bilde;
}

}  // namespace svevelab
