// The diagram window as a real widget: what the menus show and where, and
// where "Lukk" leads.
#include <QAction>

#include <QFile>
#include <QHeaderView>
#include <QSet>

#include "diagrams/diagramtekst.h"
#include "diagrams/frm_Diagram.h"
#include "diagrams/frm_Diagramtabell.h"
#include "platform/malform.h"
#include "tests/support/tilgjengelighetstre.h"
#include "menu/frm_Bakgr_Innles.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

class DiagramVindu : public Programfixtur {
protected:
    // Shows the main menu before returning it, so its actions fire and its position is read on a
    // window that is on screen.
    frm_Bakgr_Innles& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return meny;
    }
    frm_Diagram& Diagram() { return kontekst.Hent<frm_Diagram>(); }

    // The weather window's "OK" with the choices as they stand.
    void Vaervalg_OK() {
        auto& vaer = kontekst.Hent<frm_Vaer_Valg>();
        vaer.show();
        Klikk(vaer.cmd_OK);
    }

    // True only when the index reported by Vist_Graf and the pixels of the shown pixmap both match
    // graph `graf`. The index alone could be right while the picture is stale, or the reverse.
    bool Viser(int graf) {
        const auto& d = Diagram();
        return d.Vist_Graf() == graf &&
               d.img_Vis->pixmap().toImage() == d.img_Graf[static_cast<std::size_t>(graf)].toImage();
    }
};

// Each case names the menu action through a pointer to member, so one loop can trigger different
// actions. Diagram_Fra_Vaervalg is set to true before each trigger so the test can see that
// opening from the menu clears it. The diagram's position is checked against a menu placed at
// 1200, 900.
TEST_F(DiagramVindu, MenyeneViserRiktigBildeOgTittelForVaeret) {
    struct Tilfelle {
        QAction* frm_Bakgr_Innles::*handling;
        float bakketemp;
        int vindprofil;
        const char* tittel;
        int graf;
    };
    const Tilfelle tilfeller[] = {
        {&frm_Bakgr_Innles::mnu_Loft_Diagram, Bakketemp_Lav, 3, "Løft-diagram", Graf_Loft},
        {&frm_Bakgr_Innles::mnu_Temp, Bakketemp_Hoy, 1, "Temperatur-diagram", Graf_Temp_Hoy},
        {&frm_Bakgr_Innles::mnu_Temp, Bakketemp_Lav, 1, "Temperatur-diagram", Graf_Temp_Lav},
        {&frm_Bakgr_Innles::mnu_Trykk, Bakketemp_Lav, 2, "Trykk-diagram", Graf_Trykk},
        {&frm_Bakgr_Innles::mnu_Vind, Bakketemp_Hoy, 1, "Vindprofil", Graf_Vind_1},
        {&frm_Bakgr_Innles::mnu_Vind, Bakketemp_Hoy, 2, "Vindprofil", Graf_Vind_2},
        {&frm_Bakgr_Innles::mnu_Vind, Bakketemp_Lav, 3, "Vindprofil", Graf_Vind_3},
    };
    frm_Bakgr_Innles& meny = Meny();
    // A known menu position makes the expected diagram position plain numbers instead of values
    // read back from the menu.
    twips::Flytt_Vindu(meny, 1200, 900);
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.tittel);
        data.Bakketemp = t.bakketemp;
        data.Vindprofil = static_cast<std::int16_t>(t.vindprofil);
        data.Diagram_Fra_Vaervalg = true;
        (meny.*t.handling)->trigger();
        frm_Diagram& d = Diagram();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(t.tittel));
        EXPECT_TRUE(Viser(t.graf));
        EXPECT_FALSE(data.Diagram_Fra_Vaervalg);
        // Bottom-right corner on the main menu's bottom-right corner.
        const twips::Vindusplass selv = twips::Ytre(d);
        // Right and bottom edges line up: if the diagram's outer width equals
        // frm_Bakgr_Innles::Bredde, its left edge lands at 1200, and each pixel it is narrower
        // moves it one to the right.
        Forvent_Plass(d, 1200 + frm_Bakgr_Innles::Bredde - selv.Width,
                      900 + frm_Bakgr_Innles::Hoyde - selv.Height);
    }
}

