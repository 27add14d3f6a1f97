// The task dialog "Oppgaver" as the pupil meets it: opened modally over the
// main menu, the first level chosen, "OK" opening the chosen document,
// "Avbryt" and Esc opening nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "menu/dokumenter.h"
#include "menu/frm_Oppgave_Valg.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/testkontekst.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// Fixture for the dialog tests. Each test gets its own documents folder and its own loaded-form
// context, so a sheet written or a dialog left loaded by one test cannot reach another.
class Oppgavevalg : public ::testing::Test {
protected:
    // The task sheets are written into a documents folder of this test's own.
    const Egne_Brukermapper mapper_;

    // The main menu where it stands on a 1024 x 768 screen.
    const twips::Vindusplass hovedmeny_{(15360 - 9390) / 2.0, (11520 - 6210) / 2.0, 9390, 6210};

    // Opens the dialog as cmd_Oppgaver does, lets `person` work it, and
    // returns when it has gone away.
    void Apne(std::function<void(frm_Oppgave_Valg&)> person) {
        // The handler is registered before Vis_Oppgave_Valg is called, because that call only
        // returns once the dialog has gone. Anything `person` does must happen inside this
        // callback, and it must end by closing the dialog.
        testplattform().Ved_Modal([person](QWidget* vindu) {
            auto* dialog = qobject_cast<frm_Oppgave_Valg*>(vindu);
            // A failed ASSERT inside the lambda returns only from the lambda, so `person` is never
            // called with a null dialog.
            ASSERT_NE(dialog, nullptr);
            person(*dialog);
        });
        Vis_Oppgave_Valg(kontekst_, hovedmeny_);
        // This flushes the deferred deletions queued while the dialog closed. Without it the
        // dialog would still exist, and the Lastet(...) == nullptr checks that follow would not
        // hold yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Only file names are compared, because each test's documents folder lies at a different path.
    QStringList Apnede_Filnavn() const {
        QStringList navn;
        for (const QString& sti : testplattform().Apnede_Dokumenter()) navn << QFileInfo(sti).fileName();
        return navn;
    }

    Flytur_Data data_;
    Testkontekst kontekst_{data_};
};

TEST_F(Oppgavevalg, SerUtSomBeskrevetOgStarHvorHovedmenyenHarMidten) {
    Apne([this](frm_Oppgave_Valg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Oppgaver"));
        EXPECT_EQ(d.Frame1->title(), QStringLiteral("Oppgaver"));
        EXPECT_EQ(d.opt_Mellom->text(), QStringLiteral("Mellomtrinnet"));
        EXPECT_EQ(d.opt_Ungdom->text(), QStringLiteral("Ungdomstrinnet"));
        EXPECT_EQ(d.opt_Videregaende->text(), QStringLiteral("Videregående"));
        EXPECT_EQ(d.cmd_OK->text(), QStringLiteral("OK"));
        EXPECT_EQ(d.cmd_Avbryt->text(), QStringLiteral("Avbryt"));
        EXPECT_TRUE(d.cmd_OK->isDefault());
        // The three options lie inside the frame, one below the other.
        for (QRadioButton* valg : {d.opt_Mellom, d.opt_Ungdom, d.opt_Videregaende})
            EXPECT_EQ(valg->parentWidget(), d.Frame1);
        EXPECT_LT(d.opt_Mellom->y(), d.opt_Ungdom->y());
        EXPECT_LT(d.opt_Ungdom->y(), d.opt_Videregaende->y());
        // No title-bar buttons.
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);

        // Every control shows whole inside the dialog.
        for (QWidget* kontroll : {static_cast<QWidget*>(d.Frame1), static_cast<QWidget*>(d.cmd_OK),
                                  static_cast<QWidget*>(d.cmd_Avbryt)})
            EXPECT_TRUE(d.rect().contains(kontroll->geometry())) << kontroll->objectName().toStdString();
        for (QRadioButton* valg : {d.opt_Mellom, d.opt_Ungdom, d.opt_Videregaende})
            EXPECT_TRUE(d.Frame1->rect().contains(valg->geometry())) << valg->objectName().toStdString();

        // Centred on the main menu.
        const twips::Vindusplass plass = twips::Ytre(d);
        // The height is only bounded below, so the centring checks use the measured height. For
        // example, a height of 3540 gives a top of 5760 - 1770 = 3990.
        EXPECT_DOUBLE_EQ(plass.Width, 2880);
        EXPECT_GE(plass.Height, 3540);
        EXPECT_DOUBLE_EQ(plass.Left + plass.Width / 2, hovedmeny_.Left + hovedmeny_.Width / 2);
        EXPECT_DOUBLE_EQ(plass.Top + plass.Height / 2, hovedmeny_.Top + hovedmeny_.Height / 2);
        // Each callback has to close the dialog itself; otherwise Apne would not return.
        d.cmd_Avbryt->click();
    });
}

