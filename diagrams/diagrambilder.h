// The seven pictures of the diagram window, drawn from the curves of
// diagramkurver.h: two temperature diagrams, the pressure diagram, three
// wind diagrams and the lift diagram. Numbers on the axes always carry a
// decimal comma: the pictures are the same on every machine.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include "diagrams/diagramkurver.h"

namespace svevelab {

// A drawn diagram and what went onto it.
struct Diagrambilde {
    QImage Bilde;
    // The plot area (pixels) and the values at its left, right, bottom and
    // top edges.
    QRectF Plott;
    double X_Fra = 0, X_Til = 1, Y_Fra = 0, Y_Til = 1;
    // The numbers on the axes, left to right and bottom to top.
    QStringList X_Etiketter, Y_Etiketter;
    // Axis titles as read, a raised degree "o" written as a plain "o".
    QString X_Tittel, Y_Tittel;
    // The legends of the lift diagram, line by line.
    QStringList Forklaringer;

    // The pixel of a value pair.
    QPointF Punkt(double x, double y) const;
};

// The pen of a curve's line style.
Qt::PenStyle Pennestil(Linjestil stil);

// The size the diagram window shows its pictures at (pixels).
QSize Diagramstorrelse();

// Height against outside temperature for a ground temperature in kelvin
// (278 or 263).
Diagrambilde Tegn_Temperaturdiagram(float bakketemp, QSize storrelse = Diagramstorrelse());
// Height against pressure in percent of the ground pressure.
Diagrambilde Tegn_Trykkdiagram(QSize storrelse = Diagramstorrelse());
// Wind arrows by height for wind profile 1, 2 or 3.
Diagrambilde Tegn_Vinddiagram(int vindprofil, QSize storrelse = Diagramstorrelse());
// Lift against envelope temperature, one curve per ground temperature.
Diagrambilde Tegn_Loftdiagram(QSize storrelse = Diagramstorrelse());

}  // namespace svevelab
