// Text routines: reading entry fields, number texts and the format patterns,
// and texts counted in characters.
#include "text/tekst.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace svevelab {
namespace {

struct Tekst_Par {
    std::string inn;
    std::string ut;
};

// Only the first comma becomes a point, even when the text already holds a point: "47.25£Åse, Per"
// becomes "47.25£Åse. Per".
TEST(Komma_Til_Punktum, ErstatterBareForsteKomma) {
    const std::vector<Tekst_Par> tilfeller = {
        {"12,5", "12.5"},
        {"1,2,3", "1.2,3"},
        {"12.5", "12.5"},
        {"", ""},
        {",", "."},
        {"47,25£Åse, Per", "47.25£Åse, Per"},
        {"47.25£Åse, Per", "47.25£Åse. Per"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Komma_Til_Punktum(t.inn), t.ut) << "inn: \"" << t.inn << "\"";
    }
}

// Accepted forms are spaces around the number, at most one sign, and digits with at most one '.'
// or ','. The separator needs digits on one side only. The value must fit a float: FLT_MAX written
// out passes, and a tiny value that rounds to 0 passes as well.
TEST(Er_Numerisk, GodtarTallMedBlankeFortegnOgEttSkilletegn) {
    const std::vector<std::string> godtatt = {
        "0", "41", "41,5", "41.5", "  41,5  ", "-10", "+10", " -0,5", ".5", ",5", "5.", "5,",
        "007", "340282346638528859811704183484516925440",  // FLT_MAX written out
        "0.000000000000000000000000000000000000000000000000001",  // rounds to 0
    };
    for (const auto& t : godtatt) EXPECT_TRUE(Er_Numerisk(t)) << "\"" << t << "\"";
}

// Rejected are tabs and newlines, a blank after the sign, exponents, hex, nan and inf, full-width
// digits and a second separator. Values that round beyond the float range are rejected too, such
// as 1e39 or the negative one that rounds to -infinity.
TEST(Er_Numerisk, AvviserAltAnnet) {
    const std::vector<std::string> avvist = {
        "",       " ",      ".",     ",",     "-",     "+",     "- 5",   "--5",   "+-5",
        "nan",    "NaN",    "inf",   "-inf",  "1e5",   "1E5",   "0x10",  "1,2,3", "1.2.3",
        "1,2.3",  "1 000",  "12a",   "a12",   "12 a",  "\t12",  "12\n",  "5-",    "½",
        "１２",   // full-width digits
        "1" + std::string(39, '0'),                     // 1e39 is beyond a float
        "-340282356779733661637539395458142568448",     // rounds to -infinity
        std::string(400, '9'),                          // beyond a double
    };
    for (const auto& t : avvist) EXPECT_FALSE(Er_Numerisk(t)) << "\"" << t << "\"";
}

// Reads blanks, a sign, digits and one point from the front, and stops at the first other
// character. The comma is no separator here, so "12,5" gives 12. With no digits read, the result
// is 0, for example "- 5" or ".".
TEST(Les_Ledende_Tall, LeserTalletForanOgStopperVedForsteFremmedeTegn) {
    struct Tilfelle {
        std::string inn;
        double ut;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"47.25£Ola", 47.25},
        {"1001£xxx", 1001.0},
        {"  -12.5 kg", -12.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2.3", 1.2},
        {"12,5", 12.0},     // the comma is no separator here
        {"1e5", 1.0},       // no exponents
        {"0x10", 0.0},
        {"", 0.0},
        {"abc", 0.0},
        {"£47", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"0.000£x", 0.0},
        {"- 5", 0.0},
        {std::string("3\0004", 3), 3.0},
    };
    for (const auto& t : tilfeller) {
        EXPECT_DOUBLE_EQ(Les_Ledende_Tall(t.inn), t.ut) << "\"" << t.inn << "\"";
    }
}

// Out of range values give infinity or 0, with no error.
TEST(Les_Ledende_Tall, EnormeTallGirUendeligIkkeFeil) {
    EXPECT_EQ(Les_Ledende_Tall(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Les_Ledende_Tall("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Les_Ledende_Tall("0." + std::string(400, '0') + "1"), 0.0);
}

// Les_Tallfelt gives nullopt for anything Er_Numerisk rejects. Otherwise the comma is read as a
// point and the result is the nearest float.
TEST(Les_Tallfelt, LeserIFloatEtterSjekkOgKomma) {
    struct Tilfelle {
        std::string inn;
        std::optional<float> ut;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"41,5", 41.5f},
        {" 100 ", 100.0f},
        {"-10", -10.0f},
        {"0,1", 0.1f},  // rounded to the float nearest 0.1
        {"1e5", std::nullopt},
        {"", std::nullopt},
        {"1,2,3", std::nullopt},
        {"nan", std::nullopt},
        {"1" + std::string(39, '0'), std::nullopt},
    };
    for (const auto& t : tilfeller) {
        auto svar = Les_Tallfelt(t.inn);
        ASSERT_EQ(svar.has_value(), t.ut.has_value()) << "\"" << t.inn << "\"";
        if (svar) {
            EXPECT_EQ(*svar, *t.ut) << "\"" << t.inn << "\"";
        }
    }
}

// The output keeps seven significant digits, puts a space where a minus would go, drops trailing
// zeros and never uses an exponent. 12345678 becomes " 12345680" and 9999999.5 becomes "
// 10000000". -0 shows as " 0". 80.3f shows as typed, since seven digits hide the float's error.
TEST(Tall_Tekst, SjuGjeldendeSifferPunktumOgPlassTilFortegn) {
    struct Tilfelle {
        double inn;
        std::string ut;
    };
    const std::vector<Tilfelle> tilfeller = {
        {215.5, " 215.5"},
        {-10.0, "-10"},
        {5.0, " 5"},
        {250.0, " 250"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {1234.5678, " 1234.568"},
        {12345678.0, " 12345680"},
        {10000000.0, " 10000000"},
        {0.0001234, " 0.0001234"},
        {static_cast<double>(80.3f), " 80.3"},  // a float load shows as typed
        {9999999.5, " 10000000"},
        {3600.0, " 3600"},
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Tall_Tekst(t.inn), t.ut) << t.inn;
}

struct Formattilfelle {
    double inn;
    std::string komma;
    std::string punktum;
};

// The output always has one decimal and at least one digit before the separator. Halves such as
// 2.25 and -2.25 round away from zero, and a negative value that rounds to zero drops its minus.
// The last rows pin results for values produced by binary arithmetic near a half.
TEST(Format_0_0, EnDesimalMinstEttSifferForSkilletegnet) {
    const std::vector<Formattilfelle> tilfeller = {
        {41.5, "41,5", "41.5"},
        {100.0, "100,0", "100.0"},
        {0.0, "0,0", "0.0"},
        {0.04, "0,0", "0.0"},
        {0.05, "0,1", "0.1"},
        {-0.04, "0,0", "0.0"},
        {-10.0, "-10,0", "-10.0"},
        {-2.25, "-2,3", "-2.3"},
        {2.25, "2,3", "2.3"},
        {9.96, "10,0", "10.0"},
        {99.95, "100,0", "100.0"},
        {69.0 / 60.0, "1,2", "1.2"},  // 1.15 minutes, computed in binary
        {static_cast<double>(314.15f) - 273.0, "41,1", "41.1"},  // the float is below 41.15
        {1.0 / 3.0, "0,3", "0.3"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Format_0_0(t.inn, ","), t.komma) << t.inn;
        EXPECT_EQ(Format_0_0(t.inn, "."), t.punktum) << t.inn;
    }
}

// Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3". Anything that rounds to zero
// gives empty text.
TEST(Format_Heltall, RundetHeltallOgTomtForNull) {
    struct Tilfelle {
        double inn;
        std::string ut;
    };
    const std::vector<Tilfelle> tilfeller = {
        {0.0, ""}, {0.4, ""}, {-0.4, ""}, {0.5, "1"}, {2.5, "3"}, {-2.5, "-3"},
        {1234.49, "1234"}, {3000.0, "3000"}, {-10.0, "-10"}, {999.5, "1000"},
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Format_Heltall(t.inn), t.ut) << t.inn;
}

// The output has at most three decimals, with trailing zeros and leading zeros dropped. 36 gives
// "36,", 0.5 gives ",5" and 0 gives a lone ",". 0.9996 rounds up to "1,".
TEST(Format_Poeng, HoystTreDesimalerUtenTvungneSiffer) {
    const std::vector<Formattilfelle> tilfeller = {
        {47.25, "47,25", "47.25"},
        {36.0, "36,", "36."},
        {0.5, ",5", ".5"},
        {36.7812, "36,781", "36.781"},
        {36.7815, "36,782", "36.782"},
        {12.3456, "12,346", "12.346"},
        {1.0004, "1,", "1."},
        {0.9996, "1,", "1."},
        {0.0004, ",", "."},
        {0.0, ",", "."},
        {1001.0, "1001,", "1001."},
        {-0.5, "-,5", "-.5"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Format_Poeng(t.inn, ","), t.komma) << t.inn;
        EXPECT_EQ(Format_Poeng(t.inn, "."), t.punktum) << t.inn;
    }
}

// Each of the four formatters must give empty text for infinity and NaN.
TEST(Tallformat, UendeligOgNanGirTomTekst) {
    const double uendelig = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double tall : {uendelig, -uendelig, nan}) {
        EXPECT_EQ(Tall_Tekst(tall), "");
        EXPECT_EQ(Format_0_0(tall, ","), "");
        EXPECT_EQ(Format_Heltall(tall), "");
        EXPECT_EQ(Format_Poeng(tall, ","), "");
    }
}

// Seconds are rounded to a whole number before the split, with ties to even: 59.5 becomes 60, that
// is 1 minute 0, while 58.5 stays 58. Minutes have no cap at 60, so 3720 gives 62. Both parts get
// a leading space.
TEST(Flytid, MinutterOgSekunderMedFortegnsplass) {
    struct Tilfelle {
        float tid;
        const char* minutter;
        const char* sekunder;
    };
    const Tilfelle tilfeller[] = {
        {0, " 0", " 0"},       {180, " 3", " 0"},     {760, " 12", " 40"},
        {1420, " 23", " 40"}, {2745, " 45", " 45"}, {3720, " 62", " 0"},
        {59.5f, " 1", " 0"},   // rounded before the split, ties to even
        {58.5f, " 0", " 58"},
    };
    for (const auto& t : tilfeller) {
        const Flytid_Tekst tekst = Flytid(t.tid);
        EXPECT_EQ(tekst.Minutter, t.minutter) << t.tid;
        EXPECT_EQ(tekst.Sekunder, t.sekunder) << t.tid;
    }
}

// A count of zero or less gives empty text.
TEST(Mellomrom, NMellomromEllerTomt) {
    EXPECT_EQ(Mellomrom(0), "");
    EXPECT_EQ(Mellomrom(-3), "");
    EXPECT_EQ(Mellomrom(3), "   ");
    EXPECT_EQ(Mellomrom(25), std::string(25, ' '));
}

// Lengths and cuts count UTF-8 characters, not bytes. "Mål!" is 5 bytes but 4 characters, and the
// emoji counts as one. A cut beyond the end gives the whole text, and a cut of zero or less gives
// "".
TEST(Tegn, TellerOgKutterTegnIkkeByte) {
    struct Tilfelle {
        std::string tekst;
        int lengde;
        int kutt;
        std::string venstre;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"Ørjan Ås", 8, 2, "Ør"},
        {"Ørjan Ås", 8, 7, "Ørjan Å"},
        {"Ørjan Ås", 8, 8, "Ørjan Ås"},
        {"Ørjan Ås", 8, 20, "Ørjan Ås"},
        {"Mål!", 4, 2, "Må"},
        {"abc", 3, 0, ""},
        {"abc", 3, -1, ""},
        {"", 0, 5, ""},
        {"£€", 2, 1, "£"},
        {"a😀b", 3, 2, "a😀"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Tegn_Lengde(t.tekst), t.lengde) << t.tekst;
        EXPECT_EQ(Venstre(t.tekst, t.kutt), t.venstre) << t.tekst << " / " << t.kutt;
    }
}

}  // namespace
}  // namespace svevelab
