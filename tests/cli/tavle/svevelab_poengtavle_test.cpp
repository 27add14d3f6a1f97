// The score board helper as a separate program, on a board directory of its
// own. As root the helper is installed as the package installs it (owner
// root, group games, set-group-id) and called as unprivileged users; other
// users run the refusals and the stores without the privilege. The helper
// is handed the flight as flown and stores the score it earns.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <functional>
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
#include "score/tavleflytur.h"
#include "text/fil.h"
#include "text/profilfil.h"
#include "text/tekst.h"
#include "tests/support/midlertidig_mappe.h"

extern char** environ;

namespace svevelab {
namespace {

namespace fs = std::filesystem;

const std::string Tavle = TESTTAVLE;
const std::vector<std::string> Tavlefiler = {Tavle_Fil, Tavle_Reserve, Tavle_Laas};
// The modes the package gives the board's files.
const std::map<std::string, mode_t> Tavlemodus = {{Tavle_Fil, 0664},  {Tavle_Reserve, 0664},    {Tavle_Laas, 0660},
                                                  {Tavle_Logg, 0664}, {Tavle_Logg_Eldre, 0664}};

bool Er_Root() { return ::geteuid() == 0; }

gid_t Games_Gruppe() {
    const group* g = ::getgrnam("games");
    return g ? g->gr_gid : static_cast<gid_t>(60);
}

std::string Sti(const std::string& navn) { return Tavle + "/" + navn; }

int Kjor(const std::vector<std::string>& argumenter, char** miljo = environ) {
    std::vector<std::string> kopi = argumenter;
    std::vector<char*> argv;
    for (auto& a : kopi) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int feil = posix_spawnp(&pid, argv[0], &handlinger, nullptr, argv.data(), miljo);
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
        for (const auto& [navn, modus] : Tavlemodus) Lag_Fil(navn, modus);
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
int Svar(Tavlesvar s) { return static_cast<int>(s); }

// The reference flight: 5 °C, even wind, 80 kg, 50 °C for 3 min, then 35 °C
// for 5 min; the certificate shows 36,776.
const std::vector<std::string> Referanse = {"2", "5", "80", "50", "3", "35", "5"};

std::vector<std::string> Med(std::string navn, const std::vector<std::string>& plan) {
    std::vector<std::string> a = {std::move(navn)};
    a.insert(a.end(), plan.begin(), plan.end());
    return a;
}

// The dates a store made now may carry (a test may run across midnight).
bool Dagens_Dato(const std::string& dato, const std::string& for_, const std::string& etter) {
    return dato == for_ || dato == etter;
}

TEST_F(Poengtavle, EnEktePlanLagrerPoengsummenFlyturenGirMedDagensDatoOgLogges) {
    const std::string for_ = Dagens_Norske_Dato();
    ASSERT_EQ(Lagre(Med("Kari", Referanse)), Lagret);
    const std::string etter = Dagens_Norske_Dato();
    const std::string verdi = Verdi("Jevn_Hoy_Nr1");
    ASSERT_EQ(verdi.rfind("36.776£Kari", 0), 0u) << verdi;
    EXPECT_TRUE(verdi == Resultatpost("36.776", "Kari", for_) || verdi == Resultatpost("36.776", "Kari", etter))
        << verdi;
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr2"), "1001£xxx");
    EXPECT_EQ(Verdi("Variabel_Hoy_Nr1"), "") << "another situation is left alone";

    // Who stored what: time, account, weather, name, score.
    const std::string logg = test::Les_Bytes(Sti(Tavle_Logg));
    ASSERT_FALSE(logg.empty());
    EXPECT_EQ(std::count(logg.begin(), logg.end(), '\n'), 1) << logg;
    const std::string konto = Er_Root() ? "root" : "";
    EXPECT_NE(logg.find("\t" + konto), std::string::npos) << logg;
    EXPECT_NE(logg.find("\tJevn_Hoy\tKari\t36.776\n"), std::string::npos) << logg;

    // Every file is still the package's: nothing created, nothing left over.
    std::set<std::string> navn;
    for (const auto& [n, innhold] : Mappeinnhold()) navn.insert(n);
    std::set<std::string> pakkens;
    for (const auto& [n, m] : Tavlemodus) pakkens.insert(n);
    EXPECT_EQ(navn, pakkens);
}

struct Avvist_Kall {
    const char* hva;
    std::vector<std::string> argumenter;
    Tavlesvar svar;
};

TEST_F(Poengtavle, FalskePoengUgyldigePlanerOgNavnAvvisesOgRorerIngenting) {
    ASSERT_EQ(Lagre(Med("Eksisterende", Referanse)), Lagret);
    const auto for_kallene = Mappeinnhold();
    const std::vector<Avvist_Kall> kall = {
        {"ingen argumenter", {}, Tavlesvar::Feil_Bruk},
        // The old way of storing: a score of the caller's choosing.
        {"en oppgitt poengsum", {"Jevn_Hoy_Nr1", "Kari", "0,001", "1.1.2026"}, Tavlesvar::Feil_Bruk},
        {"en fase 2 uten tid", Med("Kari", {"2", "5", "80", "50", "3", "35"}), Tavlesvar::Feil_Bruk},
        {"et ekstra argument", Med("Kari", {"2", "5", "80", "50", "3", "35", "5", "/etc/passwd"}),
         Tavlesvar::Feil_Bruk},
        {"tomt navn", Med("", Referanse), Tavlesvar::Ugyldig_Navn},
        {"bare mellomrom", Med("   ", Referanse), Tavlesvar::Ugyldig_Navn},
        {"hardt mellomrom", Med("\xC2\xA0", Referanse), Tavlesvar::Ugyldig_Navn},
        {"linjeskift i navnet", Med("Kari\n[Score]", Referanse), Tavlesvar::Ugyldig_Navn},
        {"26 tegn", Med(std::string(26, 'a'), Referanse), Tavlesvar::Ugyldig_Navn},
        {"emoji", Med("Kari \xF0\x9F\x8E\x88", Referanse), Tavlesvar::Ugyldig_Navn},
        {"vindprofil 4", Med("Kari", {"4", "5", "80", "50", "3", "35", "5"}), Tavlesvar::Ukjent_Vaer},
        {"bakketemperatur 0", Med("Kari", {"2", "0", "80", "50", "3", "35", "5"}), Tavlesvar::Ukjent_Vaer},
        {"last 5 kg", Med("Kari", {"2", "5", "5", "50", "3", "35", "5"}), Tavlesvar::Plan_Avvist},
        {"last over maks", Med("Kari", {"2", "5", "411", "50", "3", "35", "5"}), Tavlesvar::Plan_Avvist},
        {"last som tekst", Med("Kari", {"2", "5", "nan", "50", "3", "35", "5"}), Tavlesvar::Plan_Avvist},
        {"brenner opp ballongen", Med("Kari", {"2", "5", "80", "111", "3", "35", "5"}), Tavlesvar::Plan_Avvist},
        {"for kort fase 1", Med("Kari", {"2", "5", "80", "50", "0,1", "35", "5"}), Tavlesvar::Plan_Avvist},
        {"fase 2 varmere enn fase 1", Med("Kari", {"2", "5", "80", "50", "3", "60", "5"}), Tavlesvar::Plan_Avvist},
        {"ingen fase 2", Med("Kari", {"2", "5", "80", "50", "3"}), Tavlesvar::Ikke_Paa_Maalet},
        {"landing et annet sted", Med("Kari", {"2", "5", "80", "50", "3", "35", "1"}), Tavlesvar::Ikke_Paa_Maalet},
        {"en annen vind", Med("Kari", {"1", "5", "80", "50", "3", "35", "5"}), Tavlesvar::Ikke_Paa_Maalet},
    };
    for (const auto& k : kall) {
        EXPECT_EQ(Lagre(k.argumenter), Svar(k.svar)) << k.hva;
        EXPECT_EQ(Mappeinnhold(), for_kallene) << k.hva;
    }
}

// The program's side and the helper's meet in any locale: the arguments are
// written and read without it, and the helper writes the date itself.
TEST_F(Poengtavle, DatoenOgPlanenErLikeIHverLokalitet) {
    Flytur_Data data;
    data.Vindprofil = Vindprofil_Jevn;
    data.Bakketemp = Bakketemp_Hoy;
    data.Last = 80;
    data.Temp_Fase1 = 50.0f + 273.0f;
    data.Tid_Fase1 = 3.0f * 60.0f;
    data.Temp_Fase2 = 35.0f + 273.0f;
    data.Tid_Fase2 = 5.0f * 60.0f;
    const char* lokaliteter[] = {"C", "C.UTF-8", nullptr, "nb_NO.UTF-8", "nn_NO.UTF-8",
                                 "en_US.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"};
    const std::string for_ = Dagens_Norske_Dato();
    for (const char* lokalitet : lokaliteter) {
        const std::string navn = lokalitet ? lokalitet : "(ingen)";
        Lag_Tavle();
        // Our own process in that locale when the machine has it; the
        // helper's environment names it either way.
        const std::string forrige = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, lokalitet ? lokalitet : "C");
        const std::vector<std::string> plan = Tavleplan_Argumenter(data);
        std::setlocale(LC_ALL, forrige.c_str());

        std::vector<std::string> miljo_tekst = {"PATH=/usr/bin:/bin"};
        if (lokalitet) {
            for (const char* v : {"LANG=", "LC_ALL=", "LC_TIME=", "LC_NUMERIC="}) miljo_tekst.push_back(v + navn);
        }
        std::vector<char*> miljo;
        for (auto& v : miljo_tekst) miljo.push_back(v.data());
        miljo.push_back(nullptr);
        std::vector<std::string> kall = {hjelper, "Kari"};
        kall.insert(kall.end(), plan.begin(), plan.end());
        EXPECT_EQ(Kjor(kall, miljo.data()), Lagret) << navn;
        const std::string etter = Dagens_Norske_Dato();
        const std::string verdi = Verdi("Jevn_Hoy_Nr1");
        EXPECT_TRUE(verdi == Resultatpost("36.776", "Kari", for_) || verdi == Resultatpost("36.776", "Kari", etter))
            << navn << ": " << verdi;
    }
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

        EXPECT_EQ(Lagre(Med("Inntrenger", Referanse)), Svar(Tavlesvar::Tavla_Ikke_I_Orden)) << offer;
        EXPECT_EQ(test::Les_Bytes(mal), "[Score]\r\nVariabel_Hoy_Nr1=5.5£Mal\r\n") << offer;
        EXPECT_EQ(Mappeinnhold(), for_kallet) << offer;
        // A link that points nowhere must not be created through either.
        ASSERT_EQ(::unlink(mal.c_str()), 0);
        EXPECT_EQ(Lagre(Med("Inntrenger", Referanse)), Svar(Tavlesvar::Tavla_Ikke_I_Orden)) << offer;
        EXPECT_FALSE(fs::exists(fs::symlink_status(mal))) << offer;
    }
}

TEST_F(Poengtavle, FeilFilerAvvisesMenEnSlettetTavleLagesPaaNytt) {
    for (const std::string& offer : Tavlefiler) {
        Lag_Tavle();
        if (HasFatalFailure()) return;
        ASSERT_EQ(::mkdir((Sti(offer) + ".x").c_str(), 0775), 0);
        ASSERT_EQ(::unlink(Sti(offer).c_str()), 0);
        ASSERT_EQ(::rename((Sti(offer) + ".x").c_str(), Sti(offer).c_str()), 0);
        EXPECT_EQ(Lagre(Med("Kari", Referanse)), Svar(Tavlesvar::Tavla_Ikke_I_Orden)) << offer << " er en mappe";
        ASSERT_EQ(::rmdir(Sti(offer).c_str()), 0);

        // A second name for the file (a hard link) could carry a write out
        // of the board.
        test::Skriv_Bytes(Sti(offer), "");
        const std::string annen = Tavle + "/annet-navn";
        ASSERT_EQ(::link(Sti(offer).c_str(), annen.c_str()), 0);
        EXPECT_EQ(Lagre(Med("Kari", Referanse)), Svar(Tavlesvar::Tavla_Ikke_I_Orden)) << offer << " har to navn";
        EXPECT_EQ(test::Les_Bytes(annen), "") << offer;
    }

    // The lock gone: nothing stored, nothing created.
    Lag_Tavle();
    ASSERT_EQ(::unlink(Sti(Tavle_Laas).c_str()), 0);
    EXPECT_EQ(Lagre(Med("Kari", Referanse)), Svar(Tavlesvar::Tavla_Ikke_I_Orden));
    EXPECT_FALSE(fs::exists(Sti(Tavle_Laas)));

    // The board deleted: the next store makes it again from the spare, and
    // the stores after it go on without a spare.
    Lag_Tavle();
    struct stat reserve {};
    ASSERT_EQ(::stat(Sti(Tavle_Reserve).c_str(), &reserve), 0);
    ASSERT_EQ(::unlink(Sti(Tavle_Fil).c_str()), 0);
    EXPECT_EQ(Lagre(Med("Kari", Referanse)), Lagret);
    struct stat tavle {};
    ASSERT_EQ(::stat(Sti(Tavle_Fil).c_str(), &tavle), 0);
    EXPECT_EQ(tavle.st_ino, reserve.st_ino) << "the spare, with its owner, became the board";
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Kari", 0), 0u);
    EXPECT_EQ(Lagre(Med("Ola", {"2", "5", "81", "50", "3", "35", "5"})), Lagret);
    EXPECT_EQ(Lagre(Med("Per", Referanse)), Lagret);
    // 81 kg burns less per kilogram: Ola leads; Per's equal score goes
    // ahead of Kari's older one.
    EXPECT_NE(Verdi("Jevn_Hoy_Nr1").find("£Ola"), std::string::npos) << Verdi("Jevn_Hoy_Nr1");
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr2").rfind("36.776£Per", 0), 0u) << Verdi("Jevn_Hoy_Nr2");
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr3").rfind("36.776£Kari", 0), 0u) << Verdi("Jevn_Hoy_Nr3");
    ASSERT_EQ(::stat(Sti(Tavle_Fil).c_str(), &tavle), 0);
    EXPECT_EQ(tavle.st_ino, reserve.st_ino);
}

TEST_F(Poengtavle, EnAltforStorTavleAvvisesStraks) {
    const std::string stor(Poengfil_Maks_Bytes + 1, 'x');
    test::Skriv_Bytes(Sti(Tavle_Fil), stor);
    const auto for_kallet = Mappeinnhold();
    EXPECT_EQ(Lagre(Med("Kari", Referanse)), Svar(Tavlesvar::Tavla_For_Stor));
    EXPECT_EQ(Mappeinnhold(), for_kallet);
}

TEST_F(Poengtavle, VenterKortPaaLaasenOgGirOppNaarDenHoldesForLenge) {
    const int laas = ::open(Sti(Tavle_Laas).c_str(), O_RDWR);
    ASSERT_GE(laas, 0);
    ASSERT_EQ(::flock(laas, LOCK_EX), 0);
    const auto for_kallet = Mappeinnhold();
    EXPECT_EQ(Lagre(Med("Kari", Referanse)), Svar(Tavlesvar::Opptatt));
    EXPECT_EQ(Mappeinnhold(), for_kallet);

    // Let go while the helper is still waiting: it stores.
    std::thread slipp([laas] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::flock(laas, LOCK_UN);
    });
    EXPECT_EQ(Lagre(Med("Kari", Referanse)), Lagret);
    slipp.join();
    ::close(laas);
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Kari", 0), 0u);
}

