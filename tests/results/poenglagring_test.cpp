// Storing through the board's helper, against stand-in helper programs: what
// it is handed, how its exit status is read, and that a helper stuck behind
// another copy's lock neither freezes the window nor keeps the pupil waiting
// longer than the deadline.
#include <gtest/gtest.h>

#include <QTimer>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/plattform.h"
#include "results/poenglagring.h"
#include "results/resultater.h"
#include "score/poengtavle.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// The fixture fills Flytur_Data with one fixed plan, and Hjelper writes a shell script into a
// temporary folder and makes it executable. The tests pass that script to Lagre_Med_Hjelper and
// check which Lagringsutfall is derived from what the script receives, how it exits, or whether it
// hangs. Other tests cover the message shown for each outcome, Kjorer_Installert's decision on
// whether the shared board is used, and the score-file paths when running from the build tree.
class Poenglagring : public ::testing::Test {
protected:
    void SetUp() override {
        data.Vindprofil = Vindprofil_Okende;
        data.Bakketemp = Bakketemp_Lav;
        data.Pilot_Navn = "Kari Nordmann";
        data.Last = 80;
        // Temperatures are stored in kelvin (°C + 273) and times in seconds; the helper receives
        // them back as 50 and 3.
        data.Temp_Fase1 = 50.0f + 273.0f;
        data.Tid_Fase1 = 3.0f * 60.0f;
        data.Temp_Fase2 = 35.0f + 273.0f;
        data.Tid_Fase2 = 5.0f * 60.0f;
    }

    // A stand-in helper: a shell script with the given body.
    QString Hjelper(const std::string& kropp) {
        // Every call rewrites the same path, so each round of a loop replaces the previous script.
        const std::string sti = mappe.Fil("hjelper");
        test::Skriv_Bytes(sti, "#!/bin/sh\n" + kropp + "\n");
        ::chmod(sti.c_str(), 0755);
        return QString::fromStdString(sti);
    }

    test::Midlertidig_Mappe mappe;
    Flytur_Data data;
};

TEST_F(Poenglagring, HjelperenFaarNavnetOgFlyturenSomHverSittArgument) {
    const std::string logg = mappe.Fil("argumenter");
    // The script writes each argument followed by '|', so the boundary between arguments shows in
    // the log.
    const QString hjelper = Hjelper("for a in \"$@\"; do printf '%s|' \"$a\"; done > '" + logg + "'");
    data.Pilot_Navn = "Åse \xF0\x9F\x8E\x88 med et navn som er altfor langt";
    EXPECT_EQ(Lagre_Med_Hjelper(hjelper, data), Lagringsutfall::Lagret);
    // The name is shortened and its four-byte character becomes '?'. Then come the wind profile,
    // ground temperature -10, load 80, 50 °C, 3 min, 35 °C and 5 min, each as its own argument.
    EXPECT_EQ(test::Les_Bytes(logg), "Åse ? med et navn som er |3|-10|80|50|3|35|5|");
}

TEST_F(Poenglagring, UtgangsstatusenAvgjorUtfallet) {
    // Exit 0 gives Lagret and the busy code gives Opptatt; the other codes, exit 1 and death by
    // signal all give Avvist.
    const std::vector<std::pair<std::string, Lagringsutfall>> tilfeller = {
        {"exit 0", Lagringsutfall::Lagret},
        {"exit " + std::to_string(static_cast<int>(Tavlesvar::Opptatt)), Lagringsutfall::Opptatt},
        {"exit " + std::to_string(static_cast<int>(Tavlesvar::Ugyldig_Navn)), Lagringsutfall::Avvist},
        {"exit " + std::to_string(static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden)), Lagringsutfall::Avvist},
        {"exit 1", Lagringsutfall::Avvist},
        {"kill -SEGV $$", Lagringsutfall::Avvist},
    };
    for (const auto& [kropp, utfall] : tilfeller) {
        EXPECT_EQ(Lagre_Med_Hjelper(Hjelper(kropp), data), utfall) << kropp;
    }
    // A helper path that does not exist is also Avvist.
    EXPECT_EQ(Lagre_Med_Hjelper(QString::fromStdString(mappe.Fil("finnes-ikke")), data),
              Lagringsutfall::Avvist);
}

TEST_F(Poenglagring, UkjentVaerStartesIkkeHjelperenFor) {
    const std::string merke = mappe.Fil("startet");
    // 7 is not one of the wind profiles: the call reports Lagret without running the helper, as
    // the missing marker file shows.
    data.Vindprofil = 7;
    EXPECT_EQ(Lagre_Med_Hjelper(Hjelper("touch '" + merke + "'"), data),
              Lagringsutfall::Lagret);
    EXPECT_FALSE(std::filesystem::exists(merke));
}

