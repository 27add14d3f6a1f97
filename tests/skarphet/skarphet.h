// Measures of sharpness for pictures shown at a device pixel ratio above 1.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace svevelab {

// The ratio the tests run at (set through QT_SCALE_FACTOR by the test list).
inline qreal Testforhold() { return qApp->devicePixelRatio(); }

// Pixels of a row that are neither (nearly) as dark as `mork` nor as light as
// `lys`: the width of the blur across a hard edge.
inline int Mellomtoner(const QImage& bilde, int y, int mork, int lys, int slingring = 24) {
    int antall = 0;
    for (int x = 0; x < bilde.width(); ++x) {
        const int g = qGray(bilde.pixel(x, y));
        if (std::abs(g - mork) > slingring && std::abs(g - lys) > slingring) ++antall;
    }
    return antall;
}

// Mean squared step of grey level between neighbouring pixels, across and
// down. Detail drawn at the device's density has its steps in single
// pixels; a picture made at the logical size and blown up spreads each step
// over `ratio` pixels (or repeats pixels), which lowers the measure.
inline double Skarphet(const QImage& bilde) {
    const QImage g = bilde.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    long antall = 0;
    for (int y = 0; y + 1 < g.height(); ++y) {
        const uchar* linje = g.constScanLine(y);
        const uchar* neste = g.constScanLine(y + 1);
        for (int x = 0; x + 1 < g.width(); ++x) {
            const double dx = linje[x + 1] - linje[x];
            const double dy = neste[x] - linje[x];
            sum += dx * dx + dy * dy;
            ++antall;
        }
    }
    return antall ? sum / antall : 0;
}

// What a widget shows, in device pixels.
inline QImage Vist(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture of the logical size put onto device pixels the way Qt shows a
// picture that has too few pixels: smoothly blown up. What the windows
// looked like before their pictures had the screen's density.
inline QImage Forstorret(const QImage& logisk, QSize enhet) {
    QImage ut(enhet, QImage::Format_RGB32);
    ut.fill(Qt::white);
    QImage kilde = logisk;
    kilde.setDevicePixelRatio(1);
    QPainter maler(&ut);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(QRect(QPoint(0, 0), enhet), kilde);
    return ut;
}

// A shown picture against the same picture blown up from its logical size:
// sharp edges carry their whole step in one device pixel, so the shown
// picture has clearly more step energy.
inline void Forvent_Skarpere(const QImage& vist, const QImage& forstorret, const char* hva) {
    const double skarp = Skarphet(vist);
    const double uskarp = Skarphet(forstorret);
    EXPECT_GT(skarp, 1.5 * uskarp) << hva << ": " << skarp << " against " << uskarp;
}

}  // namespace svevelab
