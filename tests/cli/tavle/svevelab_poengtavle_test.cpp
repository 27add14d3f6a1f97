// The score board helper as a separate program, on a board directory of its
// own. As root the helper is installed as the package installs it (owner
// root, group games, set-group-id) and called as unprivileged users; other
// users run the refusals and the stores without the privilege.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "score/poeng.h"
#include "score/poengtavle.h"
#include "text/profilfil.h"
#include "tests/support/midlertidig_mappe.h"

extern char** environ;

namespace svevelab {
namespace {

namespace fs = std::filesystem;

const std::string Tavle = TESTTAVLE;
const std::vector<std::string> Tavlefiler = {Tavle_Fil, Tavle_Reserve, Tavle_Laas};

bool Er_Root() { return ::geteuid() == 0; }

gid_t Games_Gruppe() {
    const group* g = ::getgrnam("games");
    return g ? g->gr_gid : static_cast<gid_t>(60);
}

std::string Sti(const std::string& navn) { return Tavle + "/" + navn; }

int Kjor(const std::vector<std::string>& argumenter) {
    std::vector<std::string> kopi = argumenter;
    std::vector<char*> argv;
    for (auto& a : kopi) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int feil = posix_spawnp(&pid, argv[0], &handlinger, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&handlinger);
    if (feil != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::map<std::string, std::string> Mappeinnhold() {
    std::map<std::string, std::string> svar;
    for (const auto& post : fs::directory_iterator(Tavle)) {
        const std::string navn = post.path().filename().string();
        svar[navn] = fs::is_symlink(post.symlink_status()) ? "->" + fs::read_symlink(post.path()).string()
                                                           : test::Les_Bytes(post.path().string());
    }
    return svar;
}

// The board as the package makes it: the directory and its three files,
// owned by root and games when we are root.
class Poengtavle : public ::testing::Test {
protected:
    void SetUp() override {
        if (Er_Root()) {
            // Other users must reach the installed helper's folder.
            ASSERT_EQ(::chmod(programmappe.Sti().c_str(), 0755), 0);
            hjelper = programmappe.Fil("svevelab-poengtavle");
            fs::copy_file(POENGTAVLE_STI, hjelper);
            ASSERT_EQ(::chown(hjelper.c_str(), 0, Games_Gruppe()), 0);
            ASSERT_EQ(::chmod(hjelper.c_str(), 02755), 0);
        }
        Lag_Tavle();
    }
    void Lag_Tavle() {
        std::error_code feil;
        fs::remove_all(Tavle, feil);
        ASSERT_EQ(::mkdir(Tavle.c_str(), 0700), 0) << Tavle;
        Lag_Fil(Tavle_Fil, 0664);
        Lag_Fil(Tavle_Reserve, 0664);
        Lag_Fil(Tavle_Laas, 0664);
        if (Er_Root()) {
            ASSERT_EQ(::chown(Tavle.c_str(), 0, Games_Gruppe()), 0);
        }
        ASSERT_EQ(::chmod(Tavle.c_str(), 02775), 0);
    }
    void TearDown() override {
        std::error_code feil;
        fs::remove_all(Tavle, feil);
    }

    void Lag_Fil(const std::string& navn, mode_t modus) {
        test::Skriv_Bytes(Sti(navn), "");
        ASSERT_EQ(::chmod(Sti(navn).c_str(), modus), 0);
        if (Er_Root()) {
            ASSERT_EQ(::chown(Sti(navn).c_str(), 0, Games_Gruppe()), 0);
        }
    }

    int Lagre(const std::vector<std::string>& argumenter) {
        std::vector<std::string> kall = {hjelper};
        kall.insert(kall.end(), argumenter.begin(), argumenter.end());
        return Kjor(kall);
    }

    int Lagre_Som(uid_t bruker, const std::vector<std::string>& argumenter) {
        const std::string id = std::to_string(bruker);
        std::vector<std::string> kall = {"setpriv", "--reuid", id, "--regid", id, "--clear-groups", hjelper};
        kall.insert(kall.end(), argumenter.begin(), argumenter.end());
        return Kjor(kall);
    }

    std::string Verdi(const std::string& nokkel) { return Les_Ini_Verdi(Sti(Tavle_Fil), "Score", nokkel); }

    test::Midlertidig_Mappe programmappe;
    std::string hjelper = POENGTAVLE_STI;
};

constexpr int Lagret = static_cast<int>(Tavlesvar::Lagret);

TEST_F(Poengtavle, LagrerEtResultatSomRangeresInn) {
    ASSERT_EQ(Lagre({"Jevn_Lav_Nr1", "Kari", "36,775", "12.12.2026"}), Lagret);
    ASSERT_EQ(Lagre({"Jevn_Lav_Nr3", "Ola", "20.5", "13.12.2026"}), Lagret);
    EXPECT_EQ(Verdi("Jevn_Lav_Nr1"), Resultatpost("20.5", "Ola", "13.12.2026"));
    EXPECT_EQ(Verdi("Jevn_Lav_Nr2"), Resultatpost("36.775", "Kari", "12.12.2026"));
    EXPECT_EQ(Verdi("Jevn_Lav_Nr3"), "1001£xxx");
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1"), "") << "another situation is left alone";
    // Every file is still the package's: nothing created, nothing left over.
    std::set<std::string> navn;
    for (const auto& [n, innhold] : Mappeinnhold()) navn.insert(n);
    EXPECT_EQ(navn, (std::set<std::string>{Tavle_Fil, Tavle_Reserve, Tavle_Laas}));
}

struct Avvist_Kall {
    const char* hva;
    std::vector<std::string> argumenter;
    Tavlesvar svar;
};

TEST_F(Poengtavle, FiendtligeKallAvvisesOgRorerIngenting) {
    ASSERT_EQ(Lagre({"Okende_Hoy_Nr1", "Eksisterende", "50.5", "1.1.2026"}), Lagret);
    const auto for_kallene = Mappeinnhold();
    const std::string ok_nokkel = "Variabel_Hoy_Nr1";
    const std::vector<Avvist_Kall> kall = {
        {"ingen argumenter", {}, Tavlesvar::Feil_Antall_Argumenter},
        {"tre argumenter", {ok_nokkel, "Kari", "10.5"}, Tavlesvar::Feil_Antall_Argumenter},
        {"et ekstra argument", {ok_nokkel, "Kari", "10.5", "1.1.2026", "/etc/passwd"},
         Tavlesvar::Feil_Antall_Argumenter},
        {"ukjent nøkkel", {"Variabel_Hoy_Nr4", "Kari", "10.5", "1.1.2026"}, Tavlesvar::Ukjent_Nokkel},
        {"nøkkel med andre bokstaver", {"variabel_hoy_nr1", "Kari", "10.5", "1.1.2026"},
         Tavlesvar::Ukjent_Nokkel},
        {"en sti som nøkkel", {"../../etc/passwd", "Kari", "10.5", "1.1.2026"}, Tavlesvar::Ukjent_Nokkel},
        {"linjeskift i navnet", {ok_nokkel, "Kari\n[Score]", "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"vognretur i navnet", {ok_nokkel, "Kari\rX=1", "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"tabulator i navnet", {ok_nokkel, "Ka\tri", "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"26 tegn", {ok_nokkel, std::string(26, 'a'), "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"300 tegn", {ok_nokkel, std::string(300, 'a'), "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"emoji", {ok_nokkel, "Kari \xF0\x9F\x8E\x88", "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"ødelagt UTF-8", {ok_nokkel, "Kari \xC3", "10.5", "1.1.2026"}, Tavlesvar::Ugyldig_Navn},
        {"poeng nan", {ok_nokkel, "Kari", "nan", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"poeng inf", {ok_nokkel, "Kari", "inf", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"negativ poengsum", {ok_nokkel, "Kari", "-1", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"poengsum 0", {ok_nokkel, "Kari", "0,000", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"poengsum med £", {ok_nokkel, "Kari", "1£x", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"tom poengsum", {ok_nokkel, "Kari", "", "1.1.2026"}, Tavlesvar::Ugyldig_Poeng},
        {"tom dato", {ok_nokkel, "Kari", "10.5", ""}, Tavlesvar::Ugyldig_Dato},
        {"linjeskift i datoen", {ok_nokkel, "Kari", "10.5", "1.1.2026\nX=1"}, Tavlesvar::Ugyldig_Dato},
        {"lang dato", {ok_nokkel, "Kari", "10.5", std::string(21, '1')}, Tavlesvar::Ugyldig_Dato},
    };
    for (const auto& k : kall) {
        EXPECT_EQ(Lagre(k.argumenter), static_cast<int>(k.svar)) << k.hva;
        EXPECT_EQ(Mappeinnhold(), for_kallene) << k.hva;
    }
}

TEST_F(Poengtavle, TegnSomKunneLageNyeLinjerEllerNoklerLagresUskadelig) {
    const std::vector<std::string> navn = {"[Score]", "Jevn_Hoy_Nr1=1.5£x", "=", "£££", "Ærlige Åse Øien"};
    double poeng = 10.5;
    for (const auto& n : navn) {
        ASSERT_EQ(Lagre({"Variabel_Hoy_Nr1", n, std::to_string(poeng).substr(0, 5), "1.1.2026"}), Lagret) << n;
        poeng += 1;
    }
    const std::string bytes = test::Les_Bytes(Sti(Tavle_Fil));
    EXPECT_EQ(bytes.find("[Score]\r\n"), 0u);
    EXPECT_EQ(bytes.find("\r\n["), std::string::npos) << "one section line only:\n" << bytes;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4) << bytes;
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1"), "") << "a name never becomes a key";
    EXPECT_EQ(Verdi("Variabel_Hoy_Nr1"), Resultatpost("10.50", "[Score]", "1.1.2026"));
    EXPECT_EQ(Verdi("Variabel_Hoy_Nr2"), Resultatpost("11.50", "Jevn_Hoy_Nr1=1.5£x", "1.1.2026"));
    EXPECT_EQ(Verdi("Variabel_Hoy_Nr3"), Resultatpost("12.50", "=", "1.1.2026"));
}

TEST_F(Poengtavle, PlantetLenkeFolgesAldri) {
    test::Midlertidig_Mappe utenfor;
    for (const std::string& offer : Tavlefiler) {
        Lag_Tavle();
        if (HasFatalFailure()) return;
        const std::string mal = utenfor.Fil("mal-" + offer);
        test::Skriv_Bytes(mal, "[Score]\r\nVariabel_Hoy_Nr1=5.5£Mal\r\n");
        ASSERT_EQ(::unlink(Sti(offer).c_str()), 0);
        ASSERT_EQ(::symlink(mal.c_str(), Sti(offer).c_str()), 0);
        const auto for_kallet = Mappeinnhold();

        EXPECT_EQ(Lagre({"Variabel_Hoy_Nr1", "Inntrenger", "1.5", "1.1.2026"}),
                  static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden))
            << offer;
        EXPECT_EQ(test::Les_Bytes(mal), "[Score]\r\nVariabel_Hoy_Nr1=5.5£Mal\r\n") << offer;
        EXPECT_EQ(Mappeinnhold(), for_kallet) << offer;
        // A link that points nowhere must not be created through either.
        ASSERT_EQ(::unlink(mal.c_str()), 0);
        EXPECT_EQ(Lagre({"Variabel_Hoy_Nr1", "Inntrenger", "1.5", "1.1.2026"}),
                  static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden))
            << offer;
        EXPECT_FALSE(fs::exists(fs::symlink_status(mal))) << offer;
    }
}

TEST_F(Poengtavle, ManglendeEllerFeilFilerAvvises) {
    for (const std::string& offer : Tavlefiler) {
        Lag_Tavle();
        if (HasFatalFailure()) return;
        ASSERT_EQ(::unlink(Sti(offer).c_str()), 0);
        EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}),
                  static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden))
            << offer << " mangler";
        EXPECT_FALSE(fs::exists(Sti(offer))) << offer << " is never created";

        ASSERT_EQ(::mkdir(Sti(offer).c_str(), 0775), 0);
        EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}),
                  static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden))
            << offer << " er en mappe";
        ASSERT_EQ(::rmdir(Sti(offer).c_str()), 0);

        // A second name for the file (a hard link) could carry a write out
        // of the board.
        test::Skriv_Bytes(Sti(offer), "");
        const std::string annen = Tavle + "/annet-navn";
        ASSERT_EQ(::link(Sti(offer).c_str(), annen.c_str()), 0);
        EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}),
                  static_cast<int>(Tavlesvar::Tavla_Ikke_I_Orden))
            << offer << " har to navn";
        EXPECT_EQ(test::Les_Bytes(annen), "") << offer;
    }
}