// A ground temperature of 270 and a wind profile of 0 match no case. The title still follows the
// menu, but the picture from the previous menu stays.
TEST_F(DiagramVindu, VaerUtenforTabellenBeholderForrigeBilde) {
    frm_Bakgr_Innles& meny = Meny();
    meny.mnu_Trykk->trigger();
    ASSERT_TRUE(Viser(Graf_Trykk));
    data.Bakketemp = 270;
    meny.mnu_Temp->trigger();
    EXPECT_EQ(Diagram().windowTitle(), QStringLiteral("Temperatur-diagram"));
    EXPECT_TRUE(Viser(Graf_Trykk));
    data.Vindprofil = 0;
    meny.mnu_Vind->trigger();
    EXPECT_TRUE(Viser(Graf_Trykk));
}

// Utenfor must report nothing outside the window. The picture must have the size of Bildebredde by
// Bildehoyde run through twips::Rekt. Lukk must lie inside the window and be the widget found at
// its own centre, so nothing covers it. The title bar has no close button, so Lukk is the only way
// out.
TEST_F(DiagramVindu, HeleBildetOgLukkSynes) {
    frm_Diagram& d = Diagram();
    d.show();
    EXPECT_EQ(Utenfor(d), QStringList());
    EXPECT_EQ(d.img_Vis->size(), twips::Rekt(0, 0, frm_Diagram::Bildebredde, frm_Diagram::Bildehoyde).size());
    EXPECT_TRUE(d.rect().contains(d.cmd_lukk->geometry()));
    EXPECT_EQ(d.childAt(d.cmd_lukk->geometry().center()), d.cmd_lukk);
    EXPECT_EQ(d.cmd_lukk->text(), QStringLiteral("Lukk"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

// With Last_Venter unset, closing a diagram opened from the menu must not load the load window at
// all.
TEST_F(DiagramVindu, LukkFraMenyUtenVentendeLastGjorIkkeMer) {
    Meny().mnu_Vind->trigger();
    Klikk(Diagram().cmd_lukk);
    EXPECT_FALSE(Diagram().isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), nullptr);
}

// The load window already exists at 3000, 2000. Closing shows it there without moving it, and
// Last_Venter stays set.
TEST_F(DiagramVindu, LukkFraMenyHenterVentendeLastvinduFremDerDetStar) {
    auto& last = kontekst.Hent<frm_LesMasse>();
    twips::Flytt_Vindu(last, 3000, 2000);
    data.Last_Venter = true;
    Meny().mnu_Loft_Diagram->trigger();
    Klikk(Diagram().cmd_lukk);
    EXPECT_TRUE(last.isVisible());
    Forvent_Plass(last, 3000, 2000);
    EXPECT_TRUE(data.Last_Venter);
}

TEST_F(DiagramVindu, LukkEtterVaervalgetIStartsekvensenApnerLastvinduet) {
    // With the main menu standing where the pupil moved it, and closed (the
    // place it takes when created again).
    for (bool meny_lastet : {true, false}) {
        SCOPED_TRACE(meny_lastet);
        // Startplass is where the menu stands when it is not loaded. In the loaded round, the
        // moved place is read back and checked to be 600, so the expected corner follows the move.
        twips::Vindusplass meny = frm_Bakgr_Innles::Startplass();
        if (meny_lastet) {
            twips::Flytt_Vindu(Meny(), 600, 450);
            meny = frm_Bakgr_Innles::Plass(kontekst);
            ASSERT_EQ(meny.Left, 600);
        } else {
            // The menu is closed and events are processed, so it is really gone before the weather
            // window's OK runs.
            kontekst.Lukk<frm_Bakgr_Innles>();
            Behandle_Hendelser();
        }
        // Cleared first, so a visible load window afterwards can only come from the weather-choice
        // path.
        data.Last_Venter = false;
        Vaervalg_OK();
        ASSERT_TRUE(data.Diagram_Fra_Vaervalg);
        Klikk(Diagram().cmd_lukk);
        auto* last = kontekst.Lastet<frm_LesMasse>();
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->isVisible());
        const twips::Vindusplass selv = twips::Ytre(*last);
        // The load window's bottom-right corner lands on the menu's bottom-right corner, whether
        // the menu was moved or is only at its start place.
        Forvent_Plass(*last, meny.Left + meny.Width - selv.Width, meny.Top + meny.Height - selv.Height);
        EXPECT_TRUE(data.Last_Venter);
        EXPECT_FALSE(data.Diagram_Fra_Vaervalg);
        // Hidden so that the next round's visibility check does not pass on what this round left
        // showing.
        last->hide();
    }
}

// With Vaer_Fra_Start false, the weather is chosen from the flight window. Closing the diagram
// opens no load window, sets no pending load and still clears Diagram_Fra_Vaervalg.
TEST_F(DiagramVindu, LukkEtterVaervalgFraFlyvinduetApnerIkkeLastvinduet) {
    data.Vaer_Fra_Start = false;
    Vaervalg_OK();
    Klikk(Diagram().cmd_lukk);
    EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), nullptr);
    EXPECT_FALSE(data.Last_Venter);
    EXPECT_FALSE(data.Diagram_Fra_Vaervalg);
}

