// The instruments: dial needle, temperature curve and column, tank, meter,
// their pictures' scales, and the reset of a new attempt.
#include <QTest>

#include <cmath>

#include "flight/instrumentbilder.h"
#include "tests/flight/flyvindu.h"

namespace svevelab {
namespace {

using Instrumenter = Flyvindu;

// The needle always starts at the pivot (100, 100). Its angle falls 3 degrees per °C, from 210 at
// 40 °C to 30 at 100 °C and 0 at 110 °C, so 80 °C points straight up. Below 40 °C the slope stays
// the same, so 20 °C gives 270, but the length drops from 58 to 30.
TEST_F(Instrumenter, Viseren_peker_pa_temperaturen) {
    frm_Anim& f = Apne();
    // Degrees to radians, for the expected end points built from each case's angle.
    const double grad = 3.14159265358979 / 180;
    struct Tilfelle {
        float inn;
        double lengde, vinkel;
    };
    // Below 20 °C the needle stops at 20, pointing straight down.
    const Tilfelle tilfeller[] = {
        {80, 58, 90},       {40, 58, 210},  {100, 58, 30}, {110, 58, 0},
        {39.9f, 30, 210.3}, {20, 30, 270}, {15, 30, 270},  {-5, 30, 270},
    };
    for (const Tilfelle& t : tilfeller) {
        f.Merk_Termometer_Verdi(t.inn);
        EXPECT_FLOAT_EQ(f.lin_Viser->X1, 100);
        EXPECT_FLOAT_EQ(f.lin_Viser->Y1, 100);
        // Y is subtracted because screen rows grow downwards, so a positive sine moves the tip up.
        EXPECT_NEAR(f.lin_Viser->X2, 100 + t.lengde * std::cos(t.vinkel * grad), 1e-3) << t.inn;
        EXPECT_NEAR(f.lin_Viser->Y2, 100 - t.lengde * std::sin(t.vinkel * grad), 1e-3) << t.inn;
    }
    // At 80 °C the tip is checked exactly: 100 - 58 = 42, straight above the pivot. The tighter
    // tolerance does not lean on the rounding of cos and sin.
    f.Merk_Termometer_Verdi(80);
    EXPECT_NEAR(f.lin_Viser->X2, 100, 1e-4);
    EXPECT_NEAR(f.lin_Viser->Y2, 42, 1e-4);
    // The disc sits on the pivot, in the needle's colour.
    EXPECT_FLOAT_EQ(f.shp_Senter_Sirkel->Left + f.shp_Senter_Sirkel->Width / 2, 100);
    EXPECT_FLOAT_EQ(f.shp_Senter_Sirkel->Top + f.shp_Senter_Sirkel->Height / 2, 100);
    EXPECT_EQ(f.shp_Senter_Sirkel->BorderColor, f.lin_Viser->BorderColor);
    EXPECT_EQ(f.lin_Viser->BorderColor, QColor(0, 255, 0));
}

TEST_F(Instrumenter, Skalaen_har_22_prikker_og_rod_merke_ved_110) {
    frm_Anim& f = Apne();
    Bildeboks& skive = *f.pic_Termometer_Skive;
    // The picture is emptied first, so only pixels drawn by Lag_Skala are read.
    skive.Tom_Tegning();
    f.Lag_Skala();
    const QImage tegning = skive.Tegning();
    // Turns a polar point around the dial centre (100, 100) in scale units into the image pixel
    // Til_Piksler gives for it, and returns that pixel's colour.
    auto farge_ved = [&](double grader, double r) {
        const double v = grader * 3.14159265358979 / 180;
        const QPointF p = skive.Til_Piksler(static_cast<float>(100 + r * std::cos(v)),
                                            static_cast<float>(100 - r * std::sin(v)));
        return QColor(tegning.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())));
    };
    // (The dot at 0 degrees lies under the end of the red 110 mark.)
    for (int i = 1; i <= 21; ++i) {
        // Dots sit every 10 degrees from 10 to 210 at radius 70. Every third one (30, 60, ... 210)
        // is green and the rest are red, so i = 3 expects green and i = 4 expects red.
        const QColor c = farge_ved(10.0 * i, 70);
        if (i % 3 == 0)
            EXPECT_EQ(c, QColor(0, 255, 0)) << i;
        else
            EXPECT_EQ(c, QColor(255, 0, 0)) << i;
    }
    // No dots beyond 210 degrees, where the scale is open.
    EXPECT_EQ(qAlpha(tegning.pixel(skive.Til_Piksler(100, 170).toPoint())), 0);
    // The red mark at 110 °C runs from radius 35 to 70 along 0 degrees.
    EXPECT_EQ(farge_ved(0, 52), QColor(255, 0, 0));
}