TEST_F(Poenglagring, EnHjelperSomHengerStoppesVedFristenMensVinduetLever) {
    const std::string pidfil = mappe.Fil("pid");
    // exec makes sleep take over the script's process, so the saved pid is the process that must
    // be stopped.
    const QString hjelper = Hjelper("echo $$ > '" + pidfil + "'; exec sleep 60");
    // The deadline is real time, whatever pace the program's clock keeps:
    // the helper is a real process.
    testplattform().Sett_Tidsfaktor(0.001);
    constexpr double Frist = 0.5;
    bool vinduet_levde = false;
    // The flag is only set if the Qt event loop keeps running while the helper is waited on.
    QTimer::singleShot(50, [&] { vinduet_levde = true; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Lagre_Med_Hjelper(hjelper, data, Frist), Lagringsutfall::Opptatt);
    const std::chrono::duration<double> brukt = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE(vinduet_levde) << "window events went on while the helper ran";
    EXPECT_GE(brukt.count(), Frist);
    // Well under the helper's 60-second sleep, so the helper was stopped rather than waited out.
    EXPECT_LT(brukt.count(), Frist + 30) << "stopped at the deadline, not left to run";
    const pid_t pid = std::stoi(test::Les_Bytes(pidfil));
    // kill with signal 0 only checks whether the process exists; failing means the process is
    // gone.
    EXPECT_NE(::kill(pid, 0), 0) << "the stuck helper is stopped, not left behind";
}

TEST(Poenglagring_Melding, EleverFaarViteAtResultatetIkkeBleLagret) {
    Meld_Lagringsutfall(Lagringsutfall::Lagret);
    // A successful save shows no box.
    EXPECT_TRUE(testplattform().Meldinger().empty());

    Meld_Lagringsutfall(Lagringsutfall::Opptatt);
    Meld_Lagringsutfall(Lagringsutfall::Avvist);
    const auto& m = testplattform().Meldinger();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].tekst, QStringLiteral("Resultatet ditt kunne ikke lagres nå, fordi den felles resultatlista "
                                         "er i bruk av et annet program. Poengsummen din står på diplomet."));
    EXPECT_EQ(m[1].tekst, QStringLiteral("Resultatet ditt kunne ikke lagres i den felles resultatlista. "
                                         "Poengsummen din står på diplomet."));
    for (const auto& boks : m) {
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
        EXPECT_EQ(boks.ikon, Meldingsikon::Utrop);
        EXPECT_EQ(boks.tittel, QStringLiteral("Svevelab"));
    }
}

// Only the installed program with its helper in place shares the machine's
// board: either alone is not enough (a build tree on a machine with the
// package, or an installed program whose helper was removed).
TEST(Poenglagring_Tavle, BareDetInstallerteProgrammetMedHjelperenDelerTavla) {
    // Kjorer_Installert receives the running program's path, the installed program's path and the
    // helper's path. Only the running path matching the installed one together with an executable
    // helper gives true. A missing or non-executable helper, another path or an empty path gives
    // false.
    test::Midlertidig_Mappe mappe;
    const QString program = QString::fromStdString(mappe.Fil("svevelab"));
    const QString hjelper = QString::fromStdString(mappe.Fil("svevelab-poengtavle"));
    const QString ikke_kjorbar = QString::fromStdString(mappe.Fil("ikke-kjorbar"));
    test::Skriv_Bytes(hjelper.toStdString(), "#!/bin/sh\n");
    ::chmod(hjelper.toStdString().c_str(), 0755);
    test::Skriv_Bytes(ikke_kjorbar.toStdString(), "#!/bin/sh\n");
    ::chmod(ikke_kjorbar.toStdString().c_str(), 0644);
    const QString annet = QString::fromStdString(mappe.Fil("bygg/svevelab"));
    const struct {
        QString kjorende, hjelper;
        bool delt;
    } tilfeller[] = {
        {program, hjelper, true},
        {annet, hjelper, false},
        {program, QString::fromStdString(mappe.Fil("mangler")), false},
        {program, ikke_kjorbar, false},
        {annet, QString::fromStdString(mappe.Fil("mangler")), false},
        {QString(), hjelper, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE((t.kjorende + " / " + t.hjelper).toStdString());
        EXPECT_EQ(Kjorer_Installert(t.kjorende, program, t.hjelper), t.delt);
    }
}

TEST(Poenglagring_Tavle, FraByggetreetBrukesBrukerensEgenFil) {
    // From the build tree the shared board is off: the shared path is fixed and the user's own
    // score file lies elsewhere.
    EXPECT_FALSE(Felles_Poengtavle());
    EXPECT_EQ(Felles_Poengfil_Sti(), "/var/games/svevelab/ZOZEDAD.INI");
    EXPECT_NE(Poengfil_Sti(), Felles_Poengfil_Sti());
}

}  // namespace
}  // namespace svevelab
