// The file routines beneath the score file, against odd things in the file
// system: FIFOs, devices, folders and sockets where a file should be, and the
// new files a crashed store leaves behind.
#include "text/fil.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/barneprosess.h"
#include "tests/support/filsystem_hjelp.h"
#include "tests/support/midlertidig_mappe.h"

namespace svevelab {
namespace {

using test::Begrens_Filstorrelse;
using test::I_Barneprosess;
using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Navn_I;
using test::Skriv_Bytes;

namespace fs = std::filesystem;

// Makes something that is not a plain file at a path; false when this
// machine cannot.
struct Spesialfil {
    const char* navn;
    std::function<bool(const std::string&)> lag;
};

bool Lag_Unix_Sokkel(const std::string& sti) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (sti.size() >= sizeof adresse.sun_path) return false;
    std::strcpy(adresse.sun_path, sti.c_str());
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(fd);  // the name stays
    return ok;
}

const std::vector<Spesialfil> spesialfiler = {
    {"FIFO", [](const std::string& s) { return ::mkfifo(s.c_str(), 0666) == 0; }},
    {"mappe", [](const std::string& s) { return fs::create_directory(s); }},
    {"lenke til /dev/zero", [](const std::string& s) { return ::symlink("/dev/zero", s.c_str()) == 0; }},
    {"lenke til /dev/tty", [](const std::string& s) { return ::symlink("/dev/tty", s.c_str()) == 0; }},
    {"unix-sokkel", Lag_Unix_Sokkel},
};

// Reading never waits on what is there and never calls it a file; the
// result comes back from a child so that a hang fails the test instead of
// stopping the suite.
TEST(Les_Fil, SpesialfilerErUleseligeOgVenterIkke) {
    for (const auto& s : spesialfiler) {
        Midlertidig_Mappe mappe;
        const std::string sti = mappe.Fil("ZOZEDAD.INI");
        ASSERT_TRUE(s.lag(sti)) << s.navn;
        const auto slutt = I_Barneprosess([&] {
            const Filinnhold fil = Les_Fil(sti);
            return fil.Status == Lesestatus::Feil && fil.Spesialfil && fil.Bytes.empty() ? 0 : 1;
        });
        EXPECT_FALSE(slutt.Frist_Gikk_Ut) << s.navn << " made the reading wait";
        EXPECT_EQ(slutt.Status, 0) << s.navn;
    }
}

TEST(Les_Fil, VanligFilManglerOgUtenLesetilgang) {
    Midlertidig_Mappe mappe;
    const std::string sti = mappe.Fil("ZOZEDAD.INI");
    Filinnhold fil = Les_Fil(sti);
    EXPECT_EQ(fil.Status, Lesestatus::Mangler);
    EXPECT_FALSE(fil.Spesialfil);

    Skriv_Bytes(sti, std::string("[Score]\r\n\0k=1", 13));
    fil = Les_Fil(sti);
    EXPECT_EQ(fil.Status, Lesestatus::Lest);
    EXPECT_EQ(fil.Bytes, std::string("[Score]\r\n\0k=1", 13));

    // A file we may not read: EACCES, and not taken for a special file.
    // (Root reads anything, so the child gives up root first.)
    ASSERT_EQ(::chmod(sti.c_str(), 0), 0);
    ASSERT_EQ(::chmod(mappe.Sti().c_str(), 0755), 0);
    const auto slutt = I_Barneprosess([&] {
        if (::geteuid() == 0 && ::setuid(65534) != 0) return 2;
        const Filinnhold f = Les_Fil(sti);
        return f.Status == Lesestatus::Feil && f.Feilkode == EACCES && !f.Spesialfil ? 0 : 1;
    });
    EXPECT_EQ(slutt.Status, 0);
}

TEST(Fillaas, SpesialfilSomLaasfilHoldesIkkeOgVenterIkke) {
    for (const auto& s : spesialfiler) {
        Midlertidig_Mappe mappe;
        const std::string sti = mappe.Fil("ZOZEDAD.INI.lock");
        ASSERT_TRUE(s.lag(sti)) << s.navn;
        const auto slutt = I_Barneprosess([&] {
            Fillaas laas(sti, 1.0);
            return !laas.Holdt() && laas.Spesialfil() ? 0 : 1;
        });
        EXPECT_FALSE(slutt.Frist_Gikk_Ut) << s.navn << " made the lock wait";
        EXPECT_EQ(slutt.Status, 0) << s.navn;
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(sti))) << s.navn << " was replaced";
    }
}

