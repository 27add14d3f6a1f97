// The weather and the load a flight was planned with stand until it ends: a
// weather or load window left open from "&Endre" cannot change them while
// the flight plays.
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "ui/vis_vindu.h"

namespace svevelab {
namespace {

using Vaer_Og_Last = Flytur;

TEST_F(Vaer_Og_Last, Vinduer_som_star_apne_endrer_ikke_flyturen) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    // As after a flight and "&Prøv igjen": the change menu is at hand.
    f.mnu_Endre->setEnabled(true);

    // The pupil opens both windows, picks another weather and types another
    // load, and leaves them open without OK.
    f.mnu_Endre_Vaer->trigger();
    auto* vaer = kontekst->Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    ASSERT_TRUE(vaer->isVisible());
    QTest::mouseClick(vaer->grp_Knapp1, Qt::LeftButton);
    QTest::mouseClick(vaer->opt_Lav_temp, Qt::LeftButton);
    f.mnu_Last->trigger();
    auto* last = kontekst->Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->isVisible());
    Skriv(last->txt_Masse, QStringLiteral("300"));

    // The reference plan is accepted: both windows go away.
    f.activateWindow();
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(f.tmr_Main->isActive());
    ASSERT_EQ(f.Fase, 1);
    EXPECT_FALSE(vaer->isVisible());
    EXPECT_FALSE(last->isVisible());
    EXPECT_FALSE(f.mnu_Endre->isEnabled());

    // Brought up again in phase 1 all the same, their OK changes nothing.
    Vis_Vindu(*vaer);
    Klikk(vaer->cmd_OK);
    Vis_Vindu(*last);
    Skriv(last->txt_Masse, QStringLiteral("300"));
    Klikk(last->cmd_OK);
    EXPECT_EQ(f.Fase, 1);
    EXPECT_EQ(data.Vindprofil, Vindprofil_Jevn);
    EXPECT_EQ(data.Bakketemp, Bakketemp_Hoy);
    EXPECT_EQ(data.Last, 80.0f);
    EXPECT_TRUE(testplattform().Meldinger().empty()) << "no load confirmation";
    EXPECT_FALSE(vaer->isVisible());
    EXPECT_FALSE(last->isVisible());

    // Between the phases too.
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    EXPECT_FALSE(f.mnu_Endre->isEnabled());
    Vis_Vindu(*vaer);
    Klikk(vaer->cmd_OK);
    EXPECT_EQ(data.Bakketemp, Bakketemp_Hoy);

    f.activateWindow();
    Fase2(QStringLiteral("35"), QStringLiteral("5"));
    ASSERT_TRUE(Vent_Til_Slutt());
    Rydd();

    // The whole flight in the planned weather and load: on the target.
    EXPECT_FLOAT_EQ(data.Slutt_Energi, 147103344.0f);
    const QStringList linjer = kontekst->Lastet<frm_grid>()->txt_Resultat->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(linjer.size(), 2);
    EXPECT_EQ(linjer[1], QString::fromUtf8("Kari          5      Jevn      80     50,0    3,0     35,0    5,0"
                                           "      Mål!   36,776"));

    // Once the flight has ended, the weather may change again.
    EXPECT_TRUE(f.mnu_Endre->isEnabled());
    f.mnu_Endre_Vaer->trigger();
    ASSERT_TRUE(vaer->isVisible());
    Klikk(vaer->cmd_OK);
    EXPECT_EQ(data.Vindprofil, Vindprofil_Variabel);
    EXPECT_EQ(data.Bakketemp, Bakketemp_Lav);
}

}  // namespace
}  // namespace svevelab
