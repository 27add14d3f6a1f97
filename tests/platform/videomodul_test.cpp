// The video module: the real player comes out of this build's module; a
// module that is missing, is no loadable library or has no player to give
// yields no player (the strip then reports a missing media component), and
// the strip goes on working with the module once it is back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/mediekontroll.h"
#include "platform/mediespiller.h"

namespace svevelab {
namespace {

// Another module file for as long as the object lives.
class Annen_Videomodul {
public:
    explicit Annen_Videomodul(const QString& fil) : for_(Videomodul_Fil()) { Sett_Videomodul(fil); }
    ~Annen_Videomodul() { Sett_Videomodul(for_); }
    Annen_Videomodul(const Annen_Videomodul&) = delete;
    Annen_Videomodul& operator=(const Annen_Videomodul&) = delete;

private:
    QString for_;
};

TEST(Videomodul, ByggetsModulGirQtsSpillerMedEgetVindu) {
    EXPECT_EQ(Videomodul_Fil(), QStringLiteral(SVEVELAB_VIDEOMODUL));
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

TEST(Videomodul, UbrukeligModulGirIngenSpillerOgStripenSierFra) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString tekstfil = mappe.filePath(QStringLiteral("svevelab-video.so"));
    QFile fil(tekstfil);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write("ingen modul\n");
    fil.close();

    struct Tilfelle {
        const char* navn;
        QString fil;
    };
    const Tilfelle tilfeller[] = {
        {"mangler", mappe.filePath(QStringLiteral("finnes_ikke.so"))},
        {"er ikke et bibliotek", tekstfil},
        {"lastes ikke", QStringLiteral(MEDIEPLUGIN_LASTES_IKKE)},
        {"har ingen inngang", QStringLiteral(MEDIEPLUGIN_FEIL_KLASSE)},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        Annen_Videomodul annen(t.fil);
        EXPECT_EQ(Lag_Qt_Mediespiller(), nullptr);

        Mediekontroll mm;
        mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
        mm.Sett_FileName(mappe.filePath(QStringLiteral("Ballongflyging.AVI")));
        EXPECT_FALSE(mm.Command(QStringLiteral("Open")));
        EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Lukket);
    }
    // With the module back, the strip opens.
    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(mappe.filePath(QStringLiteral("Ballongflyging.AVI")));
    EXPECT_TRUE(mm.Command(QStringLiteral("Open")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Ikke_Klar);
    EXPECT_TRUE(mm.Command(QStringLiteral("Close")));
}

TEST(Videomodul, UtenValgtFilLetesDetVedSidenAvProgrammet) {
    Annen_Videomodul ingen{QString()};
    const QString ved_siden = QCoreApplication::applicationDirPath() + QStringLiteral("/svevelab-video.so");
    // The test program has no module beside it: the installed one is taken
    // if the machine has it, and otherwise the place beside the program is
    // named (and found empty).
    ASSERT_FALSE(QFileInfo::exists(ved_siden));
    const QString fil = Videomodul_Fil();
    EXPECT_TRUE(fil == ved_siden || (QFileInfo::exists(fil) && fil.endsWith(QStringLiteral("/svevelab/svevelab-video.so"))))
        << fil.toStdString();

    // A module put beside the program is taken before any other.
    struct Fjernes_Etterpa {
        QString fil;
        ~Fjernes_Etterpa() { QFile::remove(fil); }
    } lenke{ved_siden};
    ASSERT_TRUE(QFile::link(QStringLiteral(SVEVELAB_VIDEOMODUL), ved_siden));
    EXPECT_EQ(Videomodul_Fil(), ved_siden);
    EXPECT_NE(Lag_Qt_Mediespiller(), nullptr);
}

}  // namespace
}  // namespace svevelab
