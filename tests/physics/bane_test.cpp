// The track of the three phases, point by point, against the reference
// flights.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/atmosfaere.h"
#include "physics/ballongmodell.h"
#include "physics/bane.h"

namespace svevelab {
namespace {

// 5 °C, wind "Jevn", 80 kg; the plan in °C and minutes as typed.
Flytur_Data Plan(float t1, float min1, float t2 = 0, float min2 = 0) {
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = 80;
    data.Temp_Fase1 = t1 + 273.0f;
    data.Tid_Fase1 = min1 * 60.0f;
    data.Temp_Fase2 = t2 + 273.0f;
    data.Tid_Fase2 = min2 * 60.0f;
    return data;
}

double Gram_Per_Kg(const Flytur_Data& data, const Banepunkt& p) {
    return Gram_Propan_Per_Kg(p.Energi, data.Last);
}

// Invariants of every phase: a point every 10 s, total time carried on, only
// the last point may carry a terrain code, the burner never gives energy back.
void Sjekk_Fase(const Flytur_Data& data, int siste, float tid_total_start) {
    for (int j = 1; j <= siste; ++j) {
        SCOPED_TRACE(j);
        const Banepunkt& p = data.Bane[j];
        EXPECT_EQ(p.Tid, 10.0f * j);
        EXPECT_EQ(p.Tid_Total, tid_total_start + 10.0f * j);
        EXPECT_GE(p.Energi, data.Bane[j - 1].Energi);
        EXPECT_GT(p.Avstand, data.Bane[j - 1].Avstand);
        if (j < siste) {
            EXPECT_EQ(p.Kode, Kode_Flyr);
        }
    }
}

class Referanseflytur : public ::testing::Test {
protected:
    Flytur_Data data = Plan(50, 3, 35, 5);
    Baneberegning bane{data};
};

TEST_F(Referanseflytur, Fase1) {
    bane.Beregn_Fase1();
    EXPECT_EQ(bane.Fase, 1);
    EXPECT_EQ(bane.Antall_Steg_Fase1, 18);
    ASSERT_EQ(bane.Siste_Punkt(), 18);
    Sjekk_Fase(data, 18, 0);

    const Banepunkt& p0 = data.Bane[0];
    EXPECT_EQ(p0.Energi, 94363840.0f);
    EXPECT_EQ(p0.Hoyde, 0.0f);
    EXPECT_EQ(p0.Avstand, 0.0f);
    EXPECT_EQ(p0.Kode, Kode_Flyr);

    const Banepunkt& p1 = data.Bane[1];
    EXPECT_NEAR(p1.Hoyde, 7.833, 5e-4);
    EXPECT_NEAR(p1.Fart, 1.522, 5e-4);
    EXPECT_NEAR(p1.Avstand, 46.18, 5e-3);
    EXPECT_EQ(p1.Temp, 50.0f);
    EXPECT_EQ(p1.Energi, 96188400.0f);

    const Banepunkt& p18 = data.Bane[18];
    EXPECT_NEAR(p18.Hoyde, 642.8, 0.05);
    EXPECT_NEAR(p18.Avstand, 1457.4, 0.05);
    EXPECT_EQ(p18.Energi, 128630208.0f);
    EXPECT_EQ(p18.Kode, Kode_Flyr);
    for (int j = 1; j <= 18; ++j) EXPECT_EQ(data.Bane[j].Temp, 50.0f) << j;
}

TEST_F(Referanseflytur, Fase2KjolerOgTennerBrennerenVedPunkt19) {
    bane.Beregn_Fase1();
    const Banepunkt slutt1 = data.Bane[18];
    bane.Beregn_Fase2();
    EXPECT_EQ(bane.Fase, 2);
    EXPECT_EQ(bane.Antall_Steg_Fase2, 30);
    ASSERT_EQ(bane.Siste_Punkt(), 30);
    Sjekk_Fase(data, 30, 180);

    const Banepunkt& p0 = data.Bane[0];
    EXPECT_EQ(p0.Tid, 0.0f);
    EXPECT_EQ(p0.Tid_Total, slutt1.Tid_Total);
    EXPECT_EQ(p0.Hoyde, slutt1.Hoyde);
    EXPECT_EQ(p0.Fart, slutt1.Fart);
    EXPECT_EQ(p0.Avstand, slutt1.Avstand);
    EXPECT_EQ(p0.Energi, slutt1.Energi);

    const Banepunkt& p1 = data.Bane[1];
    EXPECT_EQ(p1.Tid_Total, 190.0f);
    EXPECT_NEAR(p1.Temp, 49.03, 5e-3);
    EXPECT_EQ(p1.Energi, slutt1.Energi);

    // tc is about 181.9 s: off up to point 18, on from point 19.
    for (int j = 1; j <= 18; ++j) {
        EXPECT_EQ(data.Bane[j].Energi, slutt1.Energi) << j;
        EXPECT_GT(data.Bane[j].Temp, 35.0f) << j;
        if (j > 1) {
            EXPECT_LT(data.Bane[j].Temp, data.Bane[j - 1].Temp) << j;
        }
    }
    for (int j = 19; j <= 30; ++j) {
        EXPECT_GT(data.Bane[j].Energi, data.Bane[j - 1].Energi) << j;
        EXPECT_EQ(data.Bane[j].Temp, 35.0f) << j;
    }
    // The energy of a burning step is the heat lost at the new point's height.
    const Banepunkt& p19 = data.Bane[19];
    const double forventet = static_cast<float>(
        data.Bane[18].Energi + 10 * (4050 * (308.0 - Lufttemp(data, p19.Hoyde))));
    EXPECT_EQ(p19.Energi, static_cast<float>(forventet));

    const Banepunkt& p30 = data.Bane[30];
    EXPECT_NEAR(p30.Hoyde, 1264.0, 0.05);
    EXPECT_NEAR(p30.Avstand, 4535.6, 0.05);
    EXPECT_EQ(p30.Temp, 35.0f);
    EXPECT_EQ(p30.Kode, Kode_Flyr);
}

TEST_F(Referanseflytur, Fase3LanderPaaMaaletVedPunkt38) {
    bane.Beregn_Fase1();
    bane.Beregn_Fase2();
    const Banepunkt slutt2 = data.Bane[30];
    bane.Beregn_Fase3();
    EXPECT_EQ(bane.Fase, 3);
    ASSERT_EQ(bane.Siste_Punkt(), 38);
    Sjekk_Fase(data, 38, 480);

    const Banepunkt& p0 = data.Bane[0];
    EXPECT_EQ(p0.Tid, 0.0f);
    EXPECT_EQ(p0.Temp, slutt2.Temp);
    EXPECT_EQ(p0.Hoyde, slutt2.Hoyde);

    // Burner off: the temperature falls and no energy is spent.
    for (int j = 1; j <= 38; ++j) {
        EXPECT_EQ(data.Bane[j].Energi, slutt2.Energi) << j;
        EXPECT_LT(data.Bane[j].Temp, data.Bane[j - 1].Temp) << j;
    }

    const Banepunkt& p38 = data.Bane[38];
    EXPECT_EQ(p38.Kode, Kode_Maal);
    EXPECT_EQ(p38.Tid_Total, 860.0f);
    EXPECT_NEAR(p38.Avstand, 8228.9, 0.05);
    EXPECT_NEAR(p38.Hoyde, 42.1, 0.05);
    EXPECT_EQ(p38.Energi, 147103344.0f);
    EXPECT_NEAR(Gram_Per_Kg(data, p38), 36.78, 0.005);
}

TEST_F(Referanseflytur, Fase3StarterFraTemperaturenSomStaarIBanen) {
    bane.Beregn_Fase1();
    bane.Beregn_Fase2();
    // Phase 3 takes the envelope's temperature from the track as it stands.
    data.Bane[30].Temp = 20;
    bane.Beregn_Fase3();
    EXPECT_EQ(data.Bane[0].Temp, 20.0f);
    EXPECT_NEAR(data.Bane[1].Temp, 5 + 15 * std::exp(-0.02), 1e-4);
}

TEST_F(Referanseflytur, RungeKuttaStegetLaererBallongtemperaturenVedSlutten) {
    bane.Beregn_Fase1();
    bane.Beregn_Fase2();
    const auto [h, v] = bane.Runge_Kutta_Steg(0, data.Bane[0].Hoyde, data.Bane[0].Fart);
    EXPECT_EQ(h, data.Bane[1].Hoyde);
    EXPECT_EQ(v, data.Bane[1].Fart);
    EXPECT_EQ(data.Ballong_Temp - 273, data.Bane[1].Temp);
}

TEST(Bane, HundreGraderEnderIOksygenhoydeIFase2) {
    Flytur_Data data = Plan(100, 5, 60, 10);
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    ASSERT_EQ(bane.Siste_Punkt(), 30);
    EXPECT_EQ(data.Bane[30].Kode, Kode_Flyr);
    EXPECT_NEAR(data.Bane[30].Hoyde, 2486, 0.5);

    bane.Beregn_Fase2();
    EXPECT_EQ(bane.Antall_Steg_Fase2, 60);
    ASSERT_EQ(bane.Siste_Punkt(), 7);
    EXPECT_EQ(data.Bane[7].Kode, Kode_Oksygen);
    EXPECT_GE(data.Bane[7].Hoyde, 3000.0f);
    EXPECT_LT(data.Bane[6].Hoyde, 3000.0f);
    Sjekk_Fase(data, 7, 300);
}

TEST(Bane, KorteFaserGirEttSteg) {
    // 0.21 min and 0.18 min as the plan entry stores them.
    Flytur_Data data = Plan(50, 0.21f, 35, 0.18f);
    ASSERT_FLOAT_EQ(data.Tid_Fase1, 12.6f);
    ASSERT_FLOAT_EQ(data.Tid_Fase2, 10.8f);
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    EXPECT_EQ(bane.Antall_Steg_Fase1, 1);
    EXPECT_EQ(bane.Siste_Punkt(), 1);
    bane.Beregn_Fase2();
    EXPECT_EQ(bane.Antall_Steg_Fase2, 1);
    EXPECT_EQ(bane.Siste_Punkt(), 1);
    EXPECT_EQ(data.Bane[1].Tid_Total, 20.0f);
}

TEST(Bane, BrennerenStaarAvNaarKjolingenVarerLengerEnnFasen) {
    // Re-ignition at the ground temperature: the envelope takes far longer
    // than the 5 minutes to cool that far.
    Flytur_Data data = Plan(50, 3, 5, 5);
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    bane.Beregn_Fase2();
    const int siste = bane.Siste_Punkt();
    ASSERT_GT(siste, 0);
    for (int j = 1; j <= siste; ++j) {
        EXPECT_EQ(data.Bane[j].Energi, data.Bane[0].Energi) << j;
        EXPECT_GT(data.Bane[j].Temp, 5.0f) << j;
    }
}

TEST(Bane, FasenStopperVedForsteTreff) {
    // Too little heat to clear the mountains: phase 1 ends at the crash,
    // long before its 30 minutes.
    Flytur_Data data = Plan(42, 30);
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    EXPECT_EQ(bane.Antall_Steg_Fase1, 180);
    const int siste = bane.Siste_Punkt();
    ASSERT_LT(siste, 180);
    EXPECT_EQ(data.Bane[siste].Kode, Kode_Fjell);
    Sjekk_Fase(data, siste, 0);
}

TEST(Bane, NyFlyturOverskriverBanen) {
    Flytur_Data data = Plan(100, 5, 60, 10);
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    bane.Beregn_Fase2();
    // A retry with the reference plan gives the reference track again.
    data.Temp_Fase1 = 323;
    data.Tid_Fase1 = 180;
    data.Temp_Fase2 = 308;
    data.Tid_Fase2 = 300;
    bane.Beregn_Fase1();
    EXPECT_EQ(data.Bane[0].Energi, 94363840.0f);
    EXPECT_EQ(data.Bane[0].Tid_Total, 0.0f);
    EXPECT_EQ(data.Bane[18].Energi, 128630208.0f);
    bane.Beregn_Fase2();
    bane.Beregn_Fase3();
    EXPECT_EQ(bane.Siste_Punkt(), 38);
    EXPECT_EQ(data.Bane[38].Energi, 147103344.0f);
}

}  // namespace
}  // namespace svevelab