TEST_F(Poengtavle, VenterKortPaaLaasenOgGirOppNaarDenHoldesForLenge) {
    const int laas = ::open(Sti(Tavle_Laas).c_str(), O_RDWR);
    ASSERT_GE(laas, 0);
    ASSERT_EQ(::flock(laas, LOCK_EX), 0);
    const auto for_kallet = Mappeinnhold();
    EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}), static_cast<int>(Tavlesvar::Opptatt));
    EXPECT_EQ(Mappeinnhold(), for_kallet);

    // Let go while the helper is still waiting: it stores.
    std::thread slipp([laas] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::flock(laas, LOCK_UN);
    });
    EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}), Lagret);
    slipp.join();
    ::close(laas);
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1"), Resultatpost("10.5", "Kari", "1.1.2026"));

    // A reader's shared hold keeps a store out too, and a store's hold
    // keeps the reader out for no longer than it asks.
    {
        const Tavle_Leselaas leser(Tavle, 0.1);
        ASSERT_TRUE(leser.Holdt());
        EXPECT_TRUE(Tavle_Leselaas(Tavle, 0.1).Holdt()) << "readers share";
        EXPECT_EQ(Lagre({"Jevn_Hoy_Nr1", "Ola", "5.5", "1.1.2026"}), static_cast<int>(Tavlesvar::Opptatt));
    }
    const int skriver = ::open(Sti(Tavle_Laas).c_str(), O_RDWR);
    ASSERT_EQ(::flock(skriver, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Tavle_Leselaas(Tavle, 0.1).Holdt());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(skriver);
    EXPECT_TRUE(Tavle_Leselaas(Tavle, 0.1).Holdt());
}