TEST_F(Instrumenter, Kurvepunkt_bare_mellom_30_grader_og_720_sekunder) {
    frm_Anim& f = Apne();
    Bildeboks& kurve = *f.pic_Temp_Kurve;
    kurve.ForeColor = QColor(8, 128, 16);
    // Counts every pixel with non-zero alpha in the curve's drawing, so any dot drawn shows up as
    // a count above zero.
    auto tegnet = [&] {
        int n = 0;
        const QImage& t = kurve.Tegning();
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) n += qAlpha(t.pixel(x, y)) != 0;
        return n;
    };
    // Both bounds are exclusive. A temperature of exactly 30 is rejected, and so is a time of
    // exactly 720, even with 95 °C.
    f.Merk_Temp_Kurve(30, 100);
    f.Merk_Temp_Kurve(95, 720);
    EXPECT_EQ(tegnet(), 0);
    // With no dot drawn, the column keeps the Y1 = Y2 = 74 it had when the window opened.
    EXPECT_FLOAT_EQ(f.Lin_Soyle->Y1, 74);
    EXPECT_FLOAT_EQ(f.Lin_Soyle->Y2, 74) << "the column stands still";

    // 30.5 °C at 100 s: x = round(160 * 0.73 * 100 / 720 + 160 * 0.245) = 55,
    // y = 69 + (30.5 - 40) * (12 - 69) / 60.
    f.Merk_Temp_Kurve(30.5f, 100);
    // 40 °C maps to row 69 and 100 °C to row 12. For 30.5 °C: 69 + (-9.5)(-57)/60 = 78.025, so the
    // dot is looked for in pixel row 78.
    const double y = 69 + (30.5 - 40) * (12 - 69) / 60.0;
    EXPECT_EQ(QColor(kurve.Tegning().pixel(55, static_cast<int>(y))), QColor(8, 128, 16));
    EXPECT_GT(tegnet(), 0);
    // A dot may cover a few pixels, but no more than 4.
    EXPECT_LE(tegnet(), 4) << "one dot";
    // After a dot, the column stands at x = 8, from 0.85 × 86 = 73.1 down to the dot's own y.
    EXPECT_FLOAT_EQ(f.Lin_Soyle->X1, 8);
    EXPECT_FLOAT_EQ(f.Lin_Soyle->X2, 8);
    EXPECT_NEAR(f.Lin_Soyle->Y1, 0.85 * 86, 1e-4);
    EXPECT_NEAR(f.Lin_Soyle->Y2, y, 1e-4);

    // Just inside the time axis: near its right end (0.975 of the width).
    f.Merk_Temp_Kurve(95, 719.9f);
    // 95 °C gives 69 - 52.25 = 16.75, so row 16. The x value is round(116.8 × 719.9 / 720 + 39.2)
    // = round(155.98) = 156.
    const double y95 = 69 + (95 - 40) * (12 - 69) / 60.0;
    EXPECT_EQ(QColor(kurve.Tegning().pixel(156, static_cast<int>(y95))), QColor(8, 128, 16));
}

TEST_F(Instrumenter, Diagrammets_merker_40_og_100_ligger_der_kurven_har_dem) {
    frm_Anim& f = Apne();
    const QImage bilde = f.pic_Temp_Kurve->Bilde();
    const int sh = static_cast<int>(f.pic_Temp_Kurve->ScaleHeight());
    // The axis marks are read 3 pixels left of the diagram's left edge, which is floor(0.23 ×
    // ScaleWidth).
    const int venstre = static_cast<int>(std::floor(0.23 * f.pic_Temp_Kurve->ScaleWidth()));
    auto merke = [&](int y) { return qGray(bilde.pixel(venstre - 3, y)) < 128; };
    // With ScaleHeight 82: 82 × 0.8354 = 68.5 rounds to 69, and 82 × 0.143 = 11.7 rounds to 12.
    // These are the same rows the curve uses for 40 and 100 °C.
    EXPECT_EQ(std::lround(Temperaturkurve_Y(40, sh)), std::lround(sh * 0.8354));
    EXPECT_EQ(std::lround(Temperaturkurve_Y(100, sh)), std::lround(sh * 0.143));
    for (int temp : {40, 60, 80, 100}) {
        const int y = static_cast<int>(std::floor(Temperaturkurve_Y(temp, sh)));
        // Each mark must be dark on its row but light 3 pixels above and below, so the mark is
        // checked as a thin tick at that height.
        EXPECT_TRUE(merke(y)) << temp;
        EXPECT_FALSE(merke(y - 3)) << temp;
        EXPECT_FALSE(merke(y + 3)) << temp;
    }
    // The diagram's background covers its inside.
    const Figurkontroll& bak = *f.shp_Bakgr_Temp_diagr;
    // The fractions apply to a 160 × 82 picture.
    EXPECT_NEAR(bak.Left, 0.23 * 160, 1e-3);
    EXPECT_NEAR(bak.Top, 0.034 * 82, 1e-3);
    EXPECT_NEAR(bak.Width, 0.76 * 160, 1e-3);
    EXPECT_NEAR(bak.Height, 0.93 * 82, 1e-3);
}

