// The flight window's help entries through the real menus: phases and lift
// diagram aligned to the flight window, the instruments to the main menu,
// shown or not, and to the main menu's start-up place when it is closed.
#include <gtest/gtest.h>

#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "platform/twips.h"
#include "tests/menu/hjelpefixtur.h"

namespace svevelab {
namespace {

constexpr double W = 8340;

frm_Vis_Hjelp* Hjelp(const Programkontekst& kontekst) { return kontekst.Lastet<frm_Vis_Hjelp>(); }

using HjelpFraFlyvinduet = Hjelpefixtur;

TEST_F(HjelpFraFlyvinduet, FlyvinduetsFaserOgLoeftMotFlyvinduetInstrumenterMotHovedmenyen) {
    auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
    twips::Flytt_Vindu(meny, 1200, 900);
    // The main menu is loaded but not shown while the pupil flies.
    meny.hide();
    auto& anim = kontekst.Hent<frm_Anim>();
    anim.show();
    twips::Flytt_Vindu(anim, 300, 450);
    const twips::Vindusplass anim_plass = twips::Ytre(anim);
    const twips::Vindusplass meny_plass = twips::Ytre(meny);
    ASSERT_NE(anim_plass.Left + anim_plass.Width, meny_plass.Left + meny_plass.Width);

    anim.mnu_Faser->trigger();
    ASSERT_NE(Hjelp(kontekst), nullptr);
    Forvent_Justert(*Hjelp(kontekst), anim_plass);
    EXPECT_EQ(Tekst_Av(*Hjelp(kontekst)->pic_Tekst_H), Faser_Tekst);

    anim.mnu_Help_Loft->trigger();
    Forvent_Justert(*Hjelp(kontekst), anim_plass);
    EXPECT_EQ(Tekst_Av(*Hjelp(kontekst)->pic_Tekst_H), Loeft_Tekst);

    anim.mnu_Instrumenter->trigger();
    Forvent_Justert(*Hjelp(kontekst), meny_plass);
    EXPECT_EQ(Tekst_Av(*Hjelp(kontekst)->pic_Tekst_H), Instrumenter_Tekst);
}

TEST_F(HjelpFraFlyvinduet, FlyvinduetsInstrumenterMotHovedmenyensStartplassNaarDenErLukket) {
    auto& anim = kontekst.Hent<frm_Anim>();
    anim.show();
    twips::Flytt_Vindu(anim, 300, 450);
    kontekst.Hent<frm_Bakgr_Innles>();
    kontekst.Lukk<frm_Bakgr_Innles>();
    Behandle_Hendelser();
    ASSERT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);

    anim.mnu_Instrumenter->trigger();
    ASSERT_NE(Hjelp(kontekst), nullptr);
    // Where the main menu stands once loaded again: centred on the
    // 1024 × 768 screen of the test platform.
    const twips::Vindusplass sentrert = frm_Bakgr_Innles::Startplass();
    EXPECT_DOUBLE_EQ(sentrert.Left, (15360 - sentrert.Width) / 2);
    EXPECT_DOUBLE_EQ(sentrert.Top, (11520 - sentrert.Height) / 2);
    Forvent_Justert(*Hjelp(kontekst), sentrert);
    EXPECT_DOUBLE_EQ(twips::Ytre(*Hjelp(kontekst)).Left, sentrert.Left + sentrert.Width - W);
    // The main menu stays closed.
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);
}

}  // namespace
}  // namespace svevelab