// --- Installed set-group-id, called by pupils' accounts (root only) ---

constexpr uid_t Elev_A = 64101;
constexpr uid_t Elev_B = 64102;
constexpr uid_t Elev_C = 64103;

TEST_F(Poengtavle, EleverLagrerGjennomHjelperenMenKanIkkeSkriveTavlaSelv) {
    if (!Er_Root()) GTEST_SKIP() << "installing a set-group-id program needs root";
    // Without the helper's group the pupil could not write the spare.
    EXPECT_EQ(Lagre_Som(Elev_A, {"Jevn_Hoy_Nr1", "Kari", "10.5", "1.1.2026"}), Lagret);
    EXPECT_EQ(Lagre_Som(Elev_B, {"Jevn_Hoy_Nr1", "Ola", "9.5", "2.1.2026"}), Lagret);
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1"), Resultatpost("9.5", "Ola", "2.1.2026"));
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr2"), Resultatpost("10.5", "Kari", "1.1.2026"));

    // The board's files stay the package's, so no pupil owns one.
    const std::map<std::string, mode_t> modus = {
        {Tavle_Fil, 0664}, {Tavle_Reserve, 0664}, {Tavle_Laas, 0664}};
    for (const auto& [navn, m] : modus) {
        struct stat info {};
        ASSERT_EQ(::lstat(Sti(navn).c_str(), &info), 0) << navn;
        EXPECT_EQ(info.st_uid, 0u) << navn;
        EXPECT_EQ(info.st_gid, Games_Gruppe()) << navn;
        EXPECT_EQ(info.st_mode & 07777, m) << navn;
    }
    // A pupil's own shell can neither write the board nor put a file beside it.
    const std::vector<std::string> skrivinger = {
        "echo '[Score]' >> " + Sti(Tavle_Fil), "echo x > " + Sti(Tavle_Reserve),
        "echo x > " + Tavle + "/ny", "mv " + Sti(Tavle_Reserve) + " " + Sti(Tavle_Fil)};
    const auto for_forsokene = Mappeinnhold();
    for (const auto& kommando : skrivinger) {
        const std::string id = std::to_string(Elev_A);
        EXPECT_NE(Kjor({"setpriv", "--reuid", id, "--regid", id, "--clear-groups", "sh", "-c", kommando}), 0)
            << kommando;
    }
    EXPECT_EQ(Mappeinnhold(), for_forsokene);
}

