// The scene in the window: the sprite over the landscape, its repaint, the
// wind arrows and the map point.
#include <QTest>

#include <cmath>

#include "physics/atmosfaere.h"
#include "platform/farger.h"
#include "tests/flight/flyvindu.h"

namespace svevelab {
namespace {

using Scene_I_Vinduet = Flyvindu;

// The sprite at (x, y) over the landscape: mask black -> sprite colour,
// mask white -> landscape.
int Feil_I_Sprite(const QImage& scene, const QImage& landskap, const Ballongsprite& sprite, int x0, int y0) {
    int feil = 0;
    for (int y = 0; y < Sprite_Hoyde; ++y) {
        for (int x = 0; x < Sprite_Bredde; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= scene.width() || sy >= scene.height()) continue;
            const bool ballong = (sprite.Maske.pixel(x, y) & 0xFFFFFF) == 0;
            const QRgb ventet = ballong ? sprite.Sprite.pixel(x, y) : landskap.pixel(sx, sy);
            feil += (scene.pixel(sx, sy) & 0xFFFFFF) != (ventet & 0xFFFFFF);
        }
    }
    return feil;
}

TEST_F(Scene_I_Vinduet, Ballongen_star_pa_startstedet_nar_vinduet_vises) {
    frm_Anim& f = Apne();
    EXPECT_EQ(data.Ballong_X, 18);
    EXPECT_EQ(data.Ballong_Y, 204);
    EXPECT_FLOAT_EQ(data.Origo_X, 31.3f);
    EXPECT_NEAR(data.Origo_Y, 229.6f, 1e-4);
    EXPECT_EQ(Feil_I_Sprite(Scene(), Landskap(), f.Sprite(), 18, 204), 0);
    // Only the sprite differs from the landscape.
    EXPECT_EQ(Ulike_Piksler(Scene(), Landskap(), QRect(18, 204, Sprite_Bredde, Sprite_Hoyde)), 0);
    EXPECT_GT(Ulike_Piksler(Scene(), Landskap()), 100);
    // The save buffer holds the clean landscape under it.
    EXPECT_EQ(f.pic_Save->Tegning().convertToFormat(QImage::Format_RGB32),
              Landskap().copy(18, 204, Lagring_Bredde, Lagring_Hoyde));
}

TEST_F(Scene_I_Vinduet, Hver_flytting_gjenoppretter_landskapet_der_ballongen_var) {
    frm_Anim& f = Apne();
    data.Ikke_Startet = false;
    const Sceneskala skala = f.Skala();
    // Small steps whose rectangles overlap, large jumps, and places partly
    // or wholly outside the scene.
    struct Steg { float avstand, hoyde; };
    const Steg steg[] = {{46.18f, 7.83f}, {120, 30},   {200, 45},    {3000, 1500}, {3020, 1490},
                         {10900, 200},   {11600, 50}, {14000, 900}, {500, 3150},  {-400, 10},
                         {7800, 110},    {7810, 108}};
    for (const Steg& s : steg) {
        const QRect gammel(data.Ballong_X, data.Ballong_Y, Lagring_Bredde, Lagring_Hoyde);
        f.Flytt_Ballong(s.avstand, s.hoyde);
        const Spriteplass ny = Sprite_Plass(skala, s.avstand, s.hoyde);
        ASSERT_EQ(data.Ballong_X, ny.X) << s.avstand;
        ASSERT_EQ(data.Ballong_Y, ny.Y) << s.avstand;
        const QImage scene = Scene();
        const QImage landskap = Landskap();
        const QRect sprite(ny.X, ny.Y, Sprite_Bredde, Sprite_Hoyde);
        // The old rectangle is landscape again, except where the new sprite lies.
        for (int y = gammel.top(); y <= gammel.bottom(); ++y)
            for (int x = gammel.left(); x <= gammel.right(); ++x)
                if (scene.rect().contains(x, y) && !sprite.contains(x, y)) {
                    ASSERT_EQ(scene.pixel(x, y), landskap.pixel(x, y)) << s.avstand << " at " << x << "," << y;
                }
        EXPECT_EQ(Ulike_Piksler(scene, landskap, sprite), 0) << s.avstand;
        EXPECT_EQ(Feil_I_Sprite(scene, landskap, f.Sprite(), ny.X, ny.Y), 0) << s.avstand;
    }
}

TEST_F(Scene_I_Vinduet, Gjentegning_tegner_ballongen_uten_a_lagre_spokelser) {
    frm_Anim& f = Apne();
    // Before the first plan, every repaint places the balloon at the start
    // afresh; the first move must still leave a clean start behind.
    Vis_Paa_Nytt();
    Vis_Paa_Nytt();
    data.Ikke_Startet = false;
    f.Flytt_Ballong(1500, 700);
    const QRect her(data.Ballong_X, data.Ballong_Y, Sprite_Bredde, Sprite_Hoyde);
    EXPECT_EQ(Ulike_Piksler(Scene(), Landskap(), her), 0);

    // After the start a repaint draws the balloon where it is.
    Vis_Paa_Nytt();
    EXPECT_EQ(data.Ballong_X, her.x());
    EXPECT_EQ(Ulike_Piksler(Scene(), Landskap(), her), 0);
    EXPECT_EQ(Feil_I_Sprite(Scene(), Landskap(), f.Sprite(), her.x(), her.y()), 0);
    f.Flytt_Ballong(1600, 720);
    EXPECT_EQ(Ulike_Piksler(Scene(), Landskap(), QRect(data.Ballong_X, data.Ballong_Y, Sprite_Bredde, Sprite_Hoyde)),
              0);
}

// --- Wind arrows --------------------------------------------------------------

bool Aldri_Vist(int i) { return i == 12 || i == 24 || i == 25 || i == 26; }

TEST_F(Scene_I_Vinduet, Vindpilene_viser_vinden_i_hoyden_sin) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne();
    const int kolonne_x[] = {56, 176, 296, 416, 528};
    for (int i = 0; i < frm_Anim::Antall_Vindpiler; ++i) {
        const Linjekontroll& skaft = *f.Linje[i];
        const Linjekontroll& ovre = *f.Spiss_Ovre[i];
        const Linjekontroll& nedre = *f.Spiss_Nedre[i];
        EXPECT_EQ(skaft.Visible(), !Aldri_Vist(i)) << i;
        EXPECT_EQ(ovre.Visible(), !Aldri_Vist(i)) << i;
        EXPECT_EQ(nedre.Visible(), !Aldri_Vist(i)) << i;
        EXPECT_FLOAT_EQ(skaft.X1, static_cast<float>(kolonne_x[i / 12])) << i;
        EXPECT_FLOAT_EQ(skaft.Y1, static_cast<float>(192 - 16 * (i % 12))) << i;
        if (Aldri_Vist(i)) continue;
        EXPECT_EQ(skaft.BorderWidth, 2);
        EXPECT_FLOAT_EQ(skaft.Y2, skaft.Y1);
        const double hoyde = f.Y(skaft.Y1);
        EXPECT_NEAR(skaft.X2 - skaft.X1, 4 * 3.8 * std::pow(hoyde, 1.0 / 7), 1e-3) << i;
        // Heads: both strokes end at the tip, from 4 px back and 4 px off.
        EXPECT_FLOAT_EQ(ovre.X2, skaft.X2);
        EXPECT_FLOAT_EQ(ovre.Y2, skaft.Y2);
        EXPECT_FLOAT_EQ(ovre.X1, skaft.X2 - 4);
        EXPECT_FLOAT_EQ(ovre.Y1, skaft.Y2 - 4);
        EXPECT_FLOAT_EQ(nedre.X1, skaft.X2 - 4);
        EXPECT_FLOAT_EQ(nedre.Y1, skaft.Y2 + 4);
    }
    // The lowest row lies at about 491 m, where "Jevn" gives an arrow of
    // about 37 px; the highest at about 2791 m.
    EXPECT_NEAR(f.Y(f.Linje[0]->Y1), 491.3, 0.05);
    EXPECT_NEAR(f.Linje[0]->X2 - f.Linje[0]->X1, 36.84, 0.05);
    EXPECT_NEAR(f.Y(f.Linje[11]->Y1), 2790.9, 0.05);
    for (QLabel* etikett : {f.lbl_VindStyrke_4, f.lbl_VindStyrke_9, f.lbl_VindStyrke_16})
        EXPECT_TRUE(etikett->isVisible());
    EXPECT_EQ(f.lbl_VindStyrke_4->geometry().topLeft() - QPoint(1, 1), QPoint(17, 42));
    EXPECT_EQ(f.lbl_VindStyrke_9->geometry().topLeft() - QPoint(1, 1), QPoint(17, 90));
    EXPECT_EQ(f.lbl_VindStyrke_16->geometry().topLeft() - QPoint(1, 1), QPoint(17, 137));
    EXPECT_EQ(f.lbl_VindStyrke_16->size(), QSize(38, 12));
}

