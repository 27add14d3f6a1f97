// Copies of the program that land at the same moment, as real separate
// processes on one score file: every entry that should rank is kept.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "score/poeng.h"
#include "text/profilfil.h"
#include "tests/support/midlertidig_mappe.h"

// Passed to posix_spawn so that each child gets the test's own environment.
extern char** environ;

namespace svevelab {
namespace {

// The command-line arguments for one child. The wind profile goes in as a number, the ground
// temperature as text that the helper reads with strtof, and the post as "score£name".
struct Landing {
    int vindprofil;
    std::string bakketemp;
    std::string post;
};

// Starts one process per landing, all held at the starting gun (a pipe on
// their standard input), then fires it and waits for all of them.
void Land_Samtidig(const std::string& fil, const std::vector<Landing>& landinger) {
    // The read end becomes each child's standard input. addclose shuts the child's copy of the
    // write end, so only this process holds it. If a child kept that copy, its own read would
    // never see end of file and it would never start.
    int ror[2];
    ASSERT_EQ(::pipe(ror), 0);
    std::vector<pid_t> barn;
    for (const auto& l : landinger) {
        posix_spawn_file_actions_t handlinger;
        posix_spawn_file_actions_init(&handlinger);
        posix_spawn_file_actions_adddup2(&handlinger, ror[0], 0);
        posix_spawn_file_actions_addclose(&handlinger, ror[1]);
        const std::string vind = std::to_string(l.vindprofil);
        std::vector<std::string> argumenter = {LAGRE_RESULTAT_PROSESS, fil, vind, l.bakketemp, l.post};
        std::vector<char*> argv;
        for (auto& a : argumenter) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // LAGRE_RESULTAT_PROSESS is both the program that is run and its argv[0]. The children all
        // block in read until the pipe's write end closes below.
        int feil = posix_spawn(&pid, LAGRE_RESULTAT_PROSESS, &handlinger, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&handlinger);
        ASSERT_EQ(feil, 0);
        barn.push_back(pid);
    }
    ::close(ror[0]);
    ::close(ror[1]);  // the starting gun
    // Exit status 0 is the helper's outcome number for "stored", so every landing must have been
    // stored.
    for (pid_t pid : barn) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// Reads the raw values of ranks 1 to 3 for one situation prefix, for example "Variabel_Hoy_Nr1".
std::array<std::string, 3> Rangene(const std::string& fil, const std::string& prefiks) {
    return {Les_Ini_Verdi(fil, "Score", prefiks + "1"), Les_Ini_Verdi(fil, "Score", prefiks + "2"),
            Les_Ini_Verdi(fil, "Score", prefiks + "3")};
}

// The test runs five rounds to give the races more chances to show. Wind profile 1 at 278 lands
// under Variabel_Hoy. The eight scores run from 80.5 down to 73.5 and are written with a comma,
// but they are stored with a point. The lowest three rank best: 73.5, 74.5 and 75.5.
TEST(Lagre_Resultat_Samtidig, DeTreBesteAvMangeSamtidigeLandingerBlir) {
    for (int runde = 0; runde < 5; ++runde) {
        test::Midlertidig_Mappe mappe;
        const std::string fil = mappe.Fil("ZOZEDAD.INI");
        std::vector<Landing> landinger;
        for (int i = 0; i < 8; ++i) {
            // Pilot 0 has the worst score and pilot 7 the best.
            landinger.push_back({1, "278", std::to_string(80 - i) + ",5£Pilot" + std::to_string(i)});
        }
        Land_Samtidig(fil, landinger);
        EXPECT_EQ(Rangene(fil, "Variabel_Hoy_Nr"),
                  (std::array<std::string, 3>{"73.5£Pilot7", "74.5£Pilot6", "75.5£Pilot5"}))
            << "runde " << runde;
    }
}

// There are twelve landings at once, two in each of the six situations. The prefix order matches
// the situations: profile 1, 2 and 3 are Variabel, Jevn and Okende, and 278 and 263 are Hoy and
// Lav. In each situation 10.5 ranks above 20.5, and rank 3 keeps the placeholder "1001£xxx".
TEST(Lagre_Resultat_Samtidig, LandingerIUlikeSituasjonerMisterIngenting) {
    test::Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    std::vector<Landing> landinger;
    const std::vector<std::pair<int, std::string>> situasjoner = {
        {1, "278"}, {2, "278"}, {3, "278"}, {1, "263"}, {2, "263"}, {3, "263"}};
    for (const auto& [vind, temp] : situasjoner) {
        landinger.push_back({vind, temp, "20.5£" + std::to_string(vind) + "/" + temp + " a"});
        landinger.push_back({vind, temp, "10.5£" + std::to_string(vind) + "/" + temp + " b"});
    }
    Land_Samtidig(fil, landinger);
    const std::vector<std::string> prefikser = {"Variabel_Hoy_Nr", "Jevn_Hoy_Nr", "Okende_Hoy_Nr",
                                                "Variabel_Lav_Nr", "Jevn_Lav_Nr", "Okende_Lav_Nr"};
    for (std::size_t i = 0; i < prefikser.size(); ++i) {
        const std::string hvem = std::to_string(situasjoner[i].first) + "/" + situasjoner[i].second;
        EXPECT_EQ(Rangene(fil, prefikser[i]),
                  (std::array<std::string, 3>{"10.5£" + hvem + " b", "20.5£" + hvem + " a", "1001£xxx"}))
            << prefikser[i];
    }
}

}  // namespace
}  // namespace svevelab
