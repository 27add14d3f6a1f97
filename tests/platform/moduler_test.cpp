// The program's modules: the real player comes out of this build's video
// module and printing goes through its print module; a module that is
// missing, is no loadable library or lacks its entry gives no player (the
// strip then reports a missing media component) and a print that failed,
// and things work again once the module is back. A build tree loads only
// the modules beside it, the installed program only the installed ones.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/mediekontroll.h"
#include "platform/mediespiller.h"
#include "platform/moduler.h"
#include "platform/programfil.h"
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
    EXPECT_EQ(plattform.Skriv_Ut(QImage()), Utskriftsutfall::Skriverfeil);
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "denne maskinen har en standardskriver";
    QImage bilde(40, 30, QImage::Format_RGB32);
    bilde.fill(Qt::white);
    EXPECT_EQ(plattform.Skriv_Ut(bilde), Utskriftsutfall::Skriverfeil) << "no printer is the printer's fault";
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
            EXPECT_EQ(Qt_Plattform().Skriv_Ut(bilde), Utskriftsutfall::Mangler_Utskriftsdel);
        }
    }
    // With the modules back, the strip opens again.
    EXPECT_TRUE(Stripen_Apner(film));
    EXPECT_NE(Modulinngang(Modul::Utskrift, "svevelab_skriv_ut"), nullptr);
}

// Without a chosen file a copy of the program loads the module beside it
// and nothing else, even when the installed folder holds one; only the
// installed program loads the installed module.
TEST(Moduler, EtByggetreLasterBareSineEgneModuler) {
    const struct {
        Modul modul;
        const char* bygget;
        const char* filnavn;
        const char* inngang;
    } moduler[] = {
        {Modul::Video, SVEVELAB_VIDEOMODUL, "svevelab-video.so", Videomodul_Inngang},
        {Modul::Utskrift, SVEVELAB_UTSKRIFTSMODUL, "svevelab-utskrift.so", "svevelab_skriv_ut"},
    };
    QTemporaryDir rot;
    ASSERT_TRUE(rot.isValid());
    struct Rot_Tilbake {
        ~Rot_Tilbake() { Sett_Installasjonsrot(QString()); }
    } tilbake;
    Sett_Installasjonsrot(rot.path());
    ASSERT_TRUE(QDir().mkpath(Installert(Installert_Mappe::Moduler)));
    for (const auto& m : moduler) {
        SCOPED_TRACE(m.filnavn);
        EXPECT_EQ(Modulfilnavn(m.modul), QString::fromLatin1(m.filnavn));
        // The build puts the module beside the program under that name.
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(m.bygget)).fileName(), QString::fromLatin1(m.filnavn));
        const QString installert = Installert(Installert_Mappe::Moduler) + QLatin1Char('/') + m.filnavn;
        ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(m.bygget), installert));

        Annen_Modulfil ingen(m.modul, QString());
        const QString ved_siden = QCoreApplication::applicationDirPath() + QLatin1Char('/') + m.filnavn;
        // The test program has no module beside it: that place is named, and
        // found empty, though the installed folder has the module.
        ASSERT_FALSE(QFileInfo::exists(ved_siden));
        ASSERT_FALSE(Kjorer_Som_Installert());
        EXPECT_EQ(Modulfil(m.modul), ved_siden);
        EXPECT_EQ(Modulinngang(m.modul, m.inngang), nullptr);

        // A module put beside the program is taken.
        {
            struct Fjernes_Etterpa {
                QString fil;
                ~Fjernes_Etterpa() { QFile::remove(fil); }
            } lenke{ved_siden};
            ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(m.bygget), ved_siden));
            EXPECT_EQ(Modulfil(m.modul), ved_siden);
        }

        // Run as the installed program (the installed program file is this
        // one, through a link), the installed module is the one.
        const QString program = Installert_Program();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
        ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), program));
        EXPECT_TRUE(Kjorer_Som_Installert());
        EXPECT_EQ(Modulfil(m.modul), installert);
        QFile::remove(program);
    }
}

}  // namespace
}  // namespace svevelab