TEST_F(Poengtavle, MangeSamtidigeLagringerFraFlereEleverMisterIngentingOgFilaErAlltidHel) {
    if (!Er_Root()) GTEST_SKIP() << "calling as other users needs root";
    const std::vector<std::string> situasjoner = {"Variabel_Hoy", "Jevn_Hoy", "Okende_Hoy",
                                                  "Variabel_Lav", "Jevn_Lav", "Okende_Lav"};
    const std::vector<uid_t> elever = {Elev_A, Elev_B, Elev_C};
    constexpr int Runder = 100;

    // A reader that looks at the board all the while, as the results list
    // does: under the shared lock.
    std::atomic<bool> ferdig{false};
    std::atomic<int> lesinger{0};
    std::vector<std::string> hele_feil;
    std::thread leser([&] {
        while (!ferdig) {
            std::string bytes;
            {
                const Tavle_Leselaas laas(Tavle, 5.0);
                if (!laas.Holdt()) {
                    if (hele_feil.size() < 3) hele_feil.push_back("(the read lock was not had)");
                    continue;
                }
                bytes = test::Les_Bytes(Sti(Tavle_Fil));
            }
            ++lesinger;
            if (bytes.empty()) continue;
            const bool hel = bytes.rfind("[Score]\r\n", 0) == 0 && bytes.size() >= 2 &&
                             bytes.compare(bytes.size() - 2, 2, "\r\n") == 0 &&
                             std::count(bytes.begin(), bytes.end(), '\n') <= 19;
            if (!hel && hele_feil.size() < 3) hele_feil.push_back(bytes);
            // A reader that never lets go would starve the stores.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    // Every store has its own score, so the best three of each situation
    // are known; the stores of one round start at the same moment.
    std::map<std::string, std::vector<int>> lagret;
    int nummer = 0;
    bool alle_lagret = true;
    for (int runde = 0; runde < Runder && alle_lagret; ++runde) {
        std::vector<std::thread> samtidige;
        std::vector<int> svar(elever.size(), -1);
        for (std::size_t e = 0; e < elever.size(); ++e) {
            const int tusendeler = 10000 + (nummer * 7919) % 80000;  // 10.000 to 89.999, all different
            ++nummer;
            const std::string situasjon = situasjoner[static_cast<std::size_t>(nummer) % situasjoner.size()];
            const std::string poeng = std::to_string(tusendeler / 1000) + "," + std::to_string(tusendeler % 1000 + 1000).substr(1);
            lagret[situasjon].push_back(tusendeler);
            const std::string navn = "Elev" + std::to_string(elever[e]) + " " + std::to_string(tusendeler);
            samtidige.emplace_back([&, e, situasjon, poeng, navn] {
                svar[e] = Lagre_Som(elever[e], {situasjon + "_Nr1", navn, poeng, "13.12.2026"});
            });
        }
        for (auto& t : samtidige) t.join();
        for (std::size_t e = 0; e < elever.size(); ++e) {
            EXPECT_EQ(svar[e], Lagret) << "runde " << runde;
            alle_lagret = alle_lagret && svar[e] == Lagret;
        }
    }
    ferdig = true;
    leser.join();
    ASSERT_TRUE(alle_lagret);
    EXPECT_TRUE(hele_feil.empty()) << "a torn board was read:\n" << (hele_feil.empty() ? "" : hele_feil[0]);
    EXPECT_GT(lesinger.load(), 0);

    for (const auto& [situasjon, poengsummer] : lagret) {
        std::vector<int> beste = poengsummer;
        std::sort(beste.begin(), beste.end());
        for (int rang = 0; rang < 3; ++rang) {
            const std::string verdi = Verdi(situasjon + "_Nr" + std::to_string(rang + 1));
            const int t = beste[static_cast<std::size_t>(rang)];
            const std::string poeng = std::to_string(t / 1000) + "." + std::to_string(t % 1000 + 1000).substr(1);
            EXPECT_EQ(verdi.rfind(poeng + "£Elev", 0), 0u) << situasjon << " rang " << rang + 1 << ": " << verdi;
        }
    }
}

}  // namespace
}  // namespace svevelab
