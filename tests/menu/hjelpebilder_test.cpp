// The three pictures of the help panels: the lift diagram is drawn from the
// lift formula with the worked example where the formula puts it, the
// phases drawing is the program's own track of a flight that lands between
// the flags, and the instruments montage reads cleanly from the resources.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <functional>
#include <set>

#include "menu/hjelpebilder.h"
#include "physics/ballongmodell.h"

namespace svevelab {
namespace {

bool Er_Rod(QRgb p) { return qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90; }
bool Er_Bla(QRgb p) { return qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90; }
bool Er_Gronn(QRgb p) { return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60; }

// Whether a pixel within `radius` of (x, y) passes the test.
bool Finnes_Naer(const QImage& bilde, double x, double y, int radius,
                 const std::function<bool(QRgb)>& test) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(cx + dx, cy + dy);
            if (bilde.rect().contains(p) && test(bilde.pixel(p))) return true;
        }
    return false;
}

int Antall(const QImage& bilde, const QRect& omrade, const std::function<bool(QRgb)>& test) {
    int antall = 0;
    const QRect r = omrade.intersected(bilde.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(bilde.pixel(x, y))) ++antall;
    return antall;
}

TEST(Loeftdiagram_Eksempel, GirCa73Grader) {
    const double t = Loftetemperatur(Eksempel_Bakketemp, Eksempel_Totalvekt) - 273;
    // "ca. 73 °C": the formula gives 73.9.
    EXPECT_GT(t, 73.0);
    EXPECT_LT(t, 74.0);
}

class Loeftdiagram_Lite : public ::testing::Test {
protected:
    QImage bilde = Tegn_Loeftdiagram_Lite();
    Loeftdiagram_Akser akser = Loeftdiagram_Lite_Akser();
};

TEST_F(Loeftdiagram_Lite, StorrelseOgAkserInnenforBildet) {
    EXPECT_EQ(bilde.size(), QSize(429, 251));
    EXPECT_TRUE(QRectF(bilde.rect()).contains(akser.Plott));
    EXPECT_DOUBLE_EQ(akser.X(40), akser.Plott.left());
    EXPECT_DOUBLE_EQ(akser.X(100), akser.Plott.right());
    EXPECT_DOUBLE_EQ(akser.Y(200), akser.Plott.bottom());
    EXPECT_DOUBLE_EQ(akser.Y(600), akser.Plott.top());
}

TEST_F(Loeftdiagram_Lite, KurveneFolgerLoefteformelen) {
    for (int t = 42; t <= 98; t += 4) {
        EXPECT_TRUE(Finnes_Naer(bilde, akser.X(t), akser.Y(Loefteevne(278, t + 273.0)), 1, Er_Rod))
            << "rød kurve ved " << t;
        const double bla = Loefteevne(263, t + 273.0);
        if (bla < 595) {
            // The cold day's curve is dashed: a point may fall in a gap.
            EXPECT_TRUE(Finnes_Naer(bilde, akser.X(t), akser.Y(bla), 4, Er_Bla)) << "blå kurve ved " << t;
        }
        // Halfway between the curves there is neither.
        const double midt = (Loefteevne(278, t + 273.0) + bla) / 2;
        EXPECT_FALSE(Finnes_Naer(bilde, akser.X(t), akser.Y(midt), 2, Er_Rod)) << t;
        EXPECT_FALSE(Finnes_Naer(bilde, akser.X(t), akser.Y(midt), 2, Er_Bla)) << t;
    }
}

TEST_F(Loeftdiagram_Lite, EksempeletGaarFra400KgTilKurvenOgNedTilTemperaturen) {
    const double t = Loftetemperatur(Eksempel_Bakketemp, Eksempel_Totalvekt) - 273;
    const double y400 = akser.Y(400);
    // Across at 400 kg from the lift axis towards the curve ...
    for (const double temp : {42.0, 50.0, 60.0, 70.0})
        EXPECT_TRUE(Finnes_Naer(bilde, akser.X(temp), y400, 1, Er_Gronn)) << temp;
    // ... not beyond it ...
    EXPECT_FALSE(Finnes_Naer(bilde, akser.X(80), y400, 1, Er_Gronn));
    // ... and down at the temperature that carries 400 kg, to the axis.
    for (const double kg : {380.0, 320.0, 260.0, 215.0})
        EXPECT_TRUE(Finnes_Naer(bilde, akser.X(t), akser.Y(kg), 1, Er_Gronn)) << kg;
    for (const double annen : {70.0, 77.0})
        EXPECT_FALSE(Finnes_Naer(bilde, akser.X(annen), akser.Y(300), 1, Er_Gronn)) << annen;
    // The arrowheads widen the lines at their ends: at the curve and at the axis.
    const auto bredde_ved = [&](double y) {
        int n = 0;
        for (int dx = -6; dx <= 6; ++dx)
            if (Er_Gronn(bilde.pixel(static_cast<int>(std::lround(akser.X(t))) + dx, static_cast<int>(y)))) ++n;
        return n;
    };
    EXPECT_GT(bredde_ved(akser.Plott.bottom() - 6), bredde_ved(akser.Y(300)) + 1);
}