TEST_F(Instrumenter, Propantanken) {
    frm_Anim& f = Apne();
    const double sw = 1.725, sh = 4.425;
    EXPECT_FLOAT_EQ(f.pic_Tank->ScaleWidth(), static_cast<float>(sw));
    EXPECT_FLOAT_EQ(f.pic_Tank->ScaleHeight(), static_cast<float>(sh));
    struct Tilfelle {
        float kg;
        double rod_topp, rod_hoyde;  // fractions of the height
    };
    // The red top is 0.96 - 0.033 × kg of the height, so 20 kg gives 0.30 and 1 kg gives 0.927.
    // Any top below the floor at 0.93, as from 0.5 kg (0.9435), is held at 0.93 with zero height.
    const Tilfelle tilfeller[] = {
        {20, 0.30, 0.63}, {10, 0.63, 0.30}, {1, 0.927, 0.003},
        // Below what the column can show, and more burnt than the tank held.
        {0.5f, 0.93, 0}, {0, 0.93, 0}, {-3, 0.93, 0},
    };
    for (const Tilfelle& t : tilfeller) {
        f.PropanFlaske_Verdi(t.kg);
        EXPECT_NEAR(f.Shp_Ro->Top, t.rod_topp * sh, 1e-4) << t.kg;
        EXPECT_NEAR(f.Shp_Ro->Height, t.rod_hoyde * sh, 1e-4) << t.kg;
        EXPECT_GE(f.Shp_Ro->Height, 0) << t.kg;
        EXPECT_NEAR(f.shp_Wh->Top, 0.2 * sh, 1e-4);
        // The grey column fills from 0.2 of the height down to the red top. At 20 kg that is 0.1 ×
        // sh.
        EXPECT_NEAR(f.shp_Wh->Height, t.rod_topp * sh - 0.2 * sh, 1e-4) << t.kg;
        for (const Figurkontroll* s : {f.Shp_Ro, f.shp_Wh}) {
            EXPECT_NEAR(s->Width, 0.15 * sw, 1e-5);
            // Both columns are 0.15 of the width and centred on sw × 1.001 / 2, not on exactly
            // half the width.
            EXPECT_NEAR(s->Left, sw * 1.001 / 2 - 0.15 * sw / 2, 1e-5);
        }
    }
    EXPECT_EQ(f.Shp_Ro->FillColor, QColor(255, 0, 0));
    EXPECT_EQ(f.shp_Wh->FillColor, QColor(224, 224, 224));
    // The columns stand in the bottle's window, not over its outline.
    f.PropanFlaske_Verdi(20);
    // grab renders the whole widget, bottle picture included. At 20 kg the red runs from 0.30 to
    // 0.93 of the height, so the point at 0.6 must show red over the bottle.
    const QImage tank = f.pic_Tank->grab().toImage();
    const QPointF midt = f.pic_Tank->Til_Piksler(static_cast<float>(sw / 2), static_cast<float>(0.6 * sh));
    EXPECT_EQ(QColor(tank.pixel(midt.toPoint())), QColor(255, 0, 0));
}

