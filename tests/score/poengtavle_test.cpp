// The shared score board's plain part: the name and date checks, the plan
// the program hands the helper and the flight it earns, and the store into a
// board folder with its log.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <vector>

#include "score/poeng.h"
#include "score/poengtavle.h"
#include "score/tavleflytur.h"
#include "tests/support/midlertidig_mappe.h"
#include "text/tekst.h"

namespace svevelab {
namespace {

// bit_cast compares the exact bits, so a nearby float would fail where a numeric compare might
// not. The unknown keys show that matching is exact: case, a trailing space, Nr0, Nr4 and "Ø" all
// miss.
TEST(Poengtavle_Felter, AtteNoklerGirSinVaersituasjonOgIngenAndre) {
    int funnet = 0;
    for (int vind : {1, 2, 3}) {
        for (float temp : {Bakketemp_Hoy, Bakketemp_Lav}) {
            const auto nokler = Resultat_Nokler(vind, temp);
            for (const std::string& nokkel : *nokler) {
                const auto s = Situasjon_For_Nokkel(nokkel);
                ASSERT_TRUE(s) << nokkel;
                EXPECT_EQ(s->Vindprofil, vind) << nokkel;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(s->Bakketemp), std::bit_cast<std::uint32_t>(temp)) << nokkel;
                ++funnet;
            }
        }
    }
    EXPECT_EQ(funnet, 18);
    for (const char* ukjent : {"", "Score", "Variabel_Hoy_Nr0", "Variabel_Hoy_Nr4", "VARIABEL_HOY_NR1",
                               "Variabel_Hoy_Nr1 ", "Variabel_Hoy", "Okende_Middels_Nr1", "Økende_Hoy_Nr1"}) {
        EXPECT_FALSE(Situasjon_For_Nokkel(ukjent)) << ukjent;
    }
}

struct Navnetilfelle {
    std::string navn;
    bool gyldig;
    // Tavlenavn's output even for an invalid name: it is cut to 25 characters with unusable
    // characters replaced.
    std::string tavlenavn;  // what the program hands the helper
};

// A valid name has 1 to 25 characters and is not only blanks; a no-break space counts as blank.
// Control characters and U+0081 make a name invalid and become spaces. An emoji or cut UTF-8
// becomes "?". Length counts characters, so 26 letters in 52 bytes are too long.
TEST(Poengtavle_Felter, NavnPaaEttTilTjuefemTegnFraTegnsettetUtenKontrolltegn) {
    const std::vector<Navnetilfelle> tilfeller = {
        {"", false, ""},
        {"   ", false, "   "},
        {"\xC2\xA0", false, "\xC2\xA0"},
        {"Kari", true, "Kari"},
        {" Kari ", true, " Kari "},
        {"Ærlige Åse Øien-Ødegård", true, "Ærlige Åse Øien-Ødegård"},
        {"[Score] a=b £ €", true, "[Score] a=b £ €"},
        {std::string(25, 'x'), true, std::string(25, 'x')},
        {std::string(26, 'x'), false, std::string(25, 'x')},
        {"ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆØ", false, "ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆ"},  // 26 letters, 52 bytes
        {"Kari\nOla", false, "Kari Ola"},
        {"Ka\tri", false, "Ka ri"},
        {std::string("Ka\0ri", 5), false, "Ka ri"},
        {"Kari \xC2\x81", false, "Kari  "},              // U+0081, an unassigned byte of the code page
        {"Kari \xF0\x9F\x8E\x88", false, "Kari ?"},      // an emoji
        {"Kari \xC3", false, "Kari ?"},                  // cut UTF-8
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Gyldig_Tavlenavn(t.navn), t.gyldig) << t.navn;
        EXPECT_EQ(Tavlenavn(t.navn), t.tavlenavn) << t.navn;
    }
}

TEST(Poengtavle_Felter, DatoenHarNorskKortFormUansettLokalitet) {
    const struct {
        int dag, maaned, aar;
        const char* tekst;
    } tilfeller[] = {{1, 1, 2026, "01.01.2026"}, {13, 12, 2026, "13.12.2026"}, {29, 2, 2000, "29.02.2000"},
                     {31, 12, 1999, "31.12.1999"}};
    for (const auto& t : tilfeller) {
        // Only the day, month and year are set; the other fields stay zero.
        std::tm tid{};
        tid.tm_mday = t.dag;
        tid.tm_mon = t.maaned - 1;
        tid.tm_year = t.aar - 1900;
        EXPECT_EQ(Norsk_Dato(tid), t.tekst);
    }
    std::tm tid{};
    tid.tm_year = 126;
    tid.tm_mon = 11;
    tid.tm_mday = 3;
    tid.tm_hour = 9;
    tid.tm_min = 5;
    tid.tm_sec = 7;
    // tm_year 126 is 2026 and tm_mon 11 is December. The fields are joined by tabs, a tab inside
    // the name becomes a space, and the line ends in "\n".
    EXPECT_EQ(Tavlelogg_Linje(tid, "kari", "Jevn_Hoy", "Kari\tN", "36.776"),
              "2026-12-03 09:05:07\tkari\tJevn_Hoy\tKari N\t36.776\n");
}