// --- Installed set-group-id, called by pupils' accounts (root only) ---

constexpr uid_t Elev_A = 64101;
constexpr uid_t Elev_B = 64102;
constexpr uid_t Elev_C = 64103;

TEST_F(Poengtavle, EleverLagrerGjennomHjelperenMenKanIkkeSkriveTavlaSelv) {
    if (!Er_Root()) GTEST_SKIP() << "installing a set-group-id program needs root";
    EXPECT_EQ(Lagre_Som(Elev_A, Med("Kari", Referanse)), Lagret);
    EXPECT_EQ(Lagre_Som(Elev_B, Med("Ola", Referanse)), Lagret);
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Ola", 0), 0u);
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr2").rfind("36.776£Kari", 0), 0u);
    // The log names each pupil's account by its number (they have no name).
    const std::string logg = test::Les_Bytes(Sti(Tavle_Logg));
    EXPECT_NE(logg.find("\t" + std::to_string(Elev_A) + "\tJevn_Hoy\tKari\t36.776\n"), std::string::npos) << logg;
    EXPECT_NE(logg.find("\t" + std::to_string(Elev_B) + "\tJevn_Hoy\tOla\t36.776\n"), std::string::npos) << logg;

    // The board's files stay the package's, so no pupil owns one.
    for (const auto& [navn, m] : Tavlemodus) {
        struct stat info {};
        ASSERT_EQ(::lstat(Sti(navn).c_str(), &info), 0) << navn;
        EXPECT_EQ(info.st_uid, 0u) << navn;
        EXPECT_EQ(info.st_gid, Games_Gruppe()) << navn;
        EXPECT_EQ(info.st_mode & 07777, m) << navn;
    }
    // A pupil's own shell can neither write the board or log, nor put a
    // file beside them, nor even open the lock.
    const std::vector<std::string> skrivinger = {
        "echo '[Score]' >> " + Sti(Tavle_Fil), "echo x > " + Sti(Tavle_Reserve),
        "echo x >> " + Sti(Tavle_Logg),        "echo x > " + Tavle + "/ny",
        "mv " + Sti(Tavle_Reserve) + " " + Sti(Tavle_Fil), "cat " + Sti(Tavle_Laas) + " > /dev/null"};
    const auto for_forsokene = Mappeinnhold();
    for (const auto& kommando : skrivinger) {
        const std::string id = std::to_string(Elev_A);
        EXPECT_NE(Kjor({"setpriv", "--reuid", id, "--regid", id, "--clear-groups", "sh", "-c", kommando}), 0)
            << kommando;
    }
    EXPECT_EQ(Mappeinnhold(), for_forsokene);
}