TEST_F(Instrumenter, Forbruksmaleren) {
    frm_Anim& f = Apne();
    const double w = 217;
    ASSERT_EQ(f.Pic_Ec->width(), 217);
    struct Tilfelle { float gram; double bredde; };
    // The bar is zero up to 10 g and full (0.7 × w) from 30 g. Between these it is (g / 20 - 0.5)
    // × 0.7 × w, so 15 g gives 0.175 × w and 29.9 g gives 0.6965 × w.
    const Tilfelle tilfeller[] = {{0, 0},           {10, 0},          {15, 0.175 * w}, {20, 0.35 * w},
                                  {29.9f, 0.6965 * w}, {30, 0.7 * w}, {45, 0.7 * w}};
    for (const Tilfelle& t : tilfeller) {
        f.Forbruk_Verdi(t.gram);
        EXPECT_NEAR(f.Shp_Ec->Left, 0.175 * w, 1e-4) << t.gram;
        EXPECT_NEAR(f.Shp_Ec->Width, t.bredde, 1e-3) << t.gram;
        EXPECT_FLOAT_EQ(f.Shp_Ec->Height, 6);
    }
    // The picture's marks 10 and 30 lie where the bar starts and ends.
    const QImage bilde = f.Pic_Ec->Bilde();
    // The scale marks are read 3 pixels below the bar's bottom edge.
    const int merke_y = Forbruk_Stolpe_Topp + Forbruk_Stolpe_Hoyde + 3;
    auto merke = [&](int x) { return qGray(bilde.pixel(x, merke_y)) < 100; };
    EXPECT_TRUE(merke(static_cast<int>(std::floor(0.175 * w))));
    EXPECT_TRUE(merke(static_cast<int>(std::floor(0.875 * w))));
    // The bar starts at 0.175 × w, and 20 g makes it 0.35 × w wide, so its end at 0.525 × w is
    // where mark 20 must be.
    EXPECT_TRUE(merke(static_cast<int>(std::floor(0.525 * w))));  // 20
    EXPECT_FALSE(merke(static_cast<int>(std::floor(0.175 * w)) - 3));
    EXPECT_FALSE(merke(static_cast<int>(std::floor(0.875 * w)) + 3));
}

TEST_F(Instrumenter, Startverdier_ved_lasting) {
    frm_Anim& f = Apne();
    // A top at 0.30 of the height is what 20 kg gives.
    EXPECT_NEAR(f.Shp_Ro->Top, 0.30 * 4.425, 1e-4);  // full tank
    EXPECT_FLOAT_EQ(f.Shp_Ec->Width, 0);               // empty meter
    // At 20 °C the needle points down (270 degrees) with length 30, so its tip is at (100, 130).
    EXPECT_NEAR(f.lin_Viser->X2, 100, 1e-3);           // 20 °C: straight down, length 30
    EXPECT_NEAR(f.lin_Viser->Y2, 130, 1e-3);
    EXPECT_FLOAT_EQ(f.Lin_Soyle->Y1, 74);
    EXPECT_FLOAT_EQ(f.Lin_Soyle->Y2, 74);
    EXPECT_EQ(f.lbl_New_Clock->text(), QString("00:00"));
}

TEST_F(Instrumenter, Flammebildet_hentes_fra_lageret) {
    frm_Anim& f = Apne();
    // The pictures are shown out of order, so each step replaces a different picture.
    for (int nr : {0, 3, 6, 1}) {
        f.Vis_Flammebilde(nr);
        EXPECT_EQ(f.img_Flamme_Box->Bilde(), f.img_Fire[nr]->Bilde()) << nr;
    }
    // Choosing a flame picture sets its image, but the box is not shown.
    EXPECT_FALSE(f.img_Flamme_Box->isVisible());
}

