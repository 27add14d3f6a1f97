// main() of every GUI test: the program's media backend and the modules of
// this build, an offscreen QApplication with the program's fonts, and a
// fresh test platform for every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "platform/mediemotor.h"
#include "platform/moduler.h"
#include "platform/plattform.h"
#include "platform/programfil.h"
#include "platform/skjermoverforing.h"
#include "platform/skrift.h"
#include "tests/support/test_plattform.h"

namespace svevelab {

namespace {

std::unique_ptr<Testplattform> gjeldende;

void Ny_Testplattform() {
    auto ny = std::make_unique<Testplattform>();
    Sett_Plattform(ny.get());
    gjeldende = std::move(ny);
}

class Plattformbytter : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Ny_Testplattform(); }
};

}  // namespace

Testplattform& testplattform() {
    if (!gjeldende) qFatal("Ingen testplattform er installert");
    return *gjeldende;
}

}  // namespace svevelab

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    svevelab::Velg_Mediemotor();
    svevelab::Velg_Skjermoverforing();
    svevelab::Sett_Modulfil(svevelab::Modul::Video, QStringLiteral(SVEVELAB_VIDEOMODUL));
    svevelab::Sett_Modulfil(svevelab::Modul::Utskrift, QStringLiteral(SVEVELAB_UTSKRIFTSMODUL));
    // The pictures the windows keep between runs go to a cache of the test
    // run's own, never to the user's.
    QTemporaryDir cache;
    if (cache.isValid()) qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // So do the settings a test chooses (the written standard): neither the
    // user's own nor those of a test program running beside this one.
    QTemporaryDir innstillinger;
    if (innstillinger.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(innstillinger.path()));
    // The installed places are an empty folder of the run's own: the suite
    // answers the same whether this machine has the package or not. Tests
    // of the installed case put what they need there.
    QTemporaryDir installert;
    svevelab::Sett_Installasjonsrot(installert.isValid() ? installert.path() : QStringLiteral("/nonexistent"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");
    svevelab::Installer_Skrifter();

    // One for whatever runs before the first test (suite set-up), then a
    // fresh one at the start of every test.
    svevelab::Ny_Testplattform();
    ::testing::UnitTest::GetInstance()->listeners().Append(new svevelab::Plattformbytter);
    const int resultat = RUN_ALL_TESTS();
    return resultat;
}
