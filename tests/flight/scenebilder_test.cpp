// The scene's mapping and the pictures painted for it: the landscape must put
// ground, flags and ship where the terrain and the zones are; the sprite and
// its mask must match; the map point's formula.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "flight/kartbilde.h"
#include "flight/landskap.h"
#include "flight/scenebilder.h"
#include "flight/scenekart.h"
#include "physics/bane.h"

namespace svevelab {
namespace {

// --- Mapping ---------------------------------------------------------------

TEST(Sceneskala, Origo_og_akser_for_bildet_626_x_280) {
    const Sceneskala s = Lag_Sceneskala();
    EXPECT_FLOAT_EQ(s.Origo_X, 31.3f);
    EXPECT_NEAR(s.Origo_Y, 229.6f, 1e-4);

    struct Tilfelle { float avstand; double x; };
    const Tilfelle tilfeller[] = {{0, 31.3}, {7700, 447.6}, {8800, 507.1}, {11000, 626.0}};
    for (const auto& t : tilfeller) EXPECT_NEAR(Skjerm_X(s, t.avstand), t.x, 0.05) << t.avstand;

    EXPECT_NEAR(Skjerm_Y(s, 0), 229.6, 1e-4);
    EXPECT_NEAR(Skjerm_Y(s, 3000), 0.0, 1e-4);
    // The lowest and highest rows of wind arrows.
    EXPECT_NEAR(Y(s, 192), 491.3, 0.05);
    EXPECT_NEAR(Y(s, 16), 2790.9, 0.05);
    // Y undoes Skjerm_Y.
    for (float h : {0.0f, 250.0f, 1234.5f, 2999.0f}) EXPECT_NEAR(Y(s, Skjerm_Y(s, h)), h, 0.01) << h;
}

TEST(Sceneskala, Spriteplass_runder_halve_til_partall) {
    const Sceneskala s = Lag_Sceneskala();
    // Launch: 31.3 -> 31, 31 - 12.5 = 18.5 -> 18; 229.6 -> 230, 230 - 26 = 204.
    const Spriteplass start = Sprite_Plass(s, 0, 0);
    EXPECT_EQ(start.X, 18);
    EXPECT_EQ(start.Y, 204);

    // A point whose x rounds to 32 gives 19.5, which goes to 20; 33 gives
    // 20.5, which goes to 20 as well.
    struct Tilfelle { float skjerm_x; int venstre; };
    for (const Tilfelle t : {Tilfelle{32.0f, 20}, Tilfelle{33.0f, 20}, Tilfelle{34.4f, 22}, Tilfelle{35.0f, 22}}) {
        const float avstand = (t.skjerm_x - s.Origo_X) / (s.Bredde - s.Origo_X) * 11000.0f;
        EXPECT_EQ(Sprite_Plass(s, avstand, 0).X, t.venstre) << t.skjerm_x;
    }
    EXPECT_EQ(Runde16(2.5), 2);
    EXPECT_EQ(Runde16(3.5), 4);
    EXPECT_EQ(Runde16(-0.5), 0);
}

TEST(Kartavstand, Fra_en_tiendedel_til_975_tusendeler_av_hoyden) {
    const float h = 1695;
    EXPECT_NEAR(KartAvstand(0, h), 0.1 * h, 1e-3);
    EXPECT_NEAR(KartAvstand(9500, h), 0.975 * h, 1e-2);
    EXPECT_LT(KartAvstand(9499, h), 0.975 * h);
    EXPECT_NEAR(KartAvstand(4750, h), h * (0.1 + 0.875 / 2), 1e-2);
}

// --- Landscape ---------------------------------------------------------------

bool Er_Bakke(QRgb p) {
    // Grass, meadow, rock, sand, poles: green or warm. Sky, clouds, far
    // ridges and water are blue or grey-white.
    return qGreen(p) > qBlue(p) + 10 || qRed(p) > qBlue(p) + 20;
}

bool Er_Rod(QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; }

class Landskapsbilde : public ::testing::Test {
protected:
    Sceneskala skala = Lag_Sceneskala();
    QImage bilde = Tegn_Landskap(skala);

