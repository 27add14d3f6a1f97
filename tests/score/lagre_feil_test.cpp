// Storing a score when the disk is not as it should be: odd files where the
// score file or its lock should be, boards that editors have saved, new files
// left by crashed stores, and every way a store can fail. The old board must
// stay whole, and the outcome must say what went wrong.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "score/poeng.h"
#include "score/resultatliste.h"
#include "tests/support/barneprosess.h"
#include "tests/support/filsystem_hjelp.h"
#include "tests/support/midlertidig_mappe.h"
#include "text/profilfil.h"

namespace svevelab {
namespace {

using test::Begrens_Filstorrelse;
using test::I_Barneprosess;
using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Navn_I;
using test::Skriv_Bytes;

namespace fs = std::filesystem;

Flytur_Data Variabel_Hoy() {
    Flytur_Data data;
    data.Vindprofil = Vindprofil_Variabel;
    data.Bakketemp = Bakketemp_Hoy;
    return data;
}

const std::string Gammel_Tavle = "[Score]\r\nVariabel_Hoy_Nr1=20.5\xA3Gammel\r\n";

// All but the lock file, which a store may leave where it could make it.
std::vector<std::string> Navn_Uten_Laas(const fs::path& mappe) {
    std::vector<std::string> navn = Navn_I(mappe);
    std::erase(navn, "ZOZEDAD.INI.lock");
    return navn;
}

// Child exit statuses besides the outcome's number.
constexpr int Kan_Ikke_Forberede = 77;
constexpr int Gammel_Fil_Endret = 78;

int Som_Vanlig_Bruker() {
    if (::geteuid() != 0) return 0;
    return ::setuid(65534) == 0 ? 0 : Kan_Ikke_Forberede;  // root may write anywhere
}

// One way for a store to fail. `for_` runs here on the folder holding the
// board, `i_barnet` in the child just before the store.
struct Feiltilfelle {
    const char* navn;
    std::function<void(const Midlertidig_Mappe&, const std::string& fil)> for_;
    std::function<int()> i_barnet;
    Lagring ventet;
};

TEST(Lagre_Resultat_Feil, GammelTavleBlirHelOgUtfalletSierHvorfor) {
    const std::vector<Feiltilfelle> tilfeller = {
        {"skrivebeskyttet mappe",
         [](const Midlertidig_Mappe& m, const std::string&) { ::chmod(m.Sti().c_str(), 0555); },
         Som_Vanlig_Bruker, Lagring::Ingen_Tilgang},
        {"skrivebeskyttet mappe med låsfil",
         [](const Midlertidig_Mappe& m, const std::string& fil) {
             Skriv_Bytes(fil + ".lock", "");
             ::chmod((fil + ".lock").c_str(), 0666);
             ::chmod(m.Sti().c_str(), 0555);
         },
         Som_Vanlig_Bruker, Lagring::Ingen_Tilgang},
        {"uleselig fil",
         [](const Midlertidig_Mappe& m, const std::string& fil) {
             ::chmod(fil.c_str(), 0);
             ::chmod(m.Sti().c_str(), 0777);
         },
         Som_Vanlig_Bruker, Lagring::Uleselig_Fil},
        {"mappe i filens sted",
         [](const Midlertidig_Mappe&, const std::string& fil) {
             fs::remove(fil);
             fs::create_directory(fil);
         },
         [] { return 0; }, Lagring::Ikke_Vanlig_Fil},
        {"FIFO i filens sted",
         [](const Midlertidig_Mappe&, const std::string& fil) {
             fs::remove(fil);
             ::mkfifo(fil.c_str(), 0666);
         },
         [] { return 0; }, Lagring::Ikke_Vanlig_Fil},
        {"FIFO som låsfil",
         [](const Midlertidig_Mappe&, const std::string& fil) { ::mkfifo((fil + ".lock").c_str(), 0666); },
         [] { return 0; }, Lagring::Laasfil_Ikke_Vanlig},
        {"mappe som låsfil",
         [](const Midlertidig_Mappe&, const std::string& fil) { fs::create_directory(fil + ".lock"); },
         [] { return 0; }, Lagring::Laasfil_Ikke_Vanlig},
        // Another copy holds the lock: the wait ends within its bound.
        {"låsen holdes av en annen",
         [](const Midlertidig_Mappe&, const std::string& fil) {
             Skriv_Bytes(fil + ".lock", "");
             static int holder = -1;
             if (holder >= 0) ::close(holder);
             holder = ::open((fil + ".lock").c_str(), O_RDONLY);
             ::flock(holder, LOCK_EX);
         },
         [] { return 0; }, Lagring::Opptatt},
        {"filstørrelsesgrense", [](const Midlertidig_Mappe&, const std::string&) {},
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             return Begrens_Filstorrelse(Gammel_Tavle.size() + 10) ? 0 : Kan_Ikke_Forberede;
         },
         Lagring::Disken_Er_Full},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        Midlertidig_Mappe mappe;
        const std::string fil = mappe.Fil("ZOZEDAD.INI");
        Skriv_Bytes(fil, Gammel_Tavle);
        t.for_(mappe, fil);
        const auto for_navn = Navn_Uten_Laas(mappe.Sti());

        const auto slutt = I_Barneprosess([&] {
            if (const int klar = t.i_barnet(); klar != 0) return klar;
            return static_cast<int>(Lagre_Resultat(fil, Variabel_Hoy(), "10.5£Ny").Utfall);
        });
        ::chmod(mappe.Sti().c_str(), 0700);
        ::chmod(fil.c_str(), 0600);
        ASSERT_FALSE(slutt.Frist_Gikk_Ut) << "the store hung";
        ASSERT_NE(slutt.Status, Kan_Ikke_Forberede);
        EXPECT_EQ(slutt.Status, static_cast<int>(t.ventet));
        if (fs::is_regular_file(fil)) {
            EXPECT_EQ(Les_Bytes(fil), Gammel_Tavle);
        }
        EXPECT_EQ(Navn_Uten_Laas(mappe.Sti()), for_navn) << "nothing made, nothing removed";
    }
}

// The disk itself: a small file system of the child's own (a private mount
// namespace), which only a privileged user may make.
int Eget_Filsystem(const std::string& mappe, const char* valg) {
    if (::unshare(CLONE_NEWNS) != 0) return Kan_Ikke_Forberede;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Kan_Ikke_Forberede;
    if (::mount("tmpfs", mappe.c_str(), "tmpfs", 0, valg) != 0) return Kan_Ikke_Forberede;
    return 0;
}

struct Disktilfelle {
    const char* navn;
    std::string tavle;
    bool skrivebeskyttet;
    Lagring ventet;
};

TEST(Lagre_Resultat_Feil, FullOgSkrivebeskyttetDisk) {
    const std::vector<Disktilfelle> tilfeller = {
        // 16 KiB hold the old board but not a new copy beside it.
        {"full disk", Gammel_Tavle + std::string(10000, ';') + "\r\n", false, Lagring::Disken_Er_Full},
        {"skrivebeskyttet filsystem", Gammel_Tavle, true, Lagring::Skrivebeskyttet},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        Midlertidig_Mappe mappe;
        const std::string disk = mappe.Fil("disk");
        fs::create_directory(disk);
        const std::string fil = disk + "/ZOZEDAD.INI";
        const auto slutt = I_Barneprosess([&] {
            if (const int klar = Eget_Filsystem(disk, "size=16k"); klar != 0) return klar;
            Skriv_Bytes(fil, t.tavle);
            Skriv_Bytes(fil + ".lock", "");
            if (t.skrivebeskyttet &&
                ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return Kan_Ikke_Forberede;
            const auto utfall = Lagre_Resultat(fil, Variabel_Hoy(), "10.5£Ny").Utfall;
            // The file system goes with the child: look at it here.
            if (Les_Bytes(fil) != t.tavle || Navn_I(disk).size() != 2) return Gammel_Fil_Endret;
            return static_cast<int>(utfall);
        });
        if (slutt.Status == Kan_Ikke_Forberede) GTEST_SKIP() << "no private file system can be mounted here";
        EXPECT_EQ(slutt.Status, static_cast<int>(t.ventet));
    }
}

// Far larger than any board (sparse here, so it costs no disk): refused
// from its size, unread and unchanged.
TEST(Lagre_Resultat_Feil, EnAltforStorFilAvvisesUtenAaLeses) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    Skriv_Bytes(fil, Gammel_Tavle);
    fs::resize_file(fil, 800ull * 1024 * 1024);
    struct stat for_ {};
    ASSERT_EQ(::stat(fil.c_str(), &for_), 0);
    const auto slutt = I_Barneprosess([&] {
#if !defined(__SANITIZE_ADDRESS__)
        // Memory for far less than the file: reading it would fail otherwise.
        // (AddressSanitizer reserves more address space than this for its
        // own bookkeeping; under it the outcome and the untouched file tell.)
        struct rlimit grense {64ull * 1024 * 1024, 64ull * 1024 * 1024};
        ::setrlimit(RLIMIT_AS, &grense);
#endif
        return static_cast<int>(Lagre_Resultat(fil, Variabel_Hoy(), "10.5£Ny").Utfall);
    });
    ASSERT_FALSE(slutt.Frist_Gikk_Ut) << "the store hung";
    EXPECT_EQ(slutt.Status, static_cast<int>(Lagring::For_Stor));
    struct stat etter {};
    ASSERT_EQ(::stat(fil.c_str(), &etter), 0);
    EXPECT_EQ(etter.st_size, for_.st_size);
    EXPECT_EQ(etter.st_mtim.tv_sec, for_.st_mtim.tv_sec);
    EXPECT_EQ(etter.st_mtim.tv_nsec, for_.st_mtim.tv_nsec);
}

TEST(Lagre_Resultat_Feil, GrunnenErEnKortNorskFrase) {
    for (Lagring utfall : {Lagring::Lagret, Lagring::Ingen_Situasjon}) {
        EXPECT_FALSE((Lagringsresultat{utfall, 0}.Feilet()));
        EXPECT_EQ(Lagringsfeil_Grunn({utfall, 0}), "");
    }
    const std::vector<std::pair<Lagring, std::string>> grunner = {
        {Lagring::Ingen_Tilgang, "programmet har ikke lov til å skrive i mappen"},
        {Lagring::Skrivebeskyttet, "disken er skrivebeskyttet"},
        {Lagring::Disken_Er_Full, "disken er full"},
        {Lagring::Ikke_Vanlig_Fil, "resultatfilen er ikke en vanlig fil"},
        {Lagring::Uleselig_Fil, "resultatfilen kan ikke leses"},
        {Lagring::Opptatt, "resultatfilen er i bruk av et annet program"},
        {Lagring::For_Stor, "resultatfilen er altfor stor til å være en resultatliste"},
        {Lagring::Laasfil_Ikke_Vanlig, "låsefilen ved siden av resultatfilen er ikke en vanlig fil"},
        {Lagring::Annen_Feil, "feil ved skriving til disken"},
    };
    for (const auto& [utfall, grunn] : grunner) {
        EXPECT_TRUE((Lagringsresultat{utfall, 0}.Feilet()));
        EXPECT_EQ(Lagringsfeil_Grunn({utfall, 0}), grunn);
    }
}

// ---------------------------------------------------------------------------
// New files that crashed stores left behind.

TEST(Lagre_Resultat_Etterlatt, EnLagringRydderBortDetKrasjerLotLigge) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    // A big board, so that a crash while writing its copy leaves much behind.
    const std::string tavle = Gammel_Tavle + std::string(40000, ';') + "\r\n";
    Skriv_Bytes(fil, tavle);
    for (int i = 0; i < 4; ++i) {
        // The file size limit kills the store halfway through its new file.
        const auto slutt = I_Barneprosess([&] {
            if (!Begrens_Filstorrelse(20000)) return Kan_Ikke_Forberede;
            Lagre_Resultat(fil, Variabel_Hoy(), "30.5£Krasj");
            return 0;
        });
        ASSERT_EQ(slutt.Signal, SIGXFSZ);
        // Each store removes what the one before it left, then leaves its own.
        const auto navn = Navn_I(mappe.Sti());
        ASSERT_EQ(navn.size(), 3u) << "the board, the lock and one crashed copy, not " << navn.size() - 2;
        EXPECT_EQ(navn[2].rfind("ZOZEDAD.INI.ny-" + std::to_string(slutt.Pid) + "-", 0), 0u) << navn[2];
    }
    EXPECT_EQ(Les_Bytes(fil), tavle);

