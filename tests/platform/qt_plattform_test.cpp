/*
 * Tests Qt_Plattform's message boxes, input box, modal windows, busy pointer, printing, document
 * opening, screen size and quitting by standing in for the user. Every test that makes a blocking
 * call first arms Nar_Modal_Vises or a single-shot timer. The blocking call then runs Qt's event
 * loop, which fires that timer. The timer's code reads the box or window and then closes it by
 * key, click, hide or delete, and that is what lets the blocking call return to the checks. The
 * quitting tests run in death-test children and read what was written to stderr.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "platform/qt_plattform.h"

namespace svevelab {
namespace {

// Acts as the person at the next modal box: waits until Qt has it up, then
// runs `gjor` with it. Gives up after a second, leaving the test to fail.
void Nar_Modal_Vises(std::function<void(QWidget*)> gjor, int forsok = 100) {
    // The timer only fires inside an event loop, so it must be armed before the blocking call.
    // Each retry arms a fresh single-shot with one try fewer, so a start of 100 makes 101 checks
    // before it reports failure.
    QTimer::singleShot(10, [gjor = std::move(gjor), forsok]() mutable {
        QWidget* boks = QApplication::activeModalWidget();
        // Waiting until the box is visible keeps key and mouse clicks from going to a widget that
        // has not been shown yet.
        if (boks && boks->isVisible()) {
            gjor(boks);
        } else if (forsok > 0) {
            Nar_Modal_Vises(std::move(gjor), forsok - 1);
        } else {
            ADD_FAILURE() << "ingen modal boks ble vist";
        }
    });
}

// Matches the whole text exactly and returns the first such button found, or nullptr if none
// matches.
QPushButton* Knapp(QWidget* boks, const QString& tekst) {
    for (auto* knapp : boks->findChildren<QPushButton*>())
        if (knapp->text() == tekst) return knapp;
    return nullptr;
}

// Sorting makes the comparison independent of the order in which the box creates its buttons, so
// OK with Avbryt always comes out as {"Avbryt", "OK"}.
QStringList Knappetekster(QWidget* boks) {
    QStringList tekster;
    for (auto* knapp : boks->findChildren<QPushButton*>()) tekster << knapp->text();
    tekster.sort();
    return tekster;
}

enum class Handling { Esc, Enter, Klikk_Avbryt };

TEST(QtMelding, KnapperOgTasterGirRiktigSvar) {
    struct Tilfelle {
        Meldingsknapper knapper;
        Handling handling;
        Meldingssvar svar;
    };
    // Esc gives OK when OK is the only button but Avbryt when Avbryt is offered, and Enter gives
    // OK in both cases.
    const Tilfelle tilfeller[] = {
        {Meldingsknapper::OK, Handling::Esc, Meldingssvar::OK},
        {Meldingsknapper::OK, Handling::Enter, Meldingssvar::OK},
        {Meldingsknapper::OKAvbryt, Handling::Esc, Meldingssvar::Avbryt},
        {Meldingsknapper::OKAvbryt, Handling::Enter, Meldingssvar::OK},
        {Meldingsknapper::OKAvbryt, Handling::Klikk_Avbryt, Meldingssvar::Avbryt},
    };
    Qt_Plattform plattform;
    for (const auto& t : tilfeller) {
        QStringList knapper;
        // It captures by reference safely because the lambda runs inside plattform.Melding below,
        // while t and knapper are still alive.
        Nar_Modal_Vises([&](QWidget* boks) {
            knapper = Knappetekster(boks);
            switch (t.handling) {
                case Handling::Esc: QTest::keyClick(boks, Qt::Key_Escape); break;
                case Handling::Enter: QTest::keyClick(boks, Qt::Key_Return); break;
                case Handling::Klikk_Avbryt:
                    QTest::mouseClick(Knapp(boks, "Avbryt"), Qt::LeftButton);
                    break;
            }
        });
        const Meldingssvar svar = plattform.Melding("Total last:  215.5kg", t.knapper,
                                                    Meldingsikon::Sporsmal, "Total last");
        EXPECT_EQ(svar, t.svar) << static_cast<int>(t.knapper) << "/" << static_cast<int>(t.handling);
        const QStringList ventet = t.knapper == Meldingsknapper::OK ? QStringList{"OK"}
                                                                    : QStringList{"Avbryt", "OK"};
        EXPECT_EQ(knapper, ventet);
    }
}

TEST(QtMelding, TittelTekstOgIkon) {
    struct Tilfelle {
        QString tittel;
        Meldingsikon ikon;
        QString vist_tittel;
        QMessageBox::Icon qt_ikon;
    };
    // An empty title is shown as "Svevelab", while a title of a single space is kept as written.
    const Tilfelle tilfeller[] = {
        {QString(), Meldingsikon::Ingen, "Svevelab", QMessageBox::NoIcon},
        {" ", Meldingsikon::Stopp, " ", QMessageBox::Critical},
        {"Ballongferd", Meldingsikon::Utrop, "Ballongferd", QMessageBox::Warning},
        {"Ballongferd", Meldingsikon::Info, "Ballongferd", QMessageBox::Information},
        {"Total last", Meldingsikon::Sporsmal, "Total last", QMessageBox::Question},
    };
    Qt_Plattform plattform;
    for (const auto& t : tilfeller) {
        QString tittel, tekst;
        QMessageBox::Icon ikon = QMessageBox::NoIcon;
        bool var_messagebox = false;
        Nar_Modal_Vises([&](QWidget* boks) {
            tittel = boks->windowTitle();
            // If the box is not a QMessageBox, var_messagebox stays false and the ASSERT after the
            // call fails.
            if (auto* mb = qobject_cast<QMessageBox*>(boks)) {
                var_messagebox = true;
                tekst = mb->text();
                ikon = mb->icon();
            }
            QTest::keyClick(boks, Qt::Key_Return);
        });
        plattform.Melding("Feil med skriver eller skrivertilknytning.", Meldingsknapper::OK,
                          t.ikon, t.tittel);
        ASSERT_TRUE(var_messagebox);
        EXPECT_EQ(tittel, t.vist_tittel);
        EXPECT_EQ(tekst, "Feil med skriver eller skrivertilknytning.");
        EXPECT_EQ(ikon, t.qt_ikon) << static_cast<int>(t.ikon);
    }
}

TEST(QtMelding, BoksenErBredNokForHeleTittelen) {
    Qt_Plattform plattform;
    const QString titler[] = {"Tidligere resultater", "Total last",
                              "En svært lang tittel over en kort melding i en liten boks"};
    for (const QString& tittel : titler) {
        int bredde = 0;
        Nar_Modal_Vises([&](QWidget* boks) {
            bredde = boks->width();
            QTest::keyClick(boks, Qt::Key_Return);
        });
        plattform.Melding("OK?", Meldingsknapper::OK, Meldingsikon::Ingen, tittel);
        QFont fet = QApplication::font();
        fet.setBold(true);
        // The title itself and room for the title bar's icon and buttons.
        EXPECT_GE(bredde, QFontMetrics(fet).horizontalAdvance(tittel) + 100) << tittel.toStdString();
        EXPECT_GE(bredde, Bredde_For_Tittel(tittel)) << tittel.toStdString();
    }
}

TEST(QtMelding, FastSkriftForTekstIKolonner) {
    Qt_Plattform plattform;
    for (Meldingsskrift skrift : {Meldingsskrift::Vanlig, Meldingsskrift::Fast}) {
        bool fast = false;
        Nar_Modal_Vises([&](QWidget* boks) {
            for (QLabel* etikett : boks->findChildren<QLabel*>())
                if (etikett->text().startsWith("12.5")) fast = QFontInfo(etikett->font()).fixedPitch();
            QTest::keyClick(boks, Qt::Key_Return);
        });
        // The text uses \r\n line breaks and lines its columns up with spaces, so the columns only
        // stay aligned in a fixed-pitch font.
        plattform.Melding("12.5    Kari\r\n123.456    Ola", Meldingsknapper::OK, Meldingsikon::Ingen,
                          "Tidligere resultater", skrift);
        EXPECT_EQ(fast, skrift == Meldingsskrift::Fast);
    }
}

TEST(QtInndata, ViserStandardMarkertPaaGittPlassOgGirTekstenTilbake) {
    Qt_Plattform plattform;
    QString tittel, ledetekst, markert;
    QPoint plass;
    Nar_Modal_Vises([&](QWidget* boks) {
        tittel = boks->windowTitle();
        plass = boks->pos();
        for (auto* etikett : boks->findChildren<QLabel*>())
            if (!etikett->text().isEmpty()) ledetekst = etikett->text();
        auto* felt = boks->findChild<QLineEdit*>();
        ASSERT_NE(felt, nullptr);
        markert = felt->selectedText();
        QTest::keyClicks(felt, "Kari");  // replaces the selected default
        QTest::keyClick(felt, Qt::Key_Return);
    });
    const QString svar =
        plattform.Inndata("Oppgi pilotens navn:", "Pilot-data", "Ola", QPoint(300, 250));
    EXPECT_EQ(svar, "Kari");
    EXPECT_EQ(tittel, "Pilot-data");
    EXPECT_EQ(ledetekst, "Oppgi pilotens navn:");
    EXPECT_EQ(markert, "Ola");
    EXPECT_EQ(plass, QPoint(300, 250));
}

TEST(QtInndata, AvbrytOgEscGirTomTekst) {
    Qt_Plattform plattform;
    for (bool med_esc : {true, false}) {
        Nar_Modal_Vises([&](QWidget* boks) {
            auto* felt = boks->findChild<QLineEdit*>();
            ASSERT_NE(felt, nullptr);
            // Text is typed before cancelling so the test shows that Esc and Avbryt both throw
            // away what was typed, not just the default.
            QTest::keyClicks(felt, "Per");
            if (med_esc)
                QTest::keyClick(felt, Qt::Key_Escape);
            else
                QTest::mouseClick(Knapp(boks, "Avbryt"), Qt::LeftButton);
        });
        EXPECT_EQ(plattform.Inndata("Oppgi pilotens navn:", "Pilot-data", "Ola", QPoint(0, 0)), "")
            << (med_esc ? "Esc" : "Avbryt");
    }
}

TEST(QtInndata, OkPaaStandardGirStandard) {
    Qt_Plattform plattform;
    Nar_Modal_Vises([&](QWidget* boks) { QTest::mouseClick(Knapp(boks, "OK"), Qt::LeftButton); });
    // OK with nothing typed returns the default, and a null title is accepted.
    EXPECT_EQ(plattform.Inndata("Oppgi pilotens navn:", QString(), "Ola", QPoint(0, 0)), "Ola");
}

enum class Slutt { Skjul, Lukk, Slett };

TEST(QtVisModal, ReturnererNaarVinduetSkjulesLukkesEllerSlettes) {
    Qt_Plattform plattform;
    for (Slutt slutt : {Slutt::Skjul, Slutt::Lukk, Slutt::Slett}) {
        QPointer<QWidget> vindu = new QWidget;
        vindu->setWindowTitle("Sjekkliste");
        bool var_modal = false;
        // vindu is a QPointer captured by reference, so in the delete case the check after
        // Vis_Modal sees it become null once deleteLater has run.
        QTimer::singleShot(20, [&] {
            var_modal = vindu->isVisible() && QApplication::activeModalWidget() == vindu;
            switch (slutt) {
                case Slutt::Skjul: vindu->hide(); break;
                case Slutt::Lukk: vindu->close(); break;
                case Slutt::Slett: vindu->deleteLater(); break;
            }
        });
        plattform.Vis_Modal(vindu);
        EXPECT_TRUE(var_modal) << static_cast<int>(slutt);
        if (slutt == Slutt::Slett) {
            EXPECT_TRUE(vindu.isNull());
        } else {
            ASSERT_FALSE(vindu.isNull());
            EXPECT_FALSE(vindu->isVisible());
            // Shown later without Vis_Modal, it is an ordinary window again.
            EXPECT_EQ(vindu->windowModality(), Qt::NonModal);
            // The window has no parent, so the test deletes it itself.
            delete vindu.data();
        }
    }
}

// A window that is already shown before Vis_Modal still has to become the active modal widget.
TEST(QtVisModal, EtSynligVinduVisesModaltPaaNytt) {
    Qt_Plattform plattform;
    QWidget vindu;
    vindu.show();
    bool var_modal = false;
    QTimer::singleShot(20, [&] {
        var_modal = QApplication::activeModalWidget() == &vindu;
        vindu.hide();
    });
    plattform.Vis_Modal(&vindu);
    EXPECT_TRUE(var_modal);
}

TEST(QtOpptatt, TimeglassetErEnTilstand) {
    Qt_Plattform plattform;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    plattform.Opptatt(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two calls with true and one with false leave no override cursor, so Opptatt is an on/off
    // state and not a stack like Qt's override cursors.
    plattform.Opptatt(true);
    plattform.Opptatt(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // "Off" when not busy takes away nobody else's pointer.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    plattform.Opptatt(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

TEST(QtUtskrift, UtenSkriverMislykkes) {
    Qt_Plattform plattform;
    QImage bilde(40, 30, QImage::Format_RGB32);
    bilde.fill(Qt::white);
    // A null image fails before any printer is consulted, so this check runs on every machine. The
    // real image is checked only where there is no default printer.
    EXPECT_EQ(plattform.Skriv_Ut(QImage()), Utskriftsutfall::Skriverfeil);
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "denne maskinen har en standardskriver";
    EXPECT_EQ(plattform.Skriv_Ut(bilde), Utskriftsutfall::Skriverfeil);
}

TEST(QtDokument, ManglendeFilMislykkes) {
    Qt_Plattform plattform;
    EXPECT_FALSE(plattform.Apne_Dokument("/finnes/ikke/Oppgaver.odt"));
    EXPECT_FALSE(plattform.Apne_Dokument(""));
}

TEST(QtSkjerm, HarEnFlate) {
    Qt_Plattform plattform;
    EXPECT_GT(plattform.Skjerm().width(), 0);
    EXPECT_GT(plattform.Skjerm().height(), 0);
}

// A window whose closing step would show that it ran.
class Lukkevindu : public QWidget {
protected:
    // Writing LUKKESTEG to stderr lets the death test's pattern detect whether a close event ran
    // before the exit.
    void closeEvent(QCloseEvent* hendelse) override {
        std::fputs("LUKKESTEG\n", stderr);
        QWidget::closeEvent(hendelse);
    }
};

// This runs in the death-test child. Avslutt_Program, called from inside Vent(5), must end the
// process with status 0 at once. "ETTER VENT", the window's close and exit(3) are reached only if
// it does not.
void Avslutt_Under_Vent() {
    Qt_Plattform plattform;
    Lukkevindu vindu;
    vindu.show();
    QTimer::singleShot(10, [&] {
        std::fputs("AVSLUTTER\n", stderr);
        plattform.Avslutt_Program();
    });
    plattform.Vent(5);
    std::fputs("ETTER VENT\n", stderr);
    vindu.close();
    std::exit(3);
}

// This is the same check with the quit arriving during Vis_Modal, which must show the window
// itself because it is never shown here.
void Avslutt_I_Modalt_Vindu() {
    Qt_Plattform plattform;
    Lukkevindu vindu;
    QTimer::singleShot(10, [&] {
        std::fputs("AVSLUTTER\n", stderr);
        plattform.Avslutt_Program();
    });
    plattform.Vis_Modal(&vindu);
    std::fputs("ETTER MODAL\n", stderr);
    std::exit(3);
}

TEST(QtAvsluttDeathTest, EnderStraksMedStatus0) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing after the call runs: the last line on stderr is ours.
    EXPECT_EXIT(Avslutt_Under_Vent(), ::testing::ExitedWithCode(0), "AVSLUTTER\n$");
    // The pattern needs "AVSLUTTER" as the last line on stderr, so a later LUKKESTEG, ETTER VENT
    // or ETTER MODAL line makes the case fail.
    EXPECT_EXIT(Avslutt_I_Modalt_Vindu(), ::testing::ExitedWithCode(0), "AVSLUTTER\n$");
}

}  // namespace
}  // namespace svevelab