// A pupil who opens and locks everything in the board's folder that a pupil
// can open holds nothing a store needs.
TEST_F(Poengtavle, EnEleverSomHolderAltHanKanAapneStopperIngenLagring) {
    if (!Er_Root()) GTEST_SKIP() << "acting as a pupil needs root";
    int ror[2];
    ASSERT_EQ(::pipe(ror), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ror[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(Elev_A) != 0 || ::setuid(Elev_A) != 0) ::_exit(1);
        int holdt = 0;
        const int mappe = ::open(Tavle.c_str(), O_RDONLY | O_DIRECTORY);
        if (mappe >= 0 && ::flock(mappe, LOCK_EX | LOCK_NB) == 0) ++holdt;
        for (const auto& post : fs::directory_iterator(Tavle)) {
            const int fd = ::open(post.path().c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ++holdt;
        }
        const char antall = static_cast<char>(holdt);
        if (::write(ror[1], &antall, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ror[1]);
    char holdt = 0;
    ASSERT_EQ(::read(ror[0], &holdt, 1), 1);
    ::close(ror[0]);
    // The folder, the board, the spare and both logs: everything but the lock.
    EXPECT_EQ(holdt, 5);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Lagre_Som(Elev_B, Med("Ola", Referanse)), Lagret);
    const auto brukt = std::chrono::steady_clock::now() - start;
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Under the helper's own wait (2 s in this build): it never waited.
    EXPECT_LT(brukt, std::chrono::seconds(2));
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Ola", 0), 0u);
}

TEST_F(Poengtavle, LaererenTommerTavlaOgFilerLagesPaaNyttMedRiktigeEiere) {
    if (!Er_Root()) GTEST_SKIP() << "the board's owners need root";
    ASSERT_EQ(Lagre(Med("Kari", Referanse)), Lagret);
    const std::string id = std::to_string(Elev_A);
    EXPECT_EQ(Kjor({"setpriv", "--reuid", id, "--regid", id, "--clear-groups", hjelper, "--tom"}),
              Svar(Tavlesvar::Bare_Root));
    EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Kari", 0), 0u) << "a pupil cannot empty it";

    // Emptied; then with files deleted, made a link, made a folder: made again.
    const std::vector<std::function<void()>> skader = {
        [] {},
        [] { ::unlink(Sti(Tavle_Fil).c_str()); },
        [] { ::unlink(Sti(Tavle_Reserve).c_str()); ::unlink(Sti(Tavle_Laas).c_str()); },
        [] { ::unlink(Sti(Tavle_Logg).c_str()); ::symlink("/etc/passwd", Sti(Tavle_Logg).c_str()); },
        [] { ::unlink(Sti(Tavle_Fil).c_str()); ::mkdir(Sti(Tavle_Fil).c_str(), 0755); },
        [] { fs::remove_all(Tavle); },
    };
    for (std::size_t i = 0; i < skader.size(); ++i) {
        skader[i]();
        EXPECT_EQ(Lagre({"--tom"}), Lagret) << i;
        struct stat mappe {};
        ASSERT_EQ(::lstat(Tavle.c_str(), &mappe), 0) << i;
        EXPECT_EQ(mappe.st_mode & 07777, 02775u) << i;
        EXPECT_EQ(mappe.st_gid, Games_Gruppe()) << i;
        for (const auto& [navn, m] : Tavlemodus) {
            struct stat info {};
            ASSERT_EQ(::lstat(Sti(navn).c_str(), &info), 0) << i << " " << navn;
            EXPECT_TRUE(S_ISREG(info.st_mode)) << i << " " << navn;
            EXPECT_EQ(info.st_uid, 0u) << i << " " << navn;
            EXPECT_EQ(info.st_gid, Games_Gruppe()) << i << " " << navn;
            EXPECT_EQ(info.st_mode & 07777, m) << i << " " << navn;
        }
        EXPECT_EQ(test::Les_Bytes(Sti(Tavle_Fil)), "") << i;
        EXPECT_NE(test::Les_Bytes(Sti(Tavle_Logg)).find("root\t-\t(resultattavla er tømt)"), std::string::npos) << i;
        // And the next pupil's store works.
        EXPECT_EQ(Lagre_Som(Elev_B, Med("Ola", Referanse)), Lagret) << i;
        EXPECT_EQ(Verdi("Jevn_Hoy_Nr1").rfind("36.776£Ola", 0), 0u) << i;
    }
    EXPECT_NE(test::Les_Bytes("/etc/passwd").find("root"), std::string::npos);
}

TEST_F(Poengtavle, MangeSamtidigeLagringerFraFlereEleverMisterIngentingOgFilaErAlltidHel) {
    if (!Er_Root()) GTEST_SKIP() << "calling as other users needs root";
    const std::vector<uid_t> elever = {Elev_A, Elev_B, Elev_C};
    constexpr int Runder = 30;

    // A reader that looks at the board all the while, as the results list
    // does: without any lock.
    std::atomic<bool> ferdig{false};
    std::atomic<int> lesinger{0};
    std::vector<std::string> hele_feil;
    std::thread leser([&] {
        while (!ferdig) {
            const Filinnhold fil = Les_Fil(Sti(Tavle_Fil), Poengfil_Maks_Bytes);
            ++lesinger;
            const std::string& bytes = fil.Bytes;
            if (bytes.empty()) continue;
            const bool hel = bytes.rfind("[Score]\r\n", 0) == 0 && bytes.size() >= 2 &&
                             bytes.compare(bytes.size() - 2, 2, "\r\n") == 0 &&
                             std::count(bytes.begin(), bytes.end(), '\n') <= 19;
            if (!hel && hele_feil.size() < 3) hele_feil.push_back(bytes);
        }
    });

    // Every store flies its own load, so each has a score of its own; the
    // best three are known from the plain library's flight.
    std::map<double, std::string> poeng_for_navn;
    int nummer = 0;
    bool alle_lagret = true;
    for (int runde = 0; runde < Runder && alle_lagret; ++runde) {
        std::vector<std::thread> samtidige;
        std::vector<int> svar(elever.size(), -1);
        for (std::size_t e = 0; e < elever.size(); ++e) {
            // Loads 20 g apart from 78 kg that land on the target.
            std::vector<std::string> plan;
            Tavleflyging flyging;
            do {
                const int hundredeler = 7800 + 2 * nummer;
                plan = {"2", "5", std::to_string(hundredeler / 100) + "," + std::to_string(hundredeler % 100 + 100).substr(1),
                        "50", "3", "35", "5"};
                ++nummer;
                flyging = Fly_Tavleplan(plan);
            } while (flyging.Utfall != Tavleflyging_Utfall::Paa_Maalet && nummer < 400);
            ASSERT_EQ(flyging.Utfall, Tavleflyging_Utfall::Paa_Maalet);
            const std::string navn = "Elev" + std::to_string(nummer);
            poeng_for_navn[std::stod(Komma_Til_Punktum(flyging.Poengtekst))] = navn;
            samtidige.emplace_back([&, e, plan, navn] { svar[e] = Lagre_Som(elever[e], Med(navn, plan)); });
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
    ASSERT_EQ(poeng_for_navn.size(), static_cast<std::size_t>(Runder) * elever.size()) << "every score its own";
    EXPECT_TRUE(hele_feil.empty()) << "a torn board was read:\n" << (hele_feil.empty() ? "" : hele_feil[0]);
    EXPECT_GT(lesinger.load(), 0);

    auto beste = poeng_for_navn.begin();
    for (int rang = 1; rang <= 3; ++rang, ++beste) {
        const std::string verdi = Verdi("Jevn_Hoy_Nr" + std::to_string(rang));
        EXPECT_NE(verdi.find("£" + beste->second + " "), std::string::npos) << "rang " << rang << ": " << verdi;
    }
    const std::string logg = test::Les_Bytes(Sti(Tavle_Logg));
    EXPECT_EQ(std::count(logg.begin(), logg.end(), '\n'), static_cast<long>(poeng_for_navn.size()));
}

}  // namespace
}  // namespace svevelab
