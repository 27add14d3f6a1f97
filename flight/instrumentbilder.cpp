/*
 * Paints the fixed backgrounds of the flight window's instruments as images: the thermometer
 * beside its temperature diagram, the propane tank, the consumption meter, the clock face and the
 * burner. Each painter takes a size in logical pixels and a device pixel ratio. It gets a filled
 * image from Nytt_Bilde and paints on it in logical coordinates. The moving parts, such as the
 * thermometer's column, are drawn over these images elsewhere. Temperaturkurve_Y is public, so
 * other code can place a temperature on the same rows as the scale ticks painted here.
 */
#include "flight/instrumentbilder.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "flight/scenekart.h"
#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

// The size is set in pixels, not points, so the labels keep their pixel height at any font DPI. If
// the family is missing, Qt substitutes another font.
QFont Liten_Skrift(int piksler, bool fet = true) {
    QFont skrift("Liberation Sans");
    skrift.setPixelSize(piksler);
    skrift.setBold(fet);
    return skrift;
}

}  // namespace

// Linear between the row of 40 °C (a) and the row of 100 °C (b). 70 °C lands halfway between them.
// Since b lies above a, hotter temperatures sit higher. Values outside 40–100 extrapolate past the
// ticks.
double Temperaturkurve_Y(double temp, int skalahoyde) {
    const int a = Runde16(skalahoyde * 0.8354);  // y of 40 °C
    const int b = Runde16(skalahoyde * 0.143);   // y of 100 °C
    return a + (temp - 40.0) * (b - a) / 60.0;
}

// The tube's length follows ytre_hoyde, while the diagram and its scale follow the inner height.
// The ticks use that height truncated to int, as a caller passing an int height would.
QImage Tegn_Temperaturkurve(QSize indre, int ytre_hoyde, qreal forhold) {
    const double b = indre.width();
    const double h = indre.height();
    QImage bilde = Nytt_Bilde(indre, forhold, QImage::Format_RGB32, Qt::white);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);

    // Thermometer: glass tube from the top down to the bulb, centred on x = 8.
    const double soyle_x = 8.0;
    // Example: with ytre_hoyde 200 the tube ends at 170, and the bulb is centred at 174 with
    // radius 5.5.
    const double soyle_bunn = 0.85 * ytre_hoyde;
    QPainterPath glass;
    glass.addRoundedRect(QRectF(soyle_x - 3.5, 3, 8, soyle_bunn - 1), 4, 4);
    glass.addEllipse(QPointF(soyle_x + 0.5, soyle_bunn + 4), 5.5, 5.5);
    // Merging tube and bulb into one outline keeps the pen from drawing the tube's bottom edge
    // across the bulb.
    glass = glass.simplified();
    m.setPen(QPen(QColor(110, 120, 136), 1));
    QLinearGradient glans(soyle_x - 4, 0, soyle_x + 5, 0);
    glans.setColorAt(0.0, QColor(226, 234, 244));
    glans.setColorAt(0.5, QColor(255, 255, 255));
    glans.setColorAt(1.0, QColor(208, 216, 230));
    m.setBrush(glans);
    m.drawPath(glass);
    // The bulb is full of red liquid; the column above it is drawn by the
    // instrument.
    QRadialGradient kule(QPointF(soyle_x - 1, soyle_bunn + 2.5), 5);
    kule.setColorAt(0.0, QColor(255, 120, 110));
    kule.setColorAt(1.0, QColor(200, 0, 0));
    m.setPen(Qt::NoPen);
    m.setBrush(kule);
    m.drawEllipse(QPointF(soyle_x + 0.5, soyle_bunn + 4), 4, 4);
    // This bit of red reaches from the bulb up to one pixel above soyle_bunn, into the tube's
    // foot.
    m.drawRect(QRectF(soyle_x - 0.5, soyle_bunn - 1, 2, 3));

    // Diagram frame around the background box, ticks and labels on its left.
    const double venstre = 0.23 * b;
    const double topp = 0.034 * h;
    const double hoyre = 0.99 * b;
    const double bunn = 0.964 * h;
    // With antialiasing off and floored or ceiled corners, the 1-pixel frame lands on whole
    // pixels, one pixel outside the box.
    m.setRenderHint(QPainter::Antialiasing, false);
    m.setPen(QPen(QColor(60, 60, 60), 1));
    m.setBrush(Qt::NoBrush);
    m.drawRect(QRectF(std::floor(venstre) - 1, std::floor(topp) - 1, std::ceil(hoyre) - std::floor(venstre) + 1,
                      std::ceil(bunn) - std::floor(topp) + 1));
    m.setRenderHint(QPainter::Antialiasing, true);
    m.setFont(Liten_Skrift(8));
    // Labels at 40, 60, 80 and 100. Each sits in a 12-pixel box centred on its row and
    // right-aligned against the ticks.
    for (int temp = 40; temp <= 100; temp += 20) {
        double y = Temperaturkurve_Y(temp, static_cast<int>(h));
        m.setPen(QPen(QColor(60, 60, 60), 1));
        m.drawLine(QPointF(std::floor(venstre) - 4, std::floor(y) + 0.5), QPointF(std::floor(venstre) - 1, std::floor(y) + 0.5));
        m.setPen(QColor(40, 40, 40));
        m.drawText(QRectF(15, y - 6, venstre - 19, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(temp));
    }
    // Small ticks for every 10 °C between the labels.
    m.setPen(QPen(QColor(110, 110, 110), 1));
    for (int temp = 50; temp <= 90; temp += 20) {
        // Flooring and adding 0.5 puts the antialiased 1-pixel line exactly on one pixel row
        // instead of smearing it over two.
        double y = std::floor(Temperaturkurve_Y(temp, static_cast<int>(h))) + 0.5;
        m.drawLine(QPointF(std::floor(venstre) - 3, y), QPointF(std::floor(venstre) - 1, y));
    }
    m.setFont(Liten_Skrift(7, false));
    m.setPen(QColor(80, 80, 80));
    m.drawText(QRectF(15, bunn - 8, venstre - 17, 9), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8("°C"));
    m.end();
    return bilde;
}