TEST_F(Scene_I_Vinduet, Vindpilene_folger_et_nytt_vaer_ved_neste_gjentegning) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne();
    data.Vindprofil = Vindprofil_Okende;
    Vis_Paa_Nytt();
    const double hoyde = f.Y(f.Linje[0]->Y1);
    EXPECT_NEAR(f.Linje[0]->X2 - f.Linje[0]->X1, 4 * 15.0 / 3000 * hoyde, 1e-3);
    // The arrows over the mountain stay hidden whatever the weather.
    for (int i : {12, 24, 25, 26}) EXPECT_FALSE(f.Linje[i]->Visible());
}

TEST_F(Scene_I_Vinduet, Vindpilene_folger_vaeret_nar_vinduet_kommer_fram_igjen) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget annet;
    annet.show();
    annet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&annet));
    f.txt_Tid1->setFocus();

    data.Vindprofil = Vindprofil_Okende;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_NEAR(f.Linje[0]->X2 - f.Linje[0]->X1, 4 * 15.0 / 3000 * f.Y(f.Linje[0]->Y1), 1e-3);
    EXPECT_EQ(f.focusWidget(), f.txt_Tid1) << "coming to the front keeps the focus where it was";
}

TEST_F(Scene_I_Vinduet, Vindpiler_i_menyen_skjuler_og_viser_dem_gjennom_gjentegninger) {
    frm_Anim& f = Apne();
    auto antall_synlige = [&] {
        int n = 0;
        for (int i = 0; i < frm_Anim::Antall_Vindpiler; ++i)
            n += f.Linje[i]->Visible() + f.Spiss_Ovre[i]->Visible() + f.Spiss_Nedre[i]->Visible();
        for (QLabel* e : {f.lbl_VindStyrke_4, f.lbl_VindStyrke_9, f.lbl_VindStyrke_16}) n += e->isVisible();
        return n;
    };
    ASSERT_EQ(antall_synlige(), 3 * 56 + 3);

    f.mnu_Vindpiler->trigger();
    EXPECT_FALSE(f.mnu_Vindpiler->isChecked());
    EXPECT_EQ(antall_synlige(), 0);
    Vis_Paa_Nytt();
    f.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(antall_synlige(), 0) << "a repaint must not bring them back";

    f.mnu_Vindpiler->trigger();
    EXPECT_TRUE(f.mnu_Vindpiler->isChecked());
    EXPECT_EQ(antall_synlige(), 3 * 56 + 3);
}

