// videoprove: the program as far as its main menu, in a process of its own,
// on a machine whose Qt Multimedia plugins are those of one folder, with the
// video module of this build or the given file in its place. The pupil
// presses "Video", then "Oppgaver" (and "OK" in it), then "Video" once more;
// what the pupil got is written to stdout, one "key: value" line each.
// A process of its own because Qt chooses its media backend once per
// process, and because a backend Qt cannot load ends the process.
//
//   videoprove PLUGINMAPPE [VIDEOMODUL]
#include <QTemporaryDir>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "platform/programfil.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "physics/flytur_data.h"
#include "platform/mediekontroll.h"
#include "platform/mediemotor.h"
#include "platform/moduler.h"
#include "platform/skrift.h"
#include "tests/support/test_plattform.h"
#include "tests/support/testkontekst.h"

namespace {

void Skriv(const char* nokkel, const QString& verdi) {
    std::printf("%s: %s\n", nokkel, verdi.toUtf8().constData());
    std::fflush(stdout);
}

QString Ja_Nei(bool verdi) {
    return verdi ? QStringLiteral("ja") : QStringLiteral("nei");
}

// Whether the library is in the process.
bool Lastet(const char* bibliotek) {
    QFile kart(QStringLiteral("/proc/self/maps"));
    return kart.open(QIODevice::ReadOnly) && kart.readAll().contains(bibliotek);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace svevelab;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "bruk: videoprove PLUGINMAPPE [VIDEOMODUL]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Velg_Mediemotor();
    Sett_Modulfil(Modul::Video, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SVEVELAB_VIDEOMODUL));
    Sett_Modulfil(Modul::Utskrift, QStringLiteral(SVEVELAB_UTSKRIFTSMODUL));
    // No installed film or module, whatever this machine has.
    QTemporaryDir installert;
    Sett_Installasjonsrot(installert.isValid() ? installert.path() : QStringLiteral("/nonexistent"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");
    Installer_Skrifter();
    // The window system is up; from here on every plugin, the media
    // backends among them, comes from the given folder only.
    QCoreApplication::setLibraryPaths({QString::fromLocal8Bit(argv[1])});

    Testplattform plattform;
    Sett_Plattform(&plattform);
    Flytur_Data data;
    Testkontekst kontekst(data);
    frm_Bakgr_Innles& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.show();
    QApplication::processEvents();
    // The main menu is up without Qt Multimedia and Qt Print Support: they
    // come with the first video and the first print.
    Skriv("qt_multimedia_ved_hovedmenyen", Ja_Nei(Lastet("libQt6Multimedia")));
    Skriv("qt_printsupport_ved_hovedmenyen", Ja_Nei(Lastet("libQt6PrintSupport")));

    const auto Trykk_Video = [&] {
        const std::size_t for_ = plattform.Meldinger().size();
        QTest::mouseClick(meny.cmd_Video, Qt::LeftButton);
        QApplication::processEvents();
        for (std::size_t i = for_; i < plattform.Meldinger().size(); ++i) {
            const auto& boks = plattform.Meldinger()[i];
            Skriv("melding", boks.tekst + QStringLiteral(" | ") + boks.tittel);
        }
        frm_Video* video = kontekst.Lastet<frm_Video>();
        Skriv("videovindu", Ja_Nei(video && video->isVisible()));
        if (video) {
            Skriv("stripe_melding", video->MMControl1->Meldingsfelt()->isVisible()
                                        ? video->MMControl1->Meldingsfelt()->text()
                                        : QString());
            video->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Skriv("hovedmeny", Ja_Nei(meny.isVisible() && meny.isEnabled()));
    };

    Trykk_Video();

    // The main menu goes on working: the task dialog opens, and its "OK"
    // opens the middle-school tasks.
    plattform.Ved_Modal([](QWidget* vindu) {
        if (auto* valg = qobject_cast<frm_Oppgave_Valg*>(vindu)) QTest::mouseClick(valg->cmd_OK, Qt::LeftButton);
        else vindu->hide();
    });
    QTest::mouseClick(meny.cmd_Oppgaver, Qt::LeftButton);
    for (const auto& modal : plattform.Modale_Vinduer()) Skriv("modalt_vindu", modal.klasse);
    Skriv("dokumenter", QString::number(plattform.Apnede_Dokumenter().size()));

    Trykk_Video();
    Skriv("slutt", QStringLiteral("ja"));
    return 0;
}
