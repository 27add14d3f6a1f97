// The program's drawn pictures (":/bilder/<navn>", SVG) as pixmaps of the size
// a control needs, so they stay sharp at any size.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace svevelab {

// The picture ":/bilder/<navn>" drawn to fill `storrelse` (pixels). A picture
// that is missing or unreadable gives a transparent pixmap of that size.
QPixmap Ressursbilde(const QString& navn, QSize storrelse);

}  // namespace svevelab
