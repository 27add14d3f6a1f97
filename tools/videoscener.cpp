#include "tools/videoscener.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace svevelab::video {

namespace {

constexpr double Pi = 3.14159265358979323846;

double Klem(double x, double lav, double hoy) { return std::clamp(x, lav, hoy); }

// 0 before a, 1 after b, a soft S-curve between.
double Myk(double a, double b, double x) {
    const double t = Klem((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A repeatable "random" number in [0, 1) for an integer seed.
double Stoy(std::uint32_t n) {
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return static_cast<double>(n & 0x7fffffffu) / 2147483648.0;
}

QColor Bland(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QFont Skrift(int piksler, bool fet) {
    QFont skrift(QStringLiteral("Liberation Sans"));
    skrift.setPixelSize(piksler);
    skrift.setBold(fet);
    return skrift;
}

// A caption at the bottom of the picture, faded in and out.
void Tekststripe(QPainter& m, const QString& tekst, double synlig) {
    if (synlig <= 0) return;
    m.save();
    m.setOpacity(synlig);
    const QRectF felt(0, Hoyde - 30, Bredde, 30);
    m.fillRect(felt, QColor(0, 0, 0, 140));
    m.setFont(Skrift(14, true));
    m.setPen(Qt::white);
    m.drawText(felt, Qt::AlignCenter, tekst);
    m.restore();
}

void Toning(QPainter& m, double morke) {
    if (morke <= 0) return;
    m.fillRect(QRectF(0, 0, Bredde, Hoyde), QColor(0, 0, 0, static_cast<int>(255 * Klem(morke, 0, 1))));
}

// ---------------------------------------------------------------- the balloon from the side

// Half width of the envelope at u (0 at the mouth, 1 at the crown).
double Halvbredde(double u) {
    if (u <= 0.6) return 7 + 21 * std::sin(u / 0.6 * Pi / 2);
    const double v = (u - 0.6) / 0.4;
    return 28 * std::sqrt(std::max(0.0, 1 - v * v));
}

constexpr double Munning_Y = -22;  // the mouth, above the burner
constexpr double Krone_Y = -106;   // the crown

double Hylster_Y(double u) { return Munning_Y + (Krone_Y - Munning_Y) * u; }

QPainterPath Hylster() {
    QPainterPath sti;
    constexpr int N = 48;
    sti.moveTo(-Halvbredde(0), Hylster_Y(0));
    for (int i = 1; i <= N; ++i) {
        const double u = static_cast<double>(i) / N;
        sti.lineTo(-Halvbredde(u), Hylster_Y(u));
    }
    for (int i = N; i >= 0; --i) {
        const double u = static_cast<double>(i) / N;
        sti.lineTo(Halvbredde(u), Hylster_Y(u));
    }
    sti.closeSubpath();
    return sti;
}

// The balloon with its basket at the origin (basket bottom), y upwards as
// negative numbers. `flamme` is 0 for a cold burner, up to 1 for full fire.
void Tegn_Ballong_Fra_Siden(QPainter& m, double flamme, int bildenr) {
    // Basket and ropes.
    m.setPen(QPen(QColor(70, 50, 30), 0.8));
    for (int side : {-1, 1}) m.drawLine(QPointF(side * 6, -10), QPointF(side * 7.5, Munning_Y + 1));
    QLinearGradient kurv(-6, 0, 6, 0);
    kurv.setColorAt(0, QColor(120, 78, 38));
    kurv.setColorAt(0.5, QColor(176, 124, 64));
    kurv.setColorAt(1, QColor(110, 70, 34));
    m.setBrush(kurv);
    m.setPen(QPen(QColor(80, 50, 25), 0.8));
    m.drawRoundedRect(QRectF(-6, -10, 12, 10), 1.5, 1.5);
    m.setPen(QPen(QColor(95, 60, 28, 160), 0.6));
    for (int i = 1; i < 4; ++i) m.drawLine(QPointF(-6, -10 + i * 2.5), QPointF(6, -10 + i * 2.5));
    // Burner frame.
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(60, 60, 66));
    m.drawRect(QRectF(-3.5, -16, 7, 3));

    // Envelope in twelve gores, shaded as a body of revolution.
    const QPainterPath hylster = Hylster();
    m.save();
    m.setClipPath(hylster);
    const QColor farger[2] = {QColor(214, 45, 32), QColor(250, 196, 40)};
    constexpr int Baner = 12;
    constexpr int N = 40;
    for (int b = 0; b < Baner; ++b) {
        // Gore b spans the angles from a0 to a1 around the axis; only the
        // front half shows.
        const double a0 = Pi * b / Baner;
        const double a1 = Pi * (b + 1) / Baner;
        QPainterPath bane;
        for (int i = 0; i <= N; ++i) {
            const double u = static_cast<double>(i) / N;
            const QPointF p(-Halvbredde(u) * std::cos(a0), Hylster_Y(u));
            if (i == 0)
                bane.moveTo(p);
            else
                bane.lineTo(p);
        }
        for (int i = N; i >= 0; --i) {
            const double u = static_cast<double>(i) / N;
            bane.lineTo(-Halvbredde(u) * std::cos(a1), Hylster_Y(u));
        }
        bane.closeSubpath();
        m.setBrush(farger[b % 2]);
        m.setPen(QPen(QColor(120, 30, 20, 120), 0.5));
        m.drawPath(bane);
    }
    // Light from the upper left, shade to the right and below.
    QRadialGradient lys(QPointF(-12, -80), 70);
    lys.setColorAt(0, QColor(255, 255, 255, 90));
    lys.setColorAt(0.45, QColor(255, 255, 255, 0));
    lys.setColorAt(1, QColor(0, 0, 30, 120));
    m.setPen(Qt::NoPen);
    m.setBrush(lys);
    m.drawPath(hylster);
    if (flamme > 0) {
        // The fire lights the inside of the mouth.
        QRadialGradient glod(QPointF(0, Munning_Y - 4), 26);
        glod.setColorAt(0, QColor(255, 220, 120, static_cast<int>(170 * flamme)));
        glod.setColorAt(1, QColor(255, 150, 40, 0));
        m.setBrush(glod);
        m.drawPath(hylster);
    }
    m.restore();
    m.setPen(QPen(QColor(110, 25, 15), 0.9));
    m.setBrush(Qt::NoBrush);
    m.drawPath(hylster);

    if (flamme > 0) {
        // A flickering tongue of fire from the burner into the mouth.
        const double flakk = 0.8 + 0.4 * Stoy(static_cast<std::uint32_t>(bildenr) * 7u + 3u);
        const double h = 22 * flamme * flakk;
        const double b = 3.2 + 0.9 * Stoy(static_cast<std::uint32_t>(bildenr) * 13u + 1u);
        QPainterPath tunge;
        tunge.moveTo(-b, -16);
        tunge.cubicTo(-b * 1.2, -16 - h * 0.45, -b * 0.3, -16 - h * 0.8, 0, -16 - h);
        tunge.cubicTo(b * 0.3, -16 - h * 0.8, b * 1.2, -16 - h * 0.45, b, -16);
        tunge.closeSubpath();
        QLinearGradient ild(0, -16, 0, -16 - h);
        ild.setColorAt(0, QColor(90, 140, 255));
        ild.setColorAt(0.2, QColor(255, 255, 220));
        ild.setColorAt(0.6, QColor(255, 200, 40));
        ild.setColorAt(1, QColor(255, 90, 10, 60));
        m.setPen(Qt::NoPen);
        m.setBrush(ild);
        m.drawPath(tunge);
        QRadialGradient skjaer(QPointF(0, -18 - h * 0.3), 10 + h * 0.4);
        skjaer.setColorAt(0, QColor(255, 200, 80, static_cast<int>(110 * flamme)));
        skjaer.setColorAt(1, QColor(255, 160, 40, 0));
        m.setBrush(skjaer);
        m.drawEllipse(QPointF(0, -18 - h * 0.3), 10 + h * 0.4, 10 + h * 0.4);
    }
}

// A person seen from the side, feet at the origin.
void Tegn_Person(QPainter& m, const QColor& jakke, double vink) {
    m.setPen(QPen(QColor(40, 40, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(-1.3, 0), QPointF(-0.5, -5.5));
    m.drawLine(QPointF(1.3, 0), QPointF(0.5, -5.5));
    m.setPen(QPen(jakke.darker(140), 1.3, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(-1.5, -9.5), QPointF(-3, -6.5));
    // The waving arm goes up and down.
    const double a = -Pi / 2 - 0.5 + 0.7 * vink;
    m.drawLine(QPointF(1.5, -9.5), QPointF(1.5 + 4 * std::cos(a), -9.5 + 4 * std::sin(a)));
    m.setPen(Qt::NoPen);
    m.setBrush(jakke);
    m.drawRoundedRect(QRectF(-2, -11, 4, 6), 1.2, 1.2);
    m.setBrush(QColor(238, 196, 160));
    m.drawEllipse(QPointF(0, -12.8), 1.9, 1.9);
}

// A small car seen from the side, wheels on the origin line.
void Tegn_Bil_Fra_Siden(QPainter& m, const QColor& farge) {
    m.setPen(QPen(farge.darker(160), 0.6));
    m.setBrush(farge);
    QPainterPath kropp;
    kropp.moveTo(-11, -2);
    kropp.lineTo(-11, -6);
    kropp.lineTo(-6, -6.5);
    kropp.lineTo(-3.5, -10.5);
    kropp.lineTo(5, -10.5);
    kropp.lineTo(7.5, -6.5);
    kropp.lineTo(11, -6);
    kropp.lineTo(11, -2);
    kropp.closeSubpath();
    m.drawPath(kropp);
    m.setBrush(QColor(170, 210, 235));
    m.setPen(Qt::NoPen);
    m.drawRect(QRectF(-2.8, -9.7, 3.2, 3));
    m.drawRect(QRectF(1, -9.7, 3.4, 3));
    m.setBrush(QColor(30, 30, 30));
    for (double x : {-6.5, 6.5}) m.drawEllipse(QPointF(x, -2), 2.2, 2.2);
}

void Tegn_Tre(QPainter& m, double x, double h, int nr) {
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(96, 66, 40));
    m.drawRect(QRectF(x - 1.2, -h * 0.35, 2.4, h * 0.35));
    const QColor gronn = Bland(QColor(46, 110, 50), QColor(80, 140, 60), Stoy(static_cast<std::uint32_t>(nr)));
    QRadialGradient krone(QPointF(x - h * 0.12, -h * 0.75), h * 0.5);
    krone.setColorAt(0, gronn.lighter(125));
    krone.setColorAt(1, gronn.darker(125));
    m.setBrush(krone);
    m.drawEllipse(QPointF(x, -h * 0.62), h * 0.3, h * 0.36);
}

// ---------------------------------------------------------------- part one: take-off

struct Avgangstilstand {
    double hoyde;     // basket above the ground, px
    double avdrift;   // sideways, px
    double flamme;    // 0..1
};

constexpr double Tenning = 2.4;  // the burner lights
constexpr double Letter = 4.0;   // the basket leaves the ground

Avgangstilstand Tilstand_Del1(double t) {
    Avgangstilstand s{};
    // Bursts of the burner after it has been lit.
    const double brent[][2] = {{Tenning, 6.0}, {7.0, 9.4}, {10.4, 12.4}, {13.4, 15.2}};
    for (const auto& periode : brent) {
        if (t >= periode[0] && t < periode[1]) {
            s.flamme = Myk(periode[0], periode[0] + 0.25, t) * (1 - Myk(periode[1] - 0.2, periode[1], t));
        }
    }
    if (t > Letter) {
        const double tt = t - Letter;
        s.hoyde = tt < 3 ? 3.0 * tt * tt : 27 + 18 * (tt - 3);
        s.avdrift = tt < 3 ? 1.5 * tt * tt : 13.5 + 9 * (tt - 3);
    }
    return s;
}

void Tegn_Del1(QPainter& m, double t, int bildenr) {
    const Avgangstilstand s = Tilstand_Del1(t);

    // Camera: follows the balloon upwards and zooms out a little.
    const double zoom = 1.0 - 0.32 * Myk(7.0, 16.0, t);
    const double kam_y = std::max(0.0, s.hoyde - 60) * 0.95;
    const double kam_x = s.avdrift * 0.7;
    const double horisont = 196 + kam_y * zoom;  // ground line on the screen

    // Morning sky, warm at the horizon.
    QLinearGradient himmel(0, 0, 0, Hoyde);
    himmel.setColorAt(0, QColor(72, 130, 204));
    himmel.setColorAt(0.65, QColor(164, 204, 236));
    himmel.setColorAt(1, QColor(250, 222, 180));
    m.fillRect(QRectF(0, 0, Bredde, Hoyde), himmel);

    // The low sun with its glow.
    const QPointF sol(58, horisont - 118 + kam_y * 0.25);
    QRadialGradient solglod(sol, 60);
    solglod.setColorAt(0, QColor(255, 250, 220, 200));
    solglod.setColorAt(1, QColor(255, 240, 200, 0));
    m.setPen(Qt::NoPen);
    m.setBrush(solglod);
    m.drawEllipse(sol, 60, 60);
    m.setBrush(QColor(255, 246, 214));
    m.drawEllipse(sol, 11, 11);

    // Clouds drift slowly and sink as the camera climbs.
    for (int i = 0; i < 4; ++i) {
        const double x = std::fmod(40 + i * 95 + t * 3 - kam_x * 0.15, Bredde + 80) - 40;
        const double y = 30 + 22 * Stoy(static_cast<std::uint32_t>(i) + 40u) + kam_y * 0.35;
        m.setBrush(QColor(255, 255, 255, 200));
        for (int k = 0; k < 4; ++k)
            m.drawEllipse(QPointF(x + k * 9 - 13, y - (k == 1 || k == 2 ? 5 : 0)), 11, 7);
    }

    // Distant blue mountains, far away so they move little.
    {
        QPainterPath fjell;
        const double y0 = horisont - 10 - kam_y * zoom * 0.45;
        fjell.moveTo(0, Hoyde + 400);
        for (int x = 0; x <= Bredde; x += 8) {
            const double xx = x + kam_x * 0.2;
            const double h = 34 + 20 * std::sin(xx * 0.021) + 12 * std::sin(xx * 0.057 + 1.3);
            fjell.lineTo(x, y0 - h);
        }
        fjell.lineTo(Bredde, Hoyde + 400);
        fjell.closeSubpath();
        QLinearGradient blaa(0, y0 - 70, 0, y0);
        blaa.setColorAt(0, QColor(118, 146, 186));
        blaa.setColorAt(1, QColor(160, 184, 210));
        m.setBrush(blaa);
        m.drawPath(fjell);
    }

    // The field, the trees and the people, in world coordinates.
    m.save();
    m.translate(Bredde / 2.0, horisont);
    m.scale(zoom, zoom);
    m.translate(-kam_x - 10, 0);

    QLinearGradient jorde(0, 0, 0, 120);
    jorde.setColorAt(0, QColor(118, 168, 76));
    jorde.setColorAt(1, QColor(70, 128, 52));
    m.setPen(Qt::NoPen);
    m.setBrush(jorde);
    m.drawRect(QRectF(-600, 0, 1600, 400));
    // Mown stripes in the grass.
    m.setBrush(QColor(255, 255, 255, 18));
    for (int i = -12; i < 24; ++i) m.drawRect(QRectF(i * 40, 0, 20, 400));

    for (int i = 0; i < 26; ++i) {
        const double x = -420 + i * 38 + 14 * Stoy(static_cast<std::uint32_t>(i) + 7u);
        if (std::abs(x - 10) < 30) continue;  // keep the sky behind the balloon clear
        Tegn_Tre(m, x, 26 + 16 * Stoy(static_cast<std::uint32_t>(i) + 100u), i);
    }

    // The chase car and the crew.
    m.save();
    m.translate(-70, 14);
    Tegn_Bil_Fra_Siden(m, QColor(40, 90, 160));
    m.restore();
    const double vink = t > Letter ? std::sin((t - Letter) * 7) : 0;
    const QColor jakker[3] = {QColor(200, 60, 50), QColor(40, 120, 180), QColor(230, 170, 40)};
    const double plass[3] = {-32, 34, 46};
    for (int i = 0; i < 3; ++i) {
        m.save();
        m.translate(plass[i], 10 + i * 1.5);
        Tegn_Person(m, jakker[i], i == 1 ? vink : 0);
        m.restore();
    }

    // The balloon's shadow on the grass shrinks and fades as it rises.
    const double skygge = std::max(0.0, 1 - s.hoyde / 140);
    if (skygge > 0) {
        m.setBrush(QColor(20, 50, 10, static_cast<int>(90 * skygge)));
        m.drawEllipse(QPointF(10 + s.avdrift * 0.6 + s.hoyde * 0.2, 3), 24 * skygge + 6, 3);
    }

    // Before the burner is lit the balloon sways a little in the breeze.
    const double svai = (t < Letter ? 0.6 * std::sin(t * 2.1) : 0.0);
    m.translate(10 + s.avdrift + svai, -s.hoyde);
    m.rotate(svai * 0.8);
    Tegn_Ballong_Fra_Siden(m, s.flamme, bildenr);
    m.restore();

    Tekststripe(m, QStringLiteral("Del 1: Ballongen tar av"), Myk(0.3, 0.9, t) * (1 - Myk(3.2, 3.8, t)));
    Toning(m, 1 - Myk(0.0, 0.7, t));
    Toning(m, Myk(Del1_Sek - 0.9, Del1_Sek, t));
}

// ---------------------------------------------------------------- part two: over the car park

// The car park seen from above, drawn once in a large picture that is moved
// under the camera.
QImage Lag_Parkeringsplass() {
    QImage bakke(760, 420, QImage::Format_RGB32);
    QPainter m(&bakke);
    m.setRenderHint(QPainter::Antialiasing);
    m.fillRect(bakke.rect(), QColor(108, 156, 78));  // grass around it

    // A road along the top with its centre line.
    m.fillRect(QRectF(0, 18, 760, 40), QColor(82, 86, 90));
    m.setPen(QPen(QColor(240, 240, 240), 1.5, Qt::DashLine));
    m.drawLine(QPointF(0, 38), QPointF(760, 38));

    // The asphalt with a little grain.
    const QRectF asfalt(30, 78, 700, 320);
    m.fillRect(asfalt, QColor(112, 116, 122));
    for (int i = 0; i < 1800; ++i) {
        const double x = asfalt.left() + asfalt.width() * Stoy(static_cast<std::uint32_t>(i) * 3u + 11u);
        const double y = asfalt.top() + asfalt.height() * Stoy(static_cast<std::uint32_t>(i) * 5u + 17u);
        m.fillRect(QRectF(x, y, 1, 1), Stoy(static_cast<std::uint32_t>(i)) < 0.5 ? QColor(100, 104, 110) : QColor(126, 130, 136));
    }

    // Rows of parking bays, in pairs back to back, with grass strips and
    // trees between the pairs.
    const QColor bilfarger[] = {QColor(200, 40, 40),   QColor(30, 70, 150),  QColor(235, 235, 235),
                                QColor(30, 30, 34),    QColor(150, 150, 156), QColor(40, 120, 70),
                                QColor(230, 180, 40),  QColor(120, 30, 40),  QColor(70, 140, 200)};
    constexpr double Bay_B = 18;
    constexpr double Bay_D = 30;
    int bilnr = 0;
    for (int par = 0; par < 3; ++par) {
        const double y0 = 96 + par * 102;
        for (int rad = 0; rad < 2; ++rad) {
            const double y = y0 + rad * Bay_D;
            m.setPen(QPen(QColor(245, 245, 245), 1.4));
            for (int k = 0; k <= 36; ++k) {
                const double x = 48 + k * Bay_B;
                m.drawLine(QPointF(x, y), QPointF(x, y + Bay_D));
            }
            for (int k = 0; k < 36; ++k) {
                ++bilnr;
                if (Stoy(static_cast<std::uint32_t>(bilnr) * 29u + 5u) < 0.3) continue;  // empty bay
                const double x = 48 + k * Bay_B + Bay_B / 2;
                const double yc = y + Bay_D / 2;
                const QColor farge = bilfarger[static_cast<int>(Stoy(static_cast<std::uint32_t>(bilnr) * 31u + 9u) * 9) % 9];
                m.save();
                m.translate(x, yc);
                if (rad == 1) m.rotate(180);
                // Car from above: body, windscreen, rear window, roof.
                m.setPen(QPen(farge.darker(170), 0.6));
                m.setBrush(farge);
                m.drawRoundedRect(QRectF(-6.5, -11.5, 13, 23), 3.5, 3.5);
                m.setPen(Qt::NoPen);
                m.setBrush(QColor(60, 80, 100));
                m.drawRoundedRect(QRectF(-5.3, -7.2, 10.6, 4.2), 1.5, 1.5);
                m.drawRoundedRect(QRectF(-5.0, 5.0, 10, 3), 1.2, 1.2);
                m.setBrush(farge.lighter(118));
                m.drawRoundedRect(QRectF(-5.0, -3.0, 10, 8), 1.5, 1.5);
                m.restore();
            }
        }
        // Grass strip with trees seen from above.
        const double gy = y0 + 2 * Bay_D + 6;
        if (par < 2) {
            m.setPen(Qt::NoPen);
            m.setBrush(QColor(96, 150, 70));
            m.drawRoundedRect(QRectF(48, gy, 36 * Bay_B, 24), 6, 6);
            for (int k = 0; k < 9; ++k) {
                const QPointF senter(70 + k * 74 + 10 * Stoy(static_cast<std::uint32_t>(k + par * 20)), gy + 12);
                QRadialGradient krone(senter - QPointF(3, 3), 14);
                krone.setColorAt(0, QColor(96, 160, 70));
                krone.setColorAt(1, QColor(38, 92, 40));
                m.setBrush(QColor(0, 0, 0, 60));
                m.drawEllipse(senter + QPointF(6, 5), 12, 11);
                m.setBrush(krone);
                m.drawEllipse(senter, 12, 11);
            }
        }
    }
    // Arrows painted on the driving lane.
    m.setPen(QPen(QColor(245, 245, 245), 2));
    for (int k = 0; k < 6; ++k) {
        const double x = 90 + k * 110;
        m.drawLine(QPointF(x, 86), QPointF(x + 16, 86));
        m.drawLine(QPointF(x + 16, 86), QPointF(x + 11, 82));
        m.drawLine(QPointF(x + 16, 86), QPointF(x + 11, 90));
    }
    return bakke;
}

// The balloon seen from above: the dome in twelve gores around the crown.
void Tegn_Ballong_Ovenfra(QPainter& m, double radius, double vinkel) {
    const QColor farger[2] = {QColor(214, 45, 32), QColor(250, 196, 40)};
    constexpr int Baner = 12;
    m.setPen(QPen(QColor(120, 30, 20, 140), 0.7));
    for (int b = 0; b < Baner; ++b) {
        const double a0 = vinkel + 2 * Pi * b / Baner;
        const double a1 = vinkel + 2 * Pi * (b + 1) / Baner;
        QPainterPath bane(QPointF(0, 0));
        constexpr int N = 8;
        for (int i = 0; i <= N; ++i) {
            const double a = a0 + (a1 - a0) * i / N;
            bane.lineTo(radius * std::cos(a), radius * std::sin(a));
        }
        bane.closeSubpath();
        m.setBrush(farger[b % 2]);
        m.drawPath(bane);
    }
    // The dome's roundness: light towards the sun, shade away from it.
    QRadialGradient lys(QPointF(-radius * 0.35, -radius * 0.35), radius * 1.5);
    lys.setColorAt(0, QColor(255, 255, 255, 110));
    lys.setColorAt(0.5, QColor(255, 255, 255, 0));
    lys.setColorAt(1, QColor(0, 0, 30, 130));
    m.setPen(Qt::NoPen);
    m.setBrush(lys);
    m.drawEllipse(QPointF(0, 0), radius, radius);
    // The crown ring with its vent.
    m.setPen(QPen(QColor(90, 20, 15), 1.2));
    m.setBrush(QColor(70, 70, 76));
    m.drawEllipse(QPointF(0, 0), radius * 0.14, radius * 0.14);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(QColor(110, 25, 15), 1.0));
    m.drawEllipse(QPointF(0, 0), radius, radius);
}

void Tegn_Del2(QPainter& m, double t) {
    static const QImage bakke = Lag_Parkeringsplass();

    // We look down from above the balloon while the ground slides away
    // beneath us; the balloon drifts a little across the picture.
    const double bakke_x = -40 - 14.0 * t;
    const double bakke_y = -120 + 2.0 * t;
    m.drawImage(QPointF(bakke_x, bakke_y), bakke);

    // A car drives along the road below.
    {
        const double x = bakke_x + 40 + 30 * t;
        const double y = bakke_y + 28;
        m.save();
        m.translate(x, y);
        m.rotate(90);
        m.setPen(QPen(QColor(20, 60, 20), 0.6));
        m.setBrush(QColor(40, 140, 70));
        m.drawRoundedRect(QRectF(-6.5, -11.5, 13, 23), 3.5, 3.5);
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(60, 80, 100));
        m.drawRoundedRect(QRectF(-5.3, -7.2, 10.6, 4.2), 1.5, 1.5);
        m.restore();
    }

    const QPointF ballong(118 + 5.0 * t, 116 + 5 * std::sin(t * 0.45));
    const double vinkel = 0.05 * t;

    // Its shadow on the asphalt, away from the sun.
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(10, 20, 10, 85));
    m.drawEllipse(ballong + QPointF(70, 48), 44, 40);

    m.save();
    m.translate(ballong);
    Tegn_Ballong_Ovenfra(m, 46, vinkel);
    m.restore();

    Tekststripe(m, QStringLiteral("Del 2: Over parkeringsplassen"), Myk(0.3, 0.9, t) * (1 - Myk(3.2, 3.8, t)));
    Toning(m, 1 - Myk(0.0, 0.7, t));
    Toning(m, Myk(Del2_Sek - 1.0, Del2_Sek, t));
}

}  // namespace

int Antall_Bilder() {
    return static_cast<int>(std::lround(Lengde_Sek * Bilder_Per_Sekund));
}

QImage Tegn_Bilde(double sekund) {
    QImage bilde(Bredde, Hoyde, QImage::Format_RGB32);
    QPainter m(&bilde);
    m.setRenderHint(QPainter::Antialiasing);
    const int bildenr = static_cast<int>(std::lround(sekund * Bilder_Per_Sekund));

    if (sekund < Tittel_Sek) {
        QLinearGradient himmel(0, 0, 0, Hoyde);
        himmel.setColorAt(0, QColor(40, 90, 170));
        himmel.setColorAt(1, QColor(150, 196, 236));
        m.fillRect(bilde.rect(), himmel);
        m.save();
        m.translate(Bredde / 2.0, 150 - 4 * sekund);
        m.scale(0.75, 0.75);
        Tegn_Ballong_Fra_Siden(m, 0, bildenr);
        m.restore();
        m.setFont(Skrift(30, true));
        m.setPen(QColor(0, 0, 0, 110));
        m.drawText(QRectF(2, 172, Bredde, 40), Qt::AlignCenter, QStringLiteral("Ballongflyging"));
        m.setPen(Qt::white);
        m.drawText(QRectF(0, 170, Bredde, 40), Qt::AlignCenter, QStringLiteral("Ballongflyging"));
        Toning(m, 1 - Myk(0.0, 0.5, sekund));
        Toning(m, Myk(Tittel_Sek - 0.6, Tittel_Sek, sekund));
    } else if (sekund < Tittel_Sek + Del1_Sek) {
        Tegn_Del1(m, sekund - Tittel_Sek, bildenr);
    } else {
        Tegn_Del2(m, sekund - Tittel_Sek - Del1_Sek);
    }
    m.end();
    return bilde;
}

}  // namespace svevelab::video
