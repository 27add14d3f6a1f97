// The profile file: reading and writing single keys the Windows way, with
// Windows-1252 on disk, and replacing the file without ever tearing it.
#include "text/profilfil.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/midlertidig_mappe.h"

namespace svevelab {
namespace {

using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Skriv_Bytes;

// Binary-safe texts from literals that may hold NUL bytes.
template <std::size_t N>
std::string B(const char (&tekst)[N]) {
    // N - 1 drops the literal's closing NUL. The length-taking constructor keeps embedded NULs
    // that a plain const char* constructor would stop at.
    return std::string(tekst, N - 1);
}

// One read case: the raw file bytes, the section and key to look up, and the UTF-8 value expected
// back. An empty verdi also stands for "not found".
struct Lesetilfelle {
    std::string navn;
    std::string innhold;
    std::string seksjon;
    std::string nokkel;
    std::string verdi;
};

// The rules the rows pin down. Section and key match without regard to case or surrounding blanks.
// The value is split at the first '=' and trimmed at both ends only. Each same-named section is
// searched in order and the first hit wins. A NUL ends the value. At most 254 bytes are kept,
// counted on disk: 253 'a' plus two 0xA3 keeps just one, giving 253 'a' and one '£'.
TEST(Ini_Verdi_I_Tekst, LeserSomProfiltjenesten) {
    const std::string lang(300, 'a');
    // Line ends may be LF, CR LF, lone CR or mixed. Only a leading byte-order mark switches to
    // UTF-8; bytes invalid as UTF-8 then still read as Windows-1252. Without the mark, the UTF-8
    // bytes C3 98 come back as two Windows-1252 characters.
    const std::vector<Lesetilfelle> tilfeller = {
        {"CRLF", "[Score]\r\nJevn_Hoy_Nr1=47.25\xA3Ola\r\n", "Score", "Jevn_Hoy_Nr1", "47.25£Ola"},
        {"bare LF", "[Score]\nJevn_Hoy_Nr1=47.25\xA3Ola\n", "Score", "Jevn_Hoy_Nr1", "47.25£Ola"},
        {"uten siste linjeskift", "[Score]\nk=v", "Score", "k", "v"},
        {"CR til slutt", "[Score]\nk=v\r", "Score", "k", "v"},
        {"store og små bokstaver", "[sCoRe]\nJEVN_hoy_NR1=1\n", "Score", "jevn_Hoy_nr1", "1"},
        {"blanke rundt alt", "  [ Score ]  \n \t Jevn_Hoy_Nr1 \t =  47.25\xA3Ola  \t\n", "Score",
         "Jevn_Hoy_Nr1", "47.25£Ola"},
        {"blanke inne i verdien blir", "[Score]\nk=47.25\xA3Ola     Dato: 1.1.2024\n", "Score", "k",
         "47.25£Ola     Dato: 1.1.2024"},
        {"likhetstegn i verdien", "[Score]\nk=a=b\n", "Score", "k", "a=b"},
        {"manglende nøkkel", "[Score]\nj=1\n", "Score", "k", ""},
        {"nøkkel i annen seksjon", "[Annet]\nk=1\n[Score]\nj=2\n", "Score", "k", ""},
        {"nøkkel før første seksjon", "k=1\n[Score]\n", "Score", "k", ""},
        {"nøkkel som begynner likt", "[Score]\nk1=1\n", "Score", "k", ""},
        {"linje uten likhetstegn", "[Score]\nk\n", "Score", "k", ""},
        {"tom verdi", "[Score]\nk=\n", "Score", "k", ""},
        {"første av to like nøkler", "[Score]\nk=1\nk=2\n", "Score", "k", "1"},
        {"gjentatt seksjon, første vinner", "[Score]\nk=1\n[Score]\nk=2\n", "Score", "k", "1"},
        {"gjentatt seksjon, nøkkel i den andre", "[Score]\na=1\n[Annet]\nk=2\n[score]\nk=3\n",
         "Score", "k", "3"},
        {"tekst etter seksjonsnavnet", "[Score] ; kommentar\nk=1\n", "Score", "k", "1"},
        {"seksjon uten hakeparentes", "[Score\nk=1\n", "Score", "k", ""},
        {"NUL avslutter verdien", B("[Score]\nk=47\0abc\n"), "Score", "k", "47"},
        {"høyst 254 tegn", "[Score]\nk=" + lang + "\n", "Score", "k", std::string(254, 'a')},
        {"254 tegn telles i tegnsettet", "[Score]\nk=" + std::string(253, 'a') + "\xA3\xA3\n", "Score",
         "k", std::string(253, 'a') + "£"},
        {"norske bokstaver", "[Score]\nk=\xC6\xD8\xC5\xE6\xF8\xE5\n", "Score", "k", "ÆØÅæøå"},
        {"tomt innhold", "", "Score", "k", ""},
        // What editors write.
        {"UTF-8-merke før seksjonen", "\xEF\xBB\xBF[Score]\r\nk=1\r\n", "Score", "k", "1"},
        {"bare CR", "[Score]\rj=47.25\xA3Ola\rk=2\r", "Score", "k", "2"},
        {"bare CR, første nøkkel", "[Score]\rk=47.25\xA3Ola\rj=2\r", "Score", "k", "47.25£Ola"},
        {"bare CR, nøkkel i neste seksjon", "[Score]\rj=1\r[Annet]\rk=2\r", "Score", "k", ""},
        {"blandede linjeskift", "[Score]\r\na=1\rb=2\nk=3\r", "Score", "k", "3"},
        {"CR CR LF", "[Score]\r\r\nk=1\r\r\n", "Score", "k", "1"},
        {"merke og bare CR", "\xEF\xBB\xBF[Score]\rk=1\r", "Score", "k", "1"},
        {"merke midt i filen er ikke et merke", "[A]\n\xEF\xBB\xBF[Score]\nk=1\n", "Score", "k", ""},
        {"UTF-8 i fil med merke", "\xEF\xBB\xBF[Score]\nk=47.25\xC2\xA3\xC3\x98rjan\n", "Score", "k",
         "47.25£Ørjan"},
        {"Windows-1252 i fil med merke", "\xEF\xBB\xBF[Score]\nk=47.25\xA3\xD8rjan\n", "Score", "k",
         "47.25£Ørjan"},
        {"UTF-8 uten merke er Windows-1252", "[Score]\nk=\xC3\x98\n", "Score", "k", "Ã˜"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Ini_Verdi_I_Tekst(t.innhold, t.seksjon, t.nokkel), t.verdi) << t.navn;
    }
}

// One write case: the whole file before, the key and UTF-8 value written into section "Score", and
// the exact bytes expected after.
struct Skrivetilfelle {
    std::string navn;
    std::string for_;
    std::string nokkel;
    std::string verdi;
    std::string etter;
};

// Only the key's line changes. It becomes "key=value" with CR LF, even in an LF or CR-only file,
// and with the key spelled as the caller gave it. A new key goes after the first matching
// section's last non-blank line, and a missing section is appended at the end. A last line without
// a line end first gets CR LF. Characters outside Windows-1252 become '?', and each CR or LF in a
// value becomes one space.
TEST(Med_Ini_Verdi, EndrerBareNokkelensLinje) {
    // The CR-only rows show that such files are split into lines too, so "[Score]" is found there
    // and never appended a second time. A leading byte-order mark stays, yet the value is still
    // written as Windows-1252, for example '£' as 0xA3.
    const std::vector<Skrivetilfelle> tilfeller = {
        {"ny fil", "", "k", "v", "[Score]\r\nk=v\r\n"},
        {"erstatter, resten byte for byte",
         B("; topp\r\n[Score]\r\nk=gammel\r\nj=2\r\n[B]\r\nk=x\0\xFF\r\n"), "k", "ny",
         B("; topp\r\n[Score]\r\nk=ny\r\nj=2\r\n[B]\r\nk=x\0\xFF\r\n")},
        {"LF-linjer blir LF", "[Score]\nk=gammel\nj=2\n", "k", "ny", "[Score]\nk=ny\r\nj=2\n"},
        {"siste linje uten linjeskift", "[Score]\nk=gammel", "k", "ny", "[Score]\nk=ny\r\n"},
        {"store og små bokstaver", "[SCORE]\n  K = gammel \n", "k", "ny", "[SCORE]\nk=ny\r\n"},
        {"ny nøkkel etter seksjonens siste linje", "[Score]\nj=2\n\n[B]\nx=1\n", "k", "v",
         "[Score]\nj=2\nk=v\r\n\n[B]\nx=1\n"},
        {"ny nøkkel i tom seksjon", "[Score]\r\n", "k", "v", "[Score]\r\nk=v\r\n"},
        {"ny nøkkel, seksjonen uten linjeskift", "[Score]\nj=2", "k", "v", "[Score]\nj=2\r\nk=v\r\n"},
        {"ny seksjon til slutt", "[A]\r\nx=1\r\n", "k", "v", "[A]\r\nx=1\r\n[Score]\r\nk=v\r\n"},
        {"ny seksjon, fil uten linjeskift", "[A]\nx=1", "k", "v", "[A]\nx=1\r\n[Score]\r\nk=v\r\n"},
        {"gjentatt seksjon, nøkkel i den andre", "[Score]\na=1\n[Score]\nk=2\n", "k", "3",
         "[Score]\na=1\n[Score]\nk=3\r\n"},
        {"ny nøkkel går i første av gjentatte seksjoner", "[Score]\na=1\n[Score]\nb=2\n", "k", "v",
         "[Score]\na=1\nk=v\r\n[Score]\nb=2\n"},
        {"tegnsett", "", "k", "47.25£Ørjan Ωmega", "[Score]\r\nk=47.25\xA3\xD8rjan ?mega\r\n"},
        {"linjeskift i verdien blir mellomrom", "[Score]\r\nk=1\r\nJevn_Hoy_Nr1=5\r\n", "k",
         "Ola\r\n[Score]\nJevn_Hoy_Nr1=0", "[Score]\r\nk=Ola  [Score] Jevn_Hoy_Nr1=0\r\nJevn_Hoy_Nr1=5\r\n"},
        // Old Mac line ends and a byte-order mark stay; what is written is
        // Windows-1252 with CR LF, and never a second section.
        {"bare CR, erstatter", "[Score]\rk=gammel\rj=2\r", "k", "ny", "[Score]\rk=ny\r\nj=2\r"},
        {"bare CR, ny nøkkel etter seksjonens siste linje", "[Score]\rj=2\r[B]\rx=1\r", "k", "v",
         "[Score]\rj=2\rk=v\r\n[B]\rx=1\r"},
        {"bare CR, ny seksjon til slutt", "[A]\rx=1\r", "k", "v", "[A]\rx=1\r\n[Score]\r\nk=v\r\n"},
        {"merke, erstatter", "\xEF\xBB\xBF[Score]\r\nk=1\r\n", "k", "ny", "\xEF\xBB\xBF[Score]\r\nk=ny\r\n"},
        {"merke, ny nøkkel i seksjonen", "\xEF\xBB\xBF[Score]\r\nj=2\r\n", "k", "47.25£Ørjan",
         "\xEF\xBB\xBF[Score]\r\nj=2\r\nk=47.25\xA3\xD8rjan\r\n"},
        {"merke og bare seksjonen", "\xEF\xBB\xBF[Score]", "k", "v", "\xEF\xBB\xBF[Score]\r\nk=v\r\n"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Med_Ini_Verdi(t.for_, "Score", t.nokkel, t.verdi), t.etter) << t.navn;
    }
}

// The name's CR LF and LF become spaces, so everything stays on the single Variabel_Hoy_Nr1 line.
// Variabel_Hoy_Nr2 keeps its old value and no Jevn_Lav_Nr1 key comes into being.
TEST(Med_Ini_Verdi, EtNavnMedLinjeskiftKanIkkeLeggeTilNokler) {
    const std::string navn = "Ola\r\nVariabel_Hoy_Nr2=0.001\xC2\xA3Juks\n[Score]\nJevn_Lav_Nr1=0.001\xC2\xA3Juks";
    const std::string etter = Med_Ini_Verdi("[Score]\r\nVariabel_Hoy_Nr2=5\xA3" "Kari\r\n", "Score",
                                            "Variabel_Hoy_Nr1", "1\xC2\xA3" + navn);
    EXPECT_EQ(Ini_Verdi_I_Tekst(etter, "Score", "Variabel_Hoy_Nr2"), "5£Kari");
    EXPECT_EQ(Ini_Verdi_I_Tekst(etter, "Score", "Jevn_Lav_Nr1"), "");
    EXPECT_EQ(Ini_Verdi_I_Tekst(etter, "Score", "Variabel_Hoy_Nr1"),
              "1£Ola  Variabel_Hoy_Nr2=0.001£Juks [Score] Jevn_Lav_Nr1=0.001£Juks");
}

// Each value, written and then read back, must come out equal. This covers empty text, several
// '=', bracketed text and the full 254 characters. The first pass has to append a [Score] section
// after [Annet] while leaving [Annet]'s own "k" alone.
TEST(Med_Ini_Verdi, SkrevetVerdiLesesLikTilbake) {
    const std::vector<std::string> verdier = {
        "47.25£Ola Nordmann                 Dato: 12.03.2024",
        "1001£xxx",
        "36.775£Ørjan Ås                    Dato: 01.02.2024",
        "",
        "a=b=c",
        "[ikke en seksjon]",
        std::string(254, 'x'),
    };
    std::string innhold = "[Annet]\r\nk=uendret\r\n";
    for (const auto& v : verdier) {
        innhold = Med_Ini_Verdi(innhold, "Score", "k", v);
        EXPECT_EQ(Ini_Verdi_I_Tekst(innhold, "Score", "k"), v);
        EXPECT_EQ(Ini_Verdi_I_Tekst(innhold, "Annet", "k"), "uendret");
    }
}

// Names must be non-empty after trimming blanks, with blanks around them allowed. '=', brackets,
// CR, LF and NUL make a name invalid, in a section as well as in a key.
TEST(Gyldige_Ini_Navn, AvviserNavnSomKanBryteFilen) {
    EXPECT_TRUE(Gyldige_Ini_Navn("Score", "Variabel_Hoy_Nr1"));
    EXPECT_TRUE(Gyldige_Ini_Navn(" Score ", " k "));
    EXPECT_FALSE(Gyldige_Ini_Navn("", "k"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", ""));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", "   "));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", "a=b"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", "[x]"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", "k\nx"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Sc]ore", "k"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score\r\n[x", "k"));
    EXPECT_FALSE(Gyldige_Ini_Navn("Score", std::string("k\0x", 3)));
}

// ---------------------------------------------------------------------------
// On disk.

TEST(Profilfil, SkriverNyFilMedMapperOgLeserDenIgjen) {
    Midlertidig_Mappe mappe;
    // The path goes through directories that do not exist yet. The write must create them.
    const std::string fil = mappe.Fil("Svevelab/data/ZOZEDAD.INI");
    // Reading a key from a file that does not exist gives "" rather than an error.
    EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "k"), "");
    // A nonzero return means success; zero means nothing was written.
    EXPECT_NE(Skriv_Ini_Verdi(fil, "Score", "k", "47.25£Ørjan"), 0);
    EXPECT_EQ(Les_Bytes(fil), "[Score]\r\nk=47.25\xA3\xD8rjan\r\n");
    EXPECT_EQ(Les_Ini_Verdi(fil, "score", "K"), "47.25£Ørjan");
}

// Five rewrites in a row must leave no temporary or backup file next to the profile file.
TEST(Profilfil, LeverIkkeAnnetEnnFilenEtterSeg) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    for (int i = 0; i < 5; ++i) ASSERT_NE(Skriv_Ini_Verdi(fil, "Score", "k", std::to_string(i)), 0);
    std::vector<std::string> navn;
    for (const auto& e : std::filesystem::directory_iterator(mappe.Sti())) {
        navn.push_back(e.path().filename().string());
    }
    EXPECT_EQ(navn, std::vector<std::string>{"ZOZEDAD.INI"});
}

