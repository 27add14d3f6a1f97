#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "platform/twips.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

using twips::Ramme;

TEST(Twips, PikslerRundesTilNaermeste) {
    struct Tilfelle {
        double twips;
        int piksler;
    };
    const Tilfelle tilfeller[] = {
        {0, 0},       {15, 1},       {22, 1},     {23, 2},    {7, 0},   {8, 1},
        {9390, 626},  {6210, 414},   {4710, 314}, {45, 3},    {-150, -10},
        {-120, -8},   {1875, 125},   {755, 50},   {3018, 201}, {8340, 556},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(twips::Piksler(t.twips), t.piksler) << t.twips << " twips";
    EXPECT_DOUBLE_EQ(twips::Fra_Piksler(626), 9390.0);
}

TEST(Twips, KontrollensRektangelOgPlassering) {
    EXPECT_EQ(twips::Rekt(4710, 45, 2730, 3240), QRect(314, 3, 182, 216));
    EXPECT_EQ(twips::Rekt(-150, 15, 4830, 3570), QRect(-10, 1, 322, 238));

    QWidget forelder;
    auto* kontroll = new QWidget(&forelder);
    twips::Plasser(*kontroll, 7425, 45, 1950, 6105);
    EXPECT_EQ(kontroll->geometry(), QRect(495, 3, 130, 407));
    twips::Flytt(*kontroll, 30, 3018);
    EXPECT_EQ(kontroll->geometry(), QRect(2, 201, 130, 407));
}

TEST(Twips, KlientstorrelseTrekkerFraRammen) {
    struct Tilfelle {
        Ramme ramme;
        bool meny;
        QSize klient;
    };
    // 9390 × 6210 twips is 626 × 414 pixels outside.
    const Tilfelle tilfeller[] = {
        {Ramme::Ingen, false, QSize(626, 414)},
        {Ramme::Kant, false, QSize(618, 406)},
        {Ramme::Med_Tittel, false, QSize(618, 384)},
        {Ramme::Med_Tittel, true, QSize(618, 364)},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(twips::Klientstorrelse(9390, 6210, t.ramme, t.meny), t.klient)
            << static_cast<int>(t.ramme) << " meny " << t.meny;
    // A frame larger than the window leaves nothing, never a negative size.
    EXPECT_EQ(twips::Klientstorrelse(60, 300, Ramme::Med_Tittel, true), QSize(0, 0));
}

TEST(Twips, YtreStorrelseLesesTilbakeSomGitt) {
    QWidget vindu;
    twips::Sett_Ytre_Storrelse(vindu, 7515, 5010, Ramme::Kant);
    EXPECT_EQ(vindu.size(), QSize(493, 326));
    twips::Vindusplass ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Width, 7515.0);
    EXPECT_DOUBLE_EQ(ytre.Height, 5010.0);
}

TEST(Twips, HovedvinduMedMenylinjeGirKontrolleneHeleKlientflaten) {
    QMainWindow vindu;
    vindu.menuBar()->addMenu("&Fil");
    auto* flate = new QWidget;
    vindu.setCentralWidget(flate);
    twips::Sett_Ytre_Storrelse(vindu, 9390, 6210, Ramme::Med_Tittel, true);
    vindu.show();
    // The controls' area is the client size, whatever height the real menu
    // bar has.
    EXPECT_EQ(flate->size(), QSize(618, 364));
    twips::Vindusplass ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Width, 9390.0);
    EXPECT_DOUBLE_EQ(ytre.Height, 6210.0);
}

TEST(Twips, EndretStorrelseGirNyYtreStorrelseMedSammeRamme) {
    QWidget vindu;
    twips::Sett_Ytre_Storrelse(vindu, 8340, 6870, Ramme::Med_Tittel);
    const QSize satt = vindu.size();
    vindu.resize(satt + QSize(10, 20));
    twips::Vindusplass ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Width, 8340.0 + 150.0);
    EXPECT_DOUBLE_EQ(ytre.Height, 6870.0 + 300.0);
}

TEST(Twips, VinduUtenGittStorrelseMalesSomDetEr) {
    QWidget vindu;
    vindu.resize(100, 50);
    twips::Vindusplass ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Width, 1500.0);
    EXPECT_DOUBLE_EQ(ytre.Height, 750.0);
}

TEST(Twips, FlyttVinduGirEksakteTwipsTilbake) {
    QWidget vindu;
    twips::Sett_Ytre_Storrelse(vindu, 9390, 6210, Ramme::Med_Tittel, true);
    // Centring without rounding gives fractions of a pixel; the placement
    // formulas of other windows must see the exact values.
    const double left = (15360.0 - 9390.0) / 2 + 0.3;
    const double top = (11520.0 - 6210.0) / 2;
    twips::Flytt_Vindu(vindu, left, top);
    EXPECT_EQ(vindu.pos(), QPoint(199, 177));
    twips::Vindusplass ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Left, left);
    EXPECT_DOUBLE_EQ(ytre.Top, top);

    vindu.show();
    ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Left, left);

    // Moved by the user since: where it is now.
    vindu.move(10, 20);
    ytre = twips::Ytre(vindu);
    EXPECT_DOUBLE_EQ(ytre.Left, 150.0);
    EXPECT_DOUBLE_EQ(ytre.Top, 300.0);
}

TEST(Twips, NegativPlasseringBeholdes) {
    // A screen smaller than the window gives negative Left and Top.
    QWidget vindu;
    twips::Flytt_Vindu(vindu, -450, -225);
    EXPECT_EQ(vindu.pos(), QPoint(-30, -15));
    EXPECT_DOUBLE_EQ(twips::Ytre(vindu).Left, -450.0);
    EXPECT_DOUBLE_EQ(twips::Ytre(vindu).Top, -225.0);
}

TEST(Twips, SkjermenITwipsFraPlattformen) {
    // The test platform's screen is 1024 × 768.
    EXPECT_DOUBLE_EQ(twips::Skjermbredde(), 15360.0);
    EXPECT_DOUBLE_EQ(twips::Skjermhoyde(), 11520.0);
}

TEST(Twips, SentreringPaSkjermenIHeleTwips) {
    // Screen 15360 × 11520 twips. The free space goes to a whole twip (a half
    // to the even neighbour), then is halved with the remainder dropped.
    struct Tilfelle {
        double bredde, hoyde, left, top;
    };
    const Tilfelle tilfeller[] = {
        {7515, 5010, 3922, 3255},      // free 7845 and 6510
        {7260.5, 5054.5, 4050, 3233},  // free 8099.5 → 8100, 6465.5 → 6466
        {7261.5, 5055.5, 4049, 3232},  // free 8098.5 → 8098, 6464.5 → 6464
        {16000, 12000, -320, -240},    // larger than the screen: placed there anyway
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.bredde);
        QWidget vindu;
        twips::Sett_Ytre_Storrelse(vindu, t.bredde, t.hoyde, Ramme::Med_Tittel);
        twips::Sentrer_Pa_Skjermen(vindu);
        EXPECT_DOUBLE_EQ(twips::Ytre(vindu).Left, t.left);
        EXPECT_DOUBLE_EQ(twips::Ytre(vindu).Top, t.top);
    }
}

}  // namespace
}  // namespace svevelab
