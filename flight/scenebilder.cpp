/*
 * Paints the scene's small pictures with antialiasing at a device pixel ratio, in logical
 * coordinates. The balloon is drawn once with transparency and then split by alpha into an opaque
 * sprite and a matching mask. The seven flame frames differ in height and tip sway by a sine of
 * the frame index. The phase-3 banner draws a panel and a bulb, then the words, faces and places
 * that Fase3_Skilt_Tekster returns.
 */
#include "flight/scenebilder.h"

#include <QCoreApplication>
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

// The balloon as a picture with transparency: envelope, ropes, basket.
QImage Tegn_Ballong(qreal forhold) {
    QImage bilde = Nytt_Bilde(QSize(Sprite_Bredde, Sprite_Hoyde), forhold, QImage::Format_ARGB32_Premultiplied,
                              Qt::transparent);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);

    // Envelope: a round top narrowing to the mouth.
    QPainterPath hylster;
    // The outline starts at the mouth's left corner, rises up the left side, arches over the top
    // and comes down to the right corner; closeSubpath adds the mouth edge.
    hylster.moveTo(8.6, 17.6);
    hylster.cubicTo(1.0, 13.5, -0.6, 7.0, 2.6, 3.4);
    hylster.cubicTo(6.0, -0.6, 17.0, -0.6, 20.4, 3.4);
    hylster.cubicTo(23.6, 7.0, 22.0, 13.5, 14.4, 17.6);
    hylster.closeSubpath();

    QRadialGradient rod(QPointF(8.5, 5.0), 14);
    rod.setColorAt(0.0, QColor(255, 96, 72));
    rod.setColorAt(1.0, QColor(180, 20, 24));
    m.setPen(Qt::NoPen);
    m.setBrush(rod);
    m.drawPath(hylster);

    // Gores: a yellow band and a narrow blue one, curving with the envelope.
    m.save();
    // The clip keeps the ellipses, which run from y −3 to 22, inside the envelope. All three are
    // centred on x 11.5, each narrower and drawn over the last, so yellow shows at the sides, red
    // within it and blue in the middle.
    m.setClipPath(hylster);
    m.setBrush(QColor(255, 212, 40));
    m.drawEllipse(QRectF(5.6, -3.0, 11.8, 25.0));
    m.setBrush(QColor(230, 40, 36));
    m.drawEllipse(QRectF(8.4, -3.0, 6.2, 25.0));
    m.setBrush(QColor(40, 96, 200));
    m.drawEllipse(QRectF(10.4, -3.0, 2.2, 25.0));
    // A light catch on the upper left.
    QRadialGradient glans(QPointF(6.5, 4.5), 5);
    glans.setColorAt(0.0, QColor(255, 255, 255, 150));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    m.setBrush(glans);
    m.drawEllipse(QPointF(6.5, 4.5), 5, 5);
    m.restore();

    // After restore the clip is gone, so the outline is stroked in full and lies over the edges of
    // the gores.
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(QColor(90, 10, 14), 0.9));
    m.drawPath(hylster);

    // Ropes from the mouth to the basket.
    m.setPen(QPen(QColor(70, 50, 36), 0.9));
    m.drawLine(QPointF(9.0, 17.4), QPointF(8.6, 20.4));
    m.drawLine(QPointF(14.0, 17.4), QPointF(14.4, 20.4));

    // Wicker basket.
    m.setPen(QPen(QColor(84, 52, 22), 0.8));
    QLinearGradient kurv(0, 20, 0, 25);
    kurv.setColorAt(0.0, QColor(206, 150, 78));
    kurv.setColorAt(1.0, QColor(150, 96, 44));
    m.setBrush(kurv);
    m.drawRect(QRectF(8.0, 20.4, 7.0, 4.1));
    m.end();
    return bilde;
}

}  // namespace