    double Avstand_Ved(int x) const {
        return (x + 0.5 - skala.Origo_X) / (skala.Bredde - skala.Origo_X) * 11000.0;
    }
    double Bakke_Y(int x) const {
        return Skjerm_Y(skala, Terreng_Hoyde(static_cast<float>(Avstand_Ved(x))));
    }
};

TEST_F(Landskapsbilde, Har_bildets_storrelse) {
    EXPECT_EQ(bilde.size(), QSize(626, 280));
    EXPECT_FALSE(bilde.hasAlphaChannel());
}

TEST_F(Landskapsbilde, Bakkelinjen_folger_terrenghoyden) {
    // Every land column from the launch point to the shore: sky just above
    // the ground line, ground just below it. The flag poles are left out.
    const int x_start = static_cast<int>(std::ceil(skala.Origo_X));
    const int x_slutt = static_cast<int>(Skjerm_X(skala, Fjaere_Slutt)) - 1;
    const double flagg1 = Skjerm_X(skala, Maal_Start);
    const double flagg2 = Skjerm_X(skala, Maal_Slutt);
    int kolonner = 0;
    for (int x = x_start; x < x_slutt; ++x) {
        const double y = Bakke_Y(x);
        EXPECT_TRUE(Er_Bakke(bilde.pixel(x, static_cast<int>(y) + 3))) << "under bakken, x = " << x;
        if (std::abs(x - flagg1) < 11 || std::abs(x - flagg2) < 11) continue;
        EXPECT_FALSE(Er_Bakke(bilde.pixel(x, static_cast<int>(y) - 3))) << "over bakken, x = " << x;
        ++kolonner;
    }
    EXPECT_GT(kolonner, 400);
}

TEST_F(Landskapsbilde, Toppen_star_ved_5250_meter) {
    // The highest ground of the picture (960 m) lies at 5250 m: the columns
    // whose ground starts highest include that distance.
    int hoyeste_y = bilde.height();
    int fra_x = -1, til_x = -1;
    for (int x = 0; x < 515; ++x) {
        int y = 0;
        while (y < bilde.height() && !(Er_Bakke(bilde.pixel(x, y)) && !Er_Rod(bilde.pixel(x, y)) &&
                                       Er_Bakke(bilde.pixel(x, std::min(y + 6, bilde.height() - 1)))))
            ++y;
        if (y < hoyeste_y) {
            hoyeste_y = y;
            fra_x = til_x = x;
        } else if (y == hoyeste_y) {
            til_x = x;
        }
    }
    const double topp_x = Skjerm_X(skala, 5250);
    EXPECT_LE(fra_x, topp_x + 1);
    EXPECT_GE(til_x, topp_x - 1);
    EXPECT_LT(til_x - fra_x, 12) << "a peak, not a plateau";
    EXPECT_NEAR(hoyeste_y, Skjerm_Y(skala, 960), 1.5);
}

TEST_F(Landskapsbilde, Flaggene_star_ved_7700_og_8800_meter) {
    // Red pennants above the ground between the launch point and the sea:
    // they start at the two flag poles and nowhere else.
    std::vector<int> rode_kolonner;
    for (int x = 40; x < 560; ++x) {
        for (int y = 0; y < 229; ++y) {
            if (Er_Rod(bilde.pixel(x, y))) {
                rode_kolonner.push_back(x);
                break;
            }
        }
    }
    ASSERT_FALSE(rode_kolonner.empty());
    std::vector<int> starter{rode_kolonner.front()};
    for (std::size_t i = 1; i < rode_kolonner.size(); ++i)
        if (rode_kolonner[i] != rode_kolonner[i - 1] + 1) starter.push_back(rode_kolonner[i]);
    ASSERT_EQ(starter.size(), 2u);
    EXPECT_NEAR(starter[0], Skjerm_X(skala, Maal_Start), 1.0);
    EXPECT_NEAR(starter[1], Skjerm_X(skala, Maal_Slutt), 1.0);
    // Each pennant flies above the ground at its pole.
    for (float avstand : {Maal_Start, Maal_Slutt}) {
        const int x = static_cast<int>(Skjerm_X(skala, avstand)) + 2;
        const double bakke = Skjerm_Y(skala, Terreng_Hoyde(avstand));
        bool funnet = false;
        for (int y = static_cast<int>(bakke) - 20; y < bakke - 8; ++y) funnet |= Er_Rod(bilde.pixel(x, y));
        EXPECT_TRUE(funnet) << avstand;
    }
}

TEST_F(Landskapsbilde, Havet_begynner_ved_fjaera_og_skipet_ligger_mellom_10050_og_10560_meter) {
    const int vann = static_cast<int>(skala.Origo_Y);
    // Water below the surface from the end of the shore to the right edge.
    for (int x = static_cast<int>(Skjerm_X(skala, Fjaere_Slutt)) + 1; x < 626; x += 7) {
        const QRgb p = bilde.pixel(x, vann + 20);
        EXPECT_GT(qBlue(p), qRed(p) + 60) << x;
    }
    // Just above the water the ship's hull differs from the sky; the first
    // and last columns that do, in the rows of the hull, are its ends.
    int forste = 626, siste = -1;
    for (int rad = vann - 6; rad <= vann - 1; ++rad) {
        const QRgb himmel = bilde.pixel(560, rad);
        auto ulik_himmel = [&](int x) {
            const QRgb p = bilde.pixel(x, rad);
            return std::abs(qRed(p) - qRed(himmel)) + std::abs(qGreen(p) - qGreen(himmel)) +
                       std::abs(qBlue(p) - qBlue(himmel)) > 90;
        };
        for (int x = static_cast<int>(Skjerm_X(skala, Fjaere_Slutt)) + 2; x < 626; ++x) {
            if (ulik_himmel(x)) {
                forste = std::min(forste, x);
                siste = std::max(siste, x);
            }
        }
    }
    EXPECT_NEAR(forste, Skjerm_X(skala, Skip_Start), 1.5);
    EXPECT_NEAR(siste, Skjerm_X(skala, Skip_Slutt), 1.5);
}

// --- Sprite, flames, banner, map -----------------------------------------------

TEST(Ballongsprite, Maske_og_sprite_passer_sammen) {
    const Ballongsprite par = Lag_Ballongsprite();
    ASSERT_EQ(par.Sprite.size(), QSize(Sprite_Bredde, Sprite_Hoyde));
    ASSERT_EQ(par.Maske.size(), QSize(Sprite_Bredde, Sprite_Hoyde));
    int ballong = 0;
    for (int y = 0; y < Sprite_Hoyde; ++y) {
        for (int x = 0; x < Sprite_Bredde; ++x) {
            const QRgb m = par.Maske.pixel(x, y) & 0xFFFFFF;
            const QRgb s = par.Sprite.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << x << "," << y;
            // Where the scene shows through the sprite adds nothing.
            if (m == 0xFFFFFF) {
                EXPECT_EQ(s, 0u) << x << "," << y;
            }
            if (m == 0) ++ballong;
        }
    }
    // The balloon fills a good part of its box, and leaves the corners free.
    EXPECT_GT(ballong, 200);
    EXPECT_EQ(par.Maske.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(par.Maske.pixel(Sprite_Bredde - 1, Sprite_Hoyde - 1) & 0xFFFFFF, 0xFFFFFFu);
    // Envelope at the top centre, basket at the bottom centre.
    EXPECT_EQ(par.Maske.pixel(11, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(par.Maske.pixel(11, 22) & 0xFFFFFF, 0u);
}

int Synlige_Piksler(const QImage& bilde) {
    int antall = 0;
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x) antall += qAlpha(bilde.pixel(x, y)) > 40;
    return antall;
}

TEST(Scenebilder, Sju_ulike_flammer_og_et_skilt) {
    const auto flammer = Lag_Flammer();
    for (int i = 0; i < Antall_Flammer; ++i) {
        EXPECT_EQ(flammer[i].size(), QSize(20, 44)) << i;
        EXPECT_GT(Synlige_Piksler(flammer[i]), 150) << i;
        // Transparent corners: the flame stands free on the window.
        EXPECT_EQ(qAlpha(flammer[i].pixel(0, 0)), 0) << i;
        for (int j = 0; j < i; ++j) EXPECT_NE(flammer[i], flammer[j]) << i << " og " << j;
    }
    const QImage skilt = Lag_Fase3_Skilt();
    EXPECT_EQ(skilt.size(), QSize(152, 42));
    EXPECT_GT(Synlige_Piksler(skilt), 152 * 42 * 9 / 10);
}

TEST(Kartbilde, Malefelt_og_hav_der_kartpunktet_har_dem) {
    const QImage kart = Tegn_Kart(QSize(153, 113));
    ASSERT_EQ(kart.size(), QSize(153, 113));
    const int x = static_cast<int>(Kart_Linje_X);
    // Land along the flight line before the mountains, water beyond the shore.
    auto blaa = [&](double avstand) {
        const QRgb p = kart.pixel(x, static_cast<int>(KartAvstand(static_cast<float>(avstand), 113)) + 1);
        return qBlue(p) > qGreen(p) && qBlue(p) > qRed(p);
    };
    EXPECT_FALSE(blaa(0));
    EXPECT_FALSE(blaa(4000));
    EXPECT_FALSE(blaa(8200));
    EXPECT_TRUE(blaa(9300));
}

}  // namespace
}  // namespace svevelab
