// The checks the shared score board's helper makes on each field, and the
// name the program hands it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "score/poeng.h"
#include "score/poengtavle.h"

namespace svevelab {
namespace {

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
    std::string tavlenavn;  // what the program hands the helper
};

TEST(Poengtavle_Felter, NavnPaaHoystTjuefemTegnFraTegnsettetUtenKontrolltegn) {
    const std::vector<Navnetilfelle> tilfeller = {
        {"", true, ""},
        {"Kari", true, "Kari"},
        {"Ærlige Åse Øien-Ødegård", true, "Ærlige Åse Øien-Ødegård"},
        {"[Score] a=b £ €", true, "[Score] a=b £ €"},
        {std::string(25, 'x'), true, std::string(25, 'x')},
        {std::string(26, 'x'), false, std::string(25, 'x')},
        {"ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆØ", false, "ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆ"},  // 26 letters, 52 bytes
        {"ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆ", true, "ÆØÅæøåÆØÅæøåÆØÅæøåÆØÅæøåÆ"},
        {"Kari\nOla", false, "Kari Ola"},
        {"Kari\r\n", false, "Kari  "},
        {"Ka\tri", false, "Ka ri"},
        {std::string("Ka\0ri", 5), false, "Ka ri"},
        {"Kari\x7F", false, "Kari "},
        {"Kari \xC2\x85", false, "Kari ?"},              // NEL, a C1 control outside the code page
        {"Kari \xC2\x81", false, "Kari  "},              // U+0081, an unassigned byte of the code page
        {"Kari \xF0\x9F\x8E\x88", false, "Kari ?"},      // an emoji
        {"Ωmega", false, "?mega"},
        {"Kari \xC3", false, "Kari ?"},                  // cut UTF-8
        {"Kari \xFF\xFE", false, "Kari ??"},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Gyldig_Tavlenavn(t.navn), t.gyldig) << t.navn;
        EXPECT_EQ(Tavlenavn(t.navn), t.tavlenavn) << t.navn;
        EXPECT_TRUE(Gyldig_Tavlenavn(Tavlenavn(t.navn))) << t.navn;
    }
}

TEST(Poengtavle_Felter, PoengsummerSomFlyvinduetSkriverOgIngenAndre) {
    for (const char* ok : {"36,775", "36.775", "36,", "36", ",5", ".125", "9999,999", "0,001", "1001"}) {
        EXPECT_TRUE(Gyldig_Poengtekst(ok)) << ok;
    }
    for (const char* feil : {"", ",", ".", "0", "0,000", "-1", "+1", "nan", "NaN", "inf", "1e3", "0x10",
                             "10000", "12345", "1,2345", "1,2,3", "1.2.3", " 1", "1 ", "1£x", "١٢"}) {
        EXPECT_FALSE(Gyldig_Poengtekst(feil)) << feil;
    }
}

TEST(Poengtavle_Felter, DatoerIKortFormat) {
    for (const char* ok : {"13.12.2026", "12/13/26", "2026-12-13", "13. 12. 2026", "1"}) {
        EXPECT_TRUE(Gyldig_Dato(ok)) << ok;
    }
    for (const char* feil : {"", "...", "13.12.2026\n", "13.12.2026\r", "i dag", "13.12.2026=",
                             "[13.12.2026]", "123456789012345678901"}) {
        EXPECT_FALSE(Gyldig_Dato(feil)) << feil;
    }
}

TEST(Poengtavle_Felter, ForsteFeilFeltetAvgjorSvaret) {
    EXPECT_EQ(Sjekk_Felter("Jevn_Lav_Nr2", "Kari", "10,5", "1.1.2026"), Tavlesvar::Lagret);
    EXPECT_EQ(Sjekk_Felter("x", "\n", "nan", ""), Tavlesvar::Ukjent_Nokkel);
    EXPECT_EQ(Sjekk_Felter("Jevn_Lav_Nr2", "\n", "nan", ""), Tavlesvar::Ugyldig_Navn);
    EXPECT_EQ(Sjekk_Felter("Jevn_Lav_Nr2", "Kari", "nan", ""), Tavlesvar::Ugyldig_Poeng);
    EXPECT_EQ(Sjekk_Felter("Jevn_Lav_Nr2", "Kari", "10,5", ""), Tavlesvar::Ugyldig_Dato);
}

}  // namespace
}  // namespace svevelab
