// What the pupil sees while a flight plays, pinned on the real widgets: each
// tick's point on the map, the curve, the tank, the meter and the clock; the
// ground heating frame by frame; and the pace of the mountain's shake and of
// the rising sea, read at every wait of the test clock.
#include <cmath>

#include "flight/frm_Ny_Plask.h"
#include "physics/ballongmodell.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

using Instrumentvisning = Flytur;

// The tank's scale (1.725 × 4.425) and the meter's width in pixels.
constexpr double Tank_SH = 4.425;
constexpr double Maler_W = 217;

// The red column's top for the kilograms left in the tank.
double Tank_Topp(double kg) { return (-0.66 / 20 * kg + 0.96) * Tank_SH; }

// The meter's bar for grams per kilogram of load.
double Maler_Bredde(double g) {
    if (g <= 10) return 0;
    if (g >= 30) return 0.7 * Maler_W;
    return (g / 20 - 0.5) * 0.7 * Maler_W;
}

struct Prikk {
    QPoint sted;
    QColor farge;
};

std::vector<Prikk> Prikker(const QImage& bilde) {
    std::vector<Prikk> prikker;
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x)
            if (qAlpha(bilde.pixel(x, y)) != 0) prikker.push_back({QPoint(x, y), bilde.pixelColor(x, y)});
    return prikker;
}

TEST_F(Instrumentvisning, Hvert_tikk_viser_punktet_sitt_pa_kart_og_instrumenter) {
    struct Rad {
        int fase;
        float temp, tid_total, avstand, energi, last, tidsforskyvning;
        QColor farge;
        const char* klokke;
        const char* tg3;
    };
    const QColor rod(255, 0, 0), gronn(8, 128, 16), blaa(0, 0, 255);
    const Rad rader[] = {
        {1, 50, 120, 2000, 1.0e8f, 80, 48, rod, " 2: 0", "50"},
        {2, 35, 300, 4750, 1.2e8f, 80, 24, gronn, " 5: 0", "35"},
        {3, 31, 600, 8000, 1.5e8f, 150, 12, blaa, " 10: 0", "31"},
        // Below 30 °C the curve stands still.
        {3, 12.3f, 650, 9000, 1.5e8f, 150, 12, blaa, " 10: 50", "12"},
    };
    frm_Anim& f = Apne_Som_Fra_Last();
    data.Ikke_Startet = false;
    ASSERT_FLOAT_EQ(f.pic_Temp_Kurve->ScaleWidth(), 160);
    ASSERT_FLOAT_EQ(f.pic_Temp_Kurve->ScaleHeight(), 82);
    ASSERT_FLOAT_EQ(f.pic_Kart->ScaleHeight(), 1695);
    ASSERT_FLOAT_EQ(f.pic_Tank->ScaleHeight(), static_cast<float>(Tank_SH));
    ASSERT_EQ(f.Pic_Ec->width(), Maler_W);

    for (const Rad& r : rader) {
        SCOPED_TRACE(std::to_string(r.fase) + " at " + std::to_string(r.tid_total));
        f.Tom_Temp_Kurve();
        data.Last = r.last;
        data.Temp_Fase2 = 273;  // no flame in these phase-2 points
        f.Tidsforskyvning = r.tidsforskyvning;
        f.Beregning.Fase = static_cast<std::int16_t>(r.fase);
        f.Antall_Steg_Fase1 = 100;
        f.Antall_Steg_Fase2 = 100;
        f.Steg_Nr = 0;
        Banepunkt p{};
        p.Tid_Total = r.tid_total;
        p.Hoyde = 800;
        p.Avstand = r.avstand;
        p.Temp = r.temp;
        p.Energi = r.energi;
        p.Kode = Kode_Flyr;
        data.Bane[1] = p;

        f.tmr_Main_Timer();

        EXPECT_EQ(f.Steg_Nr, 1);
        // The map point at the distance flown: 0.1 of the map's height at the
        // launch site, 0.975 at 9500 m.
        EXPECT_NEAR(f.shp_KartPunkt->Top, 1695 * (0.1 + 0.875 * r.avstand / 9500), 0.01);
        // The tank and the meter from the energy burnt since the heating.
        const double kg = r.energi / 5.0e7;
        EXPECT_NEAR(f.Shp_Ro->Top, Tank_Topp(20 - kg), 1e-4);
        EXPECT_NEAR(f.Shp_Ec->Width, Maler_Bredde(kg * 1000 / r.last), 1e-3);
        EXPECT_EQ(f.lbl_New_Clock->text(), QString::fromUtf8(r.klokke));
        EXPECT_EQ(f.txt_Tg3->text(), QString::fromUtf8(r.tg3));

        // One curve dot in the phase's colour, at the curve time (time since
        // lift-off plus the heating's offset).
        const std::vector<Prikk> prikker = Prikker(f.pic_Temp_Kurve->Tegning());
        if (r.temp <= 30) {
            EXPECT_TRUE(prikker.empty());
            continue;
        }
        const long x = std::lround(160 * 0.73 * (r.tid_total + r.tidsforskyvning) / 720 + 160 * 0.245);
        const double y = 69 + (r.temp - 40) * (12 - 69) / 60.0;
        ASSERT_FALSE(prikker.empty());
        for (const Prikk& prikk : prikker) {
            EXPECT_LE(std::abs(prikk.sted.x() - x), 1) << prikk.sted.x();
            EXPECT_LE(std::abs(prikk.sted.y() - y), 1.5) << prikk.sted.y();
            EXPECT_EQ(prikk.farge, r.farge);
        }
        EXPECT_NEAR(f.Lin_Soyle->Y2, y, 1e-3);
    }
}