TEST_F(Scene_I_Vinduet, Pilene_tegnes_over_scenen) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne();
    const QImage bilde = f.pic_Ocean->grab().toImage();
    // Along the lowest arrow of the first column the shaft is dark; just
    // below its start the sky shows.
    const int rammen = f.pic_Ocean->Kantbredde();
    for (int x = 60; x < 56 + 30; x += 5) {
        const QRgb p = bilde.pixel(x + rammen, 192 + rammen);
        EXPECT_LT(qRed(p) + qGreen(p) + qBlue(p), 200) << x;
    }
    f.mnu_Vindpiler->trigger();
    const QImage uten = f.pic_Ocean->grab().toImage();
    EXPECT_EQ(uten.copy(rammen, rammen, 626, 280).convertToFormat(QImage::Format_RGB32), Scene());
}

// --- Map ------------------------------------------------------------------------

TEST_F(Scene_I_Vinduet, Kartpunktet_skjules_fra_9500_meter) {
    frm_Anim& f = Apne();
    const float h = f.pic_Kart->ScaleHeight();
    EXPECT_FLOAT_EQ(h, 1695);
    EXPECT_TRUE(f.shp_KartPunkt->Visible());
    EXPECT_NEAR(f.shp_KartPunkt->Top, 0.1 * h, 1e-3);
    EXPECT_FLOAT_EQ(f.shp_KartPunkt->Left, 655);
    EXPECT_FLOAT_EQ(f.shp_KartPunkt->Width, 135);
    EXPECT_FLOAT_EQ(f.shp_KartPunkt->Height, 100);

    f.Vis_KartPunkt(9499);
    EXPECT_TRUE(f.shp_KartPunkt->Visible());
    EXPECT_NEAR(f.shp_KartPunkt->Top, f.KartAvstand(9499), 1e-3);
    EXPECT_LT(f.shp_KartPunkt->Top, 0.975 * h);
    EXPECT_GT(f.shp_KartPunkt->Top, 0.974 * h);

    f.Vis_KartPunkt(9500);
    EXPECT_FALSE(f.shp_KartPunkt->Visible());
}