// A menu diagram opened while the weather-choice diagram is showing takes over. Closing then
// behaves as for a menu diagram and opens no load window.
TEST_F(DiagramVindu, MenyMensVinddiagrammetFraVaervalgetStarGjorDetTilMenydiagram) {
    frm_Bakgr_Innles& meny = Meny();
    Vaervalg_OK();
    ASSERT_TRUE(data.Diagram_Fra_Vaervalg);
    meny.mnu_Temp->trigger();
    Klikk(Diagram().cmd_lukk);
    EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), nullptr);
    EXPECT_FALSE(data.Last_Venter);
}

// What the table window shows, cell by cell, headings first.
QList<QStringList> Tabellinnhold(const frm_Diagramtabell& tabell) {
    QList<QStringList> innhold;
    const QTableWidget& t = *tabell.tbl_Verdier;
    QStringList overskrifter;
    // Dereferences every column's header item, so each column must have one.
    for (int k = 0; k < t.columnCount(); ++k) overskrifter << t.horizontalHeaderItem(k)->text();
    innhold << overskrifter;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList rad;
        // An empty cell becomes an empty string, so each row keeps the column count and compares
        // position by position.
        for (int k = 0; k < t.columnCount(); ++k) rad << (t.item(r, k) ? t.item(r, k)->text() : QString());
        innhold << rad;
    }
    return innhold;
}

// Gives the same shape as Tabellinnhold, headings then rows, so the window can be compared with
// what Lag_Diagramtabell builds.
QList<QStringList> Som_Innhold(const Diagramtabell& tabell) {
    QList<QStringList> innhold{tabell.Overskrifter};
    innhold << tabell.Rader;
    return innhold;
}

TEST_F(DiagramVindu, TabellenApnesFraTastaturetOgFolgerDiagrammet) {
    frm_Bakgr_Innles& meny = Meny();
    data.Vindprofil = Vindprofil_Jevn;
    meny.mnu_Vind->trigger();
    frm_Diagram& d = Diagram();
    // The diagram is activated and the test waits for it, so keyboard focus and the Tab and space
    // presses reach real widgets.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

    // The window opens on "Lukk"; Tab from there reaches "Vis som tabell",
    // and the space bar presses it.
    EXPECT_EQ(d.cmd_Tabell->text(), QStringLiteral("Vis som tabell"));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), d.cmd_lukk) << QApplication::focusWidget()->objectName().toStdString();
    // At most four Tab presses, stopping at cmd_Tabell. The bound ends the loop if the order
    // changes, and the assert after it reports that.
    for (int i = 0; i < 4 && QApplication::focusWidget() != d.cmd_Tabell; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.cmd_Tabell);
    QTest::keyClick(d.cmd_Tabell, Qt::Key_Space);

    frm_Diagramtabell* tabell = d.Tabell();
    ASSERT_NE(tabell, nullptr);
    ASSERT_TRUE(tabell->isVisible());
    EXPECT_EQ(tabell->windowTitle(), QStringLiteral("Verdiene i diagrammet: Vindprofil"));
    // The table's cells must equal what Lag_Diagramtabell builds from the same wind values the
    // diagram was drawn from.
    EXPECT_EQ(Tabellinnhold(*tabell), Som_Innhold(Lag_Diagramtabell(Vindverdier(Vindprofil_Jevn))));
    EXPECT_EQ(tabell->lbl_Beskrivelse->text(), Diagrambeskrivelse(Vindverdier(Vindprofil_Jevn)));
    // Navnefeil returns one string per problem it finds; they are joined line by line into the
    // failure message.
    const QStringList feil = Navnefeil(*tabell);
    EXPECT_TRUE(feil.isEmpty()) << feil.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tabell->tbl_Verdier->accessibleName(), QStringLiteral("Verdiene i tabell"));

    // Another diagram from the menu: the open table shows its values.
    meny.mnu_Loft_Diagram->trigger();
    // Triggering a new diagram from the menu refills the table that is already open: its title and
    // its cells follow the new diagram.
    EXPECT_EQ(tabell->windowTitle(), QStringLiteral("Verdiene i diagrammet: Løft-diagram"));
    EXPECT_EQ(Tabellinnhold(*tabell), Som_Innhold(Lag_Diagramtabell(Loftverdier())));
    // The lift diagram's table has three columns.
    EXPECT_EQ(tabell->tbl_Verdier->columnCount(), 3);

    // Esc closes the table and leaves the diagram.
    // (A dialog shares activation with its owner, so waiting for the table
    // to be active says nothing: make it the active window outright.)
    QApplication::setActiveWindow(tabell);
    // Asserted because the Esc below goes to the active window.
    ASSERT_EQ(QApplication::activeWindow(), tabell);
    QTest::keyClick(tabell->tbl_Verdier, Qt::Key_Escape);
    EXPECT_FALSE(tabell->isVisible());
    EXPECT_TRUE(d.isVisible());

    // "Lukk" of the diagram takes an open table with it.
    Klikk(d.cmd_Tabell);
    ASSERT_TRUE(tabell->isVisible());
    // Closing the diagram hides the table shown just before.
    Klikk(d.cmd_lukk);
    EXPECT_FALSE(tabell->isVisible());
}

