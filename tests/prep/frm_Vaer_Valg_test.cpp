// The weather window as a real widget.
#include "diagrams/frm_Diagram.h"
#include "menu/frm_Bakgr_Innles.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

// Fixture for the weather window tests. Vindu fetches the window through kontekst.Hent and shows
// it.
class Vaervalg : public Programfixtur {
protected:
    frm_Vaer_Valg& Vindu() {
        auto& vaer = kontekst.Hent<frm_Vaer_Valg>();
        vaer.show();
        return vaer;
    }
};

// Checks the titles, the missing close button, the tooltips, the icons and parents of the three
// wind buttons, the defaults of profile 1 and 5 °C, OK as the default button and the opening
// place.
TEST_F(Vaervalg, OppsettTeksterOgTips) {
    frm_Vaer_Valg& vaer = Vindu();
    EXPECT_EQ(vaer.windowTitle(), QStringLiteral("Valg av værsituasjon"));
    EXPECT_FALSE(vaer.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(vaer.frm_Vind_Valg->title(), QStringLiteral(" Vindprofil "));
    EXPECT_EQ(vaer.frm_TempValg->title(), QStringLiteral(" Bakke-temperatur "));
    EXPECT_EQ(vaer.opt_Hoy_Temp->text(), QStringLiteral("Temperatur   5°C"));
    EXPECT_EQ(vaer.opt_Lav_temp->text(), QStringLiteral("Temperatur -10°C"));
    QToolButton* knapper[] = {vaer.grp_Knapp1, vaer.grp_Knapp2, vaer.grp_Knapp3};
    for (int i = 0; i < 3; ++i) {
        // arg(i + 1) makes the tooltip numbers run from 1 to 3 while the index runs from 0 to 2.
        EXPECT_EQ(knapper[i]->toolTip(), QStringLiteral("Hvordan vinden varierer med høyden - %1").arg(i + 1));
        EXPECT_FALSE(knapper[i]->icon().isNull());
        // All three wind buttons must be children of the wind frame, not of the window itself.
        EXPECT_EQ(knapper[i]->parentWidget(), vaer.frm_Vind_Valg);
    }
    EXPECT_TRUE(vaer.grp_Knapp1->isChecked());
    EXPECT_TRUE(vaer.opt_Hoy_Temp->isChecked());
    EXPECT_TRUE(vaer.cmd_OK->isDefault());
    Forvent_Plass(vaer, 4245, 2625);
}

// Buttons in the same frame exclude each other: choosing button 3 clears 1 and 2. Pressing the
// chosen button again does not untick it, and the temperature choices behave the same way.
TEST_F(Vaervalg, KnappeneIHverRammeUtelukkerHverandre) {
    frm_Vaer_Valg& vaer = Vindu();
    Klikk(vaer.grp_Knapp3);
    EXPECT_TRUE(vaer.grp_Knapp3->isChecked());
    EXPECT_FALSE(vaer.grp_Knapp1->isChecked());
    EXPECT_FALSE(vaer.grp_Knapp2->isChecked());
    // Pressing the chosen one again keeps it chosen.
    Klikk(vaer.grp_Knapp3);
    EXPECT_TRUE(vaer.grp_Knapp3->isChecked());
    Klikk(vaer.opt_Lav_temp);
    EXPECT_TRUE(vaer.opt_Lav_temp->isChecked());
    EXPECT_FALSE(vaer.opt_Hoy_Temp->isChecked());
}

// Pixels of the chosen profile's frame colour in a button as shown.
int Blaa_Piksler(QWidget* knapp) {
    // grab() renders the button as shown, including the frame around the chosen one.
    const QImage bilde = knapp->grab().toImage();
    int antall = 0;
    // Only pixels exactly equal to (0, 84, 200) count, so shaded or blended edge pixels do not add
    // to the total.
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x) antall += bilde.pixelColor(x, y) == QColor(0, 84, 200);
    return antall;
}

TEST_F(Vaervalg, DenValgteVindprofilenSynesTydelig) {
    frm_Vaer_Valg& vaer = Vindu();
    // grab() needs an exposed window for the frame to be drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vaer));
    QToolButton* knapper[] = {vaer.grp_Knapp1, vaer.grp_Knapp2, vaer.grp_Knapp3};
    for (int valgt = 0; valgt < 3; ++valgt) {
        Klikk(knapper[valgt]);
        for (int i = 0; i < 3; ++i) {
            // A broad frame round the chosen one (three pixels all round), none
            // round the others.
            const int blaa = Blaa_Piksler(knapper[i]);
            // A three-pixel frame around a w x h button holds about 6(w + h) pixels, and the check
            // asks for at least 4(w + h). For example, for a 40 x 30 button the rings hold 136 +
            // 128 + 120 = 384 pixels, which is at least 280.
            if (i == valgt)
                EXPECT_GE(blaa, 4 * (knapper[i]->width() + knapper[i]->height())) << valgt;
            else
                EXPECT_EQ(blaa, 0) << valgt << " " << i;
        }
    }
}

