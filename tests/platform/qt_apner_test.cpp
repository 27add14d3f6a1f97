// The real document opening: the desktop's handler for OpenDocument text is
// found through xdg-mime and started from its desktop entry, or else gio or
// xdg-open are asked. Stand-ins on PATH (a PATH with only them and a few
// shell tools, so the machine's own openers never answer) succeed, fail,
// answer slowly, hang, or are missing.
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
#include "platform/skrivebordsprogram.h"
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
        qunsetenv("XDG_CURRENT_DESKTOP");
        ::mkdir(apnerdir_.c_str(), 0700);
        ::mkdir(verktoy_.c_str(), 0700);
        // The few tools the stand-ins use, and nothing else of the machine's.
        for (const char* verktoy : {"sleep", "cat", "printf"}) {
            const std::string kilde = std::string("/bin/") + verktoy;
            ::symlink(kilde.c_str(), (verktoy_ + "/" + verktoy).c_str());
        }
        ::mkdir(mappe_.Fil("data").c_str(), 0700);
        ::mkdir(mappe_.Fil("data/applications").c_str(), 0700);
    }
    // Puts a stand-in with this shell body on PATH under `navn`. It notes
    // the arguments it got, one a line, in the file "<navn>.fikk" beside it.
    void Lag_Program(const std::string& navn, const std::string& kropp) {
        const std::string sti = apnerdir_ + "/" + navn;
        Skriv_Bytes(sti, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/" + navn + ".fikk\"\n" + kropp + "\n");
        ::chmod(sti.c_str(), 0700);
    }
    void Lag_Apner(const std::string& kropp) { Lag_Program("xdg-open", kropp); }
    std::string Fikk(const std::string& navn = "xdg-open") const {
        std::string fikk = Les_Bytes(apnerdir_ + "/" + navn + ".fikk");
        if (navn == "xdg-open" && !fikk.empty() && fikk.back() == '\n') fikk.pop_back();
        return fikk;
    }
    std::string Sti() const { return apnerdir_ + ":" + verktoy_; }
    void Lag_Skrivebordsfil(const std::string& id, const std::string& innhold) {
        Skriv_Bytes(mappe_.Fil("data/applications/" + id), innhold);
    }

    Midlertidig_Mappe mappe_;
    const std::string dokument_ = mappe_.Fil("Oppgaver_mellomtrinnet.fodt");
    const std::string apnerdir_ = mappe_.Fil("bin");
    const std::string verktoy_ = mappe_.Fil("verktoy");
    // The desktop's data folders are the test's own, and no desktop is named.
    test::Miljovariabel_Vakt data_hjem_{"XDG_DATA_HOME", QByteArray::fromStdString(mappe_.Fil("data"))};
    test::Miljovariabel_Vakt data_mapper_{"XDG_DATA_DIRS", QByteArray::fromStdString(mappe_.Fil("ingen"))};
    test::Miljovariabel_Vakt skrivebord_{"XDG_CURRENT_DESKTOP"};  // unset in SetUp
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
        const Egen_Sti sti(Sti());
        plattform_.Sett_Apnefrist(30);
        EXPECT_EQ(plattform_.Apne_Dokument(QString::fromStdString(dokument_)), t.apnet);
        EXPECT_EQ(Fikk(), dokument_);
    }
}

TEST_F(QtApner, FarApnerenEnRelativStiBlirDenGjortAbsolutt) {
    Lag_Apner("exit 0");
    const Egen_Sti sti(Sti());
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

TEST_F(QtApner, EnApnerSomFortsattGarEtterFristenHarIkkeApnetNoeMenFarGaVidere) {
    // Stuck, or running the word processor itself: nothing tells which, so
    // the pupil is told that it failed. It is not stopped either.
    Lag_Apner("echo $$ > \"${0%/*}/pid\"\nexec sleep 60");
    const Egen_Sti sti(Sti());
    plattform_.Sett_Apnefrist(1);

    EXPECT_FALSE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));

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

TEST_F(QtApner, EnTregApnerSomSvarerInnenFristenHarApnet) {
    Lag_Apner("sleep 2\nexit 0");
    const Egen_Sti sti(Sti());
    plattform_.Sett_Apnefrist(60);
    EXPECT_TRUE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));
}

TEST_F(QtApner, StandardprogrammetForOdfTekstStartesFraSkrivebordsfilaUtenNavngittSkrivebord) {
    // xdg-mime names the handler; its entry is started directly, never
    // xdg-open, which would take a flat document for XML.
    Lag_Program("xdg-mime", "echo prove-skriver.desktop");
    Lag_Program("skriver", "exit 0");
    Lag_Apner("exit 3");
    Lag_Skrivebordsfil("prove-skriver.desktop",
                       "[Desktop Entry]\nType=Application\nName=Skriver\nExec=skriver --writer %U\n"
                       "[Desktop Action ny]\nExec=skriver --annet\n");
    const Egen_Sti sti(Sti());
    plattform_.Sett_Apnefrist(60);
    EXPECT_TRUE(plattform_.Apne_Dokument(QString::fromStdString(dokument_)));
    EXPECT_EQ(Fikk("xdg-mime"), "query\ndefault\napplication/vnd.oasis.opendocument.text\n");
    // Detached: the writer notes its arguments a moment later.
    std::string fikk;
    for (int forsok = 0; forsok < 1000 && fikk.empty(); ++forsok) {
        fikk = Fikk("skriver");
        if (fikk.empty()) ::usleep(10000);
    }
    EXPECT_EQ(fikk, "--writer\n" + dokument_ + "\n");
    EXPECT_EQ(Fikk(), "") << "xdg-open was not asked";
}