TEST_F(DiagramVindu, TabellenPaNynorsk) {
    // Removing the settings file lets the test start in the default form, whose description is
    // saved as the bokmål text.
    QFile::remove(Malform_Innstillingsfil());
    frm_Bakgr_Innles& meny = Meny();
    meny.mnu_Temp->trigger();
    Klikk(Diagram().cmd_Tabell);
    frm_Diagramtabell* tabell = Diagram().Tabell();
    ASSERT_NE(tabell, nullptr);
    const QString bokmal_beskrivelse = tabell->lbl_Beskrivelse->text();

    // Events are processed after the switch so the open windows take the new texts before they are
    // read.
    Sett_Malform(Malform::Nynorsk);
    Behandle_Hendelser();
    EXPECT_EQ(tabell->windowTitle().toStdString(), "Verdiane i diagrammet: Temperatur-diagram");
    EXPECT_EQ(tabell->tbl_Verdier->horizontalHeaderItem(0)->text().toStdString(), "Høgd (km)");
    EXPECT_EQ(tabell->lbl_Tabell->text().toStdString(), "&Verdiane i tabell:");
    // The picture's accessible description follows the same text as the table's description label.
    EXPECT_EQ(Diagram().img_Vis->accessibleDescription(), tabell->lbl_Beskrivelse->text());
    EXPECT_NE(tabell->lbl_Beskrivelse->text().toStdString(), bokmal_beskrivelse.toStdString());
    // Numbers are the same in both forms.
    EXPECT_EQ(Tabellinnhold(*tabell).mid(1), Lag_Diagramtabell(Temperaturverdier(Bakketemp_Hoy)).Rader);

    Sett_Malform(Malform::Bokmal);
    Behandle_Hendelser();
    // Switching back restores the exact bokmål description. Removing the file again keeps later
    // tests from starting in a chosen form.
    EXPECT_EQ(tabell->lbl_Beskrivelse->text(), bokmal_beskrivelse);
    QFile::remove(Malform_Innstillingsfil());
}

// The picture is described by the weather it shows.
TEST_F(DiagramVindu, BildetBeskrivesMedVaeretDetViser) {
    frm_Bakgr_Innles& meny = Meny();
    QSet<QString> beskrivelser;
    // Three wind profiles and then two ground temperatures each have a description built from
    // their own values.
    for (int profil : {Vindprofil_Variabel, Vindprofil_Jevn, Vindprofil_Okende}) {
        data.Vindprofil = static_cast<std::int16_t>(profil);
        meny.mnu_Vind->trigger();
        const QString tekst = Diagram().img_Vis->accessibleDescription();
        EXPECT_EQ(tekst, Diagrambeskrivelse(Vindverdier(profil)));
        beskrivelser.insert(tekst);
    }
    for (float bakketemp : {Bakketemp_Hoy, Bakketemp_Lav}) {
        data.Bakketemp = bakketemp;
        meny.mnu_Temp->trigger();
        const QString tekst = Diagram().img_Vis->accessibleDescription();
        EXPECT_EQ(tekst, Diagrambeskrivelse(Temperaturverdier(bakketemp)));
        beskrivelser.insert(tekst);
    }
    // Five distinct texts: no two of the five weathers share a description.
    EXPECT_EQ(beskrivelser.size(), 5);
}

}  // namespace
}  // namespace svevelab
