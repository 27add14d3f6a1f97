// The flight scene at the screen's density: the landscape, the sprite and
// the background saved under it all work on device pixels, so the balloon is
// sharp and its restore exact also where the ratio is fractional.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "flight/landskap.h"
#include "flight/scenebilder.h"
#include "platform/skjermforhold.h"
#include "tests/flight/flytur.h"
#include "tests/skarphet/skarphet.h"

namespace svevelab {
namespace {

// Sprite pixels that are wrong: where the mask is black the scene must show
// the sprite, elsewhere the landscape. All in device pixels.
int Feil_I_Sprite(const QImage& scene, const QImage& landskap, const Ballongsprite& sprite, QPoint plass) {
    int feil = 0;
    for (int y = 0; y < sprite.Maske.height(); ++y) {
        for (int x = 0; x < sprite.Maske.width(); ++x) {
            const int sx = plass.x() + x, sy = plass.y() + y;
            if (sx < 0 || sy < 0 || sx >= scene.width() || sy >= scene.height()) continue;
            const bool ballong = (sprite.Maske.pixel(x, y) & 0xFFFFFF) == 0;
            const QRgb ventet = ballong ? sprite.Sprite.pixel(x, y) : landskap.pixel(sx, sy);
            feil += (scene.pixel(sx, sy) & 0xFFFFFF) != (ventet & 0xFFFFFF);
        }
    }
    return feil;
}

class Scene_Ved_Forhold : public Flytur {
protected:
    QRect Spriterekt() const {
        return QRect(vindu->Ballong_Enhetsplass(), vindu->Sprite().Maske.size());
    }
};

TEST_F(Scene_Ved_Forhold, LandskapSpriteOgLagringHarSkjermensTetthet) {
    frm_Anim& f = Apne();
    const qreal r = Testforhold();
    ASSERT_GT(r, 1.01);
    const QSize scene = Enhetsstorrelse(QSizeF(f.pic_Ocean->Indre()), r);
    EXPECT_EQ(f.pic_Ocean->Tegning().size(), scene);
    EXPECT_EQ(f.Landskap().size(), scene);
    EXPECT_DOUBLE_EQ(f.Landskap().devicePixelRatio(), r);
    EXPECT_EQ(f.Sprite().Sprite.size(), Enhetsstorrelse(QSizeF(Sprite_Bredde, Sprite_Hoyde), r));
    EXPECT_EQ(f.Sprite().Maske.size(), f.Sprite().Sprite.size());
    EXPECT_EQ(f.pic_Save->Tegning().size(), Enhetsstorrelse(QSizeF(Lagring_Bredde, Lagring_Hoyde), r));
    // The controls keep their logical geometry: the scene is 626 x 280.
    EXPECT_EQ(f.pic_Ocean->Indre(), QSize(626, 280));
    // The flames and the banner are no larger on the scene than at 100 %.
    EXPECT_EQ(f.img_Fire[0]->size(), QSize(20, 44));
    EXPECT_EQ(f.pic_Fase3->size(), QSize(152, 42));
}

TEST_F(Scene_Ved_Forhold, HverFlyttingGjenopppretterLandskapetPikselForPiksel) {
    frm_Anim& f = Apne();
    data.Ikke_Startet = false;
    // Small steps whose rectangles overlap, large jumps, and places partly
    // or wholly outside the scene.
    struct Steg {
        float avstand, hoyde;
    };
    const Steg steg[] = {{46.18f, 7.83f}, {120, 30},   {200, 45},    {3000, 1500}, {3020, 1490},
                         {10900, 200},   {11600, 50}, {14000, 900}, {500, 3150},  {-400, 10},
                         {7800, 110},    {7810, 108}};
    for (const Steg& s : steg) {
        f.Flytt_Ballong(s.avstand, s.hoyde);
        const QImage scene = Scene();
        const QImage landskap = Landskap();
        // No trail: outside the sprite the scene is the landscape exactly.
        EXPECT_EQ(Ulike_Piksler(scene, landskap, Spriterekt()), 0) << s.avstand;
        EXPECT_EQ(Feil_I_Sprite(scene, landskap, f.Sprite(), f.Ballong_Enhetsplass()), 0) << s.avstand;
    }
}

TEST_F(Scene_Ved_Forhold, MidtIFlyturenErSceneOgBallongSkarpeOgUtenSpor) {
    frm_Anim& f = Apne_Som_Fra_Last();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(Vent_Til([&] { return f.Steg_Nr >= 10; }));
    f.tmr_Main->stop();
    QApplication::processEvents();

    const QImage scene = Scene();
    const QImage landskap = Landskap();
    EXPECT_EQ(Ulike_Piksler(scene, landskap, Spriterekt()), 0);
    EXPECT_EQ(Feil_I_Sprite(scene, landskap, f.Sprite(), f.Ballong_Enhetsplass()), 0);

    // As shown: inside its border the window shows the drawing pixel for
    // pixel, not blown up (with the wind arrows, drawn over it, taken off).
    if (f.mnu_Vindpiler->isChecked()) f.mnu_Vindpiler->trigger();
    ASSERT_FALSE(f.Linje[0]->Visible());
    QApplication::processEvents();
    const qreal r = Testforhold();
    const int kant = Enhetsplass(QPointF(f.pic_Ocean->Kantbredde(), 0), r).x();
    const QImage vist = Vist(*f.pic_Ocean).copy(QRect(QPoint(kant, kant), scene.size()));
    EXPECT_EQ(Ulike_Piksler(vist, scene), 0);

    // Landscape and balloon sharper than the same pictures made at the
    // logical size and blown up.
    Forvent_Skarpere(scene, Forstorret(Tegn_Landskap(f.Skala(), 1.0), scene.size()), "landskap");
    const QImage sprite = f.Sprite().Sprite;
    Forvent_Skarpere(sprite, Forstorret(Lag_Ballongsprite(1.0).Sprite, sprite.size()), "ballong");
}

}  // namespace
}  // namespace svevelab
