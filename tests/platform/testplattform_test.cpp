/*
 * Exercises Testplattform, the Plattform that tests run against. Message and input boxes are
 * answered from queues of scripted replies and recorded, modal windows are handed to queued
 * handlers, and a program clock runs at a time factor. Beeps, busy states, prints, opened
 * documents and exits are recorded as well. Every test fetches the same object through
 * testplattform(), and the expectations assume its records and scripts start empty in each test.
 * gtest-spi's EXPECT_NONFATAL_FAILURE catches the failures the platform reports itself.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/plattform.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

TEST(Testplattform, ErPlattformenTestenKjorerPaa) {
    // The shared platform accessor must return the test platform itself, so code under test
    // reaches the scripted answers.
    EXPECT_EQ(&plattform(), static_cast<Plattform*>(&testplattform()));
}

TEST(Testplattform, MeldingerBesvaresFraSkriptetIRekkefolge) {
    Testplattform& p = testplattform();
    // Replies are queued and taken first in, first out, one per message box.
    p.Svar_Melding(Meldingssvar::Avbryt);
    p.Svar_Melding(Meldingssvar::OK);
    EXPECT_EQ(p.Melding("a", Meldingsknapper::OKAvbryt, Meldingsikon::Sporsmal, "Total last"),
              Meldingssvar::Avbryt);
    EXPECT_EQ(p.Melding("b", Meldingsknapper::OKAvbryt, Meldingsikon::Sporsmal), Meldingssvar::OK);
    // Script used up: OK.
    EXPECT_EQ(p.Melding("c", Meldingsknapper::OKAvbryt, Meldingsikon::Stopp, " "),
              Meldingssvar::OK);
    // Both scripted replies were used, so none are left over.
    EXPECT_EQ(p.Ubrukte_Meldingssvar(), 0);

    ASSERT_EQ(p.Meldinger().size(), 3u);
    EXPECT_EQ(p.Meldinger()[0].tekst, "a");
    EXPECT_EQ(p.Meldinger()[0].tittel, "Total last");
    EXPECT_EQ(p.Meldinger()[0].ikon, Meldingsikon::Sporsmal);
    EXPECT_EQ(p.Meldinger()[0].knapper, Meldingsknapper::OKAvbryt);
    EXPECT_EQ(p.Meldinger()[0].svar, Meldingssvar::Avbryt);
    // A box without a title shows the program's; " " stays " ".
    EXPECT_EQ(p.Meldinger()[1].tittel, "Svevelab");
    EXPECT_EQ(p.Meldinger()[2].tittel, " ");
    EXPECT_EQ(p.Meldinger()[2].ikon, Meldingsikon::Stopp);
}

TEST(Testplattform, BoksMedBareOkSvarerOk) {
    Testplattform& p = testplattform();
    p.Svar_Melding(Meldingssvar::Avbryt);
    // A box with only OK answers OK whatever reply is scripted, and the recorded answer is OK too.
    EXPECT_EQ(p.Melding("Finner ikke Word", Meldingsknapper::OK, Meldingsikon::Ingen),
              Meldingssvar::OK);
    EXPECT_EQ(p.Meldinger().at(0).svar, Meldingssvar::OK);
}

TEST(Testplattform, InndataBesvaresOgRegistreres) {
    Testplattform& p = testplattform();
    p.Svar_Inndata("Kari");
    EXPECT_EQ(p.Inndata("Oppgi pilotens navn:", "Pilot-data", "", QPoint(12, 34)), "Kari");
    // With no scripted reply left, the box gives an empty string even though a default is offered;
    // the default is only recorded.
    EXPECT_EQ(p.Inndata("Oppgi pilotens navn:", "Pilot-data", "Kari", QPoint(1, 2)), "");
    ASSERT_EQ(p.Inndatabokser().size(), 2u);
    EXPECT_EQ(p.Inndatabokser()[0].ledetekst, "Oppgi pilotens navn:");
    EXPECT_EQ(p.Inndatabokser()[0].tittel, "Pilot-data");
    EXPECT_EQ(p.Inndatabokser()[0].plass, QPoint(12, 34));
    EXPECT_EQ(p.Inndatabokser()[1].standard, "Kari");
    EXPECT_EQ(p.Inndatabokser()[1].svar, "");
}

// A small dialog with one button that hides it, as the checklist does.
struct Dialog {
    QWidget vindu;
    // Owned by `vindu` through Qt's parent, and deleted with it.
    QPushButton* ok = new QPushButton("OK", &vindu);
    Dialog() {
        vindu.setWindowTitle("Sjekkliste");
        // Clicking the button hides the window, which is what ends Vis_Modal.
        QObject::connect(ok, &QPushButton::clicked, &vindu, &QWidget::hide);
    }
};

TEST(Testplattform, ModaltVinduKjorerBehandlerenOgReturnererNaarDetSkjules) {
    Testplattform& p = testplattform();
    Dialog dialog;
    bool synlig_i_behandler = false;
    // The handler runs while the window is shown, and it must close the window itself.
    p.Ved_Modal([&](QWidget* vindu) {
        EXPECT_EQ(vindu, &dialog.vindu);
        synlig_i_behandler = vindu->isVisible();
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
    });
    p.Vis_Modal(&dialog.vindu);
    EXPECT_TRUE(synlig_i_behandler);
    EXPECT_FALSE(dialog.vindu.isVisible());
    ASSERT_EQ(p.Modale_Vinduer().size(), 1u);
    EXPECT_EQ(p.Modale_Vinduer()[0].tittel, "Sjekkliste");
    EXPECT_EQ(p.Modale_Vinduer()[0].klasse, "QWidget");
    EXPECT_EQ(p.Ubrukte_Modalbehandlere(), 0);
}

TEST(Testplattform, ModaltVinduSomLukkesSenereIHendelseslokken) {
    Testplattform& p = testplattform();
    QPointer<QWidget> vindu = new QWidget;
    // The window is deleted later from the event loop, so Vis_Modal must keep processing events
    // until it is gone; the QPointer then reads null.
    p.Ved_Modal([&](QWidget* w) { QTimer::singleShot(0, w, [w] { w->deleteLater(); }); });
    p.Vis_Modal(vindu);
    EXPECT_TRUE(vindu.isNull());
}

TEST(Testplattform, ModaltVinduUtenBehandlerFeilerIstedenforAaHenge) {
    Dialog dialog;
    // With no queued handler, Vis_Modal records a failure and hides the window instead of waiting
    // forever.
    EXPECT_NONFATAL_FAILURE(testplattform().Vis_Modal(&dialog.vindu), "uten behandler");
    EXPECT_FALSE(dialog.vindu.isVisible());
}

TEST(Testplattform, ModaltVinduSomBlirStaaendeFeiler) {
    Testplattform& p = testplattform();
    // 50 ms of real time keeps the failing case short; a handler that leaves the window shown ends
    // in a failure when the deadline passes, and the window is hidden.
    p.Sett_Modal_Frist_Ms(50);
    Dialog dialog;
    p.Ved_Modal([](QWidget*) {});
    EXPECT_NONFATAL_FAILURE(p.Vis_Modal(&dialog.vindu), "fortsatt vist");
    EXPECT_FALSE(dialog.vindu.isVisible());
}

TEST(Testplattform, NestedeModaleVinduerTarBehandlerneIRekkefolge) {
    Testplattform& p = testplattform();
    Dialog ytre, indre;
    std::vector<QString> rekkefolge;
    // Handlers are queued: the outer window takes the first, and the Vis_Modal called inside it
    // takes the second.
    p.Ved_Modal([&](QWidget*) {
        rekkefolge.push_back("ytre");
        // The outer window opens another modal window before closing.
        testplattform().Vis_Modal(&indre.vindu);
        QTest::mouseClick(ytre.ok, Qt::LeftButton);
    });
    p.Ved_Modal([&](QWidget*) {
        rekkefolge.push_back("indre");
        QTest::mouseClick(indre.ok, Qt::LeftButton);
    });
    p.Vis_Modal(&ytre.vindu);
    EXPECT_EQ(rekkefolge, (std::vector<QString>{"ytre", "indre"}));
    EXPECT_FALSE(ytre.vindu.isVisible());
    EXPECT_FALSE(indre.vindu.isVisible());
}

TEST(Testplattform, PipOgOpptatt) {
    Testplattform& p = testplattform();
    p.Pip();
    p.Pip();
    EXPECT_EQ(p.Antall_Pip(), 2);
    p.Opptatt(true);
    EXPECT_TRUE(p.Er_Opptatt());
    p.Opptatt(false);
    EXPECT_FALSE(p.Er_Opptatt());
    // Every Opptatt call is recorded in order, besides the current state.
    EXPECT_EQ(p.Opptatt_Kall(), (std::vector<bool>{true, false}));
}

TEST(Testplattform, VentLarProgramtidenGaFortMenHelt) {
    Testplattform& p = testplattform();
    QElapsedTimer ekte;
    ekte.start();
    const double start = p.Klokke();
    p.Vent(2.0);
    // The clock counts program seconds, so a wait of two seconds moves it at least two, whatever
    // the time factor is.
    EXPECT_GE(p.Klokke() - start, 2.0);
    // At the default factor 0.01 two program seconds are about 20 ms.
    EXPECT_LT(ekte.elapsed(), 1000);
}

TEST(Testplattform, VentBehandlerHendelserOgNullVenterIkke) {
    Testplattform& p = testplattform();
    bool fyrt = false;
    QTimer::singleShot(0, [&] { fyrt = true; });
    // A zero wait returns without processing events, so the queued timer has not fired yet.
    p.Vent(0);
    EXPECT_FALSE(fyrt);
    // A wait longer than zero processes events, so the zero-delay timer fires during it.
    p.Vent(0.5);
    EXPECT_TRUE(fyrt);
}

TEST(Testplattform, VentingeneTasOppOgMeldesForTidenGar) {
    Testplattform& p = testplattform();
    std::vector<std::pair<double, double>> sett;  // length, clock when called
    // The callback sees the clock as the wait is called, before the time of that wait passes.
    p.Ved_Vent([&](double s) { sett.emplace_back(s, p.Klokke()); });
    const double start = p.Klokke();
    p.Vent(0.5);
    p.Vent(0);
    // Clearing the callback stops reports but not recording: the third wait still goes into
    // Ventinger.
    p.Ved_Vent(nullptr);
    p.Vent(0.25);
    EXPECT_EQ(p.Ventinger(), (std::vector<double>{0.5, 0, 0.25}));
    ASSERT_EQ(sett.size(), 2u);
    EXPECT_EQ(sett[0].first, 0.5);
    // The second report is read after the first wait has passed, so its clock is at least 0.5 past
    // the start.
    EXPECT_GE(sett[1].second - start, 0.5) << "the second after the first wait";
}

TEST(Testplattform, IntervallFolgerTidsfaktoren) {
    Testplattform& p = testplattform();
    struct Tilfelle {
        double faktor;
        int program_ms;
        int ms;
    };
    const Tilfelle tilfeller[] = {
        {0.01, 200, 2}, {0.01, 2000, 20}, {0.01, 10, 1}, {0.01, 1, 1},
        {1.0, 200, 200}, {0.1, 200, 20}, {0.01, 0, 0},
    };
    for (const auto& t : tilfeller) {
        p.Sett_Tidsfaktor(t.faktor);
        EXPECT_EQ(p.Intervall_ms(t.program_ms), t.ms) << t.faktor << " " << t.program_ms;
    }
}

TEST(Testplattform, NyTidsfaktorFlytterIkkeKlokken) {
    Testplattform& p = testplattform();
    p.Vent(1.0);
    const double for_bytte = p.Klokke();
    // Changing the factor must leave the clock where it was, with no jump forward or back.
    p.Sett_Tidsfaktor(1.0);
    const double etter_bytte = p.Klokke();
    EXPECT_GE(etter_bytte, for_bytte);
    EXPECT_LT(etter_bytte - for_bytte, 0.5);
    // Zero is refused with a failure, and the earlier factor of 1.0 stays.
    EXPECT_NONFATAL_FAILURE(p.Sett_Tidsfaktor(0), "Tidsfaktoren");
    EXPECT_DOUBLE_EQ(p.Tidsfaktor(), 1.0);
}

TEST(Testplattform, FasteOgInnstilbareSvar) {
    Testplattform& p = testplattform();
    // The date, decimal sign and screen are fixed answers; the decimal sign can be set.
    EXPECT_EQ(p.Dagens_Dato(), "12.12.2026");
    EXPECT_EQ(p.Desimaltegn(), ",");
    p.Sett_Desimaltegn(".");
    EXPECT_EQ(p.Desimaltegn(), ".");
    EXPECT_EQ(p.Skjerm(), QRect(0, 0, 1024, 768));
    // Until set, the font families are those of Qt's font database.
    EXPECT_EQ(p.Skriftfamilier(), QFontDatabase::families());
    p.Sett_Skriftfamilier({"Liberation Sans"});
    EXPECT_EQ(p.Skriftfamilier(), QStringList{"Liberation Sans"});
}

TEST(Testplattform, UtskriftDokumentOgAvslutt) {
    Testplattform& p = testplattform();
    QImage bilde(10, 10, QImage::Format_RGB32);
    bilde.fill(Qt::red);
    EXPECT_EQ(p.Skriv_Ut(bilde), Utskriftsutfall::Skrevet);
    p.Sett_Utskrift_Lykkes(false);
    // Sett_Utskrift_Lykkes(false) makes printing report a printer error, and a set outcome is then
    // returned as it is.
    EXPECT_EQ(p.Skriv_Ut(bilde), Utskriftsutfall::Skriverfeil);
    p.Sett_Utskriftsutfall(Utskriftsutfall::Mangler_Utskriftsdel);
    EXPECT_EQ(p.Skriv_Ut(bilde), Utskriftsutfall::Mangler_Utskriftsdel);
    // Every print attempt records its image, including the failed ones.
    ASSERT_EQ(p.Utskrifter().size(), 3u);
    EXPECT_EQ(p.Utskrifter()[0], bilde);

    EXPECT_TRUE(p.Apne_Dokument("Oppgaver_Ungdomstrinn.odt"));
    p.Sett_Dokument_Apnes(false);
    EXPECT_FALSE(p.Apne_Dokument("Laererveiledning.odt"));
    // Every document asked for is recorded, whether or not it opened.
    EXPECT_EQ(p.Apnede_Dokumenter(),
              (QStringList{"Oppgaver_Ungdomstrinn.odt", "Laererveiledning.odt"}));

    p.Avslutt_Program();
    // Exiting is only counted, so the test process keeps running.
    EXPECT_EQ(p.Antall_Avslutt(), 1);
}

}  // namespace
}  // namespace svevelab
