// The variometer's tone for the climb rates a flight gives, and the samples
// that carry it: pitch, beep cadence, silence, and no clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

#include "physics/tonegenerator.h"
#include "physics/variometer.h"

namespace svevelab {
namespace {

TEST(Variometertone, TabellOverStigning) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Tilfelle {
        double stigning;
        bool lyd;
        double frekvens;
        double pip;
        double andel;
    };
    const Tilfelle tilfeller[] = {
        // The dead band around a level balloon.
        {0, false, 0, 0, 1},
        {0.19, false, 0, 0, 1},
        {-0.19, false, 0, 0, 1},
        {nan, false, 0, 0, 1},
        // Climb: beeps, higher and quicker with the climb.
        {0.2, true, 716, 1.14, 0.5},
        {1, true, 780, 1.7, 0.5},
        {3.25, true, 960, 3.275, 0.5},
        {9.3, true, 1444, 7.51, 0.5},
        {10, true, 1500, 8, 0.5},
        {25, true, 1500, 8, 0.5},
        {inf, true, 1500, 8, 0.5},
        // Sink: a steady tone, lower the faster the balloon falls.
        {-0.2, true, 396, 0, 1},
        {-2, true, 360, 0, 1},
        {-7.2, true, 256, 0, 1},
        {-10, true, 200, 0, 1},
        {-40, true, 200, 0, 1},
        {-inf, true, 200, 0, 1},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.stigning);
        const Variometertone tone = Variometertone_For(t.stigning);
        EXPECT_EQ(tone.Lyd, t.lyd);
        if (!t.lyd) continue;
        EXPECT_NEAR(tone.Frekvens, t.frekvens, 1e-9);
        EXPECT_NEAR(tone.Pip_Per_Sekund, t.pip, 1e-9);
        EXPECT_DOUBLE_EQ(tone.Pipandel, t.andel);
    }
}

TEST(Variometertone, TonenStigerMedStigningOgPipeneKvikner) {
    double forrige_frekvens = 0;
    double forrige_pip = 0;
    double hoyeste_synk = 0;
    double laveste_stigning = 1e9;
    for (int i = -1200; i <= 1200; ++i) {
        const double v = i / 100.0;
        const Variometertone tone = Variometertone_For(v);
        if (!tone.Lyd) continue;
        SCOPED_TRACE(v);
        EXPECT_GE(tone.Frekvens, forrige_frekvens);
        forrige_frekvens = tone.Frekvens;
        if (v > 0) {
            EXPECT_GE(tone.Pip_Per_Sekund, forrige_pip);
            forrige_pip = tone.Pip_Per_Sekund;
            laveste_stigning = std::min(laveste_stigning, tone.Frekvens);
        } else {
            EXPECT_EQ(tone.Pip_Per_Sekund, 0) << "sink is a steady tone";
            hoyeste_synk = std::max(hoyeste_synk, tone.Frekvens);
        }
    }
    EXPECT_LT(hoyeste_synk, laveste_stigning);
}

// Samples of a generator at 22050 Hz.
constexpr int Rate = 22050;

std::vector<std::int16_t> Fyll(Tonegenerator& g, double sekunder) {
    std::vector<std::int16_t> ut(static_cast<std::size_t>(sekunder * Rate));
    g.Fyll(ut.data(), ut.size());
    return ut;
}

// Runs of sound separated by at least `stille` zero samples.
struct Stykke {
    std::size_t start, slutt;  // [start, slutt)
};
std::vector<Stykke> Lydstykker(const std::vector<std::int16_t>& s, std::size_t stille) {
    std::vector<Stykke> stykker;
    std::size_t nuller = stille;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 0) {
            ++nuller;
            continue;
        }
        if (nuller >= stille) stykker.push_back({i, i + 1});
        stykker.back().slutt = i + 1;
        nuller = 0;
    }
    return stykker;
}

// The pitch of a stretch, from its rising zero crossings.
double Tonehoyde(const std::vector<std::int16_t>& s, std::size_t fra, std::size_t til) {
    std::size_t forste = 0, siste = 0;
    int kryss = 0;
    for (std::size_t i = fra + 1; i < til; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (kryss == 0) forste = i;
            siste = i;
            ++kryss;
        }
    if (kryss < 2) return 0;
    return (kryss - 1) * static_cast<double>(Rate) / static_cast<double>(siste - forste);
}