// --- Flying the plan the program hands the helper ---

Flytur_Data Planlagt(float last, float c1, float min1, float c2, float min2) {
    Flytur_Data data;
    data.Vindprofil = Vindprofil_Jevn;
    data.Bakketemp = Bakketemp_Hoy;
    data.Last = last;
    // As the entry fields store them.
    data.Temp_Fase1 = c1 + 273.0f;
    data.Tid_Fase1 = min1 * 60.0f;
    data.Temp_Fase2 = c2 + 273.0f;
    data.Tid_Fase2 = min2 * 60.0f;
    return data;
}

// There are seven strings: wind profile "2", ground temperature "5", then the load and each
// phase's temperature and minutes. None has a comma or an exponent. Converting each one back gives
// the stored float bit for bit, so the text carries enough digits to round-trip.
TEST(Tavleplan, ArgumenteneLesesTilbakeTilDeSammeVerdiene) {
    const std::vector<Flytur_Data> planer = {
        Planlagt(80, 50, 3, 35, 5), Planlagt(80.3f, 50.3f, 3.1f, 35.7f, 4.9f),
        Planlagt(79.99f, 49.999f, 2.333f, 34.1234f, 5.0101f), Planlagt(123.456f, 97.31f, 0.21f, 12.01f, 0.18f)};
    for (const auto& data : planer) {
        const auto plan = Tavleplan_Argumenter(data);
        ASSERT_EQ(plan.size(), 7u);
        EXPECT_EQ(plan[0], "2");
        EXPECT_EQ(plan[1], "5");
        for (const auto& tekst : plan) EXPECT_EQ(tekst.find_first_of(",eE"), std::string::npos) << tekst;
        const auto last = Les_Tallfelt(plan[2]);
        const auto c1 = Les_Tallfelt(plan[3]);
        const auto m1 = Les_Tallfelt(plan[4]);
        const auto c2 = Les_Tallfelt(plan[5]);
        const auto m2 = Les_Tallfelt(plan[6]);
        ASSERT_TRUE(last && c1 && m1 && c2 && m2);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*last), std::bit_cast<std::uint32_t>(data.Last)) << plan[2];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*c1 + 273.0f), std::bit_cast<std::uint32_t>(data.Temp_Fase1)) << plan[3];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*m1 * 60.0f), std::bit_cast<std::uint32_t>(data.Tid_Fase1)) << plan[4];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*c2 + 273.0f), std::bit_cast<std::uint32_t>(data.Temp_Fase2)) << plan[5];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*m2 * 60.0f), std::bit_cast<std::uint32_t>(data.Tid_Fase2)) << plan[6];
    }
    Flytur_Data bare_fase1 = Planlagt(80, 50, 3, 0, 0);
    // With Temp_Fase2 at 0, only five arguments come out and phase 2 is left off. The Lav
    // temperature gives "-10".
    bare_fase1.Temp_Fase2 = 0;
    bare_fase1.Bakketemp = Bakketemp_Lav;
    const auto plan = Tavleplan_Argumenter(bare_fase1);
    EXPECT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[1], "-10");
}

TEST(Tavleplan, ReferanseflyturenGirSammePoengsomBanen) {
    // 80 with 50 degrees for 3 minutes and 35 for 5 lands on target. The flight's score text
    // matches Propanforbruk_Tekst for the same data with a comma.
    const Tavleflyging f = Fly_Tavleplan(Tavleplan_Argumenter(Planlagt(80, 50, 3, 35, 5)));
    ASSERT_EQ(f.Utfall, Tavleflyging_Utfall::Paa_Maalet);
    EXPECT_EQ(f.Poengtekst, "36,776");
    EXPECT_EQ(Propanforbruk_Tekst(Kode_Maal, f.Data, ","), "36,776");
}

// --- Storing into a board folder (the package's files made here) ---

