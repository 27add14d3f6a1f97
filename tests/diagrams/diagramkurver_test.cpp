#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "diagrams/diagramkurver.h"
#include "physics/ballongmodell.h"
#include "physics/atmosfaere.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"

namespace svevelab {
namespace {

// The lift the diagram draws is the lift the load check uses: the largest
// accepted load is the lift at the hottest envelope (383.001 K) less the
// balloon's 140 kg and a 30 kg reserve.
TEST(Loftevne, GrensenForLastenErLoftetVedVarmesteBallong) {
    struct Tilfelle {
        float bakketemp;
        double grense;  // kg
    };
    for (const Tilfelle& t : {Tilfelle{Bakketemp_Hoy, 382.2023}, Tilfelle{Bakketemp_Lav, 497.0812}}) {
        SCOPED_TRACE(t.bakketemp);
        const double grense = Loefteevne(t.bakketemp, 383.001) - 140 - 30;
        EXPECT_NEAR(grense, t.grense, 5e-4);
    }
    // At 5 °C the load check refuses just above that limit and accepts just
    // below it.
    const double grense = Loefteevne(Bakketemp_Hoy, 383.001) - 170;
    char under[32], over[32];
    std::snprintf(under, sizeof under, "%.2f", grense - 0.005);
    std::snprintf(over, sizeof over, "%.2f", grense + 0.005);
    EXPECT_TRUE(Sjekk_Last(under, Bakketemp_Hoy).Last.has_value()) << under;
    EXPECT_FALSE(Sjekk_Last(over, Bakketemp_Hoy).Last.has_value()) << over;
}

TEST(Loftkurve, GaarFraFortiTilHundreGraderMedBeggeDagene) {
    struct Tilfelle {
        float bakketemp;
        double ved_40, ved_100;  // kg
    };
    for (const Tilfelle& t : {Tilfelle{Bakketemp_Hoy, 225, 513}, Tilfelle{Bakketemp_Lav, 340, 628}}) {
        SCOPED_TRACE(t.bakketemp);
        const auto kurve = Loftkurve(t.bakketemp);
        ASSERT_EQ(kurve.size(), 61u);
        EXPECT_EQ(kurve.front().x, 40);
        EXPECT_EQ(kurve.back().x, 100);
        EXPECT_NEAR(kurve.front().y, t.ved_40, 1.5);
        EXPECT_NEAR(kurve.back().y, t.ved_100, 1.5);
        for (std::size_t i = 1; i < kurve.size(); ++i) {
            EXPECT_EQ(kurve[i].x - kurve[i - 1].x, 1);
            EXPECT_GT(kurve[i].y, kurve[i - 1].y);
        }
    }
    // The cold day's curve passes 600 kg at about 93 °C.
    const auto kald = Loftkurve(Bakketemp_Lav);
    const auto over = std::find_if(kald.begin(), kald.end(), [](const Kurvepunkt& p) { return p.y > 600; });
    ASSERT_NE(over, kald.end());
    EXPECT_NEAR(over->x, 93, 1);
}

TEST(Temperaturkurve, EttPunktPerHalveGradFraBakkenTilTjueGraderKaldere) {
    struct Tilfelle {
        float bakketemp;
        double bakke_c;
    };
    for (const Tilfelle& t : {Tilfelle{Bakketemp_Hoy, 5}, Tilfelle{Bakketemp_Lav, -10}}) {
        SCOPED_TRACE(t.bakke_c);
        const auto kurve = Temperaturkurve(t.bakketemp);
        ASSERT_EQ(kurve.size(), 41u);
        EXPECT_NEAR(kurve.front().x, t.bakke_c, 1e-9);
        EXPECT_NEAR(kurve.front().y, 0, 1e-12);
        EXPECT_NEAR(kurve.back().x, t.bakke_c - 20, 1e-6);
        EXPECT_NEAR(kurve.back().y, 3.077, 5e-4);
        Flytur_Data data;
        data.Bakketemp = t.bakketemp;
        for (std::size_t i = 1; i < kurve.size(); ++i) {
            EXPECT_NEAR(kurve[i - 1].x - kurve[i].x, 0.5, 1e-6);
            // Each point is the model's outside temperature at its height.
            EXPECT_NEAR(kurve[i].x, Lufttemp(data, kurve[i].y * 1000) - 273, 1e-9);
        }
    }
}

TEST(Trykkurve, FraHundreTilSekstisjuProsentOgModellensTrykk) {
    const auto kurve = Trykkurve();
    ASSERT_EQ(kurve.size(), 34u);
    EXPECT_EQ(kurve.front().x, 100);
    EXPECT_NEAR(kurve.front().y, 0, 1e-12);
    EXPECT_EQ(kurve.back().x, 67);
    EXPECT_NEAR(kurve.back().y, 3.08, 0.01);
    // The model holds the same law to second order: over a 0 °C ground the
    // two agree to within half a percentage point up to the diagram's top.
    Flytur_Data data;
    data.Bakketemp = 273;
    for (const Kurvepunkt& p : kurve) {
        SCOPED_TRACE(p.x);
        EXPECT_NEAR(100 * Trykkforhold(data, p.y * 1000), p.x, 0.6);
    }
}

TEST(Vindpiler, TrettiPilerMedProfilensVind) {
    for (int profil : {1, 2, 3}) {
        SCOPED_TRACE(profil);
        const auto piler = Vindpiler(profil);
        ASSERT_EQ(piler.size(), 30u);
        EXPECT_NEAR(piler.front().y, 0.1, 1e-9);
        EXPECT_NEAR(piler.back().y, 2.95, 1e-9);
        Flytur_Data data;
        data.Vindprofil = static_cast<std::int16_t>(profil);
        for (const Kurvepunkt& pil : piler)
            EXPECT_FLOAT_EQ(pil.x, Vindstyrke(data, static_cast<float>(pil.y * 1000)));
    }
}

TEST(Vindpiler, ProfilenesForm) {
    auto ved = [](const std::vector<Kurvepunkt>& piler, double hoyde) {
        return *std::min_element(piler.begin(), piler.end(), [hoyde](const Kurvepunkt& a, const Kurvepunkt& b) {
            return std::abs(a.y - hoyde) < std::abs(b.y - hoyde);
        });
    };
    // Variable: strongest near 1.1 km, weakest near 2.4 km, stronger again at
    // the top.
    const auto variabel = Vindpiler(1);
    const auto sterkest = *std::max_element(variabel.begin(), variabel.end(),
                                            [](const Kurvepunkt& a, const Kurvepunkt& b) { return a.x < b.x; });
    EXPECT_NEAR(sterkest.x, 15.8, 0.3);
    EXPECT_NEAR(sterkest.y, 1.1, 0.15);
    EXPECT_NEAR(ved(variabel, 2.4).x, 3.5, 0.4);
    EXPECT_NEAR(variabel.back().x, 6.6, 0.4);
    // Even: about 7.5 m/s low down, about 11.8 at the top, always growing.
    const auto jevn = Vindpiler(2);
    EXPECT_NEAR(jevn.front().x, 7.5, 0.3);
    EXPECT_NEAR(jevn.back().x, 11.8, 0.3);
    // Increasing: in proportion to height, 5 m/s per km.
    const auto okende = Vindpiler(3);
    for (const Kurvepunkt& pil : okende) EXPECT_NEAR(pil.x / pil.y, 5, 1e-3);
    for (const auto* piler : {&jevn, &okende})
        for (std::size_t i = 1; i < piler->size(); ++i) EXPECT_GT((*piler)[i].x, (*piler)[i - 1].x);
}

}  // namespace
}  // namespace svevelab