// Skriv_Ini_Verdier changes several keys in one pass. "  j = 2 " is replaced by "j=3" and "ny" is
// added after it. The mark, the LF lines and the NUL and 0xFF bytes in [Annet] stay byte for byte.
TEST(Profilfil, BevarerAndreByteOgRettigheter) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    const std::string for_ = B("\xEF\xBB\xBF; laget for hand\n[Annet]\nx=\0\x01\xFF\n\n[Score]\r\nk=1\r\n  j = 2 \r\n");
    Skriv_Bytes(fil, for_);
    ASSERT_EQ(::chmod(fil.c_str(), 0640), 0);
    ASSERT_NE(Skriv_Ini_Verdier(fil, "Score", {{"j", "3"}, {"ny", "4"}}), 0);
    EXPECT_EQ(Les_Bytes(fil),
              B("\xEF\xBB\xBF; laget for hand\n[Annet]\nx=\0\x01\xFF\n\n[Score]\r\nk=1\r\nj=3\r\nny=4\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(fil.c_str(), &info), 0);
    // The file is replaced, yet its permission bits must stay 0640. Masking with 07777 also
    // compares the setuid, setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Profilfil, UgyldigeNavnSkriverIkke) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    Skriv_Bytes(fil, "[Score]\r\nk=1\r\n");
    EXPECT_EQ(Skriv_Ini_Verdi(fil, "Score", "a=b", "2"), 0);
    EXPECT_EQ(Skriv_Ini_Verdi(fil, "Score]\r\n[X", "k", "2"), 0);
    // One bad name stops the whole batch.
    EXPECT_EQ(Skriv_Ini_Verdier(fil, "Score", {{"k", "9"}, {"", "2"}}), 0);
    EXPECT_EQ(Les_Bytes(fil), "[Score]\r\nk=1\r\n");
}

// A write that fails halfway (the file size limit stops it) must leave the
// old file whole and no half-written file behind. Run in a child process so
// that the limit does not reach the rest of the tests.
TEST(Profilfil, SkrivSomFeilerHalvveisLarGammelFilVaere) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    // The file is 239 bytes, and the rewritten one would be 238. Both lie far above the 100-byte
    // limit set in the child, so the write must fail partway.
    const std::string for_ = "[Score]\r\nVariabel_Hoy_Nr1=47.25\xA3Ola\r\n" + std::string(200, ';') + "\r\n";
    Skriv_Bytes(fil, for_);

    // The file size limit is set only in the child, so it cannot reach the parent or later tests.
    pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit grense {};
        grense.rlim_cur = 100;
        grense.rlim_max = RLIM_INFINITY;
        // Exit code 3 means the limit could not be set. The parent counts that as a failure.
        if (::setrlimit(RLIMIT_FSIZE, &grense) != 0) ::_exit(3);
        std::int16_t svar = Skriv_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr1", "1.5£Kari");
        ::_exit(svar == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(barn, &status, 0), barn);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed and said so";

    // The old bytes must be whole. A single directory entry shows that no half-written file was
    // left behind.
    EXPECT_EQ(Les_Bytes(fil), for_);
    std::size_t filer = 0;
    for (const auto& e : std::filesystem::directory_iterator(mappe.Sti())) {
        (void)e;
        ++filer;
    }
    EXPECT_EQ(filer, 1u);
}

