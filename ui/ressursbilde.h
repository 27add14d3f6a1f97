// The program's drawn pictures (":/bilder/<navn>", SVG) as pixmaps of the size
// a control needs, drawn at the screen's pixel density, so they stay sharp at
// any size and any screen scale.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace svevelab {

// The picture ":/bilder/<navn>" drawn to fill `storrelse` (logical pixels) at
// device pixel ratio `forhold`: the pixmap has storrelse × forhold device
// pixels and carries the ratio. A picture that is missing or unreadable
// gives a transparent pixmap.
QPixmap Ressursbilde(const QString& navn, QSize storrelse, qreal forhold);

// The bytes of ":/bilder/<navn>" as the program holds them (packed or not):
// what the picture is known by among the kept pictures. Empty when there is
// no such picture.
QByteArray Ressursbilde_Kjennetegn(const QString& navn);

// The same, at the ratio the widget is shown at.
QPixmap Ressursbilde(const QString& navn, QSize storrelse, const QWidget* for_widget);

// The program's icon, for the title bars of its main windows.
QIcon Programikon();

}  // namespace svevelab
