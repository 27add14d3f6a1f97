// Names and outcome messages shown for the values of the flight data.
#include <gtest/gtest.h>

#include "physics/flytur_data.h"

namespace svevelab {
namespace {

// A default-constructed Flytur_Data starts empty: zero ground temperature and wind profile, an
// unapproved plan, and a track of 251 points whose last one, index 250, still holds code 0 and
// zero energy.
TEST(Flytur_Data, StarterTom) {
    const Flytur_Data data;
    EXPECT_EQ(data.Bakketemp, 0.0f);
    EXPECT_EQ(data.Vindprofil, 0);
    EXPECT_FALSE(data.Plan_Godkjent);
    EXPECT_EQ(data.Bane.size(), 251u);
    EXPECT_EQ(data.Bane[250].Kode, 0);
    EXPECT_EQ(data.Bane[250].Energi, 0.0f);
}

// Only values 1 to 3 have names; 0, 4 and -1 sit just outside that range on both sides and must
// give an empty name.
TEST(Flytur_Data, Vindprofilnavn) {
    const struct {
        int verdi;
        const char* navn;
    } tilfeller[] = {{1, "Variabel"}, {2, "Jevn"}, {3, "Økende"}, {0, ""}, {4, ""}, {-1, ""}};
    for (const auto& t : tilfeller) EXPECT_EQ(Vindprofil_Navn(t.verdi), t.navn) << t.verdi;
}

// Codes 3 and 7 both read "Hav". Codes 0, 8 and -1 fall outside the named range and give an empty
// name.
TEST(Flytur_Data, Terrengnavn) {
    const struct {
        int kode;
        const char* navn;
    } tilfeller[] = {{0, ""},      {1, "Fjell"}, {2, "Oksygen"}, {3, "Hav"}, {4, "Mål!"},
                     {5, "Skip!"}, {6, "Fjære"}, {7, "Hav"},     {8, ""},    {-1, ""}};
    for (const auto& t : tilfeller) EXPECT_EQ(Terreng_Navn(t.kode), t.navn) << t.kode;
}

// Only outcome codes 1, 3, 5, 6 and 7 carry a message, while 0, 2, 4 and 9 give an empty text. The
// texts are compared exactly, "\r\n" line breaks included.
TEST(Flytur_Data, Utfallsmeldinger) {
    const struct {
        int kode;
        const char* tekst;
    } tilfeller[] = {
        {1, "Crash-landing på fjellet !\r\n\r\nDet blir kostbart å bli hentet ned herfra !"},
        {3, "Landing i sjøen!\r\n\r\nSvært uheldig for brenner og utstyr !"},
        {5, "Nå var det heldig for deg at M/S Midnattsol lå her !"},
        {6, "Fjæra er et dårlig egnet laningsområde !\r\nMen likevel bedre enn å havne i sjøen!"},
        {7, "Utover havet!\r\n\r\nDette var ille..."},
        {0, ""},
        {2, ""},
        {4, ""},
        {9, ""},
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Utfall_Melding(t.kode), t.tekst) << t.kode;
}

}  // namespace
}  // namespace svevelab