Ballongsprite Lag_Ballongsprite(qreal forhold) {
    const QImage ballong = Tegn_Ballong(forhold);
    const QColor kant(90, 10, 14);  // pixels only partly covered blend into the outline
    Ballongsprite par;
    par.Sprite = QImage(ballong.size(), QImage::Format_RGB32);
    par.Maske = QImage(ballong.size(), QImage::Format_RGB32);
    // Pixel by pixel over the device pixels; both then carry the ratio.
    par.Sprite.setDevicePixelRatio(forhold);
    par.Maske.setDevicePixelRatio(forhold);
    for (int y = 0; y < ballong.height(); ++y) {
        for (int x = 0; x < ballong.width(); ++x) {
            // Unpremultiplied, so an edge pixel keeps its true colour and alpha alone tells how
            // much of it the drawing covers.
            QRgb p = ballong.pixel(x, y);  // unpremultiplied
            int a = qAlpha(p);
            // Pixels at least 110 of 255 opaque join the balloon, blended toward the outline
            // colour by their alpha: red 255 at alpha 110 gives (255 × 110 + 90 × 145) / 255 =
            // 161. Fainter pixels are left to the background, black in the sprite and white in the
            // mask.
            if (a >= 110) {
                auto bland = [a](int farge, int bak) { return (farge * a + bak * (255 - a)) / 255; };
                par.Sprite.setPixel(x, y, qRgb(bland(qRed(p), kant.red()), bland(qGreen(p), kant.green()),
                                               bland(qBlue(p), kant.blue())));
                par.Maske.setPixel(x, y, qRgb(0, 0, 0));
            } else {
                par.Sprite.setPixel(x, y, qRgb(0, 0, 0));
                par.Maske.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    return par;
}

std::array<QImage, Antall_Flammer> Lag_Flammer(qreal forhold) {
    std::array<QImage, Antall_Flammer> flammer;
    constexpr double to_pi = 6.28318530717959;
    for (int n = 0; n < Antall_Flammer; ++n) {
        QImage bilde = Nytt_Bilde(QSize(20, 44), forhold, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
        QPainter m(&bilde);
        m.setRenderHint(QPainter::Antialiasing);
        // Each frame: its own height and a sway of the tip, so the seven
        // frames in turn flicker.
        const double fase = to_pi * n / Antall_Flammer;
        // fase runs over one turn across the seven frames. A height of 36 ± 6 puts the tip between
        // y 1 and 13, and the tip sways by up to ±2.6. Frame 0: height ≈ 39.4, sway ≈ 2.3.
        const double hoyde = 36.0 + 6.0 * std::sin(fase * 2.0 + 0.6);
        const double sving = 2.6 * std::sin(fase + 1.1);
        const double bunn = 43.0;
        const double topp = bunn - hoyde;

        // Every tongue runs from its tip down to the shared base point (10, 43), bulging to
        // ±bredde 9 px above the base. hoyde_andel sets how much of the flame height the tongue
        // reaches and how much of the sway its tip takes.
        auto tunge = [&](double bredde, double hoyde_andel, double forskyv) {
            QPainterPath sti;
            const double t = bunn - hoyde * hoyde_andel;
            sti.moveTo(10 + sving * hoyde_andel + forskyv, t);
            sti.cubicTo(10 + bredde * 0.2 + forskyv, t + hoyde * 0.35 * hoyde_andel, 10 + bredde, bunn - 9,
                        10, bunn);
            sti.cubicTo(10 - bredde, bunn - 9, 10 - bredde * 0.2 + forskyv, t + hoyde * 0.35 * hoyde_andel,
                        10 + sving * hoyde_andel + forskyv, t);
            return sti;
        };

        QLinearGradient ytre(0, topp, 0, bunn);
        ytre.setColorAt(0.0, QColor(230, 40, 20, 60));
        ytre.setColorAt(0.35, QColor(240, 80, 20, 230));
        ytre.setColorAt(1.0, QColor(255, 150, 30));
        m.setPen(Qt::NoPen);
        m.setBrush(ytre);
        // Tongues are painted from the outer one inward, so each brighter one lies over the last.
        m.drawPath(tunge(8.8, 1.0, 0));

        // A side tongue that comes and goes.
        if (n % 3 != 1) {
            m.setBrush(QColor(246, 110, 24, 200));
            m.drawPath(tunge(4.0, 0.55 + 0.08 * (n % 3), (n % 2 ? 3.0 : -3.0)));
        }

        QLinearGradient midt(0, topp + hoyde * 0.35, 0, bunn);
        midt.setColorAt(0.0, QColor(255, 200, 40, 120));
        midt.setColorAt(1.0, QColor(255, 236, 110));
        m.setBrush(midt);
        m.drawPath(tunge(5.2, 0.66, 0));

        QLinearGradient kjerne(0, bunn - hoyde * 0.3, 0, bunn);
        kjerne.setColorAt(0.0, QColor(255, 255, 230, 160));
        kjerne.setColorAt(1.0, QColor(200, 230, 255));
        m.setBrush(kjerne);
        m.drawPath(tunge(2.4, 0.3, 0));
        m.end();
        flammer[n] = bilde;
    }
    return flammer;
}

std::array<Skilttekst, 2> Fase3_Skilt_Tekster() {
    QFont stor("Liberation Sans");
    stor.setPixelSize(13);
    stor.setBold(true);
    QFont liten("Liberation Sans");
    liten.setPixelSize(9);
    // The words pass through translate under the context Scenebilder. Both lines start at x 38,
    // right of the bulb's glow, which ends near x 35, and end at 150 inside the 152-wide banner.
    return {{{QCoreApplication::translate("Scenebilder", "Nå starter fase 3"), stor, QRectF(38, 4, 112, 18)},
             {QCoreApplication::translate("Scenebilder", "Landing: brenneren er av"), liten, QRectF(38, 21, 112, 16)}}};
}

QImage Lag_Fase3_Skilt(qreal forhold) {
    QImage bilde = Nytt_Bilde(QSize(152, 42), forhold, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);
    m.setRenderHint(QPainter::TextAntialiasing);

    // Panel.
    QLinearGradient panel(0, 0, 0, 42);
    panel.setColorAt(0.0, QColor(255, 250, 214));
    panel.setColorAt(1.0, QColor(250, 226, 140));
    m.setPen(QPen(QColor(160, 110, 20), 1.5));
    m.setBrush(panel);
    // Inset by half the 1.5 pen: 0.75 + 150.5 + 0.75 = 152 and 0.75 + 40.5 + 0.75 = 42, so the
    // stroke stays inside the picture.
    m.drawRoundedRect(QRectF(0.75, 0.75, 150.5, 40.5), 7, 7);

    // Light bulb: glass, glow, filament, screw base.
    QPointF glass(20, 16);
    QRadialGradient glod(glass, 15);
    glod.setColorAt(0.0, QColor(255, 240, 120, 200));
    glod.setColorAt(1.0, QColor(255, 240, 120, 0));
    m.setPen(Qt::NoPen);
    m.setBrush(glod);
    m.drawEllipse(glass, 15, 15);
    m.setPen(QPen(QColor(230, 150, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Angles run from π to 2π in sixths, the upper half because y grows downward: i = 0 points
        // left, and i = 3 points straight up from y 5.5 to 2.5.
        double v = 3.14159265358979 * (1.0 + i / 6.0);
        m.drawLine(QPointF(glass.x() + 10.5 * std::cos(v), glass.y() + 10.5 * std::sin(v)),
                   QPointF(glass.x() + 13.5 * std::cos(v), glass.y() + 13.5 * std::sin(v)));
    }
    QPainterPath pare;
    pare.addEllipse(glass, 7.5, 7.5);
    pare.addRect(QRectF(glass.x() - 3.5, glass.y() + 4, 7, 6));
    QRadialGradient glass_farge(glass - QPointF(2, 2), 9);
    glass_farge.setColorAt(0.0, QColor(255, 255, 236));
    glass_farge.setColorAt(1.0, QColor(255, 222, 60));
    m.setPen(QPen(QColor(170, 120, 20), 1));
    m.setBrush(glass_farge);
    // simplified() merges the glass circle and its neck into one outline, so no pen line crosses
    // where they overlap.
    m.drawPath(pare.simplified());
    m.setPen(QPen(QColor(200, 90, 20), 1));
    m.setBrush(Qt::NoBrush);
    QPainterPath traad;
    traad.moveTo(glass.x() - 2.5, glass.y() + 5);
    traad.lineTo(glass.x() - 1.5, glass.y() - 1);
    traad.lineTo(glass.x(), glass.y() + 1);
    traad.lineTo(glass.x() + 1.5, glass.y() - 1);
    traad.lineTo(glass.x() + 2.5, glass.y() + 5);
    m.drawPath(traad);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(120, 120, 128));
    // The base fills y 26 to 31 under the neck. Stripes at 27, 28.5 and 30 mark the thread, and a
    // small ellipse below marks the tip.
    m.drawRect(QRectF(glass.x() - 3.5, glass.y() + 10, 7, 5));
    m.setBrush(QColor(80, 80, 88));
    for (int i = 0; i < 3; ++i) m.drawRect(QRectF(glass.x() - 3.5, glass.y() + 11 + 1.5 * i, 7, 0.7));
    m.drawEllipse(QRectF(glass.x() - 1.5, glass.y() + 15, 3, 2.5));

    // The note.
    const QColor farger[] = {QColor(120, 50, 10), QColor(70, 50, 20)};
    const std::array<Skilttekst, 2> linjer = Fase3_Skilt_Tekster();
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        m.setFont(linjer[i].skrift);
        m.setPen(farger[i]);
        m.drawText(linjer[i].plass, Qt::AlignLeft | Qt::AlignVCenter, linjer[i].tekst);
    }
    m.end();
    return bilde;
}

}  // namespace svevelab