TEST_F(Instrumentvisning, Bakkeoppvarmingen_bilde_for_bilde) {
    // 5 °C to 100 °C: 4 minutes of heating in 28 frames of 0.15 s. The tank
    // and the meter show the frame before, the flame the frame itself.
    frm_Anim& f = Apne_Som_Fra_Last();
    struct Bilde {
        double sekunder;
        QImage flamme;
        float tank_topp, maler;
    };
    std::vector<Bilde> bilder;
    testplattform().Ved_Vent(
        [&](double s) { bilder.push_back({s, f.img_Flamme_Box->Bilde(), f.Shp_Ro->Top, f.Shp_Ec->Width}); });
    Fase1(QStringLiteral("100"), QStringLiteral("5"));
    testplattform().Ved_Vent(nullptr);
    f.tmr_Main->stop();

    const double propan = Bakkeoppvarming_Energi(Bakketemp_Hoy, 373) / 5.0e7;
    EXPECT_NEAR(propan, 4.181, 5e-4);
    EXPECT_FLOAT_EQ(f.Tidsforskyvning, 48);
    ASSERT_EQ(bilder.size(), 28u);
    for (int nr = 0; nr < 28; ++nr) {
        const Bilde& b = bilder[static_cast<std::size_t>(nr)];
        SCOPED_TRACE(nr);
        EXPECT_EQ(b.sekunder, 0.15);
        EXPECT_EQ(b.flamme, f.img_Fire[static_cast<std::size_t>(nr % 7)]->Bilde());
        const int vist = nr - 1;  // the frame the tank and meter show
        const double brukt = vist < 0 ? 0 : vist * propan / 28;
        EXPECT_NEAR(b.tank_topp, Tank_Topp(20 - brukt), 1e-4);
        EXPECT_NEAR(b.maler, Maler_Bredde(brukt / 80 * 1000), 1e-3);
    }
    // After the last frame: about 15.97 kg left, flame picture 1.
    const double igjen = (0.96 - f.Shp_Ro->Top / Tank_SH) * 20 / 0.66;
    EXPECT_NEAR(igjen, 15.97, 0.005);
    EXPECT_NEAR(igjen, 20 - 27 * propan / 28, 1e-4);
    EXPECT_EQ(f.img_Flamme_Box->Bilde(), f.img_Fire[1]->Bilde());
}

