// The results list built from the score file.
#include "score/resultatliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/midlertidig_mappe.h"

namespace svevelab {
namespace {

using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Skriv_Bytes;

// Only the weather is set, since the list picks its keys and headings from these two fields alone.
Flytur_Data Vaer(int vindprofil, float bakketemp) {
    Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(vindprofil);
    data.Bakketemp = bakketemp;
    return data;
}

std::string Hode(const std::string& vind, const std::string& temp) {
    // The heading has the wind name, the ground temperature and "De beste:", each followed by a
    // blank CRLF line.
    return "VINDPROFIL: " + vind + "\r\n\r\nBAKKE-TEMPERATUR: " + temp + "\r\n\r\nDe beste:\r\n\r\n";
}

class Resultatliste_Test : public ::testing::Test {
protected:
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil("ZOZEDAD.INI");
};

TEST_F(Resultatliste_Test, UtenFilBareOverskrifterOgIngentingSkrives) {
    // With no file, the list is the heading alone: 278.0f is shown as "5C" and 263.0f as "-10C".
    // The file is not created.
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(1, 278.0f)), Hode("Variabel", "5C"));
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(3, 263.0f)), Hode("Økende", "-10C"));
    EXPECT_FALSE(std::filesystem::exists(fil));
}

TEST_F(Resultatliste_Test, ViserBareResultaterUnder1000) {
    const std::string navn = "Ola" + std::string(22, ' ') + "     Dato: 12.03.2024";
    const std::string innhold =
        "[Score]\r\n"
        "Jevn_Lav_Nr1=36,775\xA3" + navn + "\r\n"
        "Jevn_Lav_Nr2=1001\xA3xxx\r\n"
        "Jevn_Lav_Nr3=1002\xA3yyy\r\n";
    Skriv_Bytes(fil, innhold);
    // A rank is shown as its score part with a point for the comma, four spaces and the pilot
    // part, ending in CRLF. Placeholders of 1001 and up are not shown.
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(2, 263.0f)),
              Hode("Jevn", "-10C") + "36.775    " + navn + "\r\n");
    EXPECT_EQ(Les_Bytes(fil), innhold);  // nothing written back, comma and all
}

TEST_F(Resultatliste_Test, RangeneIRekkefolgeMedPoengDelOgGrense) {
    // Lowercase section and key names still match, and LF-only lines are read.
    Skriv_Bytes(fil,
                "[score]\n"
                "variabel_hoy_nr1=47.25\xA3" "A     Dato: 1\n"
                "Variabel_Hoy_Nr2=999.999\xA3" "B     Dato: 2\n"
                "Variabel_Hoy_Nr3=1000\xA3" "C     Dato: 3\n"
                "Jevn_Hoy_Nr1=1.5\xA3" "D\n");
    // 47.25 is shown as "47.250" and 999.999 still appears, but 1000 does not. The Jevn_Hoy key
    // belongs to another weather and is skipped.
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(1, 278.0f)),
              Hode("Variabel", "5C") + "47.250    A     Dato: 1\r\n999.999    B     Dato: 2\r\n");
}

TEST_F(Resultatliste_Test, TommeOgUleseligePlasserVisesIkke) {
    // A zero score, a value with no "£" and a bare "-" all give no line.
    Skriv_Bytes(fil,
                "[Score]\r\n"
                "Okende_Hoy_Nr1=0.000\xA3Null\r\n"
                "Okende_Hoy_Nr2=12.5 uten skilletegn\r\n"
                "Okende_Hoy_Nr3=-\r\n");
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(3, 278.0f)), Hode("Økende", "5C"));
}

TEST_F(Resultatliste_Test, UkjentVaerGirTommeNavnOgIngenLinjer) {
    Skriv_Bytes(fil, "[Score]\r\nVariabel_Hoy_Nr1=10.5\xA3Ola\r\n");
    // An unknown wind profile gives an empty wind name but still shows the temperature; an unknown
    // temperature gives an empty temperature. Neither lists any rank.
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(0, 278.0f)), Hode("", "5C"));
    EXPECT_EQ(Lag_Resultatliste(fil, Vaer(1, 300.0f)), Hode("Variabel", ""));
}

}  // namespace
}  // namespace svevelab