    const auto utfall = Lagre_Resultat(fil, Variabel_Hoy(), "10.5£Ny");
    EXPECT_EQ(utfall.Utfall, Lagring::Lagret);
    EXPECT_EQ(Navn_I(mappe.Sti()), (std::vector<std::string>{"ZOZEDAD.INI", "ZOZEDAD.INI.lock"}));
    EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr1"), "10.5£Ny");
    EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr2"), "20.5£Gammel");
}

// ---------------------------------------------------------------------------
// Boards saved by editors.

struct Redigert_Tavle {
    const char* navn;
    std::string innhold;
};

const std::vector<Redigert_Tavle> redigerte = {
    {"UTF-8-merke", "\xEF\xBB\xBF[Score]\r\nVariabel_Hoy_Nr1=20.5\xA3" "A\r\nVariabel_Hoy_Nr2=30.5\xA3" "B\r\n"},
    {"bare CR", "[Score]\rVariabel_Hoy_Nr1=20.5\xA3" "A\rVariabel_Hoy_Nr2=30.5\xA3" "B\r"},
    {"merke og bare CR", "\xEF\xBB\xBF[Score]\rVariabel_Hoy_Nr1=20.5\xA3" "A\rVariabel_Hoy_Nr2=30.5\xA3" "B\r"},
    {"UTF-8 med merke",
     "\xEF\xBB\xBF[Score]\r\nVariabel_Hoy_Nr1=20.5\xC2\xA3" "A\r\nVariabel_Hoy_Nr2=30.5\xC2\xA3" "B\r\n"},
};