TEST_F(QtApner, NaarStandardprogrammetIkkeKanStartesSporresGioOgSaXdgOpen) {
    const struct {
        const char* hva;
        const char* mime;       // body of xdg-mime, nullptr: missing
        const char* oppforing;  // the entry's text, nullptr: none
        const char* gio;        // body of gio, nullptr: missing
        const char* apner;      // body of xdg-open, nullptr: missing
        bool apnet;
        bool gio_spurt, apner_spurt;
    } tilfeller[] = {
        {"entry names a missing program, gio opens", "echo prove.desktop",
         "[Desktop Entry]\nType=Application\nExec=finnes-ikke %f\n", "exit 0", "exit 0", true, true, false},
        {"entry hidden, gio fails, xdg-open opens", "echo prove.desktop",
         "[Desktop Entry]\nType=Application\nHidden=true\nExec=cat %f\n", "exit 2", "exit 0", true, true, true},
        {"TryExec missing", "echo prove.desktop",
         "[Desktop Entry]\nType=Application\nTryExec=finnes-ikke\nExec=cat %f\n", nullptr, "exit 3", false, false,
         true},
        {"no handler named", "exit 4", nullptr, nullptr, "exit 0", true, false, true},
        {"xdg-mime hangs", "exec sleep 60", nullptr, "exit 0", nullptr, true, true, false},
        {"nothing on PATH", nullptr, nullptr, nullptr, nullptr, false, false, false},
        {"gio hangs, no xdg-open", nullptr, nullptr, "exec sleep 60", nullptr, false, true, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        for (const char* navn : {"xdg-mime", "gio", "xdg-open", "xdg-mime.fikk", "gio.fikk", "xdg-open.fikk"})
            ::unlink((apnerdir_ + "/" + navn).c_str());
        ::unlink(mappe_.Fil("data/applications/prove.desktop").c_str());
        if (t.mime) Lag_Program("xdg-mime", t.mime);
        if (t.oppforing) Lag_Skrivebordsfil("prove.desktop", t.oppforing);
        if (t.gio) Lag_Program("gio", t.gio);
        if (t.apner) Lag_Apner(t.apner);
        const Egen_Sti sti(Sti());
        // A hanging stand-in is given a short deadline; the others one no
        // busy machine can miss.
        bool henger = false;
        for (const char* kropp : {t.mime, t.gio, t.apner}) henger = henger || (kropp && std::string(kropp).find("sleep") != std::string::npos);
        plattform_.Sett_Apnefrist(henger ? 2 : 60);
        EXPECT_EQ(plattform_.Apne_Dokument(QString::fromStdString(dokument_)), t.apnet);
        EXPECT_EQ(Fikk("gio"), t.gio_spurt ? "open\n" + dokument_ + "\n" : "");
        EXPECT_EQ(Fikk(), t.apner_spurt ? dokument_ : "");
    }
}

TEST(Exec_Kommando, FeltkoderOgSitater) {
    const QString fil = QStringLiteral("/tmp/a b/Ark.fodt");
    const struct {
        const char* exec;
        QStringList ut;
    } tilfeller[] = {
        {"libreoffice --writer %U", {"libreoffice", "--writer", fil}},
        {"skriver %f --ny", {"skriver", fil, "--ny"}},
        {"skriver", {"skriver", fil}},
        {"skriver %i %c %k %F", {"skriver", fil}},
        {"\"/opt/mitt program/skriv\" --tittel \"a \\\"b\\\"\" %u", {"/opt/mitt program/skriv", "--tittel", "a \"b\"", fil}},
        {"skriver 100%% %f", {"skriver", "100%", fil}},
        {"\"uavsluttet %f", {}},
        {"", {}},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.exec);
        EXPECT_EQ(Exec_Kommando(QString::fromUtf8(t.exec), fil), t.ut);
    }
}

TEST(Finn_Skrivebordsfil, BareEtFilnavnIProgrammappene) {
    Midlertidig_Mappe mappe;
    ::mkdir(mappe.Fil("hjem").c_str(), 0700);
    ::mkdir(mappe.Fil("hjem/applications").c_str(), 0700);
    ::mkdir(mappe.Fil("system").c_str(), 0700);
    ::mkdir(mappe.Fil("system/applications").c_str(), 0700);
    ::mkdir(mappe.Fil("system/applications/libreoffice").c_str(), 0700);
    Skriv_Bytes(mappe.Fil("hjem/applications/a.desktop"), "");
    Skriv_Bytes(mappe.Fil("system/applications/a.desktop"), "");
    Skriv_Bytes(mappe.Fil("system/applications/libreoffice/writer.desktop"), "");
    const test::Miljovariabel_Vakt hjem("XDG_DATA_HOME", QByteArray::fromStdString(mappe.Fil("hjem")));
    const test::Miljovariabel_Vakt system("XDG_DATA_DIRS", QByteArray::fromStdString(mappe.Fil("tom") + ":" + mappe.Fil("system")));
    EXPECT_EQ(Finn_Skrivebordsfil(QStringLiteral("a.desktop")).toStdString(), mappe.Fil("hjem/applications/a.desktop"));
    EXPECT_EQ(Finn_Skrivebordsfil(QStringLiteral("libreoffice-writer.desktop")).toStdString(),
              mappe.Fil("system/applications/libreoffice/writer.desktop"));
    for (const char* feil : {"", "b.desktop", "../hjem/applications/a.desktop", "a", ".desktop"}) {
        EXPECT_TRUE(Finn_Skrivebordsfil(QString::fromUtf8(feil)).isEmpty()) << feil;
    }
}

}  // namespace
}  // namespace svevelab