TEST_F(Instrumentvisning, Fjellet_rister_25_ganger_0_03_sekunder) {
    frm_Anim& f = Apne_Som_Fra_Last();
    const int topp = f.pic_Ocean->y();
    std::vector<int> plass_ved_vent;
    testplattform().Ved_Vent([&](double) { plass_ved_vent.push_back(f.pic_Ocean->y()); });
    Fly({Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"});
    testplattform().Ved_Vent(nullptr);

    // The heating (37 degrees: 1 minute, 7 frames of 0.15 s), then the shake.
    const std::vector<double>& ventinger = testplattform().Ventinger();
    ASSERT_EQ(ventinger.size(), 7u + 25u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(ventinger[i], 0.15) << i;
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(ventinger[7 + i], 0.03) << i;
        EXPECT_EQ(plass_ved_vent[7 + i], i % 2 == 0 ? topp - 10 : topp) << i;
    }
    EXPECT_EQ(f.pic_Ocean->y(), topp);
}

TEST_F(Instrumentvisning, Sjoen_stiger_i_71_steg_og_meldingen_venter_3_sekunder) {
    Apne_Som_Fra_Last();
    struct Vent_Ved {
        double sekunder;
        std::size_t meldinger;
        int vannflate;  // the top of the water in the crash window's middle, pixels
        int hoyde;      // the crash window's height, pixels
    };
    std::vector<Vent_Ved> ventinger;
    testplattform().Ved_Vent([&](double s) {
        Vent_Ved v{s, testplattform().Meldinger().size(), -1, 0};
        if (const frm_Ny_Plask* plask = kontekst->Lastet<frm_Ny_Plask>()) {
            const QImage& vann = plask->Tegning();
            // The first pixel column of box 100 of 200.
            const int x = static_cast<int>(std::lround(100.0 * plask->width() / 200));
            for (int y = 0; y < vann.height() && v.vannflate < 0; ++y)
                if (vann.pixel(x, y) == qRgb(0, 0, 255)) v.vannflate = y;
            v.hoyde = plask->height();
        }
        ventinger.push_back(v);
    });
    Fly({Bakketemp_Lav, Vindprofil_Okende, "45", "3", "-5", "15"});
    testplattform().Ved_Vent(nullptr);
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);

    // The flight's own waits (heating, the phase-3 banner) come first; the
    // sea's are the last 72: 71 frames of 0.05 s, then 3 s before the message.
    ASSERT_GE(ventinger.size(), 72u);
    const std::size_t forste = ventinger.size() - 72;
    EXPECT_EQ(ventinger[forste - 1].sekunder, 2) << "the banner of phase 3";
    const double s = 200;
    const double h100 = s / 200 * std::sin(113.09733552923244 / s * 100) + s / 7;
    for (std::size_t j = 0; j < 71; ++j) {
        const Vent_Ved& v = ventinger[forste + j];
        SCOPED_TRACE(j);
        EXPECT_EQ(v.sekunder, 0.05);
        EXPECT_EQ(v.meldinger, 0u);
        // Frame j stands S / 300 higher than frame j - 1.
        const double topp = (s - h100 - static_cast<double>(j) * s / 300) * v.hoyde / s;
        EXPECT_LE(std::abs(v.vannflate - topp), 1.0) << v.vannflate << " " << topp;
    }
    EXPECT_EQ(ventinger.back().sekunder, 3);
    EXPECT_EQ(ventinger.back().meldinger, 0u) << "the message comes after the pause";
    EXPECT_EQ(kontekst->Lastet<frm_Ny_Plask>(), nullptr);
}

}  // namespace
}  // namespace svevelab
