// The lines of the flight log.
#include "score/logglinje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score/poeng.h"
#include "text/tekst.h"

namespace svevelab {
namespace {

// Builds n spaces for the expected strings.
std::string S(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Character position just after the last character of a word in a text.
int Slutt_Av(const std::string& tekst, const std::string& ord) {
    // Tegn_Lengde counts characters, not bytes, so words such as "Mål!" give positions on screen
    // rather than in bytes.
    return Tegn_Lengde(tekst.substr(0, tekst.find(ord) + ord.size()));
}

TEST(Logg_Overskrift, NoyaktigTeksten) {
    const std::string forventet = "PILOT" + S(6) + "TEMP." + S(5) + "VIND" + S(4) + "LAST" + S(3) + "TEMP.1" +
                                  S(2) + "TID 1" + S(3) + "TEMP.2" + S(2) + "TID 2" + S(2) + "RESULTAT" + S(3) +
                                  "PROPAN";
    EXPECT_EQ(Logg_Overskrift(), forventet);
    // The header is all ASCII, so its size in bytes, 84, is also its width in characters.
    EXPECT_EQ(Logg_Overskrift().size(), 84u);
}

// The cases show the rule. A name of up to 10 characters is kept whole. A longer name is cut just
// after its first space when that space is within the first 10 characters; otherwise it is cut to
// its first 10 characters, counted as characters, not bytes.
TEST(Pilot_Kortnavn, KortnavnTilLoggen) {
    const std::vector<std::pair<std::string, std::string>> tilfeller = {
        {"Ola", "Ola"},
        {"Abcdefghij", "Abcdefghij"},              // exactly 10: whole
        {"Kari Nordmann", "Kari "},                // 13, first space at 5
        {"Abcdefghijkl", "Abcdefghij"},            // 12, no space
        {"Abcdefghi jkl", "Abcdefghi "},           // space at 10
        {"Abcdefghij kl", "Abcdefghij"},           // space at 11
        {" Abcdefghijk", " "},                     // space at 1
        {"Ørjan Åsmundsen", "Ørjan "},             // counted in characters
        {"ÆØÅæøåÆØÅæø", "ÆØÅæøåÆØÅæ"},
        {"Åse Ødegård", "Åse "},
        {"", ""},
    };
    for (const auto& [navn, kort] : tilfeller) EXPECT_EQ(Pilot_Kortnavn(navn), kort) << navn;
}

TEST(Justering, MellomromForanEllerBakTelltITegn) {
    // The width is in characters: "Mål!" is 4 characters but 5 bytes, so it gets 6 spaces. Text
    // wider than the width comes back unchanged, not cut.
    EXPECT_EQ(Hoyrejuster("Mål!", 10), S(6) + "Mål!");
    EXPECT_EQ(Venstrejuster("Åse ", 11), "Åse " + S(7));
    EXPECT_EQ(Hoyrejuster("123456789", 8), "123456789");
    EXPECT_EQ(Venstrejuster("", 3), S(3));
}

// A finished flight. 278 K shows as 5 and 373 K as 100,0; 600 s shows as 10,0 minutes and 1230 s
// as 20,5.
Flytur_Data Flytur() {
    Flytur_Data data;
    data.Bakketemp = 278.0f;
    data.Vindprofil = 1;
    data.Last = 80.0f;
    data.Temp_Fase1 = 373.0f;
    data.Tid_Fase1 = 600.0f;
    data.Temp_Fase2 = 343.5f;
    data.Tid_Fase2 = 1230.0f;
    data.Slutt_Energi = 147100000.0f;
    return data;
}

TEST(Logg_Linje, MaallandingMedAlleKolonner) {
    const Flytur_Data data = Flytur();
    const std::string linje =
        Logg_Linje(data, 3, 4, Pilot_Kortnavn("Ola"), Propanforbruk_Tekst(4, data, ","), ",");
    // With these two arguments the result column reads "Mål!" and the propane column is filled.
    EXPECT_EQ(linje, "Ola" + S(8) + S(2) + " 5" + S(2) + "Variabel" + S(5) + " 80" + S(4) + "100,0" + S(3) +
                         "10,0" + S(5) + "70,5" + S(3) + "20,5" + S(6) + "Mål!" + S(3) + "36,775");
    // Every column from the third on ends under the last letter of its header.
    const std::string hode = Logg_Overskrift();
    EXPECT_EQ(Slutt_Av(linje, "Variabel"), Slutt_Av(hode, "VIND"));
    EXPECT_EQ(Slutt_Av(linje, "Mål!"), Slutt_Av(hode, "RESULTAT"));
    EXPECT_EQ(Tegn_Lengde(linje), 84);
    // The ground temperature column ends one character before the end of its header word "TEMP.",
    // unlike the columns from the third on.
    EXPECT_EQ(Slutt_Av(linje, " 5"), Slutt_Av(hode, "TEMP.") - 1);
}

TEST(Logg_Linje, KortLinjeNaarFluktenEnderIFase1) {
    Flytur_Data data = Flytur();
    data.Bakketemp = 263.0f;
    data.Vindprofil = 3;
    data.Tid_Fase2 = 99999.0f;  // an earlier flight's plan is not shown
    const std::string linje = Logg_Linje(data, 1, 1, Pilot_Kortnavn("Kari Nordmann"), "", ",");
    // 263 K shows as -10 and wind profile 3 as "Økende". The 28 spaces leave the time 1,
    // temperature 2 and time 2 columns blank. Padding still brings the line to 84 characters.
    EXPECT_EQ(linje, "Kari " + S(6) + " -10" + S(4) + "Økende" + S(5) + " 80" + S(4) + "100,0" + S(28) +
                         "Fjell" + S(9));
    EXPECT_EQ(Slutt_Av(linje, "Fjell"), Slutt_Av(Logg_Overskrift(), "RESULTAT"));
    EXPECT_EQ(Tegn_Lengde(linje), 84);
}

TEST(Logg_Linje, PunktumSomDesimaltegnOgAndreUtfall) {
    Flytur_Data data = Flytur();
    data.Last = 250.0f;
    data.Tid_Fase1 = 69.0f;  // 1.15 minutes
    const std::string linje = Logg_Linje(data, 2, 2, "Abcdefghij", "", ".");
    // 69 s is 1.15 minutes and is rounded to 1.2 with a point. The wider load " 250" takes one
    // space from the gap before it, and a 10-character name still gets a space after it.
    EXPECT_EQ(linje, "Abcdefghij " + S(2) + " 5" + S(2) + "Variabel" + S(4) + " 250" + S(4) + "100.0" + S(4) +
                         "1.2" + S(5) + "70.5" + S(3) + "20.5" + S(3) + "Oksygen" + S(9));
}

TEST(Logg_Linje, ForLangeTeksterSkyverResten) {
    Flytur_Data data = Flytur();
    data.Last = 123456.8f;  // " 123456.8" is 9 characters
    const std::string linje = Logg_Linje(data, 3, 4, "Ola", "12345,6789", ",");
    // Values wider than their columns are not cut. The line grows from 84 to 86, and "Mål!" ends
    // up directly against the propane text.
    EXPECT_EQ(Tegn_Lengde(linje), 86);
    EXPECT_NE(linje.find("Variabel 123456.8    100,0"), std::string::npos) << linje;
    EXPECT_EQ(linje.substr(linje.size() - 15), "Mål!12345,6789");
}

}  // namespace
}  // namespace svevelab