// Here the dialog is only fetched, not shown. None of its options is checked, so the Mellomtrinnet
// selection seen in the next test must be made when the dialog is opened, not when it is built.
TEST_F(Oppgavevalg, IngenValgErSattForDialogenVises) {
    frm_Oppgave_Valg& dialog = kontekst_.Hent<frm_Oppgave_Valg>();
    EXPECT_FALSE(dialog.opt_Mellom->isChecked());
    EXPECT_FALSE(dialog.opt_Ungdom->isChecked());
    EXPECT_FALSE(dialog.opt_Videregaende->isChecked());
    // The dialog fetched here is closed again, so it does not stay loaded in the context.
    kontekst_.Lukk<frm_Oppgave_Valg>();
}

TEST_F(Oppgavevalg, MellomtrinnetErValgtNarDialogenApnes) {
    Apne([](frm_Oppgave_Valg& d) {
        EXPECT_TRUE(d.opt_Mellom->isChecked());
        EXPECT_FALSE(d.opt_Ungdom->isChecked());
        EXPECT_FALSE(d.opt_Videregaende->isChecked());
        // Focus is on the chosen option, so the arrow keys start from Mellomtrinnet.
        EXPECT_EQ(d.focusWidget(), d.opt_Mellom);
        d.cmd_Avbryt->click();
    });
}

TEST_F(Oppgavevalg, OkUtenAaRoreNoeApnerMellomtrinnetsDokument) {
    Apne([](frm_Oppgave_Valg& d) { QTest::mouseClick(d.cmd_OK, Qt::LeftButton); });

    EXPECT_EQ(Apnede_Filnavn(), QStringList{Oppgaveark_Filnavn(Dokument::Mellom)});
    EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);
    EXPECT_TRUE(testplattform().Meldinger().empty());
    // The busy state is switched on exactly once and off exactly once around opening the document.
    EXPECT_EQ(testplattform().Opptatt_Kall(), (std::vector<bool>{true, false}));
}

TEST_F(Oppgavevalg, EnterErOk) {
    Apne([](frm_Oppgave_Valg& d) { QTest::keyClick(&d, Qt::Key_Return); });
    EXPECT_EQ(Apnede_Filnavn(), QStringList{Oppgaveark_Filnavn(Dokument::Mellom)});
}

// Return presses the button that has focus. In the first round that is Avbryt, even though OK is
// the default button. In the second round Ungdomstrinnet is chosen first, and Return on a focused
// OK opens that level's sheet.
TEST_F(Oppgavevalg, EnterTrykkerKnappenSomHarFokus) {
    Apne([](frm_Oppgave_Valg& d) {
        d.cmd_Avbryt->setFocus();
        QTest::keyClick(d.cmd_Avbryt, Qt::Key_Return);
    });
    EXPECT_TRUE(testplattform().Apnede_Dokumenter().isEmpty()) << "Avbryt, not the default OK";
    EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);

    Apne([](frm_Oppgave_Valg& d) {
        QTest::mouseClick(d.opt_Ungdom, Qt::LeftButton);
        d.cmd_OK->setFocus();
        QTest::keyClick(d.cmd_OK, Qt::Key_Return);
    });
    EXPECT_EQ(Apnede_Filnavn(), QStringList{Oppgaveark_Filnavn(Dokument::Ungdom)});
}