// The valve and collar fill the top tenth of the height, and the bottle fills the rest.
QImage Tegn_Propantank(QSize storrelse, qreal forhold) {
    const double b = storrelse.width();
    const double h = storrelse.height();
    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_RGB32, Qt::white);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);

    // Valve and collar on top.
    m.setPen(QPen(QColor(70, 70, 76), 0.8));
    m.setBrush(QColor(170, 172, 180));
    m.drawRect(QRectF(b * 0.38, 0.5, b * 0.24, h * 0.05));
    m.drawRect(QRectF(b * 0.28, h * 0.05, b * 0.44, h * 0.05));
    m.drawRoundedRect(QRectF(b * 0.12, h * 0.035, b * 0.14, h * 0.06), 1, 1);

    // The bottle: a steel cylinder with a rounded shoulder and a foot ring.
    QPainterPath flaske;
    // Both corner radii scale with the width only, so the shoulder keeps its shape when just the
    // height changes.
    flaske.addRoundedRect(QRectF(b * 0.06, h * 0.10, b * 0.88, h * 0.86), b * 0.36, b * 0.30);
    QLinearGradient staal(0, 0, b, 0);
    staal.setColorAt(0.0, QColor(150, 160, 176));
    staal.setColorAt(0.35, QColor(236, 240, 246));
    staal.setColorAt(1.0, QColor(112, 122, 140));
    m.setPen(QPen(QColor(70, 78, 92), 1));
    m.setBrush(staal);
    m.drawPath(flaske);
    m.setBrush(QColor(90, 90, 96));
    m.setPen(Qt::NoPen);
    m.drawRect(QRectF(b * 0.16, h * 0.955, b * 0.68, h * 0.045));

    // The glass window where the columns stand, a little wider than them.
    const double bredde = 0.15 * b;
    // Example: with b = 40, the window is 6 wide and venstre is 17.02, so the frame starts at x 15
    // and is 9 pixels wide.
    const double venstre = b * 1.001 / 2 - bredde / 2;
    m.setRenderHint(QPainter::Antialiasing, false);
    m.setPen(QPen(QColor(60, 30, 24), 1));
    m.setBrush(QColor(250, 250, 250));
    m.drawRect(QRectF(std::floor(venstre) - 2, std::floor(0.2 * h) - 2, std::ceil(bredde) + 3,
                      std::ceil(0.93 * h) - std::floor(0.2 * h) + 3));
    m.end();
    return bilde;
}