TEST(Tonegenerator, StigningPiperISinTaktOgTone) {
    for (double v : {0.5, 3.0, 9.0}) {
        SCOPED_TRACE(v);
        const Variometertone tone = Variometertone_For(v);
        Tonegenerator g(Rate);
        g.Sett_Tone(tone);
        const std::vector<std::int16_t> s = Fyll(g, 10);
        // A gap between beeps is far longer than a sine's zero samples.
        const std::vector<Stykke> pip = Lydstykker(s, 20);
        EXPECT_NEAR(static_cast<double>(pip.size()), 10 * tone.Pip_Per_Sekund, 1.0);
        ASSERT_GE(pip.size(), 2u);
        EXPECT_EQ(pip.front().start, 1u) << "the first beep comes at once";
        // Each beep sounds about half its period, at the tone's pitch.
        const double periode = Rate / tone.Pip_Per_Sekund;
        const Stykke& b = pip[1];
        EXPECT_NEAR(static_cast<double>(b.slutt - b.start), periode * tone.Pipandel, periode * 0.05);
        EXPECT_NEAR(Tonehoyde(s, b.start, b.slutt), tone.Frekvens, tone.Frekvens * 0.02);
    }
}

TEST(Tonegenerator, SynkErEnJevnTone) {
    for (double v : {-0.5, -3.0, -7.0}) {
        SCOPED_TRACE(v);
        const Variometertone tone = Variometertone_For(v);
        Tonegenerator g(Rate);
        g.Sett_Tone(tone);
        const std::vector<std::int16_t> s = Fyll(g, 2);
        EXPECT_EQ(Lydstykker(s, 20).size(), 1u) << "no gaps";
        EXPECT_NEAR(Tonehoyde(s, 0, s.size()), tone.Frekvens, tone.Frekvens * 0.01);
        int topp = 0;
        for (std::int16_t x : s) topp = std::max(topp, std::abs(static_cast<int>(x)));
        EXPECT_NEAR(topp, Tonegenerator::Toppniva * 32767, 0.01 * 32767);
    }
}

TEST(Tonegenerator, DodbandetOgStoppErStillhet) {
    Tonegenerator g(Rate);
    EXPECT_TRUE(g.Taus());
    g.Sett_Tone(Variometertone_For(0.1));
    for (std::int16_t x : Fyll(g, 0.5)) ASSERT_EQ(x, 0);
    EXPECT_TRUE(g.Taus());

    g.Sett_Tone(Variometertone_For(-3));
    Fyll(g, 0.1);
    EXPECT_FALSE(g.Taus());
    g.Stopp();
    const std::vector<std::int16_t> s = Fyll(g, 0.1);
    // Silent once the fade has passed, and for good.
    const auto fade = static_cast<std::size_t>(Tonegenerator::Tonetid * Rate) + 1;
    int im_fade = 0;
    for (std::size_t i = 0; i < fade / 2; ++i) im_fade = std::max(im_fade, std::abs(static_cast<int>(s[i])));
    EXPECT_GT(im_fade, 1000) << "the tone fades rather than breaking off";
    for (std::size_t i = fade; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
    EXPECT_TRUE(g.Taus());
}

// A click is a jump between two samples larger than the steepest slope of
// the highest tone allows.
TEST(Tonegenerator, IngenKlikkVedStartPipSkifteOgStopp) {
    Tonegenerator g(Rate);
    std::vector<std::int16_t> s;
    const auto legg_til = [&](double sekunder) {
        const std::vector<std::int16_t> del = Fyll(g, sekunder);
        s.insert(s.end(), del.begin(), del.end());
    };
    // Start from silence, beeps, a change of pitch in mid-beep, a change to
    // sink, back into the dead band, once more a climb and a stop.
    for (double v : {3.0, 9.0, -5.0, 0.0, 1.3}) {
        g.Sett_Tone(Variometertone_For(v));
        legg_til(0.537);
    }
    g.Stopp();
    legg_til(0.05);

    // The steepest a sine at full level moves, plus one step of a fade.
    const double topp = Tonegenerator::Toppniva * 32767;
    const double storste_hopp =
        topp * (2 * std::numbers::pi * Variometertone_For(9).Frekvens / Rate + 1 / (Tonegenerator::Tonetid * Rate)) + 2;
    for (std::size_t i = 1; i < s.size(); ++i)
        ASSERT_LE(std::abs(s[i] - s[i - 1]), storste_hopp) << "sample " << i;
    EXPECT_EQ(s.back(), 0);
}

TEST(Tonegenerator, StartenStigerGradvis) {
    Tonegenerator g(Rate);
    g.Sett_Tone(Variometertone_For(-0.2));  // 396 Hz: a quarter period lasts 14 samples
    const std::vector<std::int16_t> s = Fyll(g, 0.05);
    const auto fade = static_cast<std::size_t>(Tonegenerator::Tonetid * Rate);
    int tidlig = 0;
    for (std::size_t i = 0; i < fade / 2; ++i) tidlig = std::max(tidlig, std::abs(static_cast<int>(s[i])));
    EXPECT_LT(tidlig, Tonegenerator::Toppniva * 32767 / 2) << "not at full level during the fade-in";
}

}  // namespace
}  // namespace svevelab
