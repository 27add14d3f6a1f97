// Score, score entry, ranking and storing the top three.
#include "score/poeng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "text/profilfil.h"
#include "tests/support/midlertidig_mappe.h"

namespace svevelab {
namespace {

using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Skriv_Bytes;

// Only the energy, load, wind profile and ground temperature are set; the rest keep Flytur_Data's
// defaults. The default pair 1 and 278.0f is the one Resultat_Nokler maps to the Variabel_Hoy
// keys, so a plain call lands in that weather.
Flytur_Data Landing(float slutt_energi, float last, int vindprofil = 1, float bakketemp = 278.0f) {
    Flytur_Data data;
    data.Slutt_Energi = slutt_energi;
    data.Last = last;
    data.Vindprofil = static_cast<std::int16_t>(vindprofil);
    data.Bakketemp = bakketemp;
    return data;
}

// The third case spells out the formula the first two follow: energy / 50000000 * 1000 / load. For
// example, 147100000 / 50000000 = 2.942, times 1000 is 2942, and divided by 80 gives 36.775.
TEST(Poeng, GramPropanPerKiloLast) {
    EXPECT_DOUBLE_EQ(Poeng(Landing(147100000.0f, 80.0f)), 36.775);
    EXPECT_DOUBLE_EQ(Poeng(Landing(50000000.0f, 1000.0f)), 1.0);
    // Computed in double from the float fields.
    EXPECT_DOUBLE_EQ(Poeng(Landing(209050553.0f, 3.0f)),
                     static_cast<double>(209050553.0f) / 50000000.0 * 1000.0 / 3.0);
}

// A text comes only for code 4. Every other code listed gives an empty string, and the caller
// picks the decimal separator.
TEST(Propanforbruk_Tekst, BarePaaMaalet) {
    const Flytur_Data data = Landing(147100000.0f, 80.0f);
    EXPECT_EQ(Propanforbruk_Tekst(4, data, ","), "36,775");
    EXPECT_EQ(Propanforbruk_Tekst(4, data, "."), "36.775");
    // 180000000 and 100 give exactly 36, written "36," with the separator but no decimals. 2000000
    // and 100 give 0.4, written ",4" with no leading zero.
    EXPECT_EQ(Propanforbruk_Tekst(4, Landing(180000000.0f, 100.0f), ","), "36,");
    EXPECT_EQ(Propanforbruk_Tekst(4, Landing(2000000.0f, 100.0f), ","), ",4");
    for (int kode : {0, 1, 2, 3, 5, 6, 7}) EXPECT_EQ(Propanforbruk_Tekst(kode, data, ","), "") << kode;
}

// An entry is the score, "£", the name cut or padded to 25 characters, five spaces, "Dato: " and
// the date. Length counts characters, not bytes: "Ørjan Ås" is 8 characters and gets 17 spaces,
// and 26 Norwegian letters are cut to 25. An empty name becomes 25 spaces.
TEST(Resultatpost, NavnetKuttesEllerFyllesTil25Tegn) {
    struct Tilfelle {
        std::string navn;
        std::string post;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"Ola", "36,775£Ola" + std::string(22, ' ') + "     Dato: 12.03.2024"},
        {"Abcdefghijklmnopqrstuvwxyz1234", "36,775£Abcdefghijklmnopqrstuvwxy     Dato: 12.03.2024"},
        {"Ørjan Ås", "36,775£Ørjan Ås" + std::string(17, ' ') + "     Dato: 12.03.2024"},
        {"ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆØ", "36,775£ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆ     Dato: 12.03.2024"},
        {"", "36,775£" + std::string(25, ' ') + "     Dato: 12.03.2024"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Resultatpost("36,775", t.navn, "12.03.2024"), t.post) << t.navn;
    }
}

TEST(Poeng_Del, DelenForPundtegnetMedNullForToDesimaler) {
    // The part runs up to the first "£", or is the whole text if there is none. "47.25" and
    // "99.99" gain a third decimal zero, while "147.25", "10.00" and "123.4" stay as they are.
    // "abcde" shows the part is not checked for being a number.
    const std::vector<std::pair<std::string, std::string>> tilfeller = {
        {"47.25£Ola", "47.250"},   {"147.25£Ola", "147.25"}, {"123.4£Ola", "123.4"},
        {"9.125£Ola", "9.125"},    {"10.00£Ola", "10.00"},   {"99.99£Ola", "99.990"},
        {"10.01£Ola", "10.010"},   {"1001£xxx", "1001"},     {"£Ola", ""},
        {"47.25", "47.250"},       {"", ""},                 {"abcde£x", "abcde"},
        {"36.775£Ola", "36.775"},  {"47.5£x£y", "47.5"},
    };
    for (const auto& [post, del] : tilfeller) EXPECT_EQ(Poeng_Del(post), del) << post;
}

TEST(Pilot_Del, AltEtterForstePundtegn) {
    // Only the first "£" splits, so later ones stay in the pilot part. Without a "£", or with
    // nothing after it, the pilot part is empty.
    const std::vector<std::pair<std::string, std::string>> tilfeller = {
        {"47.25£Ola     Dato: 1.1.2024", "Ola     Dato: 1.1.2024"},
        {"1001£xxx", "xxx"},
        {"47.25£", ""},
        {"47.25", ""},
        {"a£b£c", "b£c"},
    };
    for (const auto& [post, del] : tilfeller) EXPECT_EQ(Pilot_Del(post), del) << post;
}

// A lower score ranks higher. The new entry goes ahead of the first rank it is not worse than, so
// a tie puts it first. Lower ranks shift down, and the old third drops out. Scores compare as
// numbers, so 47.250 ties with 47.25, and 1001 ties with the first placeholder.
TEST(Ranger_Resultat, SetterInnForForsteSomIkkeErBedre) {
    struct Tilfelle {
        std::string navn;
        std::array<std::string, 3> gamle;
        std::string ny;
        std::array<std::string, 3> ut;
    };
    // The same placeholder entries Klargjor_Plasser puts in empty places. Any real score under
    // 1001 ranks ahead of them.
    const std::array<std::string, 3> tomme = {"1001£xxx", "1002£yyy", "1003£zzz"};
    const std::array<std::string, 3> tre = {"20.5£A", "30.5£B", "40.5£C"};
    const std::vector<Tilfelle> tilfeller = {
        {"første landing", tomme, "36.775£Ola", {"36.775£Ola", "1001£xxx", "1002£yyy"}},
        {"best", tre, "10.5£N", {"10.5£N", "20.5£A", "30.5£B"}},
        {"lik rang 1 går foran", tre, "20.5£N", {"20.5£N", "20.5£A", "30.5£B"}},
        {"mellom 1 og 2", tre, "25£N", {"20.5£A", "25£N", "30.5£B"}},
        {"lik rang 2 går foran", tre, "30.5£N", {"20.5£A", "30.5£N", "30.5£B"}},
        {"mellom 2 og 3", tre, "35£N", {"20.5£A", "30.5£B", "35£N"}},
        {"lik rang 3 går foran", tre, "40.5£N", {"20.5£A", "30.5£B", "40.5£N"}},
        {"dårligere enn alle", tre, "50£N", tre},
        {"1001 går foran plassholderen", tomme, "1001£N", {"1001£N", "1001£xxx", "1002£yyy"}},
        {"47.25 og 47.250 er like", {"47.25£A", "1002£yyy", "1003£zzz"}, "47.250£N",
         {"47.250£N", "47.25£A", "1002£yyy"}},
        // Out of order (edited by hand): the tests overlap and the last one
        // that holds decides.
        {"uordnet, siste test vinner", {"5£A", "3£B", "10£C"}, "4£N", {"5£A", "3£B", "4£N"}},
        {"uordnet, første test alene", {"5£A", "3£B", "1£C"}, "4£N", {"5£A", "3£B", "1£C"}},
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Ranger_Resultat(t.gamle, t.ny), t.ut) << t.navn;
}

// Keys come only for wind profiles 1 to 3 with a ground temperature exactly 278.0f or 263.0f. One
// float step off, as 278.00003f or 262.99997f, gives no key. Each hit is one prefix with "1", "2"
// and "3" appended, so the six prefixes give 18 keys.
TEST(Resultat_Nokler, AttenNoklerValgtVedEksaktLikhet) {
    struct Tilfelle {
        int vind;
        float temp;
        std::string forste;  // empty: no key
    };
    const std::vector<Tilfelle> tilfeller = {
        {1, 278.0f, "Variabel_Hoy_Nr"}, {2, 278.0f, "Jevn_Hoy_Nr"}, {3, 278.0f, "Okende_Hoy_Nr"},
        {1, 263.0f, "Variabel_Lav_Nr"}, {2, 263.0f, "Jevn_Lav_Nr"}, {3, 263.0f, "Okende_Lav_Nr"},
        {0, 278.0f, ""},  {4, 278.0f, ""}, {-1, 263.0f, ""},
        {1, 0.0f, ""},    {1, 5.0f, ""},   {1, 278.00003f, ""}, {2, 262.99997f, ""},
    };
    for (const auto& t : tilfeller) {
        auto nokler = Resultat_Nokler(t.vind, t.temp);
        if (t.forste.empty()) {
            EXPECT_FALSE(nokler.has_value()) << t.vind << " " << t.temp;
        } else {
            ASSERT_TRUE(nokler.has_value()) << t.vind << " " << t.temp;
            EXPECT_EQ(*nokler, (std::array<std::string, 3>{t.forste + "1", t.forste + "2", t.forste + "3"}));
        }
    }
}

// Each empty or unreadable place gets the placeholder of its own position. A decimal comma becomes
// a point in the score only, so "Åse, Per" keeps its comma. A score of 0.000 counts as empty.
TEST(Klargjor_Plasser, KommaOgPlassholdereForTommePlasser) {
    EXPECT_EQ(Klargjor_Plasser({"", "abc", "0.000£Ola"}),
              (std::array<std::string, 3>{"1001£xxx", "1002£yyy", "1003£zzz"}));
    EXPECT_EQ(Klargjor_Plasser({"47,25£Ola", "12,5£Åse, Per", "999.999£Kari"}),
              (std::array<std::string, 3>{"47.25£Ola", "12.5£Åse, Per", "999.999£Kari"}));
    // A number without the separator has no score part: an empty rank.
    EXPECT_EQ(Klargjor_Plasser({"47.25", "20.5£B", "£30"}),
              (std::array<std::string, 3>{"1001£xxx", "20.5£B", "1003£zzz"}));
}

// ---------------------------------------------------------------------------
// Storing in the file.

class Lagre_Resultat_Test : public ::testing::Test {
protected:
    std::array<std::string, 3> Rangene(const std::string& forste) const {
        std::string prefiks = forste.substr(0, forste.size() - 1);
        return {Les_Ini_Verdi(fil, "Score", prefiks + "1"), Les_Ini_Verdi(fil, "Score", prefiks + "2"),
                Les_Ini_Verdi(fil, "Score", prefiks + "3")};
    }
    Midlertidig_Mappe mappe;
    // Each test gets its own temporary folder, so the score file starts out absent.
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
    // Only the weather picks the keys: the entry text is passed in whole, so the energy and load
    // here never matter.
    const Flytur_Data variabel_hoy = Landing(1.0f, 80.0f, 1, 278.0f);
};

TEST_F(Lagre_Resultat_Test, ForsteLandingSkriverAlleTreRanger) {
    // The first store creates the section with CRLF lines and turns the comma into a point. "£" is
    // written as the single byte 0xA3, while the test strings are UTF-8. The places below get the
    // placeholders 1001 and 1002, shifted down one.
    EXPECT_EQ(Lagre_Resultat(fil, variabel_hoy, "36,775£Ola     Dato: 12.03.2024").Utfall, Lagring::Lagret);
    EXPECT_EQ(Les_Bytes(fil),
              "[Score]\r\n"
              "Variabel_Hoy_Nr1=36.775\xA3Ola     Dato: 12.03.2024\r\n"
              "Variabel_Hoy_Nr2=1001\xA3xxx\r\n"
              "Variabel_Hoy_Nr3=1002\xA3yyy\r\n");
}

TEST_F(Lagre_Resultat_Test, LandingerEtterHverandre) {
    struct Steg {
        std::string ny;
        std::array<std::string, 3> etter;
    };
    // Each store reads the file the last one left. The last three steps show ties going ahead
    // until one pilot holds all three places.
    const std::vector<Steg> steg = {
        {"40,5£A", {"40.5£A", "1001£xxx", "1002£yyy"}},
        {"30,5£B", {"30.5£B", "40.5£A", "1001£xxx"}},
        {"50,5£C", {"30.5£B", "40.5£A", "50.5£C"}},
        {"60,5£D", {"30.5£B", "40.5£A", "50.5£C"}},   // worse than all: unchanged
        {"30,5£E", {"30.5£E", "30.5£B", "40.5£A"}},   // equal to rank 1: goes ahead
        {"30,5£E", {"30.5£E", "30.5£E", "30.5£B"}},   // the same pilot may fill the list
        {"30,5£E", {"30.5£E", "30.5£E", "30.5£E"}},
    };
    for (const auto& s : steg) {
        Lagre_Resultat(fil, variabel_hoy, s.ny);
        EXPECT_EQ(Rangene("Variabel_Hoy_Nr1"), s.etter) << s.ny;
    }
}

TEST_F(Lagre_Resultat_Test, DarligereEnnAlleSkriverDeGamleMedKommaOgPlassholdere) {
    // The file has a comma in Nr1, a zero score in Nr3 and no Nr2.
    Skriv_Bytes(fil, "[Score]\r\nVariabel_Hoy_Nr1=20,5\xA3" "A\r\nVariabel_Hoy_Nr3=0.000\xA3Z\r\n");
    // Even an entry worse than all rewrites the file. Nr1 gets its point, Nr3 gets its
    // placeholder, and the missing Nr2 is added at the end, while the keys already there keep
    // their order.
    Lagre_Resultat(fil, variabel_hoy, "2000£N");
    EXPECT_EQ(Les_Bytes(fil),
              "[Score]\r\nVariabel_Hoy_Nr1=20.5\xA3" "A\r\nVariabel_Hoy_Nr3=1003\xA3zzz\r\n"
              "Variabel_Hoy_Nr2=1002\xA3yyy\r\n");
}

TEST_F(Lagre_Resultat_Test, HverSituasjonHarSineNoklerOgAndreLinjerBlir) {
    // The same key name in another section is not a score, and the file's opening bytes must come
    // back unchanged.
    const std::string for_ = "[Annet]\r\nVariabel_Hoy_Nr1=9\r\n";
    Skriv_Bytes(fil, for_);
    // Wind 3 at 263.0f is the Okende_Lav situation; the next line is Jevn_Hoy. Each fills only its
    // own three keys.
    Lagre_Resultat(fil, Landing(1, 80, 3, 263.0f), "10.5£Lav");
    Lagre_Resultat(fil, Landing(1, 80, 2, 278.0f), "11.5£Hoy");
    EXPECT_EQ(Rangene("Okende_Lav_Nr1"), (std::array<std::string, 3>{"10.5£Lav", "1001£xxx", "1002£yyy"}));
    EXPECT_EQ(Rangene("Jevn_Hoy_Nr1"), (std::array<std::string, 3>{"11.5£Hoy", "1001£xxx", "1002£yyy"}));
    EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr1"), "");
    EXPECT_EQ(Les_Bytes(fil).substr(0, for_.size()), for_);
}

TEST_F(Lagre_Resultat_Test, UkjentVaerLeserOgSkriverIngenting) {
    // Wind profile 0, or a temperature of 270.0f, matches no keys. The result is Ingen_Situasjon,
    // which counts as no failure, and neither the file nor a ".lock" beside it is created.
    for (const auto& data : {Landing(1, 80, 0, 278.0f), Landing(1, 80, 1, 270.0f)}) {
        const Lagringsresultat utfall = Lagre_Resultat(fil, data, "10.5£N");
        EXPECT_EQ(utfall.Utfall, Lagring::Ingen_Situasjon);
        EXPECT_FALSE(utfall.Feilet()) << "nothing to tell the pupil";
    }
    EXPECT_FALSE(std::filesystem::exists(fil));
    EXPECT_FALSE(std::filesystem::exists(fil + ".lock"));
}

TEST_F(Lagre_Resultat_Test, PilotnavnetsKommaErstattesNaarDesimaltegnetErPunktum) {
    Lagre_Resultat(fil, variabel_hoy, "36.775£Nordmann, Ola");
    // Only the name's comma is checked here, and it comes back as a point.
    EXPECT_EQ(Les_Ini_Verdi(fil, "Score", "Variabel_Hoy_Nr1"), "36.775£Nordmann. Ola");
}

TEST_F(Lagre_Resultat_Test, MappeIFilensStedRoresIkkeOgFeilenMeldes) {
    // A folder in the file's place makes the store report Ikke_Vanlig_Fil as a failure, and it
    // leaves the folder empty.
    std::filesystem::create_directory(fil);
    const Lagringsresultat utfall = Lagre_Resultat(fil, variabel_hoy, "10.5£N");
    EXPECT_EQ(utfall.Utfall, Lagring::Ikke_Vanlig_Fil);
    EXPECT_TRUE(utfall.Feilet());
    EXPECT_TRUE(std::filesystem::is_empty(fil));
}

// Absurd files: nothing crashes, and the ranks that can still be read are
// kept when a new entry is stored.
TEST_F(Lagre_Resultat_Test, RareFilerMisterIkkeRangerSomKanLeses) {
    // A fixed seed gives the same 20000 junk bytes on every run.
    std::mt19937 tilfeldig(1234);
    std::string binaert;
    for (int i = 0; i < 20000; ++i) binaert += static_cast<char>(tilfeldig() & 0xFF);
    struct Tilfelle {
        std::string navn;
        std::string innhold;
        std::array<std::string, 3> etter;  // after storing "15.5£N"
    };
    const std::string a = "Variabel_Hoy_Nr1=10.5\xA3" "A\r\n";
    const std::string b = "Variabel_Hoy_Nr2=20.5\xA3" "B\r\n";
    // Two NUL bytes after "A" end the value there. Because Nr1 has no "£", it becomes 1001£xxx;
    // 15.5 ranks ahead of that, which pushes the placeholder to place 2 over 20.5. With a repeated
    // section, the first value of a key is used. A value of 1000 B's is kept as 249 B's. Junk
    // alone, or no line breaks at all, reads as no ranks.
    const std::vector<Tilfelle> tilfeller = {
        {"linje på 40 kB", "[Score]\r\n" + a + std::string(40 << 10, 'x') + "\r\n" + b,
         {"10.5£A", "15.5£N", "20.5£B"}},
        {"NUL-byte", "[Score]\r\nVariabel_Hoy_Nr1=10.5\xA3" "A" + std::string(2, '\0') + "s\xF8ppel\r\n" +
                         std::string(10, '\0') + "\r\n" + b,
         {"10.5£A", "15.5£N", "20.5£B"}},
        // An empty rank ahead of a real one: the ranking does not sort.
        {"uten pundtegn", "[Score]\r\nVariabel_Hoy_Nr1=10.5 A\r\n" + b, {"15.5£N", "1001£xxx", "20.5£B"}},
        {"gjentatt seksjon", "[Score]\r\n" + a + "[Score]\r\n" + b + "[Score]\r\nVariabel_Hoy_Nr1=1\xA3X\r\n",
         {"10.5£A", "15.5£N", "20.5£B"}},
        {"binært søppel rundt", binaert + "\n[Score]\n" + a + binaert.substr(0, 100) + "\n" + b,
         {"10.5£A", "15.5£N", "20.5£B"}},
        {"bare søppel", binaert, {"15.5£N", "1001£xxx", "1002£yyy"}},
        {"verdi på tusen tegn", "[Score]\r\n" + a + "Variabel_Hoy_Nr2=20.5\xA3" + std::string(1000, 'B') + "\r\n",
         {"10.5£A", "15.5£N", "20.5£" + std::string(249, 'B')}},
        {"ingen linjeskift", "[Score]" + std::string(5000, ' '), {"15.5£N", "1001£xxx", "1002£yyy"}},
    };
    for (const auto& t : tilfeller) {
        Skriv_Bytes(fil, t.innhold);
        Lagre_Resultat(fil, variabel_hoy, "15.5£N");
        EXPECT_EQ(Rangene("Variabel_Hoy_Nr1"), t.etter) << t.navn;
    }
}

}  // namespace
}  // namespace svevelab