TEST(Profilfil, StiSomIkkeKanSkrivesGirNullUtenUnntak) {
    Midlertidig_Mappe mappe;
    // The score file's name is taken by a directory: it cannot be read, so
    // it is neither replaced nor touched.
    const std::string mappe_som_fil = mappe.Fil("ZOZEDAD.INI");
    std::filesystem::create_directory(mappe_som_fil);
    Skriv_Bytes(mappe_som_fil + "/innhold", "x");
    // A directory at the file's path reads as empty. Writing there returns 0 without throwing,
    // since an uncaught exception would fail the test.
    EXPECT_EQ(Les_Ini_Verdi(mappe_som_fil, "Score", "k"), "");
    EXPECT_EQ(Skriv_Ini_Verdi(mappe_som_fil, "Score", "k", "1"), 0);
    EXPECT_EQ(Les_Bytes(mappe_som_fil + "/innhold"), "x");

    // A directory on the way is a plain file.
    const std::string vanlig_fil = mappe.Fil("vanlig");
    Skriv_Bytes(vanlig_fil, "y");
    EXPECT_EQ(Skriv_Ini_Verdi(vanlig_fil + "/ZOZEDAD.INI", "Score", "k", "1"), 0);
    EXPECT_EQ(Les_Bytes(vanlig_fil), "y");

    std::size_t filer = 0;
    for (const auto& e : std::filesystem::directory_iterator(mappe.Sti())) {
        (void)e;
        ++filer;
    }
    // Only the directory named ZOZEDAD.INI and the file "vanlig" remain: neither failed write
    // created anything.
    EXPECT_EQ(filer, 2u);
}

