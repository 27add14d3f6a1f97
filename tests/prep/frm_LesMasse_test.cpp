// The load window as a real widget: the pupil types a load and presses OK;
// the platform answers the boxes.
#include "prep/frm_LesMasse.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

// Vindu() loads the load window through kontekst and shows it, so focus and visibility checks run
// on a visible widget.
class LastVindu : public Programfixtur {
protected:
    frm_LesMasse& Vindu() {
        // Hent returns the same window on every call. AvbrytOgEscSkjulerUtenAaEndreNoe relies on
        // this to reopen the hidden window.
        auto& masse = kontekst.Hent<frm_LesMasse>();
        masse.show();
        return masse;
    }
};

// One row of the load table: the typed text and ground temperature, then what the single message
// box must say.
struct Lasttilfelle {
    const char* tekst;
    float bakketemp;
    // A refusal: its text, icon and title. Otherwise the total after "da ".
    const char* melding;
    // Expected for every row. Confirmations carry Info.
    Meldingsikon ikon;
    // Compared exactly, so the trailing space in the invalid-number title matters.
    const char* tittel;
    // Placed between "da " and "kg", with its leading space. It is the load plus 140 kg: 50 gives
    // 190, and 382,3 gives 522.3.
    const char* total;
    float last;  // kg stored when accepted
};