TEST_F(Vaervalg, OKLagrerValgetOgViserVindprofilen) {
    struct Tilfelle {
        // Profile 0 clicks no wind button. It is only used in the first case, where the window
        // still shows its default button 1, so Vindprofil becomes 1.
        int profil;  // 0: untouched
        bool kald;
        std::int16_t vindprofil;
        float bakketemp;
        int graf;
    };
    // OK only hides the window, so each case starts from the previous case's choice. That is why
    // the last case clicks button 1 back after case three chose button 3.
    const Tilfelle tilfeller[] = {
        {0, false, 1, Bakketemp_Hoy, Graf_Vind_1},
        {2, true, 2, Bakketemp_Lav, Graf_Vind_2},
        {3, false, 3, Bakketemp_Hoy, Graf_Vind_3},
        {1, true, 1, Bakketemp_Lav, Graf_Vind_1},
    };
    frm_Bakgr_Innles& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.show();
    // The menu is moved to 900, 1500 because the diagram's place is computed from the menu.
    twips::Flytt_Vindu(meny, 900, 1500);
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.profil);
        // All three values are cleared before each case, so the checks show that OK wrote them in
        // that round.
        data.Vindprofil = 0;
        data.Bakketemp = 0;
        data.Diagram_Fra_Vaervalg = false;
        frm_Vaer_Valg& vaer = Vindu();
        QToolButton* knapper[] = {vaer.grp_Knapp1, vaer.grp_Knapp2, vaer.grp_Knapp3};
        // knapper is indexed from 0, so profile p clicks knapper[p - 1].
        if (t.profil) Klikk(knapper[t.profil - 1]);
        if (t.kald) Klikk(vaer.opt_Lav_temp);
        else Klikk(vaer.opt_Hoy_Temp);
        Klikk(vaer.cmd_OK);

        EXPECT_EQ(data.Vindprofil, t.vindprofil);
        EXPECT_EQ(data.Bakketemp, t.bakketemp);
        EXPECT_TRUE(data.Diagram_Fra_Vaervalg);
        EXPECT_FALSE(vaer.isVisible());
        // Lastet still returns the same object after OK, because the window was hidden and not
        // closed.
        EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), &vaer) << "hidden, not closed";

        auto* diagram = kontekst.Lastet<frm_Diagram>();
        ASSERT_NE(diagram, nullptr);
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_EQ(diagram->windowTitle(), QStringLiteral("Vindprofil"));
        // Vist_Graf must be the wind graph that matches the chosen profile.
        EXPECT_EQ(diagram->Vist_Graf(), t.graf);
        const twips::Vindusplass selv = twips::Ytre(*diagram);
        // The diagram's left edge lies at 900 plus 0.98 of the width the menu leaves beside it,
        // and its top at 1500 plus 0.965 of the height the menu leaves.
        Forvent_Plass(*diagram, 900 + 0.98 * (frm_Bakgr_Innles::Bredde - selv.Width),
                      1500 + 0.965 * (frm_Bakgr_Innles::Hoyde - selv.Height));
        // The diagram is hidden so that the next case sees OK show it again.
        diagram->hide();
    }
}

// After OK, reopening returns the same object with profile 2 and −10 °C still chosen.
TEST_F(Vaervalg, EtterOKHuskerVinduetValget) {
    frm_Vaer_Valg& vaer = Vindu();
    Klikk(vaer.grp_Knapp2);
    Klikk(vaer.opt_Lav_temp);
    Klikk(vaer.cmd_OK);
    frm_Vaer_Valg& igjen = Vindu();
    EXPECT_EQ(&igjen, &vaer);
    EXPECT_TRUE(igjen.grp_Knapp2->isChecked());
    EXPECT_TRUE(igjen.opt_Lav_temp->isChecked());
}

// Covers both ways of cancelling, Avbryt and Escape. The stored values 3 and Bakketemp_Lav must be
// left unchanged, the window must be unloaded, and no diagram may be loaded.
TEST_F(Vaervalg, AvbrytLukkerUtenAaLagreOgNesteApningStarPaaNytt) {
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Avbryt");
        // These values differ from the window's defaults, so a rebuilt window that read them would
        // fail the checks on profile 1 and 5 °C.
        data.Vindprofil = 3;
        data.Bakketemp = Bakketemp_Lav;
        frm_Vaer_Valg& vaer = Vindu();
        Klikk(vaer.grp_Knapp2);
        Klikk(vaer.opt_Lav_temp);
        if (esc) QTest::keyClick(&vaer, Qt::Key_Escape);
        else Klikk(vaer.cmd_Avbryt);
        // Events are processed first, because closing may only finish once pending events have
        // run.
        Behandle_Hendelser();
        EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), nullptr) << "closed";
        EXPECT_EQ(data.Vindprofil, 3);
        EXPECT_EQ(data.Bakketemp, Bakketemp_Lav);
        EXPECT_EQ(kontekst.Lastet<frm_Diagram>(), nullptr);

        // Created again with profile 1 and 5 °C, whatever is stored.
        frm_Vaer_Valg& ny = Vindu();
        EXPECT_TRUE(ny.grp_Knapp1->isChecked());
        EXPECT_TRUE(ny.opt_Hoy_Temp->isChecked());
        // The window is closed and events are processed, so the next round's Vindu builds a fresh
        // window.
        kontekst.Lukk<frm_Vaer_Valg>();
        Behandle_Hendelser();
    }
}

}  // namespace
}  // namespace svevelab