TEST_F(Oppgavevalg, HvertValgApnerSittEgetDokumentOgBareDet) {
    struct Tilfelle {
        // A pointer to member lets one loop click each of the three options on whichever dialog
        // instance the callback receives.
        QRadioButton* frm_Oppgave_Valg::*valg;
        Dokument dokument;
    };
    const Tilfelle tilfeller[] = {
        {&frm_Oppgave_Valg::opt_Mellom, Dokument::Mellom},
        {&frm_Oppgave_Valg::opt_Ungdom, Dokument::Ungdom},
        {&frm_Oppgave_Valg::opt_Videregaende, Dokument::Videregaende},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(Dokument_Filnavn(t.dokument).toStdString());
        Testplattform plattform;
        Sett_Plattform(&plattform);
        plattform.Ved_Modal([&t](QWidget* vindu) {
            auto& d = *qobject_cast<frm_Oppgave_Valg*>(vindu);
            QTest::mouseClick(d.*t.valg, Qt::LeftButton);
            EXPECT_TRUE((d.*t.valg)->isChecked());
            QTest::mouseClick(d.cmd_OK, Qt::LeftButton);
        });
        Vis_Oppgave_Valg(kontekst_, hovedmeny_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(plattform.Apnede_Dokumenter().size(), 1);
        EXPECT_EQ(QFileInfo(plattform.Apnede_Dokumenter()[0]).fileName(), Oppgaveark_Filnavn(t.dokument));
        EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);
        Sett_Plattform(&testplattform());
    }
}

TEST_F(Oppgavevalg, EtValgSomFarFokusBlirDetValgte) {
    Apne([](frm_Oppgave_Valg& d) {
        // Focus-in events reach a widget only in the active window. Waiting for activation ensures
        // the tab-style focus change below actually arrives at Ungdomstrinnet.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.opt_Ungdom->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(d.opt_Ungdom->isChecked());
        EXPECT_FALSE(d.opt_Mellom->isChecked());
        d.cmd_OK->click();
    });
    EXPECT_EQ(Apnede_Filnavn(), QStringList{Oppgaveark_Filnavn(Dokument::Ungdom)});
}