std::size_t Antall(const std::string& tekst, const std::string& del) {
    std::size_t n = 0;
    for (std::size_t i = tekst.find(del); i != std::string::npos; i = tekst.find(del, i + 1)) ++n;
    return n;
}

TEST(Lagre_Resultat_Redigert, RangeneLesesOgIngenNySeksjon) {
    for (const auto& t : redigerte) {
        SCOPED_TRACE(t.navn);
        Midlertidig_Mappe mappe;
        const std::string fil = mappe.Fil("ZOZEDAD.INI");
        Skriv_Bytes(fil, t.innhold);
        ASSERT_EQ(Lagre_Resultat(fil, Variabel_Hoy(), "25,5£Ny").Utfall, Lagring::Lagret);
        const std::string etter = Les_Bytes(fil);
        EXPECT_EQ(Antall(etter, "[Score]"), 1u) << etter;
        EXPECT_EQ(Antall(etter, "Variabel_Hoy_Nr1="), 1u) << etter;
        EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr1"), "20.5£A");
        EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr2"), "25.5£Ny");
        EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr3"), "30.5£B");
        // What is written is Windows-1252 with CR LF.
        EXPECT_NE(etter.find("Variabel_Hoy_Nr2=25.5\xA3Ny\r\n"), std::string::npos) << etter;
    }
}

TEST(Lagre_Resultat_Redigert, ResultatlistenViserRangene) {
    for (const auto& t : redigerte) {
        SCOPED_TRACE(t.navn);
        Midlertidig_Mappe mappe;
        const std::string fil = mappe.Fil("ZOZEDAD.INI");
        Skriv_Bytes(fil, t.innhold);
        const std::string liste = Lag_Resultatliste(fil, Variabel_Hoy());
        EXPECT_NE(liste.find("De beste:\r\n\r\n20.5    A\r\n30.5    B\r\n"), std::string::npos) << liste;
    }
}

TEST(Lag_Resultatliste, SpesialfilGirTomListeUtenAVente) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    ASSERT_EQ(::mkfifo(fil.c_str(), 0666), 0);
    const auto slutt = I_Barneprosess([&] {
        return Lag_Resultatliste(fil, Variabel_Hoy()).ends_with("De beste:\r\n\r\n") ? 0 : 1;
    });
    EXPECT_FALSE(slutt.Frist_Gikk_Ut) << "the list waited on the FIFO";
    EXPECT_EQ(slutt.Status, 0);
}

}  // namespace
}  // namespace svevelab