TEST_F(Instrumenter, Prov_igjen_setter_alt_tilbake_til_start) {
    frm_Anim& f = Apne();
    // A flight that ended somewhere on the slope.
    data.Ikke_Startet = false;
    f.Skjul_KjoreData_Ramme();
    f.cmd_OK1->hide();
    f.txt_Tg1->setText("55");
    f.txt_Tg1->setEnabled(false);
    f.txt_Tid1->setEnabled(false);
    f.pic_Temp_Kurve->ForeColor = QColor(255, 0, 0);
    // Thirty ticks leave a trail on the map and 55 °C dots on the curve. The dot times, 70 to 360
    // s, all lie inside the curve's time axis.
    for (int i = 1; i <= 30; ++i) {
        f.Flytt_Ballong(i * 200.0f, 40.0f * i);
        f.Vis_KartPunkt(i * 200.0f);
        f.Merk_Temp_Kurve(55, 60 + 10.0f * i);
    }
    f.PropanFlaske_Verdi(12);
    f.Forbruk_Verdi(25);
    f.lbl_New_Clock->setText(" 5: 0");
    f.lbl_Fase3->show();
    f.txt_Tg3->show();
    for (QPushButton* k : {f.cmd_nyttForsok, f.cmd_Start_Bilde, f.cmd_Grid, f.cmd_Avslutt}) k->show();
    f.Sett_Standardknapp(nullptr);
    // Counts drawn pixels in a 7-pixel column around the trail's row for 3000 m. The count after
    // the retry is compared with this one.
    const int spor_y = static_cast<int>(f.pic_Kart->Piksler_Y(f.KartAvstand(3000)));
    const int spor_x = static_cast<int>(f.pic_Kart->Piksler_X(655 + 67.5f));
    int spor_for = 0;
    for (int y = spor_y - 3; y <= spor_y + 3; ++y) spor_for += qAlpha(f.pic_Kart->Tegning().pixel(spor_x, y)) != 0;
    ASSERT_GT(spor_for, 0);

    // From here on, the retry button alone must undo everything set up above.
    QTest::mouseClick(f.cmd_nyttForsok, Qt::LeftButton);

    // Balloon at the start, the scene clean elsewhere.
    EXPECT_EQ(data.Ballong_X, 18);
    // The start position is (18, 204), the same corner as the rectangle used below.
    EXPECT_EQ(data.Ballong_Y, 204);
    EXPECT_EQ(Ulike_Piksler(Scene(), Landskap(), QRect(18, 204, Sprite_Bredde, Sprite_Hoyde)), 0);
    // Map point back at the start; the old trail stays.
    EXPECT_TRUE(f.shp_KartPunkt->Visible());
    EXPECT_NEAR(f.shp_KartPunkt->Top, f.KartAvstand(0), 1e-3);
    int spor_etter = 0;
    for (int y = spor_y - 3; y <= spor_y + 3; ++y) spor_etter += qAlpha(f.pic_Kart->Tegning().pixel(spor_x, y)) != 0;
    // The number of trail pixels must match exactly, so the old trail is neither erased nor drawn
    // over.
    EXPECT_EQ(spor_etter, spor_for);
    // Instruments reset, curve wiped.
    EXPECT_FLOAT_EQ(f.Shp_Ec->Width, 0);
    EXPECT_NEAR(f.Shp_Ro->Top, 0.30 * 4.425, 1e-4);
    EXPECT_EQ(f.lbl_New_Clock->text(), QString("00:00"));
    EXPECT_NEAR(f.lin_Viser->Y2, 130, 1e-3);
    // Every pixel of the curve drawing must be transparent, even though the red ForeColor and 30
    // dots were set before.
    const QImage kurve = f.pic_Temp_Kurve->Tegning();
    int kurvepunkter = 0;
    for (int y = 0; y < kurve.height(); ++y)
        for (int x = 0; x < kurve.width(); ++x) kurvepunkter += qAlpha(kurve.pixel(x, y)) != 0;
    EXPECT_EQ(kurvepunkter, 0);
    // The plan frame again, ready for phase 1 with the old values.
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_TRUE(f.txt_Tg2->isVisible());
    // The plan fields keep the pupil's last values; they are only enabled again.
    EXPECT_EQ(f.txt_Tg1->text(), QString("55"));
    EXPECT_TRUE(f.txt_Tg1->isEnabled());
    EXPECT_TRUE(f.txt_Tid1->isEnabled());
    EXPECT_TRUE(f.cmd_OK1->isVisible());
    // The default button goes back to OK in phase 1, and the keyboard focus goes to the first
    // temperature field.
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK1);
    EXPECT_EQ(f.focusWidget(), f.txt_Tg1);
    for (QWidget* w : {static_cast<QWidget*>(f.cmd_nyttForsok), static_cast<QWidget*>(f.cmd_Start_Bilde),
                       static_cast<QWidget*>(f.cmd_Grid), static_cast<QWidget*>(f.cmd_Avslutt),
                       static_cast<QWidget*>(f.lbl_Fase3), static_cast<QWidget*>(f.txt_Tg3)})
        EXPECT_FALSE(w->isVisible());
    // The phase-3 field is reset to a single space, not to an empty string.
    EXPECT_EQ(f.txt_Tg3->text(), QString(" "));
    // A retry does not make the window new again.
    EXPECT_FALSE(data.Ikke_Startet);
}

}  // namespace
}  // namespace svevelab
