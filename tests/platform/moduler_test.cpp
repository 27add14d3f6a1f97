// The program's modules: the real player comes out of this build's video
// module and printing goes through its print module; a module that is
// missing, is no loadable library or lacks its entry gives no player (the
// strip then reports a missing media component) and a print that failed,
// and things work again once the module is back. A module beside the
// program is taken before the installed one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/mediekontroll.h"
#include "platform/mediespiller.h"
#include "platform/moduler.h"
#include "platform/qt_plattform.h"

namespace svevelab {
namespace {

// Another file for the module for as long as the object lives.
class Annen_Modulfil {
public:
    Annen_Modulfil(Modul modul, const QString& fil) : modul_(modul), for_(Modulfil(modul)) {
        Sett_Modulfil(modul, fil);
    }
    ~Annen_Modulfil() { Sett_Modulfil(modul_, for_); }
    Annen_Modulfil(const Annen_Modulfil&) = delete;
    Annen_Modulfil& operator=(const Annen_Modulfil&) = delete;

private:
    Modul modul_;
    QString for_;
};

// Whether a strip can open a device (for a file that is not there: the
// component opens and reports that it cannot play).
bool Stripen_Apner(const QString& fil) {
    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(fil);
    const bool apnet = mm.Command(QStringLiteral("Open"));
    if (apnet) EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Ikke_Klar);
    else EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Lukket);
    return apnet;
}

TEST(Moduler, VideomodulenGirQtsSpillerMedEgetVindu) {
    EXPECT_EQ(Modulfil(Modul::Video), QStringLiteral(SVEVELAB_VIDEOMODUL));
    std::unique_ptr<Mediespiller> spiller = Lag_Qt_Mediespiller();
    ASSERT_NE(spiller, nullptr);
    EXPECT_EQ(spiller->Videovindu(), nullptr) << "no window before a file is opened";

    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    ASSERT_TRUE(spiller->Apne(mappe.filePath(QStringLiteral("Ballongflyging.AVI"))));
    EXPECT_FALSE(spiller->Kan_Spille());
    EXPECT_EQ(spiller->Feiltekst(), QStringLiteral("Finner ikke videofilen Ballongflyging.AVI"));
    ASSERT_NE(spiller->Videovindu(), nullptr);
    EXPECT_EQ(spiller->Videovindu()->windowTitle(), QStringLiteral("Ballongflyging"));
    spiller->Lukk();
    EXPECT_EQ(spiller->Videovindu(), nullptr);
}

TEST(Moduler, UtskriftsmodulenSkriverIkkeUtenSkriverEllerBilde) {
    EXPECT_EQ(Modulfil(Modul::Utskrift), QStringLiteral(SVEVELAB_UTSKRIFTSMODUL));
    ASSERT_NE(Modulinngang(Modul::Utskrift, "svevelab_skriv_ut"), nullptr);
    Qt_Plattform plattform;
    EXPECT_FALSE(plattform.Skriv_Ut(QImage()));
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "denne maskinen har en standardskriver";
    QImage bilde(40, 30, QImage::Format_RGB32);
    bilde.fill(Qt::white);
    EXPECT_FALSE(plattform.Skriv_Ut(bilde));
}

TEST(Moduler, UbrukeligModulGirIngenSpillerOgIngenUtskrift) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString tekstfil = mappe.filePath(QStringLiteral("tekst.so"));
    QFile fil(tekstfil);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write("ingen modul\n");
    fil.close();
    const QString film = mappe.filePath(QStringLiteral("Ballongflyging.AVI"));

    struct Tilfelle {
        const char* navn;
        QString fil;
    };
    const Tilfelle tilfeller[] = {
        {"mangler", mappe.filePath(QStringLiteral("finnes_ikke.so"))},
        {"er ikke et bibliotek", tekstfil},
        {"lastes ikke", QStringLiteral(MEDIEPLUGIN_LASTES_IKKE)},
        {"har ingen inngang", QStringLiteral(MEDIEPLUGIN_FEIL_KLASSE)},
        {"er den andre modulen", QString()},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        {
            Annen_Modulfil annen(Modul::Video, t.fil.isEmpty() ? QStringLiteral(SVEVELAB_UTSKRIFTSMODUL) : t.fil);
            EXPECT_EQ(Lag_Qt_Mediespiller(), nullptr);
            EXPECT_FALSE(Stripen_Apner(film));
        }
        {
            Annen_Modulfil annen(Modul::Utskrift, t.fil.isEmpty() ? QStringLiteral(SVEVELAB_VIDEOMODUL) : t.fil);
            EXPECT_EQ(Modulinngang(Modul::Utskrift, "svevelab_skriv_ut"), nullptr);
            QImage bilde(40, 30, QImage::Format_RGB32);
            bilde.fill(Qt::white);
            EXPECT_FALSE(Qt_Plattform().Skriv_Ut(bilde));
        }
    }
    // With the modules back, the strip opens again.
    EXPECT_TRUE(Stripen_Apner(film));
    EXPECT_NE(Modulinngang(Modul::Utskrift, "svevelab_skriv_ut"), nullptr);
}

TEST(Moduler, UtenValgtFilLetesDetForstVedSidenAvProgrammet) {
    const struct {
        Modul modul;
        const char* bygget;
        const char* filnavn;
    } moduler[] = {
        {Modul::Video, SVEVELAB_VIDEOMODUL, "svevelab-video.so"},
        {Modul::Utskrift, SVEVELAB_UTSKRIFTSMODUL, "svevelab-utskrift.so"},
    };
    for (const auto& m : moduler) {
        SCOPED_TRACE(m.filnavn);
        EXPECT_EQ(Modulfilnavn(m.modul), QString::fromLatin1(m.filnavn));
        // The build puts the module beside the program under that name.
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(m.bygget)).fileName(), QString::fromLatin1(m.filnavn));

        Annen_Modulfil ingen(m.modul, QString());
        const QString ved_siden = QCoreApplication::applicationDirPath() + QLatin1Char('/') + m.filnavn;
        // The test program has no module beside it: the installed one is
        // taken if the machine has it, and otherwise the place beside the
        // program is named (and found empty).
        ASSERT_FALSE(QFileInfo::exists(ved_siden));
        const QString fil = Modulfil(m.modul);
        EXPECT_TRUE(fil == ved_siden ||
                    (QFileInfo::exists(fil) && fil.endsWith(QStringLiteral("/svevelab/") + m.filnavn)))
            << fil.toStdString();

        // A module put beside the program is taken before any other.
        struct Fjernes_Etterpa {
            QString fil;
            ~Fjernes_Etterpa() { QFile::remove(fil); }
        } lenke{ved_siden};
        ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(m.bygget), ved_siden));
        EXPECT_EQ(Modulfil(m.modul), ved_siden);
    }
}

}  // namespace
}  // namespace svevelab