TEST(Faseforlop, EksempelflyturenLanderMellomFlaggene) {
    const Faseforlop forlop = Beregn_Faseforlop();
    for (const auto& fase : forlop.Fase) ASSERT_GE(fase.size(), 2u);
    const auto& f1 = forlop.Fase[0];
    const auto& f2 = forlop.Fase[1];
    const auto& f3 = forlop.Fase[2];

    // Phase 1 holds its temperature, from lift-off.
    for (const Banepunkt& p : f1) EXPECT_EQ(p.Temp, 50.0f);
    EXPECT_EQ(f1.front().Tid_Total, 0.0f);
    // Phase 2 begins where phase 1 ended, cools and ends flat at 35 °C.
    EXPECT_EQ(f2.front().Avstand, f1.back().Avstand);
    EXPECT_EQ(f2.back().Temp, 35.0f);
    EXPECT_EQ(f2[f2.size() - 2].Temp, 35.0f);
    EXPECT_LT(f2[1].Temp, 50.0f);
    // Phase 3 falls all the way down onto the field.
    EXPECT_EQ(f3.front().Avstand, f2.back().Avstand);
    for (std::size_t i = 1; i < f3.size(); ++i) EXPECT_LT(f3[i].Temp, f3[i - 1].Temp) << i;
    EXPECT_EQ(f3.back().Kode, Kode_Maal);
    for (std::size_t i = 0; i + 1 < f3.size(); ++i) EXPECT_EQ(f3[i].Kode, Kode_Flyr) << i;
}

TEST(Faserbilde, BeggeTegningeneHarDeTreFasefargene) {
    const QImage bilde = Tegn_Faser();
    ASSERT_EQ(bilde.size(), QSize(518, 318));
    const auto fase2_gronn = [](QRgb p) {
        return qRed(p) < 40 && qGreen(p) > 110 && qGreen(p) < 150 && qBlue(p) < 40;
    };
    // Above: the temperature curve.
    const QRect ovre(0, 0, bilde.width(), 140);
    EXPECT_GT(Antall(bilde, ovre, Er_Rod), 40);
    EXPECT_GT(Antall(bilde, ovre, fase2_gronn), 40);
    EXPECT_GT(Antall(bilde, ovre, Er_Bla), 40);
    // Below: the track, red from the launch site up the first slope (left of
    // the red flags), green over the ridge, blue down to the field.
    EXPECT_GT(Antall(bilde, QRect(0, 146, 150, 172), Er_Rod), 40);
    EXPECT_GT(Antall(bilde, QRect(60, 146, 200, 172), fase2_gronn), 40);
    EXPECT_GT(Antall(bilde, QRect(200, 146, 200, 172), Er_Bla), 40);
}

TEST(Instrumentbilde, LesesRentOgTegnes) {
    QSvgRenderer tegning(QStringLiteral(":/hjelp/instrumenter.svg"));
    ASSERT_TRUE(tegning.isValid());
    EXPECT_EQ(tegning.defaultSize(), QSize(409, 260));
    EXPECT_EQ(tegning.viewBoxF(), QRectF(0, 0, 409, 260));

    QFile fil(QStringLiteral(":/hjelp/instrumenter.svg"));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(fil.readAll());
    for (const char* navn : {"Instrumenter om bord", "Temp.-kurve", "Propantank", "Brenner",
                             "Forbruksmåler", "Klokke", "g/kg"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(navn))) << navn;

    const QImage bilde = Tegn_Instrumenter();
    EXPECT_EQ(bilde.size(), QSize(409, 260));
    std::set<QRgb> farger;
    for (int y = 0; y < bilde.height(); y += 3)
        for (int x = 0; x < bilde.width(); x += 3) farger.insert(bilde.pixel(x, y));
    EXPECT_GT(farger.size(), 20u);
    // The red of the tank's column and the meter's bar is there.
    EXPECT_GT(Antall(bilde, bilde.rect(), Er_Rod), 200);
}

}  // namespace
}  // namespace svevelab
