// The real document opening: the desktop's opener is run as a program and
// its verdict read. Stand-in openers on PATH succeed, find no program for
// the file (status 3, as xdg-open does), fail otherwise, are killed, or keep
// running as an opener does that runs the word processor itself.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/qt_plattform.h"
#include "platform/skjermoverforing.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/miljovariabel.h"

namespace svevelab {
namespace {

using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Skriv_Bytes;

// PATH for as long as the object lives.
struct Egen_Sti : test::Miljovariabel_Vakt {
    explicit Egen_Sti(const std::string& sti) : Miljovariabel_Vakt("PATH", QByteArray::fromStdString(sti)) {}
};

class QtApner : public ::testing::Test {
protected:
    void SetUp() override {
        Skriv_Bytes(dokument_, "<dokument/>");
        ::mkdir(apnerdir_.c_str(), 0700);
    }
    // Puts a stand-in "xdg-open" with this shell body on PATH. It notes the
    // argument it got in the file "fikk" beside it.
    void Lag_Apner(const std::string& kropp) {
        const std::string sti = apnerdir_ + "/xdg-open";
        Skriv_Bytes(sti, "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/fikk\"\n" + kropp + "\n");
        ::chmod(sti.c_str(), 0700);
    }
    std::string Fikk() const { return Les_Bytes(apnerdir_ + "/fikk"); }

    Midlertidig_Mappe mappe_;
    const std::string dokument_ = mappe_.Fil("Oppgaver_mellomtrinnet.fodt");
    const std::string apnerdir_ = mappe_.Fil("bin");
    Qt_Plattform plattform_;
};

TEST_F(QtApner, ApnerensSvarAvgjorOmDokumentetBleApnet) {
    struct Tilfelle {
        const char* hva;
        const char* kropp;
        bool apnet;
    };
    const Tilfelle tilfeller[] = {
        {"et program tok dokumentet", "exit 0", true},
        {"ingen program for denne filtypen",
         "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3", false},
        {"programmet kunne ikke starte", "exit 4", false},
        {"status 1", "exit 1", false},
        {"apneren ble drept", "kill -9 $$", false},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        Lag_Apner(t.kropp);
        const Egen_Sti sti(apnerdir_ + ":/usr/bin:/bin");
        plattform_.Sett_Apnefrist(30);
        EXPECT_EQ(plattform_.Apne_Dokument(QString::fromStdString(dokument_)), t.apnet);
        EXPECT_EQ(Fikk(), dokument_);
    }
}

TEST_F(QtApner, FarApnerenEnRelativStiBlirDenGjortAbsolutt) {
    Lag_Apner("exit 0");
    const Egen_Sti sti(apnerdir_ + ":/usr/bin:/bin");
    const QByteArray hjemme = QFile::encodeName(QDir::currentPath());
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(mappe_.Sti().string())));
    EXPECT_TRUE(plattform_.Apne_Dokument(QStringLiteral("Oppgaver_mellomtrinnet.fodt")));
    QDir::setCurrent(QFile::decodeName(hjemme));
    EXPECT_EQ(Fikk(), dokument_);
}

// The word processor the opener starts gets the user's environment: not
// the display setting this program chose for itself, but one the user made.
TEST_F(QtApner, ApnerenFarBrukerensMiljo) {
    Lag_Apner("printf '%s' \"${QT_XCB_NO_MITSHM-ikke satt}|$SVEVELAB_PROVE\" > \"${0%/*}/miljo\"");
    const Egen_Sti sti(apnerdir_ + ":/usr/bin:/bin");
    const test::Miljovariabel_Vakt egen("SVEVELAB_PROVE", "brukerens");
    plattform_.Sett_Apnefrist(30);
    const struct {
        const char* hva;
        std::optional<QByteArray> brukerens;
        std::string sett;
    } tilfeller[] = {
        {"not set by the user", std::nullopt, "ikke satt|brukerens"},
        {"set by the user", QByteArray("1"), "1|brukerens"},
        {"set by the user to 0", QByteArray("0"), "0|brukerens"},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        const test::Miljovariabel_Vakt vakt("QT_XCB_NO_MITSHM");
        if (t.brukerens) qputenv("QT_XCB_NO_MITSHM", *t.brukerens);
        else qunsetenv("QT_XCB_NO_MITSHM");
        Velg_Skjermoverforing();
        ASSERT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) << "the program's own choice";
        EXPECT_TRUE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));
        EXPECT_EQ(Les_Bytes(apnerdir_ + "/miljo"), t.sett);
    }
}

TEST_F(QtApner, UtenApnerPaStienMislykkes) {
    Lag_Apner("exit 0");
    const Egen_Sti sti(mappe_.Fil("tom"));
    EXPECT_FALSE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));
    EXPECT_EQ(Fikk(), "");
}

TEST_F(QtApner, EnApnerSomFortsattGarEtterFristenHarApnetDokumentetOgFarGaVidere) {
    // As xdg-open does when it runs the word processor itself: it stays
    // until the document is closed. It is not waited for beyond the limit,
    // and it is not stopped either.
    Lag_Apner("echo $$ > \"${0%/*}/pid\"\nexec sleep 60");
    const Egen_Sti sti(apnerdir_ + ":/usr/bin:/bin");
    plattform_.Sett_Apnefrist(0.3);

    EXPECT_TRUE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));

    // The stand-in is still running, so it notes its id sooner or later
    // even on a busy machine.
    std::string id;
    for (int forsok = 0; forsok < 500 && id.find('\n') == std::string::npos; ++forsok) {
        id = Les_Bytes(apnerdir_ + "/pid");
        if (id.find('\n') == std::string::npos) ::usleep(10000);
    }
    EXPECT_EQ(Fikk(), dokument_);
    const pid_t pid = static_cast<pid_t>(std::stol("0" + id));
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "apneren ble stoppet";
    ::kill(pid, SIGKILL);
}

}  // namespace
}  // namespace svevelab
