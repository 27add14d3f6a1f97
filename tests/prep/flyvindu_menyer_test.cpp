// The flight window's entries that open the preparation windows, the
// diagrams and the results list, and the load window's way back into it.
#include <QDir>
#include <QStandardPaths>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "results/resultater.h"
#include "menu/programkobling.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "physics/planregler.h"
#include "score/poeng.h"
#include "text/profilfil.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

// Text of the refusal the load window shows when Avbryt or Esc is pressed, or when a plan is
// submitted, while the stored weather cannot lift the stored load. Several tests compare the last
// message box against it.
QString Last_For_Tung() {
    return QStringLiteral("Lasten er for tung for denne værsituasjonen. Oppgi en ny last, eller velg været på nytt.");
}

// Each test starts with the flight window open for a pilot named Kari carrying 80 kg, so its menu
// actions can be triggered directly.
class Flyvindusmenyer : public Programfixtur {
protected:
    void SetUp() override {
        data.Pilot_Navn = "Kari";
        data.Last = 80;
        // Apne_Flyvindu loads the window through kontekst. Lastet then returns it, or null when no
        // such window was loaded, hence the check.
        Apne_Flyvindu(kontekst);
        anim = kontekst.Lastet<frm_Anim>();
        ASSERT_NE(anim, nullptr);
        // After a flight every menu is enabled.
        anim->mnu_Endre->setEnabled(true);
        // A fixed outer position of 900, 600 twips (60, 40 pixels at 15 twips a pixel) is the
        // origin that the placement expectations below add to.
        twips::Flytt_Vindu(*anim, 900, 600);
    }

    // Set in SetUp and used by every test in place of looking the window up again.
    frm_Anim* anim = nullptr;
};

TEST_F(Flyvindusmenyer, PilotSporMedGjeldendeNavnVedFlyvinduet) {
    // The answer is set before the trigger because the test platform answers the input box while
    // the menu action runs.
    tp.Svar_Inndata(QStringLiteral("Ola"));
    anim->mnu_Pilot->trigger();
    ASSERT_EQ(tp.Inndatabokser().size(), 1u);
    const auto& boks = tp.Inndatabokser()[0];
    EXPECT_EQ(boks.ledetekst, QStringLiteral("Oppgi pilotens navn:"));
    EXPECT_EQ(boks.tittel, QStringLiteral("Pilot-data"));
    EXPECT_EQ(boks.standard, QStringLiteral("Kari"));
    const twips::Vindusplass ved = twips::Ytre(*anim);
    // The box must sit at the flight window's left plus 0.38 of its outer width and its top plus
    // two thirds of its outer height, each converted to pixels on its own, so the expectation
    // follows the window's real size.
    EXPECT_EQ(boks.plass, QPoint(twips::Piksler(900 + 0.38 * ved.Width), twips::Piksler(600 + ved.Height / 1.5)));
    EXPECT_EQ(data.Pilot_Navn, "Ola");

    // Cancel empties the name.
    tp.Svar_Inndata(QString());
    // The second box, at index 1, offers the name the first answer stored, so the default is read
    // from data at each opening.
    anim->mnu_Pilot->trigger();
    EXPECT_EQ(tp.Inndatabokser()[1].standard, QStringLiteral("Ola"));
    EXPECT_EQ(data.Pilot_Navn, "");
}

