// The flight window's entries that open the preparation windows, the
// diagrams and the results list, and the load window's way back into it.
#include <QDir>
#include <QStandardPaths>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "results/resultater.h"
#include "prep/flyvindu.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "score/poeng.h"
#include "text/profilfil.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

class Flyvindusmenyer : public Programfixtur {
protected:
    void SetUp() override {
        data.Pilot_Navn = "Kari";
        data.Last = 80;
        Apne_Flyvindu(kontekst);
        anim = kontekst.Lastet<frm_Anim>();
        ASSERT_NE(anim, nullptr);
        // After a flight every menu is enabled.
        anim->mnu_Endre->setEnabled(true);
        twips::Flytt_Vindu(*anim, 900, 600);
    }

    frm_Anim* anim = nullptr;
};

TEST_F(Flyvindusmenyer, PilotSporMedGjeldendeNavnVedFlyvinduet) {
    tp.Svar_Inndata(QStringLiteral("Ola"));
    anim->mnu_Pilot->trigger();
    ASSERT_EQ(tp.Inndatabokser().size(), 1u);
    const auto& boks = tp.Inndatabokser()[0];
    EXPECT_EQ(boks.ledetekst, QStringLiteral("Oppgi pilotens navn:"));
    EXPECT_EQ(boks.tittel, QStringLiteral("Pilot-data"));
    EXPECT_EQ(boks.standard, QStringLiteral("Kari"));
    const twips::Vindusplass ved = twips::Ytre(*anim);
    EXPECT_EQ(boks.plass, QPoint(twips::Piksler(900 + 0.38 * ved.Width), twips::Piksler(600 + ved.Height / 1.5)));
    EXPECT_EQ(data.Pilot_Navn, "Ola");

    // Cancel empties the name.
    tp.Svar_Inndata(QString());
    anim->mnu_Pilot->trigger();
    EXPECT_EQ(tp.Inndatabokser()[1].standard, QStringLiteral("Ola"));
    EXPECT_EQ(data.Pilot_Navn, "");
}

TEST_F(Flyvindusmenyer, DiagrammeneStarINedreHoyreHjorneAvFlyvinduet) {
    struct Tilfelle {
        QAction* frm_Anim::*handling;
        int graf;
    };
    const Tilfelle tilfeller[] = {{&frm_Anim::mnu_Loft_diagram, Graf_Loft},
                                  {&frm_Anim::mnu_Temp, Graf_Temp_Hoy},
                                  {&frm_Anim::mnu_Trykk, Graf_Trykk},
                                  {&frm_Anim::mnu_Vind, Graf_Vind_1}};
    const twips::Vindusplass ved = twips::Ytre(*anim);
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.graf);
        (anim->*t.handling)->trigger();
        auto* diagram = kontekst.Lastet<frm_Diagram>();
        ASSERT_NE(diagram, nullptr);
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_EQ(diagram->Vist_Graf(), t.graf);
        const twips::Vindusplass selv = twips::Ytre(*diagram);
        Forvent_Plass(*diagram, 900 + ved.Width - selv.Width, 600 + ved.Height - selv.Height);
    }
}

TEST_F(Flyvindusmenyer, EndretVaerFraFlyvinduetApnerIkkeLastvinduet) {
    anim->mnu_Endre_Vaer->trigger();
    EXPECT_FALSE(data.Vaer_Fra_Start);
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    ASSERT_TRUE(vaer->isVisible());
    Klikk(vaer->grp_Knapp3);
    Klikk(vaer->cmd_OK);
    EXPECT_EQ(data.Vindprofil, Vindprofil_Okende);
    // The load is not checked again.
    EXPECT_EQ(data.Last, 80);
    Klikk(kontekst.Lastet<frm_Diagram>()->cmd_lukk);
    EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), nullptr);
    EXPECT_FALSE(data.Last_Venter);
}

TEST_F(Flyvindusmenyer, NyLastFraFlyvinduetViserFlyvinduetMedBareFase1) {
    anim->lbl_Fase2->show();
    anim->txt_Tg2->show();
    anim->mnu_Last->trigger();
    auto* last = kontekst.Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->isVisible());
    Skriv(last->txt_Masse, QStringLiteral("120"));
    tp.Svar_Melding(Meldingssvar::OK);
    Klikk(last->cmd_OK);
    Behandle_Hendelser();
    EXPECT_EQ(data.Last, 120);
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Anim>(), anim) << "the same window, never loaded twice";
    EXPECT_TRUE(anim->isVisible());
    EXPECT_FALSE(anim->lbl_Fase2->isVisible());
    EXPECT_FALSE(anim->txt_Tg2->isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);
}

TEST_F(Flyvindusmenyer, ResultatlistenErDenSammeSomFraHovedmenyen) {
    const Egne_Brukermapper mapper;
    const auto nokler = Resultat_Nokler(data.Vindprofil, data.Bakketemp);
    ASSERT_TRUE(nokler);
    ASSERT_NE(Skriv_Ini_Verdier(Poengfil_Sti(), Score_Seksjon,
                                {{(*nokler)[0], Resultatpost("9.75", "Kari", "12.12.2026")},
                                 {(*nokler)[1], Plassholder(2)},
                                 {(*nokler)[2], Plassholder(3)}}),
              0);

    // The load window opens the flight window again after a change of load:
    // its entries still answer once.
    Apne_Flyvindu(kontekst);
    anim->mnu_Resultater->trigger();
    auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.mnu_Resultater->trigger();

    ASSERT_EQ(tp.Meldinger().size(), 2u);
    EXPECT_EQ(tp.Meldinger()[0].tekst, tp.Meldinger()[1].tekst);
    EXPECT_TRUE(tp.Meldinger()[0].tekst.contains(QStringLiteral("9.75")));
    for (const auto& boks : tp.Meldinger()) {
        EXPECT_EQ(boks.tittel, QStringLiteral("Tidligere resultater"));
        EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
    }
}

}  // namespace
}  // namespace svevelab