// The rows come in pairs, one at each ground temperature. Only 382,3 and 410 differ: refused at
// Bakketemp_Hoy and accepted at Bakketemp_Lav. 382 passes at both, and 410,5 is refused at both
// with its own message. The comma is the decimal separator, while "75kg" and "sytti" are not
// numbers.
const Lasttilfelle Lasttabell[] = {
    {"10", Bakketemp_Hoy, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
    {"10", Bakketemp_Lav, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
    {"10,5", Bakketemp_Hoy, "Uforsvarlig å sende opp mindreårige alleine!", Meldingsikon::Stopp, "Ballongferd", nullptr, 0},
    {"10,5", Bakketemp_Lav, "Uforsvarlig å sende opp mindreårige alleine!", Meldingsikon::Stopp, "Ballongferd", nullptr, 0},
    {"50", Bakketemp_Hoy, nullptr, Meldingsikon::Info, "Total last", " 190", 50},
    {"50", Bakketemp_Lav, nullptr, Meldingsikon::Info, "Total last", " 190", 50},
    {"382", Bakketemp_Hoy, nullptr, Meldingsikon::Info, "Total last", " 522", 382},
    {"382", Bakketemp_Lav, nullptr, Meldingsikon::Info, "Total last", " 522", 382},
    {"382,3", Bakketemp_Hoy, "Studer Løft-diagrammet bedre", Meldingsikon::Utrop, "Ballongferd", nullptr, 0},
    {"382,3", Bakketemp_Lav, nullptr, Meldingsikon::Info, "Total last", " 522.3", 382.3f},
    {"410", Bakketemp_Hoy, "Studer Løft-diagrammet bedre", Meldingsikon::Utrop, "Ballongferd", nullptr, 0},
    {"410", Bakketemp_Lav, nullptr, Meldingsikon::Info, "Total last", " 550", 410},
    {"410,5", Bakketemp_Hoy, "Respekter sertifisert maksimalvekt", Meldingsikon::Stopp, "Ballongferd", nullptr, 0},
    {"410,5", Bakketemp_Lav, "Respekter sertifisert maksimalvekt", Meldingsikon::Stopp, "Ballongferd", nullptr, 0},
    {"sytti", Bakketemp_Hoy, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
    {"75kg", Bakketemp_Lav, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
    {"", Bakketemp_Hoy, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
    {"", Bakketemp_Lav, "Oppgi gyldig tallverdi", Meldingsikon::Utrop, "Ballongferd ", nullptr, 0},
};

TEST_F(LastVindu, LasttabellenVedBeggeBakketemperaturer) {
    frm_LesMasse& masse = Vindu();
    for (const Lasttilfelle& t : Lasttabell) {
        SCOPED_TRACE(std::string("\"") + t.tekst + "\" ved " + std::to_string(t.bakketemp) + " K");
        data.Bakketemp = t.bakketemp;
        // 1 kg is a marker: a refused entry must leave it, and an accepted one must replace it.
        data.Last = 1;
        const std::size_t foer = tp.Meldinger().size();
        // The confirmation of an accepted load is answered with Avbryt, so
        // the flight window stays out of this test.
        if (!t.melding) tp.Svar_Melding(Meldingssvar::Avbryt);
        Skriv(masse.txt_Masse, QString::fromUtf8(t.tekst));
        Klikk(masse.cmd_OK);

        // Exactly one box for each entry, whether refused or confirmed.
        ASSERT_EQ(tp.Meldinger().size(), foer + 1);
        const auto& boks = tp.Meldinger().back();
        EXPECT_EQ(boks.ikon, t.ikon);
        EXPECT_EQ(boks.tittel, QString::fromUtf8(t.tittel));
        if (t.melding) {
            EXPECT_EQ(boks.tekst, QString::fromUtf8(t.melding));
            EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
            EXPECT_EQ(data.Last, 1) << "a refused load is not stored";
        } else {
            // For "50" the expected text ends "blir da  190kg", with two spaces.
            EXPECT_EQ(boks.tekst, QString::fromUtf8("Total vekt av ballong og last blir da ") + t.total + "kg");
            EXPECT_EQ(boks.knapper, Meldingsknapper::OKAvbryt);
            EXPECT_EQ(data.Last, t.last) << "the load is stored before the confirmation";
        }
        // Either way the field is emptied and has the focus; the window stays.
        EXPECT_EQ(masse.txt_Masse->text(), QString());
        EXPECT_EQ(masse.focusWidget(), masse.txt_Masse);
        EXPECT_TRUE(masse.isVisible());
    }
}

TEST_F(LastVindu, OppsettOgTekster) {
    frm_LesMasse& masse = Vindu();
    EXPECT_EQ(masse.windowTitle(), QStringLiteral("Last"));
    // No close button, so only Avbryt or Esc put the window away.
    EXPECT_FALSE(masse.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(masse.lbl_Forklaring->text(), QStringLiteral("Samlet vekt av deg og dine passasjerer:"));
    EXPECT_EQ(masse.lbl_Enhet->text(), QStringLiteral("kg"));
    EXPECT_EQ(masse.cmd_OK->text(), QStringLiteral("OK"));
    EXPECT_EQ(masse.cmd_Avbryt->text(), QStringLiteral("Avbryt"));
    EXPECT_TRUE(masse.cmd_OK->isDefault());
    EXPECT_TRUE(masse.txt_Masse->alignment() & Qt::AlignRight);
    // Geometry is given in twips and rounded by twips::Rekt. The field's 4770, 3450 twips become
    // 318, 230 pixels.
    EXPECT_EQ(masse.txt_Masse->geometry(), twips::Rekt(4770, 3450, 675, 360));
    EXPECT_EQ(masse.cmd_OK->geometry(), twips::Rekt(4575, 2340, 1290, 345));
    EXPECT_EQ(masse.cmd_Avbryt->geometry(), twips::Rekt(4560, 2850, 1290, 345));
    // Forvent_Plass checks the window's outer position in twips.
    Forvent_Plass(masse, 4635, 4650);
}

TEST_F(LastVindu, InntastingsradenHolderAvstandTilVinduetsKanter) {
    frm_LesMasse& masse = Vindu();
    const QRect vindu = masse.rect();
    for (QWidget* kontroll : {static_cast<QWidget*>(masse.txt_Masse), static_cast<QWidget*>(masse.lbl_Enhet),
                              static_cast<QWidget*>(masse.lbl_Forklaring)}) {
        const QRect r = kontroll->geometry();
        // At least 4 pixels between each control's bottom and right edges and the window's.
        EXPECT_GE(vindu.bottom() - r.bottom(), 4) << kontroll->objectName().toStdString();
        EXPECT_GE(vindu.right() - r.right(), 4) << kontroll->objectName().toStdString();
    }
    // The row stays one row: label, field and unit side by side.
    EXPECT_LT(masse.lbl_Forklaring->geometry().right(), masse.txt_Masse->x());
    EXPECT_LT(masse.txt_Masse->geometry().right(), masse.lbl_Enhet->x());
    // The input row lies below the Avbryt button.
    EXPECT_GT(masse.txt_Masse->y(), masse.cmd_Avbryt->geometry().bottom());
}

TEST_F(LastVindu, EnterTrykkerOK) {
    frm_LesMasse& masse = Vindu();
    Skriv(masse.txt_Masse, QStringLiteral("5"));
    // Return triggers the default OK. "5" brings the invalid-number refusal, so one box proves OK
    // ran.
    QTest::keyClick(masse.txt_Masse, Qt::Key_Return);
    ASSERT_EQ(tp.Meldinger().size(), 1u);
    EXPECT_EQ(tp.Meldinger()[0].tekst, QStringLiteral("Oppgi gyldig tallverdi"));
}

TEST_F(LastVindu, AvbrytOgEscSkjulerUtenAaEndreNoe) {
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Avbryt");
        frm_LesMasse& masse = Vindu();
        data.Last = 80;
        // Set true to show that Avbryt and Esc leave it as it was.
        data.Last_Venter = true;
        Skriv(masse.txt_Masse, QStringLiteral("120"));
        if (esc)
            QTest::keyClick(masse.txt_Masse, Qt::Key_Escape);
        else
            Klikk(masse.cmd_Avbryt);
        EXPECT_FALSE(masse.isVisible());
        // The window is only hidden: kontekst still holds the same object.
        EXPECT_EQ(kontekst.Lastet<frm_LesMasse>(), &masse) << "hidden, not closed";
        EXPECT_EQ(data.Last, 80);
        EXPECT_TRUE(data.Last_Venter);
        EXPECT_TRUE(tp.Meldinger().empty());
        // It keeps its text for the next opening.
        EXPECT_EQ(masse.txt_Masse->text(), QStringLiteral("120"));
    }
}

TEST_F(LastVindu, FeltetsTekstVelgesNaarDetFaarFokus) {
    frm_LesMasse& masse = Vindu();
    // Focus events reach only an active window, so the test waits for activation before moving
    // focus.
    masse.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&masse));
    Skriv(masse.txt_Masse, QStringLiteral("95,5"));
    // Focus moves away and the selection is cleared, so the mouse click alone can select the text.
    masse.cmd_Avbryt->setFocus();
    Behandle_Hendelser();
    masse.txt_Masse->deselect();
    ASSERT_FALSE(masse.txt_Masse->hasSelectedText());
    QTest::mouseClick(masse.txt_Masse, Qt::LeftButton);
    Behandle_Hendelser();
    EXPECT_EQ(masse.txt_Masse->selectedText(), QStringLiteral("95,5"));
}

}  // namespace
}  // namespace svevelab