// The member pointers let one loop trigger each diagram entry of frm_Anim against the same flight
// window.
TEST_F(Flyvindusmenyer, DiagrammeneStarINedreHoyreHjorneAvFlyvinduet) {
    struct Tilfelle {
        // Pointer to a QAction* member of frm_Anim, applied with ->* in the loop.
        QAction* frm_Anim::*handling;
        // The graph id the diagram must report through Vist_Graf after its entry is triggered.
        int graf;
    };
    const Tilfelle tilfeller[] = {{&frm_Anim::mnu_Loft_diagram, Graf_Loft},
                                  {&frm_Anim::mnu_Temp, Graf_Temp_Hoy},
                                  {&frm_Anim::mnu_Trykk, Graf_Trykk},
                                  {&frm_Anim::mnu_Vind, Graf_Vind_1}};
    // The flight window's outer size, read once. Its position is the 900, 600 twips set in SetUp.
    const twips::Vindusplass ved = twips::Ytre(*anim);
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.graf);
        (anim->*t.handling)->trigger();
        // Lastet returns the loaded diagram window, so each case checks which graph it shows now.
        auto* diagram = kontekst.Lastet<frm_Diagram>();
        ASSERT_NE(diagram, nullptr);
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_EQ(diagram->Vist_Graf(), t.graf);
        const twips::Vindusplass selv = twips::Ytre(*diagram);
        // Right and bottom edges line up with the flight window's. A diagram exactly as wide as
        // the flight window would start at 900 twips.
        Forvent_Plass(*diagram, 900 + ved.Width - selv.Width, 600 + ved.Height - selv.Height);
    }
}

TEST_F(Flyvindusmenyer, EndretVaerFraFlyvinduetApnerIkkeLastvinduet) {
    anim->mnu_Endre_Vaer->trigger();
    // Opening the weather window from the flight window leaves Vaer_Fra_Start false.
    EXPECT_FALSE(data.Vaer_Fra_Start);
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    ASSERT_TRUE(vaer->isVisible());
    // grp_Knapp3 picks the increasing wind profile checked below.
    Klikk(vaer->grp_Knapp3);
    Klikk(vaer->cmd_OK);
    EXPECT_EQ(data.Vindprofil, Vindprofil_Okende);
    // The load passes in the new weather: kept, and nothing is said.
    EXPECT_EQ(data.Last, 80);
    EXPECT_TRUE(tp.Meldinger().empty());
    // Closing the diagram that OK brought up must not open the load window, because 80 kg still
    // passes. Last_Venter stays false.
    Klikk(kontekst.Lastet<frm_Diagram>()->cmd_lukk);
    EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), nullptr);
    EXPECT_FALSE(data.Last_Venter);
}

TEST_F(Flyvindusmenyer, NyttVaerProverDenLagredeLastenPaNytt) {
    struct Tilfelle {
        float bakketemp;  // when the load was accepted
        float last;
        bool ny_lav;          // the new ground temperature: -10 °C, else 5 °C
        const char* melding;  // nullptr: the load passes and stays
    };
    // At 5 °C the balloon lifts at most 382.2 kg; at -10 °C the certified
    // 410 kg is the limit.
    const Tilfelle tilfeller[] = {
        {Bakketemp_Lav, 410, false, "Studer Løft-diagrammet bedre"},
        {Bakketemp_Lav, 382.3f, false, "Studer Løft-diagrammet bedre"},
        {Bakketemp_Lav, 382, false, nullptr},
        {Bakketemp_Hoy, 380, true, nullptr},
        {Bakketemp_Lav, 410, true, nullptr},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(std::to_string(t.last) + (t.ny_lav ? " to -10" : " to 5"));
        // The stored ground temperature and load stand for an earlier, accepted entry. Only the
        // newly chosen weather decides the outcome.
        data.Bakketemp = t.bakketemp;
        data.Last = t.last;
        // The message count before this case, so each case checks only the boxes it adds.
        const std::size_t meldinger_for = tp.Meldinger().size();
        anim->mnu_Endre_Vaer->trigger();
        auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
        ASSERT_NE(vaer, nullptr);
        // The cast gives both branches of the conditional one common type.
        Klikk(t.ny_lav ? static_cast<QWidget*>(vaer->opt_Lav_temp) : vaer->opt_Hoy_Temp);
        Klikk(vaer->cmd_OK);
        // Pending events are processed so that whatever OK set going is in place before the
        // checks.
        Behandle_Hendelser();
        EXPECT_EQ(data.Bakketemp, t.ny_lav ? Bakketemp_Lav : Bakketemp_Hoy) << "the weather is stored all the same";
        // The stored load is kept even when the new weather refuses it. Only the load window asks
        // for a new one.
        EXPECT_EQ(data.Last, t.last);

        auto* last = kontekst.Lastet<frm_LesMasse>();
        if (!t.melding) {
            EXPECT_EQ(tp.Meldinger().size(), meldinger_for) << "a load that passes is kept without a word";
            EXPECT_TRUE(last == nullptr || !last->isVisible());
        } else {
            // Exactly one new box: the lift refusal.
            ASSERT_EQ(tp.Meldinger().size(), meldinger_for + 1);
            const auto& boks = tp.Meldinger().back();
            EXPECT_EQ(boks.tekst, QString::fromUtf8(t.melding));
            EXPECT_EQ(boks.ikon, Meldingsikon::Utrop);
            EXPECT_EQ(boks.tittel, QStringLiteral("Ballongferd"));
            EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
            // As after a refused entry: the load window, its field empty and
            // in focus.
            ASSERT_NE(last, nullptr);
            EXPECT_TRUE(last->isVisible());
            EXPECT_TRUE(last->txt_Masse->text().isEmpty());
            EXPECT_EQ(last->focusWidget(), last->txt_Masse);
            // The refused load is not left behind: neither Avbryt nor Esc
            // puts the window away while the weather refuses it.
            Klikk(last->cmd_Avbryt);
            QTest::keyClick(last->txt_Masse, Qt::Key_Escape);
            EXPECT_TRUE(last->isVisible());
            // Three new boxes: the refusal, then one Last_For_Tung each for Avbryt and Esc.
            ASSERT_EQ(tp.Meldinger().size(), meldinger_for + 3);
            EXPECT_EQ(tp.Meldinger().back().tekst, Last_For_Tung());
            // Hidden by hand so the next case starts with the load window away.
            last->hide();
        }
        // Each OK in the weather window shows a diagram. Hiding it keeps the cases apart.
        kontekst.Lastet<frm_Diagram>()->hide();
    }
}