TEST_F(Scene_I_Vinduet, Kartsporet_er_en_mork_rod_prikket_linje_fra_start_til_punktet) {
    frm_Anim& f = Apne();
    f.Vis_KartPunkt(5000);
    const QImage spor = f.pic_Kart->Tegning();
    const QPointF midt = f.pic_Kart->Til_Piksler(655 + 135 / 2.0f, 0);
    const int x = static_cast<int>(midt.x());
    const int y0 = static_cast<int>(f.pic_Kart->Piksler_Y(f.KartAvstand(0)));
    const int y1 = static_cast<int>(f.pic_Kart->Piksler_Y(f.KartAvstand(5000)));
    // The track's own dark red, which holds 3:1 on every ground of the map.
    const QColor sporfarge = Programfarge(Fargerolle::Kartspor);
    ASSERT_GT(sporfarge.red(), 0);
    ASSERT_EQ(sporfarge.green(), 0);
    ASSERT_EQ(sporfarge.blue(), 0);
    int rode = 0, tomme = 0;
    for (int y = y0; y <= y1; ++y) {
        const QRgb p = spor.pixel(x, y);
        if (qAlpha(p) == 255 && QColor(p) == sporfarge) ++rode;
        if (qAlpha(p) == 0) ++tomme;
    }
    // Dotted: red and gaps along the way, nothing beyond the point.
    EXPECT_GT(rode, (y1 - y0) / 4);
    EXPECT_GT(tomme, (y1 - y0) / 4);
    for (int y = y1 + 2; y < spor.height(); ++y) EXPECT_EQ(qAlpha(spor.pixel(x, y)), 0) << y;
    // Nothing but the trail column is drawn.
    for (int y = 0; y < spor.height(); ++y)
        for (int xx = 0; xx < spor.width(); ++xx)
            if (xx != x) {
                ASSERT_EQ(qAlpha(spor.pixel(xx, y)), 0) << xx << "," << y;
            }
}

}  // namespace
}  // namespace svevelab
