// Outside temperature, pressure ratio and wind speed by height.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/atmosfaere.h"

namespace svevelab {
namespace {

// Only the ground temperature and the wind profile are set; every other field keeps its
// Flytur_Data default. Leaving out the profile gives Vindprofil_Variabel.
Flytur_Data Vaer(float bakketemp, std::int16_t vindprofil = Vindprofil_Variabel) {
    Flytur_Data data;
    data.Bakketemp = bakketemp;
    data.Vindprofil = vindprofil;
    return data;
}

// One height with the expected outside temperature in kelvin and the expected pressure ratio, for
// the high and for the low ground temperature.
struct Lufttilfelle {
    double h;
    double temp_hoy, trykk_hoy, temp_lav, trykk_lav;
};

TEST(Atmosfaere, TemperaturOgTrykkPaaReferansehoyder) {
    // The temperatures fall by 0.0065 K per metre, for example 278 − 0.0065 × 500 = 274.75. The
    // pressure ratios are given to five decimals, which is why they are compared within 5e-6.
    const Lufttilfelle tilfeller[] = {
        {0, 278.0, 1.0, 263.0, 1.0},
        {500, 274.75, 0.94004, 259.75, 0.93671},
        {1000, 271.5, 0.88314, 256.5, 0.87684},
        {2000, 265.0, 0.77853, 250.0, 0.76737},
        {3000, 258.5, 0.68617, 243.5, 0.67159},
    };
    const Flytur_Data hoy = Vaer(Bakketemp_Hoy), lav = Vaer(Bakketemp_Lav);
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.h);
        EXPECT_DOUBLE_EQ(Lufttemp(hoy, t.h), t.temp_hoy);
        EXPECT_NEAR(Trykkforhold(hoy, t.h), t.trykk_hoy, 5e-6);
        EXPECT_DOUBLE_EQ(Lufttemp(lav, t.h), t.temp_lav);
        EXPECT_NEAR(Trykkforhold(lav, t.h), t.trykk_lav, 5e-6);
    }
}

TEST(Atmosfaere, TrykketBrukerAndreordensRekkeMedXISinglePresisjon) {
    // The expansion, not the power law: they part by about 1e-3 at 3000 m.
    const Flytur_Data data = Vaer(Bakketemp_Hoy);
    // x is rounded to float to match the single precision the test name refers to. At 3000 m, x =
    // 19.5 / 278 ≈ 0.070144, which gives 1 − 0.368957 + 0.055126 ≈ 0.68617, the value in the table
    // above. The constant 11.2038 is 5.26 × 4.26 / 2.
    const double x = static_cast<float>(0.0065 * 3000 / 278.0);
    EXPECT_DOUBLE_EQ(Trykkforhold(data, 3000), 1 - 5.26 * x + 11.2038 * x * x);
    EXPECT_GT(std::fabs(Trykkforhold(data, 3000) - std::pow(1 - x, 5.26)), 5e-4);
    // At height 0, x is 0, so the ratio is exactly 1.
    EXPECT_EQ(Trykkforhold(data, 0), 1.0);
}

TEST(Atmosfaere, KaldereBakkeSenkerTemperaturenMed15GraderOverAlt) {
    const Flytur_Data hoy = Vaer(Bakketemp_Hoy), lav = Vaer(Bakketemp_Lav);
    // The heights include a negative one and some that are not round numbers. 278 K − 263 K = 15 K
    // at each of them.
    for (double h : {-20.0, 0.0, 137.5, 1234.0, 2999.0}) {
        EXPECT_NEAR(Lufttemp(hoy, h) - Lufttemp(lav, h), 15.0, 1e-9) << h;
    }
}

struct Vindtilfelle {
    float h;
    float variabel, jevn, okende;
};

TEST(Atmosfaere, VindstyrkePaaReferansehoyder) {
    // The "Okende" profile is 0.005 per metre (100 m gives 0.5, 3000 m gives 15), so it is checked
    // within 1e-6. The other two profiles are tabled to three decimals and checked within 6e-4.
    const Vindtilfelle tilfeller[] = {
        {0, 0.0f, 0.0f, 0.0f},        {100, 2.038f, 7.337f, 0.5f},
        {250, 5.644f, 8.363f, 1.25f}, {500, 10.143f, 9.233f, 2.5f},
        {1000, 15.898f, 10.194f, 5.0f}, {1500, 11.975f, 10.802f, 7.5f},
        {2000, 5.61f, 11.255f, 10.0f},  {3000, 6.937f, 11.927f, 15.0f},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.h);
        EXPECT_NEAR(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Variabel), t.h), t.variabel, 6e-4);
        EXPECT_NEAR(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Jevn), t.h), t.jevn, 6e-4);
        EXPECT_NEAR(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Okende), t.h), t.okende, 1e-6);
    }
}

TEST(Atmosfaere, VindUnderHavflaten) {
    // The last step before a sea landing may lie slightly below sea level.
    EXPECT_EQ(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Jevn), -3.0f),
              Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Jevn), 3.0f));
    // The linear "Okende" profile carries on below zero: 0.005 × −30 = −0.15.
    EXPECT_FLOAT_EQ(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Okende), -30.0f), -0.15f);
    // "Variabel" takes the formula as written: the first term turns negative.
    EXPECT_LT(Vindstyrke(Vaer(Bakketemp_Hoy, Vindprofil_Variabel), -100.0f), 0.0f);
}

// Changing the Vindprofil field alone changes the result, without building new flight data.
TEST(Atmosfaere, VindprofilBestemmesVedHvertKall) {
    Flytur_Data data = Vaer(Bakketemp_Hoy, Vindprofil_Jevn);
    const float jevn = Vindstyrke(data, 1000);
    data.Vindprofil = Vindprofil_Okende;
    EXPECT_NE(Vindstyrke(data, 1000), jevn);
    EXPECT_FLOAT_EQ(Vindstyrke(data, 1000), 5.0f);
}

TEST(Atmosfaere, UkjentVindprofilGirStille) {
    // These values of the profile give zero wind.
    for (std::int16_t profil : {0, 4, -1}) {
        EXPECT_EQ(Vindstyrke(Vaer(Bakketemp_Hoy, profil), 1500), 0.0f) << profil;
    }
}

// The "Variabel" profile has a pole at 5000 m. It is infinite exactly there and above 1e5 at 10 m
// to either side.
TEST(Atmosfaere, VariabelVindVedPolenPaaFemKilometer) {
    const Flytur_Data data = Vaer(Bakketemp_Hoy, Vindprofil_Variabel);
    EXPECT_TRUE(std::isinf(Vindstyrke(data, 5000)));
    EXPECT_GT(Vindstyrke(data, 4990), 1e5f);
    EXPECT_GT(Vindstyrke(data, 5010), 1e5f);
}

}  // namespace
}  // namespace svevelab
