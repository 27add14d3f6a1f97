// The terrain profile and the classification of track points.
#include <gtest/gtest.h>

#include "physics/bane.h"

namespace svevelab {
namespace {

// The stored heights run from a launch flat at 0 to 250 m, up to the 960 m peak at 5250 m, and
// back to sea level from 9000 m.
TEST(Terreng, ProfiletHarDeLagredeHoydene) {
    const float avstand[14] = {0, 250, 500, 950, 1450, 2750, 3750, 4700, 4950, 5250, 6250, 7500, 9000, 9500};
    const float hoyde[14] = {0, 0, 60, 114, 600, 660, 300, 600, 900, 960, 660, 120, 0, 0};
    const Terrengprofil_Type profil = Terrengprofil();
    for (std::size_t k = 0; k < profil.size(); ++k) {
        EXPECT_EQ(profil[k].Avstand, avstand[k]) << k;
        EXPECT_EQ(profil[k].Hoyde, hoyde[k]) << k;
    }
}

// Heights are interpolated linearly between neighbouring points. For x = 1200, between (950, 114)
// and (1450, 600): 114 + 250/500 · 486 = 357. For x = 7700, between (7500, 120) and (9000, 0): 120
// − 200/1500 · 120 = 104. Outside the profile, at -10 or 20000, the height is 0.
TEST(Terreng, HoydenInterpoleresMellomProfilpunktene) {
    const struct {
        float x, hoyde;
    } tilfeller[] = {
        {7700, 104}, {8800, 16}, {9500, 0}, {-10, 0},
        {0, 0},      {250, 0},   {500, 60}, {375, 30},
        {1200, 357}, {5250, 960}, {9250, 0}, {20000, 0},
        {8999.99f, 0.0008f},
    };
    for (const auto& t : tilfeller) {
        EXPECT_NEAR(Terreng_Hoyde(t.x), t.hoyde, 1e-3f) << t.x;
    }
    // Exactly on a profile point the segment that starts there is used.
    EXPECT_EQ(Terreng_Hoyde(1450), 600.0f);
    // This is checked with exact equality, not just within 1e-3, because the target's edge at 7700
    // m is measured against 104.
    EXPECT_EQ(Terreng_Hoyde(7700), 104.0f);
}

// The rows fix the zones and their precedence. The target runs from 7700 to 8800 m, up to 25 m
// above the ground. The shore runs to 8950 m and the sea starts at 8951. The ship covers 10050 to
// 10560 m below 120 m. Anything past 11300 m is out over the sea at any height, even above 3000 m.
// From 3000 m up the code is oxygen, even over the target field.
TEST(Terreng, KlassifiseringAvPunkter) {
    const struct {
        float x, y;
        std::int16_t kode;
        const char* hva;
    } tilfeller[] = {
        {7700, 104 + 25, Kode_Maal, "target edge exactly 25 m above the ground"},
        {7700, 104 + 25.01f, Kode_Flyr, "just over the target"},
        {7699.9f, 50, Kode_Fjell, "below the ground just before the target"},
        {7699.9f, 200, Kode_Flyr, "above the slope before the target"},
        {8000, -5, Kode_Maal, "below the ground on the target field"},
        {8800, 41, Kode_Maal, "far end of the target"},
        {8800.1f, 40, Kode_Fjaere, "shore just after the target"},
        {8950, -1, Kode_Fjaere, "last metre of the shore"},
        {8951, -1, Kode_Hav, "sea"},
        {8951, 1, Kode_Flyr, "just above the sea"},
        {8900, 50, Kode_Flyr, "over the shore"},
        {10300, -5, Kode_Skip, "ship even below sea level"},
        {10300, 119, Kode_Skip, "ship's mast height"},
        {10300, 120, Kode_Flyr, "over the ship"},
        {10050, -5, Kode_Hav, "ship's stretch starts after 10050"},
        {10560, 100, Kode_Flyr, "ship's stretch ends before 10560"},
        {11300, 500, Kode_Flyr, "edge of the map"},
        {11301, 500, Kode_Utover_Havet, "beyond the map"},
        {11301, -20, Kode_Utover_Havet, "beyond the map below sea level"},
        {11301, 3500, Kode_Utover_Havet, "beyond the map above the oxygen height"},
        {2000, 3000, Kode_Oksygen, "oxygen height"},
        {2000, 2999.9f, Kode_Flyr, "just under the oxygen height"},
        {5250, 959, Kode_Fjell, "into the highest peak"},
        {5250, 960, Kode_Flyr, "on the peak's top"},
        {100, -0.5f, Kode_Fjell, "below the launch site"},
        {8000, 3000, Kode_Oksygen, "high over the target field"},
    };
    for (const auto& t : tilfeller) {
        // Each case is labelled with its description and point, so a failing row can be found in
        // the output.
        EXPECT_EQ(Klassifiser_Punkt(t.x, t.y), t.kode) << t.hva << " (" << t.x << ", " << t.y << ")";
    }
}

}  // namespace
}  // namespace svevelab