// x_av maps grams 10–30 onto 17.5 %–87.5 % of the width. Example: with b = 200, 10 g maps to 35,
// 20 g to 105 and 30 g to 175.
QImage Tegn_Forbruksmaler(QSize storrelse, qreal forhold) {
    const double b = storrelse.width();
    const double h = storrelse.height();
    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_RGB32, Qt::white);
    QLinearGradient bunn(0, 0, 0, h);
    bunn.setColorAt(0.0, QColor(250, 250, 246));
    bunn.setColorAt(1.0, QColor(232, 232, 224));
    QPainter m(&bilde);
    m.fillRect(QRectF(0, 0, b, h), bunn);

    // The track of the bar, from the mark 10 to the mark 30.
    auto x_av = [b](double g) { return (0.175 + 0.7 * (g - 10.0) / 20.0) * b; };
    m.setPen(QPen(QColor(150, 150, 150), 1));
    m.setBrush(QColor(255, 255, 255));
    m.drawRect(QRectF(std::floor(x_av(10)) - 1, Forbruk_Stolpe_Topp - 1, std::ceil(x_av(30)) - std::floor(x_av(10)) + 1,
                      Forbruk_Stolpe_Hoyde + 1));

    m.setRenderHint(QPainter::Antialiasing);
    m.setFont(Liten_Skrift(9));
    // Long ticks and numbers every 5 g. The numbers fill the image's bottom 11 pixels.
    for (int g = 10; g <= 30; g += 5) {
        double x = std::floor(x_av(g)) + 0.5;
        m.setPen(QPen(QColor(40, 40, 40), 1));
        m.drawLine(QPointF(x, Forbruk_Stolpe_Topp + Forbruk_Stolpe_Hoyde + 1), QPointF(x, Forbruk_Stolpe_Topp + Forbruk_Stolpe_Hoyde + 5));
        m.drawText(QRectF(x - 12, h - 11, 24, 11), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(g));
    }
    // Small ticks for every whole gram.
    m.setPen(QPen(QColor(120, 120, 120), 1));
    // Multiples of 5 already have a long tick, so they are skipped here.
    for (int g = 11; g < 30; ++g) {
        if (g % 5 == 0) continue;
        double x = std::floor(x_av(g)) + 0.5;
        m.drawLine(QPointF(x, Forbruk_Stolpe_Topp + Forbruk_Stolpe_Hoyde + 1), QPointF(x, Forbruk_Stolpe_Topp + Forbruk_Stolpe_Hoyde + 3));
    }
    // Where the meter begins: a small propane drop.
    QPainterPath draape;
    // The drop's tip is 7 pixels above half the height, and its round belly is about 5 pixels wide
    // either side, below that point.
    double dx = 0.08 * b, dy = h * 0.5;
    draape.moveTo(dx, dy - 7);
    draape.cubicTo(dx + 2, dy - 3, dx + 5, dy, dx + 5, dy + 3);
    draape.cubicTo(dx + 5, dy + 8, dx - 5, dy + 8, dx - 5, dy + 3);
    draape.cubicTo(dx - 5, dy, dx - 2, dy - 3, dx, dy - 7);
    m.setPen(QPen(QColor(20, 80, 160), 1));
    m.setBrush(QColor(90, 160, 230));
    m.drawPath(draape);
    m.setRenderHint(QPainter::Antialiasing, false);
    m.setPen(QPen(QColor(120, 120, 120), 1));
    m.setBrush(Qt::NoBrush);
    // With antialiasing off, a rectangle of b − 1 by h − 1 puts the border on the image's
    // outermost pixels.
    m.drawRect(QRectF(0, 0, b - 1, h - 1));
    m.end();
    return bilde;
}