TEST(Fillaas, HolderOgSlipperVanligLaasfil) {
    Midlertidig_Mappe mappe;
    const std::string sti = mappe.Fil("ZOZEDAD.INI.lock");
    {
        Fillaas laas(sti, 1.0);
        ASSERT_TRUE(laas.Holdt());
        // Another opening of the file cannot take it meanwhile.
        const int fd = ::open(sti.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
    const int fd = ::open(sti.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "released with the object";
    ::close(fd);

    // A lock file that is there but not ours to write locks all the same.
    ASSERT_EQ(::chmod(sti.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(mappe.Sti().c_str(), 0755), 0);
    const auto slutt = I_Barneprosess([&] {
        if (::geteuid() == 0 && ::setuid(65534) != 0) return 2;
        Fillaas laas(sti, 1.0);
        return laas.Holdt() ? 0 : 1;
    });
    EXPECT_EQ(slutt.Status, 0);
}

TEST(Fillaas, VenterBareTilFristenNaarEnAnnenHolderDen) {
    Midlertidig_Mappe mappe;
    const std::string sti = mappe.Fil("ZOZEDAD.INI.lock");
    Skriv_Bytes(sti, "");
    const int holder = ::open(sti.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    int kall = 0;
    const auto start = std::chrono::steady_clock::now();
    Fillaas laas(sti, 0.3, [&] { ++kall; });
    const auto brukt = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(laas.Holdt());
    EXPECT_TRUE(laas.Utlopt());
    EXPECT_GE(brukt, std::chrono::milliseconds(300));
    EXPECT_LT(brukt, std::chrono::seconds(5));
    EXPECT_GT(kall, 0) << "the waiting caller got its turns";
    ::close(holder);
    EXPECT_TRUE(Fillaas(sti, 0.3).Holdt());
}

TEST(Les_Fil, EnAltforStorFilLesesIkke) {
    Midlertidig_Mappe mappe;
    const std::string sti = mappe.Fil("stor");
    Skriv_Bytes(sti, std::string(101, 'x'));
    const Filinnhold stor = Les_Fil(sti, 100);
    EXPECT_EQ(stor.Status, Lesestatus::Feil);
    EXPECT_TRUE(stor.For_Stor);
    EXPECT_TRUE(stor.Bytes.empty());
    const Filinnhold akkurat = Les_Fil(sti, 101);
    EXPECT_EQ(akkurat.Status, Lesestatus::Lest);
    EXPECT_EQ(akkurat.Bytes.size(), 101u);
}

// ---------------------------------------------------------------------------
// New files left behind.

// The pid of a process that has ended.
pid_t Dod_Pid() {
    const pid_t barn = ::fork();
    if (barn == 0) ::_exit(0);
    int status = 0;
    ::waitpid(barn, &status, 0);
    return barn;
}

// A store that the file size limit kills halfway through writing its new
// file, as a crash between write and rename would.
void Krasj_Under_Skriving(const std::string& fil) {
    const auto slutt = I_Barneprosess([&] {
        if (!Begrens_Filstorrelse(1000)) return 2;
        Erstatt_Fil(fil, std::string(5000, 'x'));
        return 1;  // should not get here
    });
    ASSERT_EQ(slutt.Signal, SIGXFSZ);
}

TEST(Fjern_Etterlatte_Nyfiler, FjernerDetEnKrasjLotLiggeOgIngentingAnnet) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    Skriv_Bytes(fil, "[Score]\r\n");
    for (int i = 0; i < 3; ++i) Krasj_Under_Skriving(fil);
    std::vector<std::string> etterlatt;
    for (const auto& n : Navn_I(mappe.Sti()))
        if (n.rfind("ZOZEDAD.INI.ny-", 0) == 0) etterlatt.push_back(n);
    ASSERT_EQ(etterlatt.size(), 3u) << "each crash leaves its new file";

    const std::string dod = std::to_string(Dod_Pid());
    const std::string levende = std::to_string(::getpid());
    const std::vector<std::string> blir = {
        "ZOZEDAD.INI",
        "ZOZEDAD.INI.ny-" + levende + "-7",     // a living process may still rename it
        "ZOZEDAD.INI.ny-" + dod + "-8",         // held locked below: an owner we cannot see
        "ZOZEDAD.INI.ny-" + dod,                // not a name of ours
        "ZOZEDAD.INI.ny-x" + dod + "-1",
        "ZOZEDAD.INI.ny-" + dod + "-1.bak",
        "ANNET.INI.ny-" + dod + "-1",
        "ZOZEDAD.INI.bak",
        "zozedad.ini.ny-" + dod + "-1",
    };
    for (const auto& n : blir)
        if (n != "ZOZEDAD.INI") Skriv_Bytes(mappe.Fil(n), "behold");
    const std::string mappe_navn = "ZOZEDAD.INI.ny-" + dod + "-2";
    const std::string lenke_navn = "ZOZEDAD.INI.ny-" + dod + "-3";
    fs::create_directory(mappe.Fil(mappe_navn));
    fs::create_symlink(fil, mappe.Fil(lenke_navn));
    const std::string dod_ulast = "ZOZEDAD.INI.ny-" + dod + "-9";
    Skriv_Bytes(mappe.Fil(dod_ulast), "etterlatt");

    const int holdt = ::open(mappe.Fil(blir[2]).c_str(), O_RDONLY);
    ASSERT_GE(holdt, 0);
    ASSERT_EQ(::flock(holdt, LOCK_EX), 0);
    Fjern_Etterlatte_Nyfiler(fil);
    ::close(holdt);

    std::vector<std::string> ventet = blir;
    ventet.push_back(mappe_navn);
    ventet.push_back(lenke_navn);
    std::sort(ventet.begin(), ventet.end());
    EXPECT_EQ(Navn_I(mappe.Sti()), ventet);
    EXPECT_EQ(Les_Bytes(fil), "[Score]\r\n");
}

TEST(Fjern_Etterlatte_Nyfiler, MappeSomMangler) {
    Midlertidig_Mappe mappe;
    EXPECT_NO_THROW(Fjern_Etterlatte_Nyfiler(mappe.Fil("finnes/ikke/ZOZEDAD.INI")));
}

TEST(Erstatt_Fil, FeilkodenForteller) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    EXPECT_TRUE(Erstatt_Fil(fil, "a").Ok());
    EXPECT_EQ(Les_Bytes(fil), "a");

    // A plain file on the way where a folder should be.
    EXPECT_EQ(Erstatt_Fil(fil + "/under", "b").Feilkode, ENOTDIR);

    // The file size limit: EFBIG, the old file whole, nothing left behind.
    const auto slutt = I_Barneprosess([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        if (!Begrens_Filstorrelse(100)) return 2;
        return Erstatt_Fil(fil, std::string(500, 'c')).Feilkode == EFBIG ? 0 : 1;
    });
    EXPECT_EQ(slutt.Status, 0);
    EXPECT_EQ(Les_Bytes(fil), "a");
    EXPECT_EQ(Navn_I(mappe.Sti()), std::vector<std::string>{"ZOZEDAD.INI"});
}

}  // namespace
}  // namespace svevelab