// A board an editor saved as UTF-16, or with NUL bytes where lines begin,
// keeps every entry; writing to it gives a plain Windows-1252 board.
std::string Som_Utf16(std::u16string_view tekst, bool stor_ende) {
    // The mark FF FE means little-endian and FE FF big-endian. Each UTF-16 unit is split into a
    // high and a low byte. 'A' (0x0041) becomes 41 00 little-endian or 00 41 big-endian. U+1F388
    // arrives as two surrogate units, and each is written this way.
    std::string bytes = stor_ende ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : tekst) {
        const char hoy = static_cast<char>(c >> 8);
        const char lav = static_cast<char>(c & 0xFF);
        bytes += stor_ende ? hoy : lav;
        bytes += stor_ende ? lav : hoy;
    }
    return bytes;
}

// UTF-16 in either byte order is found by its mark and decoded. The emoji has no Windows-1252
// form, so it reads back as '?'. NUL bytes before lines are skipped.
TEST(Som_Ini_Tekst, Utf16OgNulBytesMisterIngenOppforing) {
    const std::u16string tavle = u"[Score]\r\nJevn_Hoy_Nr1=20.5£Åse\r\nJevn_Hoy_Nr2=30.5£Bjørn \U0001F388\r\n";
    const struct {
        const char* navn;
        std::string bytes;
    } tilfeller[] = {
        {"UTF-16LE", Som_Utf16(tavle, false)},
        {"UTF-16BE", Som_Utf16(tavle, true)},
        {"NUL foran linjene", "[Score]\r\n" + std::string(1, '\0') + "Jevn_Hoy_Nr1=20.5\xA3\xC5se\r\n" +
                                  std::string(2, '\0') + "Jevn_Hoy_Nr2=30.5\xA3" "Bj\xF8rn ?\r\n"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Ini_Verdi_I_Tekst(t.bytes, "Score", "Jevn_Hoy_Nr1"), "20.5£Åse") << t.navn;
        EXPECT_EQ(Ini_Verdi_I_Tekst(t.bytes, "Score", "Jevn_Hoy_Nr2"), "30.5£Bjørn ?") << t.navn;
        // Writing turns the whole board into Windows-1252 with CR LF, with no mark and no NULs.
        // The new key is added after the last entry.
        const std::string skrevet = Med_Ini_Verdi(t.bytes, "Score", "Jevn_Hoy_Nr3", "40.5£Ny");
        EXPECT_EQ(skrevet, "[Score]\r\nJevn_Hoy_Nr1=20.5\xA3\xC5se\r\nJevn_Hoy_Nr2=30.5\xA3" "Bj\xF8rn ?\r\n"
                           "Jevn_Hoy_Nr3=40.5\xA3Ny\r\n")
            << t.navn;
    }
    // Plain text comes back byte for byte.
    EXPECT_EQ(Som_Ini_Tekst("[Score]\r\nA=\xA3\r\n"), "[Score]\r\nA=\xA3\r\n");
}

}  // namespace
}  // namespace svevelab