TEST_F(Oppgavevalg, AvbrytOgEscApnerIngenting) {
    // Clicking Avbryt without changing anything leaves the dialog unloaded.
    Apne([](frm_Oppgave_Valg& d) { QTest::mouseClick(d.cmd_Avbryt, Qt::LeftButton); });
    EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);

    Apne([](frm_Oppgave_Valg& d) {
        QTest::mouseClick(d.opt_Videregaende, Qt::LeftButton);
        // Escape cancels even after another level was clicked. The final checks then show that
        // neither round opened a document, showed a message or left the program busy.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);

    EXPECT_TRUE(testplattform().Apnede_Dokumenter().isEmpty());
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_FALSE(testplattform().Er_Opptatt());
}

// After Avbryt the dialog is unloaded. The next opening builds it anew, so a choice made earlier
// (Videregående) does not carry over.
TEST_F(Oppgavevalg, DialogenApnesPaNyttEtterAvbryt) {
    Apne([](frm_Oppgave_Valg& d) {
        QTest::mouseClick(d.opt_Videregaende, Qt::LeftButton);
        d.cmd_Avbryt->click();
    });
    // A fresh dialog: the earlier choice is gone, the first level chosen.
    Apne([](frm_Oppgave_Valg& d) {
        EXPECT_TRUE(d.opt_Mellom->isChecked());
        EXPECT_FALSE(d.opt_Videregaende->isChecked());
        d.cmd_OK->click();
    });
    EXPECT_EQ(Apnede_Filnavn(), QStringList{Oppgaveark_Filnavn(Dokument::Mellom)});
}

TEST_F(Oppgavevalg, UtenTekstbehandlerLukkesDialogenOgFinnerIkkeWordKommerEnGang) {
    // The platform is made to report that the document could not be opened. Opening is still
    // attempted, so the path is recorded, and the message ends with that same path in native
    // separators. The busy state is still switched on and off once, and the dialog still unloads.
    testplattform().Sett_Dokument_Apnes(false);
    Apne([](frm_Oppgave_Valg& d) { d.cmd_OK->click(); });

    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    EXPECT_TRUE(testplattform().Meldinger()[0].tekst.startsWith(QStringLiteral("Finner ikke Word\n")));
    ASSERT_EQ(testplattform().Apnede_Dokumenter().size(), 1);
    EXPECT_TRUE(testplattform().Meldinger()[0].tekst.endsWith(
        QDir::toNativeSeparators(testplattform().Apnede_Dokumenter()[0])));
    EXPECT_EQ(testplattform().Meldinger()[0].ikon, Meldingsikon::Ingen);
    EXPECT_EQ(testplattform().Meldinger()[0].tittel, QStringLiteral("Svevelab"));
    EXPECT_EQ(kontekst_.Lastet<frm_Oppgave_Valg>(), nullptr);
    EXPECT_EQ(testplattform().Opptatt_Kall(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(testplattform().Er_Opptatt());
}

// This test runs in three rounds against the same documents folder. First, no sheet exists, so the
// checkbox stays hidden. Second, after the pupil's text is written into the first sheet, the same
// path is offered and reopened, with the box shown only while Mellomtrinnet is chosen. Third,
// unticking the box opens a new sheet named from the base name plus "-2". If the Mellomtrinnet
// sheet is X.fodt, the new one is X-2.fodt, and the first sheet keeps its text.
TEST_F(Oppgavevalg, ArketElevenAlleredeHarTilbysIgjenOgEtNyttArkErEtValg) {
    // The first time there is no sheet: no offer, a new dated sheet.
    Apne([](frm_Oppgave_Valg& d) {
        EXPECT_TRUE(d.chk_Fortsette->isHidden());
        d.cmd_OK->click();
    });
    ASSERT_EQ(testplattform().Apnede_Dokumenter().size(), 1);
    const QString arket = testplattform().Apnede_Dokumenter()[0];
    // Writing into the opened path gives the sheet the pupil's content, which is what makes the
    // next opening offer to continue it.
    QFile svar(arket);
    ASSERT_TRUE(svar.open(QIODevice::WriteOnly));
    svar.write("Oppgave 1: ballongen stiger fordi ...");
    svar.close();

    // Again: the pupil's own sheet is offered, and only for its level.
    Apne([](frm_Oppgave_Valg& d) {
        EXPECT_FALSE(d.chk_Fortsette->isHidden());
        EXPECT_TRUE(d.chk_Fortsette->isChecked());
        EXPECT_EQ(d.chk_Fortsette->text(), QStringLiteral("Fortsette på arket ditt"));
        EXPECT_EQ(d.chk_Fortsette->accessibleName(), d.chk_Fortsette->text());
        QTest::mouseClick(d.opt_Ungdom, Qt::LeftButton);
        EXPECT_TRUE(d.chk_Fortsette->isHidden());
        QTest::mouseClick(d.opt_Mellom, Qt::LeftButton);
        EXPECT_FALSE(d.chk_Fortsette->isHidden());
        d.cmd_OK->click();
    });
    ASSERT_EQ(testplattform().Apnede_Dokumenter().size(), 2);
    // The second opening must give back the identical path, not a newly dated one.
    EXPECT_EQ(testplattform().Apnede_Dokumenter()[1], arket) << "the same sheet, no new one";

    // A new sheet when the pupil unticks it (from the keyboard).
    Apne([](frm_Oppgave_Valg& d) {
        d.chk_Fortsette->setFocus();
        // The box is unticked with Space while it has focus, which checks that keyboard users can
        // make this choice.
        QTest::keyClick(d.chk_Fortsette, Qt::Key_Space);
        EXPECT_FALSE(d.chk_Fortsette->isChecked());
        d.cmd_OK->click();
    });
    ASSERT_EQ(testplattform().Apnede_Dokumenter().size(), 3);
    const QString nytt = testplattform().Apnede_Dokumenter()[2];
    EXPECT_NE(nytt, arket);
    EXPECT_EQ(QFileInfo(nytt).fileName(),
              QFileInfo(Oppgaveark_Filnavn(Dokument::Mellom)).completeBaseName() + QStringLiteral("-2.fodt"));
    QFile gammelt(arket);
    ASSERT_TRUE(gammelt.open(QIODevice::ReadOnly));
    // Asking for a new sheet must leave the earlier sheet's content untouched.
    EXPECT_EQ(gammelt.readAll(), QByteArray("Oppgave 1: ballongen stiger fordi ..."));
    EXPECT_TRUE(testplattform().Meldinger().empty());
}

}  // namespace
}  // namespace svevelab
