// The start sequence through the real windows, from the main menu's start
// button to the flight window; the platform answers the name prompt, the
// checklist's modal run and the boxes.
#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/programkobling.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"
#include "ui/omstartstilstand.h"

namespace svevelab {
namespace {

class Startsekvens : public Programfixtur {
protected:
    frm_Bakgr_Innles& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return meny;
    }

    // The pupil at the checklist: ticks every box that is not ticked, then
    // presses a button.
    void Ved_Sjekklisten(bool ok) {
        tp.Ved_Modal([ok](QWidget* vindu) {
            auto* liste = qobject_cast<frm_Sjekkliste*>(vindu);
            ASSERT_NE(liste, nullptr);
            for (QCheckBox* boks : liste->chk_Sjekk)
                if (!boks->isChecked()) Klikk(boks);
            Klikk(ok ? liste->cmd_OK : liste->cmd_Avbryt);
        });
    }
};

TEST_F(Startsekvens, HeleVeienFraStartknappenTilFlyvinduet) {
    frm_Bakgr_Innles& meny = Meny();
    const twips::Vindusplass hoved = twips::Ytre(meny);

    // Name, and the five ticks.
    tp.Svar_Inndata(QStringLiteral("Kari Nordmann"));
    Ved_Sjekklisten(true);
    Klikk(meny.cmd_Starte);

    ASSERT_EQ(tp.Inndatabokser().size(), 1u);
    const auto& navneboks = tp.Inndatabokser()[0];
    EXPECT_EQ(navneboks.ledetekst, QStringLiteral("Oppgi pilotens navn:"));
    EXPECT_EQ(navneboks.tittel, QStringLiteral("Pilot-data"));
    EXPECT_EQ(navneboks.standard, QString());
    EXPECT_EQ(navneboks.plass, QPoint(twips::Piksler(hoved.Left + 0.418 * hoved.Width),
                                      twips::Piksler(hoved.Top + 0.676 * hoved.Height)));
    ASSERT_EQ(tp.Modale_Vinduer().size(), 1u);
    EXPECT_EQ(tp.Modale_Vinduer()[0].klasse, QStringLiteral("svevelab::frm_Sjekkliste"));
    auto* liste = kontekst.Lastet<frm_Sjekkliste>();
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->isVisible());
    const twips::Vindusplass sjekk = twips::Ytre(*liste);
    Forvent_Plass(*liste, hoved.Left + 0.965 * (hoved.Width - sjekk.Width), hoved.Top + hoved.Height - sjekk.Height);

    // Weather: profile 2 and −10 °C.
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    ASSERT_TRUE(vaer->isVisible());
    Klikk(vaer->grp_Knapp2);
    Klikk(vaer->opt_Lav_temp);
    Klikk(vaer->cmd_OK);

    // The wind diagram of the chosen profile; "Lukk" leads on.
    auto* diagram = kontekst.Lastet<frm_Diagram>();
    ASSERT_NE(diagram, nullptr);
    ASSERT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->windowTitle(), QStringLiteral("Vindprofil"));
    EXPECT_EQ(diagram->Vist_Graf(), Graf_Vind_2);
    Klikk(diagram->cmd_lukk);

    // The load, confirmed.
    auto* last = kontekst.Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->isVisible());
    EXPECT_TRUE(data.Last_Venter);
    const twips::Vindusplass masse = twips::Ytre(*last);
    Forvent_Plass(*last, hoved.Left + hoved.Width - masse.Width, hoved.Top + hoved.Height - masse.Height);
    Skriv(last->txt_Masse, QStringLiteral("75,5"));
    tp.Svar_Melding(Meldingssvar::OK);
    Klikk(last->cmd_OK);

    ASSERT_EQ(tp.Meldinger().size(), 1u);
    const auto& bekreftelse = tp.Meldinger()[0];
    EXPECT_EQ(bekreftelse.tittel, QStringLiteral("Total last"));
    EXPECT_TRUE(bekreftelse.tekst.endsWith(QStringLiteral("  215.5kg"))) << bekreftelse.tekst.toStdString();
    EXPECT_EQ(tp.Opptatt_Kall(), (std::vector<bool>{true, false}));
    Behandle_Hendelser();

    // The main menu is closed, the flight window shows only the phase-1 row.
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);
    auto* anim = kontekst.Lastet<frm_Anim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->isVisible());
    for (QWidget* synlig : std::initializer_list<QWidget*>{anim->Frame1, anim->lbl_Fase1, anim->txt_Tg1,
                                                           anim->txt_Tid1, anim->cmd_OK1})
        EXPECT_TRUE(synlig->isVisible()) << synlig->objectName().toStdString();
    for (QWidget* skjult : std::initializer_list<QWidget*>{anim->lbl_Fase2, anim->txt_Tg2, anim->txt_Tid2,
                                                           anim->cmd_OK2})
        EXPECT_FALSE(skjult->isVisible()) << skjult->objectName().toStdString();
    for (QWidget* borte : std::initializer_list<QWidget*>{liste, vaer, diagram, last}) EXPECT_FALSE(borte->isVisible());

    // What was chosen is in the flight data.
    EXPECT_EQ(data.Pilot_Navn, "Kari Nordmann");
    EXPECT_EQ(data.Vindprofil, Vindprofil_Jevn);
    EXPECT_EQ(data.Bakketemp, Bakketemp_Lav);
    EXPECT_FLOAT_EQ(data.Last, 75.5f);
    EXPECT_FALSE(data.Last_Venter);
    EXPECT_FALSE(data.Diagram_Fra_Vaervalg);
    EXPECT_TRUE(data.Vaer_Fra_Start);
    EXPECT_EQ(tp.Ubrukte_Modalbehandlere(), 0);
}