TEST_F(Flyvindusmenyer, AvvistLastHindrerPlanenTilNyLastEllerGammeltVaer) {
    struct Tilfelle {
        const char* navn;
        bool ny_last;  // else the weather is changed back to -10 °C
    };
    const Tilfelle tilfeller[] = {{"a new load", true}, {"the old weather", false}};
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        // Starts at 5 °C with 80 kg, which passes, before the weather changes to -10 °C.
        data.Bakketemp = Bakketemp_Hoy;
        data.Last = 80;
        // The weather: -10 °C.
        anim->mnu_Endre_Vaer->trigger();
        auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
        ASSERT_NE(vaer, nullptr);
        Klikk(vaer->opt_Lav_temp);
        Klikk(vaer->cmd_OK);
        kontekst.Lastet<frm_Diagram>()->hide();
        // The load: 405 kg, which -10 °C lifts.
        anim->mnu_Last->trigger();
        auto* last = kontekst.Lastet<frm_LesMasse>();
        ASSERT_NE(last, nullptr);
        Skriv(last->txt_Masse, QStringLiteral("405"));
        // The confirmation box is answered OK, so the load is accepted and the window hides.
        tp.Svar_Melding(Meldingssvar::OK);
        Klikk(last->cmd_OK);
        ASSERT_EQ(data.Last, 405);
        ASSERT_FALSE(last->isVisible());
        // The weather again: 5 °C, which does not.
        const std::size_t for_vaer = tp.Meldinger().size();
        anim->mnu_Endre_Vaer->trigger();
        Klikk(vaer->opt_Hoy_Temp);
        Klikk(vaer->cmd_OK);
        kontekst.Lastet<frm_Diagram>()->hide();
        ASSERT_EQ(tp.Meldinger().size(), for_vaer + 1);
        EXPECT_EQ(tp.Meldinger().back().tekst, QStringLiteral("Studer Løft-diagrammet bedre"));
        // Avbryt leaves the window up and says why.
        Klikk(last->cmd_Avbryt);
        EXPECT_TRUE(last->isVisible());
        EXPECT_EQ(tp.Meldinger().back().tekst, Last_For_Tung());

        // The plan, even at the hottest allowed temperature, is refused with
        // the load named, and the load window comes forward.
        last->hide();
        // Phase 1 is filled with 110 and 3. The weight alone must cause the refusal.
        Skriv(anim->txt_Tg1, QStringLiteral("110"));
        Skriv(anim->txt_Tid1, QStringLiteral("3"));
        const std::size_t for_plan = tp.Meldinger().size();
        Klikk(anim->cmd_OK1);
        ASSERT_EQ(tp.Meldinger().size(), for_plan + 1);
        const auto& boks = tp.Meldinger().back();
        EXPECT_EQ(boks.tekst, Last_For_Tung());
        EXPECT_EQ(boks.tittel, QStringLiteral("Ballongferd"));
        // A refused plan neither starts a flight nor marks the plan approved.
        EXPECT_FALSE(data.Flytur_Pagar);
        EXPECT_FALSE(data.Plan_Godkjent);
        EXPECT_EQ(anim->txt_Tg1->text(), QStringLiteral("110")) << "the pupil's plan is not the fault";
        EXPECT_TRUE(last->isVisible());

        if (t.ny_last) {
            // A new load the weather lifts, even if its confirmation is
            // cancelled, frees the window.
            Skriv(last->txt_Masse, QStringLiteral("300"));
            // Avbryt on the confirmation still stores 300 kg and leaves the window up, but the
            // block is lifted, so Avbryt then hides it.
            tp.Svar_Melding(Meldingssvar::Avbryt);
            Klikk(last->cmd_OK);
            EXPECT_EQ(data.Last, 300);
            EXPECT_TRUE(last->isVisible());
            Klikk(last->cmd_Avbryt);
        } else {
            // Going back to -10 °C makes the stored 405 kg liftable again, which frees the window
            // as well.
            anim->mnu_Endre_Vaer->trigger();
            Klikk(vaer->opt_Lav_temp);
            Klikk(vaer->cmd_OK);
            kontekst.Lastet<frm_Diagram>()->hide();
            EXPECT_EQ(data.Last, 405);
        }
        EXPECT_FALSE(last->isVisible());
        // Sjekk_Lagret_Last gives no value when the stored load passes the stored weather. Both
        // branches must end that way.
        EXPECT_FALSE(Sjekk_Lagret_Last(data.Last, data.Bakketemp).has_value());
    }
}

