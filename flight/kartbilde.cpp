#include "flight/kartbilde.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "flight/landskap.h"
#include "flight/scenekart.h"
#include "platform/farger.h"
#include "platform/skjermforhold.h"

namespace svevelab {

QImage Tegn_Kart(QSize storrelse, qreal forhold) {
    const double b = storrelse.width();
    const double h = storrelse.height();
    // The y (pixels) of a distance along the flight line, as the map point has it.
    auto y_av = [h](double avstand) { return KartAvstand(static_cast<float>(avstand), static_cast<float>(h)); };
    const double x0 = Kart_Linje_X;

    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_RGB32, Qt::black);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);

    // Lowland.
    QLinearGradient land(0, 0, 0, h);
    land.setColorAt(0.0, Programfarge(Fargerolle::Kart_Lavland));
    land.setColorAt(1.0, QColor(160, 200, 112));
    m.fillRect(QRectF(0, 0, b, h), land);

    // Relief: the mountain massif the flight line crosses, with ridges.
    QPainterPath massiv;
    massiv.moveTo(0, y_av(1300));
    massiv.cubicTo(b * 0.35, y_av(900), b * 0.75, y_av(1600), b, y_av(1200));
    massiv.lineTo(b, y_av(7000));
    massiv.cubicTo(b * 0.7, y_av(7400), b * 0.3, y_av(6700), 0, y_av(7200));
    massiv.closeSubpath();
    QLinearGradient fjell(0, y_av(1300), 0, y_av(7200));
    fjell.setColorAt(0.0, QColor(176, 160, 110));
    fjell.setColorAt(0.5, QColor(150, 128, 90));
    fjell.setColorAt(1.0, QColor(170, 160, 108));
    m.setPen(Qt::NoPen);
    m.setBrush(fjell);
    m.drawPath(massiv);

    // Summits as shaded knolls: around 2000-2750 m and 4950-5250 m along the line.
    auto topp = [&](double x, double avstand, double r) {
        QRadialGradient knaus(QPointF(x - r * 0.3, y_av(avstand) - r * 0.3), r * 1.2);
        knaus.setColorAt(0.0, QColor(214, 204, 176));
        const QColor morkest = Programfarge(Fargerolle::Kart_Fjell);
        knaus.setColorAt(0.6, morkest);
        knaus.setColorAt(1.0, QColor(morkest.red(), morkest.green(), morkest.blue(), 0));
        m.setBrush(knaus);
        m.drawEllipse(QPointF(x, y_av(avstand)), r * 1.2, r);
    };
    topp(x0 - 8, 2300, 9);
    topp(x0 + 34, 2900, 11);
    topp(x0 + 4, 5100, 10);
    topp(x0 + 60, 4600, 9);
    topp(x0 + 82, 5600, 8);
    topp(18, 4000, 7);

    // Ridge lines.
    m.setPen(QPen(QColor(110, 88, 60), 0.8));
    m.setBrush(Qt::NoBrush);
    QPainterPath rygg;
    rygg.moveTo(4, y_av(2600));
    rygg.cubicTo(30, y_av(2200), 60, y_av(3000), 100, y_av(2700));
    rygg.moveTo(10, y_av(5200));
    rygg.cubicTo(40, y_av(4800), 80, y_av(5400), 140, y_av(5000));
    m.drawPath(rygg);

    // Lyfjord along the top, the launch site on its southern shore.
    QPainterPath fjord;
    fjord.moveTo(0, 0);
    fjord.lineTo(b, 0);
    fjord.lineTo(b, y_av(-900));
    fjord.cubicTo(b * 0.7, y_av(-300), b * 0.45, y_av(-650), x0 + 6, y_av(-250));
    fjord.cubicTo(x0 - 4, y_av(-150), b * 0.15, y_av(-500), 0, y_av(-350));
    fjord.closeSubpath();
    const QColor vann = Programfarge(Fargerolle::Kart_Vann);
    m.setPen(QPen(QColor(70, 128, 180), 0.8));
    m.setBrush(vann);
    m.drawPath(fjord);

    // Eidkjosen: the sea at the bottom, beyond the shore.
    QPainterPath kjos;
    kjos.moveTo(0, h);
    kjos.lineTo(0, y_av(9400));
    kjos.cubicTo(b * 0.15, y_av(9100), x0 - 10, y_av(Fjaere_Slutt), x0 + 10, y_av(Fjaere_Slutt));
    kjos.cubicTo(b * 0.5, y_av(Fjaere_Slutt), b * 0.55, y_av(9700), b * 0.62, y_av(9900));
    kjos.lineTo(b * 0.62, h);
    kjos.closeSubpath();
    m.drawPath(kjos);
    m.setPen(Qt::NoPen);
    m.drawRect(QRectF(b * 0.62 - 1, y_av(9900), b, h));

    // The landing field, a lighter meadow astride the flight line.
    m.setBrush(Programfarge(Fargerolle::Kart_Land));
    m.setPen(QPen(QColor(130, 160, 60), 0.8));
    m.drawRoundedRect(QRectF(x0 - 12, y_av(Maal_Start), 24, y_av(Maal_Slutt) - y_av(Maal_Start)), 2, 2);

    // Havnby: a cluster of houses by the water, east of the field.
    m.setPen(Qt::NoPen);
    const double hus[][2] = {{96, 0}, {101, 3}, {106, -1}, {110, 4}, {103, 7}, {114, 1}, {98, 6}};
    for (const auto& hj : hus) {
        m.setBrush(QColor(236, 232, 224));
        m.drawRect(QRectF(hj[0], y_av(8300) + hj[1], 3.2, 2.6));
        m.setBrush(QColor(176, 56, 44));
        m.drawRect(QRectF(hj[0], y_av(8300) + hj[1], 3.2, 1.1));
    }

    // The road from Lyfjord over the pass, a faint line.
    m.setPen(QPen(QColor(226, 214, 180), 1.0, Qt::DashLine));
    m.setBrush(Qt::NoBrush);
    QPainterPath vei;
    vei.moveTo(x0 + 8, y_av(-100));
    vei.cubicTo(x0 + 40, y_av(2000), x0 + 70, y_av(5500), 104, y_av(8200));
    m.drawPath(vei);

    // A thin frame.
    m.setPen(QPen(QColor(90, 90, 90), 1));
    m.setBrush(Qt::NoBrush);
    m.drawRect(QRectF(0.5, 0.5, b - 1, h - 1));
    m.end();
    return bilde;
}

}  // namespace svevelab
