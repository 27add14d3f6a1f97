// The envelope temperature of each phase, the force balance and the energy of
// the ground heating.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/atmosfaere.h"
#include "physics/ballongmodell.h"

namespace svevelab {
namespace {

Flytur_Data Ballong(float last, float temp_fase1_k) {
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = last;
    data.Temp_Fase1 = temp_fase1_k;
    return data;
}

TEST(Ballongmodell, AkselerasjonVedBakkenIFase1) {
    struct Tilfelle {
        float last, t1;
        double a, toleranse;
    };
    const Tilfelle tilfeller[] = {
        {0, 303, 0.0670, 5e-5},
        {80, 373, 0.892, 5e-4},
    };
    for (const auto& t : tilfeller) {
        Flytur_Data data = Ballong(t.last, t.t1);
        EXPECT_NEAR(Akselerasjon(data, 1, 0, 0, 0), t.a, t.toleranse) << t.last;
        EXPECT_EQ(data.Ballong_Temp, t.t1);
    }
}

TEST(Ballongmodell, LuftmotstandenVirkerMotBevegelsen) {
    Flytur_Data data = Ballong(80, 330);
    const double i_ro = Akselerasjon(data, 1, 0, 500, 0);
    const double opp = Akselerasjon(data, 1, 0, 500, 3);
    const double ned = Akselerasjon(data, 1, 0, 500, -3);
    EXPECT_LT(opp, i_ro);
    EXPECT_GT(ned, i_ro);
    // Same speed either way, same drag.
    EXPECT_NEAR(i_ro - opp, ned - i_ro, 1e-6);
}

TEST(Ballongmodell, StigefartErFarten) {
    EXPECT_EQ(Stigefart(10, 250, -1.75), -1.75);
    EXPECT_EQ(Stigefart(0, 0, 0), 0.0);
}

TEST(Ballongmodell, Fase2KjolesMotUteluftenTilBrennerenTennerIgjen) {
    Flytur_Data data = Ballong(80, 323);
    data.Temp_Fase2 = 308;
    data.Bane[0].Hoyde = 642.783203f;
    const double te0 = static_cast<float>(Lufttemp(data, data.Bane[0].Hoyde));
    // The track computation switches the burner back on at the same moment.
    const double tc = Gjenopptenning_Tid(323, 308, te0);
    ASSERT_NEAR(tc, 181.9, 0.05);

    Akselerasjon(data, 2, 0, 642, 4);
    EXPECT_FLOAT_EQ(data.Ballong_Temp, 323.0f);
    Akselerasjon(data, 2, 10, 642, 4);
    EXPECT_NEAR(data.Ballong_Temp - 273, 49.03, 0.005);
    Akselerasjon(data, 2, tc - 0.01, 642, 4);
    EXPECT_NEAR(data.Ballong_Temp, 308.0f, 1e-3);
    EXPECT_GT(data.Ballong_Temp, 308.0f);
    Akselerasjon(data, 2, tc + 0.01, 642, 4);
    EXPECT_EQ(data.Ballong_Temp, 308.0f);
    Akselerasjon(data, 2, 290, 642, 4);
    EXPECT_EQ(data.Ballong_Temp, 308.0f);
}

TEST(Ballongmodell, Fase3KjolesMotBakketemperaturen) {
    Flytur_Data data = Ballong(80, 323);
    data.Bane[0].Temp = 35;
    Akselerasjon(data, 3, 0, 1200, 0);
    EXPECT_FLOAT_EQ(data.Ballong_Temp, 308.0f);
    Akselerasjon(data, 3, 500, 1200, 0);
    // Towards 278 K, not towards the colder air at 1200 m.
    EXPECT_NEAR(data.Ballong_Temp, 278 + 30 * std::exp(-1.0), 1e-4);
}

TEST(Ballongmodell, Fase3MedStarttemperaturLikBakkenSynker) {
    Flytur_Data data = Ballong(80, 323);
    data.Bane[0].Temp = 5;  // 278 K, the ground temperature
    for (double t : {0.0, 100.0, 2000.0}) {
        const double a = Akselerasjon(data, 3, t, 0, 0);
        EXPECT_EQ(data.Ballong_Temp, 278.0f) << t;
        // No buoyancy beyond the enclosed air: only the weight is left.
        const double m_inne = 559950.3 / 278.0;
        const double masse = static_cast<float>(80 + 140 + 2 * m_inne);
        EXPECT_NEAR(a, -220 * 9.81 / masse, 1e-6) << t;
    }
}

TEST(Ballongmodell, Bakkeoppvarming) {
    const double e0 = Bakkeoppvarming_Energi(278, 373);
    EXPECT_NEAR(e0, 209050553, 1);
    EXPECT_NEAR(static_cast<float>(e0 / Brennverdi_Propan), 4.181f, 5e-4f);
    // The reference flight's point 0.
    EXPECT_EQ(static_cast<float>(Bakkeoppvarming_Energi(278, 323)), 94363840.0f);
    // Heating to the ground temperature costs nothing; a hotter envelope costs more.
    EXPECT_EQ(Bakkeoppvarming_Energi(278, 278), 0.0);
    EXPECT_GT(Bakkeoppvarming_Energi(263, 323), Bakkeoppvarming_Energi(278, 323));
}

TEST(Loefteevne, KurvenesEnderSomILoeftdiagrammet) {
    struct Tilfelle {
        double temp, bakketemp, kg;
    };
    // "about 225 / 513 kg" at 5 °C, "about 340 / 628 kg" at -10 °C.
    const Tilfelle tilfeller[] = {
        {40, 278, 225}, {100, 278, 513}, {40, 263, 340}, {100, 263, 628},
    };
    for (const auto& t : tilfeller)
        EXPECT_NEAR(Loefteevne(t.bakketemp, t.temp + 273), t.kg, 1.0) << t.temp << " °C, " << t.bakketemp << " K";
}

TEST(Loefteevne, LoftetemperaturenErOmvendingenAvKurven) {
    for (const double kg : {225.0, 300.0, 400.0, 513.0})
        for (const double tg : {263.0, 278.0})
            EXPECT_NEAR(Loefteevne(tg, Loftetemperatur(tg, kg)), kg, 1e-9);
    // With 80 kg of load at 5 °C the balloon just lifts at about 312.09 K.
    EXPECT_NEAR(Loftetemperatur(278, 80 + 140), 312.09, 0.01);
}

}  // namespace
}  // namespace svevelab