TEST_F(Flyvindusmenyer, EtterAvvistLastVedNyttVaerGodtasEnNyLast) {
    data.Bakketemp = Bakketemp_Lav;
    data.Last = 410;
    anim->mnu_Endre_Vaer->trigger();
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    // OK without a new choice. The load window appearing shows that the weather now stored refuses
    // 410 kg.
    Klikk(vaer->cmd_OK);
    auto* last = kontekst.Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->isVisible());
    // The phase-1 check no longer meets a load the weather cannot lift.
    Skriv(last->txt_Masse, QStringLiteral("300"));
    tp.Svar_Melding(Meldingssvar::OK);
    Klikk(last->cmd_OK);
    Behandle_Hendelser();
    EXPECT_EQ(data.Last, 300);
    // Two boxes: the refusal from the weather change and the Total last confirmation for 300 kg.
    ASSERT_EQ(tp.Meldinger().size(), 2u);
    EXPECT_EQ(tp.Meldinger()[1].tittel, QStringLiteral("Total last"));
    EXPECT_FALSE(last->isVisible());
    EXPECT_TRUE(anim->isVisible());
}

TEST_F(Flyvindusmenyer, NyLastFraFlyvinduetViserFlyvinduetMedBareFase1) {
    // The phase-2 controls are shown first, so the test proves that a new load hides them again.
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
    // Resultat_Nokler gives three keys for the current wind profile and ground temperature, or
    // none. The first key gets a real result and the other two get placeholders.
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
    // Once from the flight window and once from the main menu. Both must produce the same text.
    anim->mnu_Resultater->trigger();
    auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.mnu_Resultater->trigger();

    // Exactly two boxes shows that each entry answered once, even though the flight window was
    // opened a second time.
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