class Tavlemappe : public ::testing::Test {
protected:
    void SetUp() override {
        // All five of the package's files exist, empty, before each store.
        for (const char* navn : {Tavle_Fil, Tavle_Reserve, Tavle_Laas, Tavle_Logg, Tavle_Logg_Eldre})
            test::Skriv_Bytes(mappe.Fil(navn), "");
    }
    Tavlesvar Lagre(const std::string& post, const std::string& logg = "linje\n") {
        // Every store in this fixture uses the Jevn, Hoy weather.
        return Lagre_I_Tavle(mappe.Sti().string(), {Vindprofil_Jevn, Bakketemp_Hoy}, post, logg, 0.3);
    }
    std::string Fil(const char* navn) const { return test::Les_Bytes(mappe.Fil(navn)); }
    test::Midlertidig_Mappe mappe;
};

// Each board is exactly the last one with the new entry ranked in, whatever
// the spare held before: a longer old board in it leaves no tail behind.
TEST_F(Tavlemappe, ReservenBlirNoyaktigDenNyeTavla) {
    // The spare holds an older board that is longer than any new one and has a "Gammel" key.
    test::Skriv_Bytes(mappe.Fil(Tavle_Reserve), "[Score]\r\n" + std::string(600, 'x') + "\r\nGammel=hale\r\n");
    Flytur_Data jevn_hoy;
    jevn_hoy.Vindprofil = Vindprofil_Jevn;
    jevn_hoy.Bakketemp = Bakketemp_Hoy;
    std::string forventet = Fil(Tavle_Fil);
    const char* poster[] = {"40.5£Kari     Dato: 1", "30.5£Ola      Dato: 2", "1£A", "2£B", "20£C", "10£D"};
    for (const char* post : poster) {
        ASSERT_EQ(Lagre(post), Tavlesvar::Lagret) << post;
        // The expected board is the last one with the entry ranked in by Med_Rangert_Post, so the
        // stores build up step by step.
        forventet = *Med_Rangert_Post(forventet, jevn_hoy, post);
        EXPECT_EQ(Fil(Tavle_Fil), forventet) << post;
    }
    EXPECT_EQ(Fil(Tavle_Fil).find("Gammel"), std::string::npos);
}

TEST_F(Tavlemappe, EnAltforStorTavleAvvisesUtenAtNoeEndres) {
    // The header plus Poengfil_Maks_Bytes bytes passes the size limit.
    const std::string stor = "[Score]\r\n" + std::string(Poengfil_Maks_Bytes, 'x');
    test::Skriv_Bytes(mappe.Fil(Tavle_Fil), stor);
    // A board that is too large is refused before anything is written: the board, spare and log
    // all stay as they were.
    EXPECT_EQ(Lagre("1£A"), Tavlesvar::Tavla_For_Stor);
    EXPECT_EQ(Fil(Tavle_Fil), stor);
    EXPECT_EQ(Fil(Tavle_Reserve), "");
    EXPECT_EQ(Fil(Tavle_Logg), "");
}

TEST_F(Tavlemappe, LoggenHoldesInnenforGrensen) {
    // Each store appends its line to the log.
    ASSERT_EQ(Lagre("1£A", "en\n"), Tavlesvar::Lagret);
    ASSERT_EQ(Lagre("2£B", "to\n"), Tavlesvar::Lagret);
    EXPECT_EQ(Fil(Tavle_Logg), "en\nto\n");

    // Full: the older lines move to the second file and the log starts anew.
    const std::string full(Tavle_Logg_Maks - 2, 'g');
    test::Skriv_Bytes(mappe.Fil(Tavle_Logg), full);
    ASSERT_EQ(Lagre("3£C", "tre\n"), Tavlesvar::Lagret);
    EXPECT_EQ(Fil(Tavle_Logg), "tre\n");
    EXPECT_EQ(Fil(Tavle_Logg_Eldre), full);

    // Without the second file the old lines go.
    test::Skriv_Bytes(mappe.Fil(Tavle_Logg), full);
    // With no older file, the full log's lines are dropped and only the new line remains.
    ASSERT_EQ(::unlink(mappe.Fil(Tavle_Logg_Eldre).c_str()), 0);
    ASSERT_EQ(Lagre("4£D", "fire\n"), Tavlesvar::Lagret);
    EXPECT_EQ(Fil(Tavle_Logg), "fire\n");

    // Without any log the store is still made.
    ASSERT_EQ(::unlink(mappe.Fil(Tavle_Logg).c_str()), 0);
    // A missing log does not stop the store: the entry still reaches the board, with "£" as byte
    // 0xA3.
    EXPECT_EQ(Lagre("0.5£E", "fem\n"), Tavlesvar::Lagret);
    EXPECT_NE(Fil(Tavle_Fil).find("0.5\xA3" "E"), std::string::npos);
}

}  // namespace
}  // namespace svevelab