TEST_F(Startsekvens, AvbruttNavnTommerNavnetOgApnerIngenting) {
    frm_Bakgr_Innles& meny = Meny();
    data.Pilot_Navn = "Forrige pilot";
    tp.Svar_Inndata(QString());  // Cancel gives the empty text
    Klikk(meny.cmd_Starte);
    EXPECT_EQ(data.Pilot_Navn, "");
    EXPECT_EQ(kontekst.Lastet<frm_Sjekkliste>(), nullptr);
    EXPECT_TRUE(tp.Modale_Vinduer().empty());
    EXPECT_TRUE(meny.isVisible());
}

// The name a restart kept (in the new run's environment) is the name box's
// default the first time, and only then: the box after it is empty again.
TEST_F(Startsekvens, NavnetEnOmstartTokVarePaTilbysEnGang) {
    qputenv(Pilotnavn_Variabel, "Kari%20Nordmann");
    Les_Tilstand({QStringLiteral("/usr/bin/svevelab")}, kontekst);
    frm_Bakgr_Innles& meny = Meny();
    tp.Svar_Inndata(QStringLiteral("Kari Nordmann"));
    Ved_Sjekklisten(false);
    Klikk(meny.cmd_Starte);
    tp.Svar_Inndata(QString());
    Klikk(meny.cmd_Starte);
    ASSERT_EQ(tp.Inndatabokser().size(), 2u);
    EXPECT_EQ(tp.Inndatabokser()[0].standard, QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(tp.Inndatabokser()[1].standard, QString());
}

TEST_F(Startsekvens, NavnAvBareMellomromErIkkeTomt) {
    frm_Bakgr_Innles& meny = Meny();
    tp.Svar_Inndata(QStringLiteral("   "));
    Ved_Sjekklisten(false);
    Klikk(meny.cmd_Starte);
    EXPECT_EQ(data.Pilot_Navn, "   ");
    EXPECT_EQ(tp.Modale_Vinduer().size(), 1u);
    // "Avbryt" in the checklist ends it there; the ticks stay for next time.
    EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
    EXPECT_TRUE(kontekst.Lastet<frm_Sjekkliste>()->chk_Sjekk[4]->isChecked());
    EXPECT_TRUE(meny.isVisible());
}

TEST_F(Startsekvens, EtterGodkjentPlanBringerStartknappenFlyvinduetTilbake) {
    // A flight window left through "&Til Startmeny" after a flight.
    Apne_Flyvindu(kontekst);
    frm_Anim& anim = *kontekst.Lastet<frm_Anim>();
    anim.cmd_nyttForsok->show();
    data.Plan_Godkjent = true;
    Behandle_Hendelser();
    anim.hide();
    frm_Bakgr_Innles& meny = Meny();
    twips::Flytt_Vindu(meny, 450, 300);

    Klikk(meny.cmd_Starte);
    EXPECT_TRUE(tp.Inndatabokser().empty()) << "no name this time";
    EXPECT_FALSE(meny.isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), &meny) << "hidden, not closed";
    EXPECT_TRUE(anim.isVisible());
    EXPECT_EQ(anim.focusWidget(), anim.cmd_nyttForsok);
    EXPECT_EQ(kontekst.Lastet<frm_Sjekkliste>(), nullptr);
}

TEST_F(Startsekvens, TilStartmenyViserHovedmenyenPaaNyttSentrert) {
    frm_Bakgr_Innles& meny = Meny();
    twips::Flytt_Vindu(meny, 300, 200);
    Apne_Flyvindu(kontekst);
    Behandle_Hendelser();
    ASSERT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);
    frm_Anim& anim = *kontekst.Lastet<frm_Anim>();
    // The end buttons of a finished flight.
    anim.cmd_Start_Bilde->show();

    Klikk(anim.cmd_Start_Bilde);
    EXPECT_FALSE(anim.isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Anim>(), &anim) << "hidden, never unloaded";
    auto* ny = kontekst.Lastet<frm_Bakgr_Innles>();
    ASSERT_NE(ny, nullptr);
    EXPECT_TRUE(ny->isVisible());
    const twips::Vindusplass midt = frm_Bakgr_Innles::Startplass();
    Forvent_Plass(*ny, midt.Left, midt.Top);
}

}  // namespace
}  // namespace svevelab
