// "Mine flyturer", the class view and the hand-ins as real widgets: a flight
// flown in the window is kept and listed, its CSV and PDF land in the
// documents folder under the pupil's name, and a folder that cannot be
// written is told plainly.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/malform.h"
#include "results/frm_Diplom.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/innlevering.h"
#include "score/poeng.h"
#include "tests/flight/flytur.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/pdf_innhold.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// Each test flies one or two plans through the Flytur fixture, then opens a results window (Mine
// flyturer, the certificate or the class overview) and clicks its buttons. The CSV and PDF files
// land in a Svevelab folder inside a private documents folder supplied by Egne_Brukermapper. Les
// reads those files back, returning an empty array if the file cannot be opened. testplattform
// collects message boxes instead of showing them, and each test records the count as m0 before
// acting, so only the messages caused by that action are checked.
QByteArray Les(const QString& sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

class Mine_Flyturer : public Flytur {
protected:
    Egne_Brukermapper mapper;  // the documents folder; Flytur moves the data folder itself

    // The hand-in folder is "Svevelab" inside the documents folder.
    QString Innlevert() const { return QDir(mapper.Dokumenter()).filePath(QStringLiteral("Svevelab")); }
    // Files only, sorted by name, so tests can index the list in a fixed order.
    QStringList Innleverte_Filer() const { return QDir(Innlevert()).entryList(QDir::Files, QDir::Name); }

    // Events are processed so the window is shown and its table filled before the caller inspects
    // it.
    frm_Mine_Flyturer& Vis() {
        Vis_Mine_Flyturer(*kontekst);
        QApplication::processEvents();
        return *kontekst->Lastet<frm_Mine_Flyturer>();
    }
};

// Both plans use a high ground temperature and the even wind profile. Maalplan gives two phases
// (50 °C for 3 min, then 35 °C for 5 min) and reaches the goal. Fjellplan has only phase 1 (42 °C
// for 30 min) and ends on a mountain.
const Flytur::Plan Maalplan = {Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"};
const Flytur::Plan Fjellplan = {Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"};

TEST_F(Mine_Flyturer, FlyturerFlojetIVinduetStaarINyesteForstOgICsv) {
    Fly(Fjellplan);
    // Start a new attempt and clear the window between the two flights, so each one is stored on
    // its own.
    vindu->cmd_nyttForsok->click();
    Rydd();
    Fly(Maalplan);
    const std::size_t m0 = testplattform().Meldinger().size();

    frm_Mine_Flyturer& mine = Vis();
    // Row 0 is the newest flight, which is the goal flight flown second.
    ASSERT_EQ(mine.tbl_Flyturer->rowCount(), 2);
    auto Celle = [&](int rad, int kolonne) { return mine.tbl_Flyturer->item(rad, kolonne)->text(); };
    EXPECT_EQ(Celle(0, 1), QStringLiteral("Kari Nordmann"));
    // The high ground temperature is shown as 5 °C.
    EXPECT_EQ(Celle(0, 2), QStringLiteral("Jevn, 5 °C"));
    EXPECT_EQ(Celle(0, 3), QStringLiteral("80"));
    EXPECT_EQ(Celle(0, 4), QStringLiteral("Fase 1: 50 °C i 3 min, Fase 2: 35 °C i 5 min"));
    EXPECT_EQ(Celle(0, 5), QStringLiteral("Mål!"));
    EXPECT_EQ(Celle(0, 6), QStringLiteral("36,776"));
    EXPECT_EQ(Celle(1, 4), QStringLiteral("Fase 1: 42 °C i 30 min"));
    EXPECT_EQ(Celle(1, 5), QStringLiteral("Fjell"));
    // A flight without a score leaves the score cell empty.
    EXPECT_EQ(Celle(1, 6), QString());

    // The CSV: one header row, numbers with a decimal comma in their own
    // columns, text columns as text.
    QTest::mouseClick(mine.cmd_Csv, Qt::LeftButton);
    const QStringList filer = Innleverte_Filer();
    ASSERT_EQ(filer.size(), 1) << filer.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(filer[0].startsWith(QStringLiteral("Mine flyturer "))) << filer[0].toStdString();
    EXPECT_TRUE(filer[0].endsWith(QStringLiteral(".csv")));
    const QByteArray csv = Les(QDir(Innlevert()).filePath(filer[0]));
    // The file must begin with these three bytes; mid(3) strips them before the content is split.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> linjer = csv.mid(3).split('\n');
    // The file ends in '\n', so splitting gives an empty fourth piece after the two flight rows.
    ASSERT_EQ(linjer.size(), 4) << "header, two flights, and the end of the last line";
    EXPECT_TRUE(linjer[0].startsWith("Tidspunkt;Pilot;Vindprofil;Bakketemperatur (°C);Last (kg);"));
    const QList<QByteArray> maal = linjer[1].trimmed().split(';');
    // Thirteen columns on every row, even when phase 2 or the score is empty.
    ASSERT_EQ(maal.size(), 13) << linjer[1].toStdString();
    EXPECT_EQ(maal[1], "Kari Nordmann");
    EXPECT_EQ(maal[3], "5");
    // Load has one decimal, temperature one, minutes two and score three, all written with a
    // decimal comma.
    EXPECT_EQ(maal[4], "80,0");
    EXPECT_EQ(maal[5], "50,0");
    EXPECT_EQ(maal[6], "3,00");
    EXPECT_EQ(maal[8], "5,00");
    EXPECT_EQ(maal[9], "Mål!");
    EXPECT_EQ(maal[10], "36,776");
    const QList<QByteArray> fjell = linjer[2].trimmed().split(';');
    ASSERT_EQ(fjell.size(), 13);
    EXPECT_EQ(fjell[7], "") << "no phase 2";
    EXPECT_EQ(fjell[10], "") << "no score";
    // Exactly one new message, the "saved as" notice.
    ASSERT_EQ(testplattform().Meldinger().size(), m0 + 1);
    EXPECT_TRUE(testplattform().Meldinger()[m0].tekst.startsWith(QStringLiteral("Lagret som ")));
}

TEST_F(Mine_Flyturer, FlyrapportenLagresSomPdfMedNavnOgDato) {
    // A name made of path pieces must not lead the file out of the hand-in folder.
    data.Pilot_Navn = "../Kari/../../Ola";
    Fly(Maalplan);
    const std::size_t m0 = testplattform().Meldinger().size();
    frm_Mine_Flyturer& mine = Vis();
    ASSERT_EQ(mine.tbl_Flyturer->rowCount(), 1);
    QTest::mouseClick(mine.cmd_Pdf, Qt::LeftButton);
    // The second save uses the same base name and therefore gets a "(2)" suffix instead of
    // overwriting.
    QTest::mouseClick(mine.cmd_Pdf, Qt::LeftButton);

    const QStringList filer = Innleverte_Filer();
    ASSERT_EQ(filer.size(), 2) << "the second save never overwrites the first";
    ASSERT_EQ(testplattform().Meldinger().size(), m0 + 2);
    // The message about the second save names filer[0], because name order puts the "(2)" copy
    // first.
    EXPECT_EQ(testplattform().Meldinger()[m0 + 1].tekst,
              QStringLiteral("Lagret som %1").arg(QDir::toNativeSeparators(QDir(Innlevert()).filePath(filer[0]))));
    // The date is the first ten characters of the timestamp, for example "2026-12-13" from
    // "2026-12-13 10:55".
    const QString dato = QString::fromStdString(mine.Poster()[0].Tidspunkt.substr(0, 10));
    EXPECT_EQ(filer[0], QStringLiteral("Kari Ola %1 flyrapport (2).pdf").arg(dato));
    EXPECT_EQ(filer[1], QStringLiteral("Kari Ola %1 flyrapport.pdf").arg(dato));
    // The root of the private folders holds no files, so nothing escaped upward through the "..".
    EXPECT_EQ(QDir(mapper.Sti()).entryList(QDir::Files).size(), 0) << "nothing outside the folder";

    // filer[1] is the first save; inside the PDF the name appears unchanged.
    const QByteArray pdf = Les(QDir(Innlevert()).filePath(filer[1]));
    const test::Pdf_Innhold innhold = test::Les_Pdf(pdf.toStdString());
    EXPECT_EQ(innhold.Antall_Sider, 2);
    const std::string tekst = innhold.Alt();
    for (const char* del : {"../Kari/../../Ola", "Mål!", "36,776", "Fase 2: 35 °C i 5 min"}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del;
    }
}

TEST_F(Mine_Flyturer, FlyrapportenFraEtProgramPaaNynorskErPaaNynorsk) {
    Sett_Malform(Malform::Nynorsk);
    struct Tilbake {
        // The destructor resets Bokmål even if an ASSERT returns early, so later tests are not
        // left in Nynorsk.
        ~Tilbake() { Sett_Malform(Malform::Bokmal); }
    } tilbake;
    Fly(Maalplan);
    frm_Mine_Flyturer& mine = Vis();
    ASSERT_EQ(mine.tbl_Flyturer->rowCount(), 1);
    QTest::mouseClick(mine.cmd_Pdf, Qt::LeftButton);
    const QStringList filer = Innleverte_Filer();
    ASSERT_EQ(filer.size(), 1);
    // The suffix of the file name follows the written language too.
    EXPECT_TRUE(filer[0].endsWith(QStringLiteral(" flygerapport.pdf"))) << filer[0].toStdString();
    const std::string tekst = test::Les_Pdf(Les(QDir(Innlevert()).filePath(filer[0])).toStdString()).Alt();
    for (const char* del : {"Flygerapport", "Vêr:", "vindprofil Jamn", "Utfall:", "Mål!", "36,776 gram propan per kg last (lågare er betre)",
                            "Fase 1: 50 °C i 3 min", "Fase 2: 35 °C i 5 min", "Høgd (m)"})
        EXPECT_NE(tekst.find(del), std::string::npos) << del << " in\n" << tekst;
    // No heading is left in Bokmål.
    for (const char* bokmal : {"Flyrapport", "Vær:", "Jevn", "Høyde", "lavere er bedre", "løftes", "Hvert "})
        EXPECT_EQ(tekst.find(bokmal), std::string::npos) << bokmal << " in\n" << tekst;
}

TEST_F(Mine_Flyturer, EnMappeSomIkkeKanSkrivesSiesFraOmOgIngentingLagres) {
    Fly(Maalplan);
    const std::size_t m0 = testplattform().Meldinger().size();
    // A plain file where the hand-in folder should be: no folder can be made.
    QDir().mkpath(mapper.Dokumenter());
    // Creating a plain file named Svevelab blocks the folder from being made.
    QFile hindring(Innlevert());
    ASSERT_TRUE(hindring.open(QIODevice::WriteOnly));
    hindring.close();

    frm_Mine_Flyturer& mine = Vis();
    QTest::mouseClick(mine.cmd_Pdf, Qt::LeftButton);
    ASSERT_EQ(testplattform().Meldinger().size(), m0 + 1);
    const QString melding = testplattform().Meldinger()[m0].tekst;
    // The message starts with the failure text and includes the folder path in native form.
    EXPECT_TRUE(melding.startsWith(QStringLiteral("Fila ble ikke lagret"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QDir::toNativeSeparators(Innlevert()))) << melding.toStdString();
    EXPECT_EQ(testplattform().Meldinger()[m0].ikon, Meldingsikon::Utrop);
    // Failing to write the PDF leaves the stored flight in place.
    EXPECT_EQ(mine.tbl_Flyturer->rowCount(), 1) << "the flight is still kept";
}

TEST_F(Mine_Flyturer, SertifikatetLagresSomPdfMedDato) {
    Fly(Maalplan);
    const std::size_t m0 = testplattform().Meldinger().size();
    // After a goal flight the certificate window is already loaded.
    frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
    ASSERT_NE(diplom, nullptr);
    ASSERT_TRUE(diplom->cmd_Pdf->isVisible());
    // Its label whole, and clear of the corner ornaments and the other buttons.
    EXPECT_LE(diplom->cmd_Pdf->sizeHint().width(), diplom->cmd_Pdf->width());
    for (const QWidget* annen : {static_cast<QWidget*>(diplom->Image4), static_cast<QWidget*>(diplom->Image2),
                                 static_cast<QWidget*>(diplom->Command1), static_cast<QWidget*>(diplom->Command2)}) {
        // The PDF button must not overlap either ornament image or either of the other buttons.
        EXPECT_FALSE(diplom->cmd_Pdf->geometry().intersects(annen->geometry())) << annen->objectName().toStdString();
    }
    EXPECT_EQ(diplom->cmd_Pdf->accessibleName(), diplom->cmd_Pdf->text());
    QTest::mouseClick(diplom->cmd_Pdf, Qt::LeftButton);
    const QStringList filer = Innleverte_Filer();
    ASSERT_EQ(filer.size(), 1);
    EXPECT_TRUE(filer[0].startsWith(QStringLiteral("Kari Nordmann "))) << filer[0].toStdString();
    EXPECT_TRUE(filer[0].endsWith(QStringLiteral(" sertifikat.pdf"))) << filer[0].toStdString();
    // No further box appears besides the "saved as" notice.
    EXPECT_EQ(testplattform().Meldinger().size(), m0 + 1) << "only the saved-as message";
    const std::string tekst = test::Les_Pdf(Les(QDir(Innlevert()).filePath(filer[0])).toStdString()).Alt();
    // The PDF must contain the full timestamp of the stored flight, not only its date.
    const std::string tidspunkt = Siste_Flytur()->Tidspunkt;
    for (const std::string& del : {std::string("Ballongsertifikat"), std::string("Kari Nordmann"), tidspunkt,
                                   std::string("36,776 gram/kg")}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del;
    }
}

TEST_F(Mine_Flyturer, TastaturOgSkjermleser) {
    Fly(Maalplan);
        frm_Mine_Flyturer& mine = Vis();
    for (QPushButton* knapp : {mine.cmd_Pdf, mine.cmd_Csv, mine.cmd_Lukk}) {
        // The accessible name is the label with its '&' shortcut marker removed.
        EXPECT_EQ(knapp->accessibleName(), knapp->text().remove(QLatin1Char('&')));
        // The accessibility interface reports the same name, which is what a screen reader reads
        // out.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(knapp)->text(QAccessible::Name), knapp->accessibleName());
    }
    EXPECT_EQ(mine.tbl_Flyturer->accessibleName(), QStringLiteral("Flyturene dine"));
    // The window is made active so the Escape key reaches it; Escape then hides the window.
    mine.activateWindow();
    QTest::keyClick(&mine, Qt::Key_Escape);
    EXPECT_FALSE(mine.isVisible());
}

TEST_F(Mine_Flyturer, KlasseoversiktenViserAlleSeksSituasjoneneOgSierAtLavestErBest) {
    // Two situations on the board: what this flight stored and one more.
    Fly(Maalplan);
    Flytur_Data lav;
    lav.Vindprofil = Vindprofil_Okende;
    lav.Bakketemp = Bakketemp_Lav;
    // A second record is written straight into the score file. Its name contains ';' and quotes to
    // test CSV quoting, and its score "41.2" uses a decimal point.
    ASSERT_EQ(Lagre_Resultat(Poengfil().toStdString(), lav, Resultatpost("41.2", "Åse; \"7B\"", "13.12.2026")).Utfall,
              Lagring::Lagret);

    Vis_Klasseoversikt(*kontekst);
    QApplication::processEvents();
    frm_Klasseoversikt& klasse = *kontekst->Lastet<frm_Klasseoversikt>();
    EXPECT_TRUE(klasse.lbl_Forklaring->text().contains(QStringLiteral("lavere poeng er bedre")));
    // One row for each situation that has a stored result.
    ASSERT_EQ(klasse.tbl_Resultater->rowCount(), 2);
    EXPECT_EQ(klasse.tbl_Resultater->item(0, 0)->text(), QStringLiteral("Jevn"));
    EXPECT_EQ(klasse.tbl_Resultater->item(0, 3)->text(), QStringLiteral("36,776"));
    EXPECT_EQ(klasse.tbl_Resultater->item(1, 0)->text(), QStringLiteral("Økende"));
    EXPECT_EQ(klasse.tbl_Resultater->item(1, 1)->text(), QStringLiteral("-10 °C"));

    QTest::mouseClick(klasse.cmd_Csv, Qt::LeftButton);
    const QStringList filer = Innleverte_Filer();
    ASSERT_EQ(filer.size(), 1);
    const QByteArray csv = Les(QDir(Innlevert()).filePath(filer[0]));
    // Rows end in CR LF. A field holding ';' or '"' is wrapped in quotes, with inner quotes
    // doubled. The score "41.2" becomes "41,200", and each pilot is placed 1 within their own
    // situation.
    EXPECT_EQ(csv, QByteArray("\xEF\xBB\xBF"
                              "Vindprofil;Bakketemperatur (°C);Plass;Poeng (gram/kg, lavere er bedre);Pilot;Dato\r\n"
                              "Jevn;5;1;36,776;Kari Nordmann;12.12.2026\r\n"
                              "Økende;-10;1;41,200;\"Åse; \"\"7B\"\"\";13.12.2026\r\n"));
}

}  // namespace
}  // namespace svevelab
