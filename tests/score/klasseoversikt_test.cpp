// The class view's list: every stored result of the six weather situations
// from the board's text.
#include "score/klasseoversikt.h"

#include <gtest/gtest.h>

#include "physics/flytur_data.h"
#include "score/poeng.h"

namespace svevelab {
namespace {

// The three posts are chained through Med_Rangert_Post, each call taking the board the call before
// returned. Only three rows are expected, so the situations left unfilled here give none. The rows
// run by situation and then by place: 35.5 takes place 1 ahead of 36.776, so the lower score ranks
// first.
TEST(Klasseoversikt, AlleSeksSituasjonenePlassholdereUtelatt) {
    Flytur_Data jevn_hoy;
    jevn_hoy.Vindprofil = Vindprofil_Jevn;
    jevn_hoy.Bakketemp = Bakketemp_Hoy;
    Flytur_Data okende_lav;
    okende_lav.Vindprofil = Vindprofil_Okende;
    okende_lav.Bakketemp = Bakketemp_Lav;
    std::string tavle = "[Score]\r\n";
    tavle = *Med_Rangert_Post(tavle, jevn_hoy, Resultatpost("36.776", "Kari Nordmann", "13.12.2026"));
    tavle = *Med_Rangert_Post(tavle, jevn_hoy, Resultatpost("35.5", "Dato: Ola", "14.12.2026"));
    tavle = *Med_Rangert_Post(tavle, okende_lav, Resultatpost("41.2", "Åse", ""));

    const auto rader = Klasseoversikt(tavle);
    ASSERT_EQ(rader.size(), 3u);
    EXPECT_EQ(rader[0].Vindprofil, Vindprofil_Jevn);
    EXPECT_EQ(rader[0].Plass, 1);
    EXPECT_DOUBLE_EQ(rader[0].Poeng, 35.5);
    // The pilot keeps the text "Dato: Ola" whole because the date is only looked for after the
    // name.
    EXPECT_EQ(rader[0].Pilot, "Dato: Ola") << "the date is looked for after the name only";
    EXPECT_EQ(rader[0].Dato, "14.12.2026");
    EXPECT_EQ(rader[1].Plass, 2);
    EXPECT_EQ(rader[1].Pilot, "Kari Nordmann");
    EXPECT_EQ(rader[1].Poengtekst, "36.776");
    EXPECT_EQ(rader[2].Vindprofil, Vindprofil_Okende);
    EXPECT_EQ(rader[2].Bakketemp, Bakketemp_Lav);
    EXPECT_EQ(rader[2].Pilot, "Åse");
    EXPECT_EQ(rader[2].Dato, "");
}

TEST(Klasseoversikt, TomOgOdelagtTavleGirIngenRader) {
    EXPECT_TRUE(Klasseoversikt("").empty());
    // Neither a score that is not a number ("tull") nor the placeholder value "1001£xxx" gives a
    // row, and a file that does not exist gives an empty list.
    EXPECT_TRUE(Klasseoversikt("[Score]\r\nJevn_Hoy_Nr1=tull\r\nJevn_Hoy_Nr2=1001£xxx\r\n").empty());
    EXPECT_TRUE(Les_Klasseoversikt("/finnes/ikke/ZOZEDAD.INI").empty());
}

}  // namespace
}  // namespace svevelab