// r is half the shorter side less one, so the 1.4-pixel outline stays inside the image.
QImage Tegn_Klokke(QSize storrelse, qreal forhold) {
    const double b = storrelse.width();
    const double h = storrelse.height();
    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_RGB32, Qt::white);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);
    QPolygonF atte;
    const double r = std::min(b, h) / 2 - 1;
    const QPointF sentrum(b / 2, h / 2);
    for (int i = 0; i < 8; ++i) {
        // Corners at 22.5° + 45° steps leave flat edges facing up, down, left and right.
        double v = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
        atte << QPointF(sentrum.x() + r * std::cos(v), sentrum.y() + r * std::sin(v));
    }
    QRadialGradient gul(sentrum - QPointF(r * 0.3, r * 0.3), r * 1.4);
    gul.setColorAt(0.0, QColor(255, 246, 150));
    gul.setColorAt(1.0, QColor(240, 196, 20));
    m.setPen(QPen(QColor(150, 110, 10), 1.4));
    m.setBrush(gul);
    m.drawPolygon(atte);
    // Three red dots: at twelve, four and eight o'clock.
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(210, 24, 24));
    // With y pointing down, −90° is twelve o'clock, 30° is four o'clock and 150° is eight o'clock.
    // The dots sit at 0.72 r.
    for (double grader : {-90.0, 30.0, 150.0}) {
        double v = grader * 3.14159265358979 / 180.0;
        m.drawEllipse(QPointF(sentrum.x() + r * 0.72 * std::cos(v), sentrum.y() + r * 0.72 * std::sin(v)), 2.2, 2.2);
    }
    m.end();
    return bilde;
}

// This is the only painter with a transparent background, so whatever lies behind the widget shows
// around the burner.
QImage Tegn_Brenner(QSize storrelse, qreal forhold) {
    const double b = storrelse.width();
    const double h = storrelse.height();
    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);
    // Frame legs down to the basket rim.
    m.setPen(QPen(QColor(90, 90, 96), 1.4));
    m.drawLine(QPointF(b * 0.2, h * 0.35), QPointF(b * 0.08, h - 1));
    m.drawLine(QPointF(b * 0.8, h * 0.35), QPointF(b * 0.92, h - 1));
    // Burner head: a nozzle cup over a coil.
    QLinearGradient staal(0, 0, b, 0);
    staal.setColorAt(0.0, QColor(120, 122, 130));
    staal.setColorAt(0.4, QColor(230, 232, 238));
    staal.setColorAt(1.0, QColor(100, 102, 110));
    m.setPen(QPen(QColor(60, 60, 66), 0.8));
    m.setBrush(staal);
    QPainterPath kopp;
    kopp.moveTo(b * 0.18, 1);
    kopp.lineTo(b * 0.82, 1);
    kopp.lineTo(b * 0.64, h * 0.16);
    kopp.lineTo(b * 0.36, h * 0.16);
    kopp.closeSubpath();
    m.drawPath(kopp);
    // Four coil rings, 0.055 h tall every 0.065 h, span from 0.17 h to 0.42 h, just above the
    // valve at 0.44 h.
    for (int i = 0; i < 4; ++i) m.drawRoundedRect(QRectF(b * 0.14, h * (0.17 + 0.065 * i), b * 0.72, h * 0.055), 1.5, 1.5);
    // The valve and the hose down to the tank.
    m.setBrush(QColor(40, 40, 44));
    m.drawRect(QRectF(b * 0.38, h * 0.44, b * 0.24, h * 0.12));
    m.setPen(QPen(QColor(30, 30, 30), 1.6));
    m.setBrush(Qt::NoBrush);
    QPainterPath slange;
    slange.moveTo(b * 0.5, h * 0.56);
    slange.cubicTo(b * 0.5, h * 0.75, b * 0.3, h * 0.8, b * 0.35, h - 1);
    m.drawPath(slange);
    m.end();
    return bilde;
}

}  // namespace svevelab
