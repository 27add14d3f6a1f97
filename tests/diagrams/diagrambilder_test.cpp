#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <functional>

#include "diagrams/diagrambilder.h"
#include "diagrams/diagramkurver.h"
#include "physics/flytur_data.h"

namespace svevelab {
namespace {

bool Ligner(QRgb piksel, const QColor& farge, int toleranse) {
    const QColor c(piksel);
    return std::abs(c.red() - farge.red()) <= toleranse && std::abs(c.green() - farge.green()) <= toleranse &&
           std::abs(c.blue() - farge.blue()) <= toleranse;
}

// Whether a pixel of about this colour lies within `radius` of p.
bool Farge_Ved(const QImage& bilde, QPointF p, const QColor& farge, int radius = 1, int toleranse = 70) {
    const int x0 = static_cast<int>(std::floor(p.x()));
    const int y0 = static_cast<int>(std::floor(p.y()));
    for (int y = y0 - radius; y <= y0 + radius + 1; ++y)
        for (int x = x0 - radius; x <= x0 + radius + 1; ++x)
            if (bilde.rect().contains(x, y) && Ligner(bilde.pixel(x, y), farge, toleranse)) return true;
    return false;
}

const QColor Rod(255, 0, 0);

QStringList Liste(std::initializer_list<const char*> tekster) {
    QStringList liste;
    for (const char* t : tekster) liste << QString::fromUtf8(t);
    return liste;
}

struct Bildetilfelle {
    const char* navn;
    std::function<Diagrambilde()> tegn;
    QStringList x_etiketter, y_etiketter;
    const char* x_tittel;
    const char* y_tittel;
};

// The case's name, for gtest's and ctest's test names (instead of a dump of
// its bytes, pointers included, which changes from build to build).
void PrintTo(const Bildetilfelle& x, std::ostream* ut) { *ut << x.navn; }

class Diagramtekster : public ::testing::TestWithParam<Bildetilfelle> {};

TEST_P(Diagramtekster, AkseneHarTallMedKommaOgTitler) {
    const Bildetilfelle& t = GetParam();
    const Diagrambilde d = t.tegn();
    EXPECT_EQ(d.Bilde.size(), Diagramstorrelse());
    EXPECT_EQ(d.X_Etiketter, t.x_etiketter);
    EXPECT_EQ(d.Y_Etiketter, t.y_etiketter);
    EXPECT_EQ(d.X_Tittel, QString::fromUtf8(t.x_tittel));
    EXPECT_EQ(d.Y_Tittel, QString::fromUtf8(t.y_tittel));
    // Everything lies inside the picture.
    EXPECT_TRUE(QRectF(d.Bilde.rect()).contains(d.Plott));
}

const QStringList Hoyder_To_Desimaler =
    Liste({"0,00", "0,50", "1,00", "1,50", "2,00", "2,50", "3,00", "3,50"});

INSTANTIATE_TEST_SUITE_P(
    Alle, Diagramtekster,
    ::testing::Values(
        Bildetilfelle{"Temperatur5", [] { return Tegn_Temperaturdiagram(Bakketemp_Hoy); },
                      Liste({"-15,0", "-10,0", "-5,0", "0,0", "5,0"}), Hoyder_To_Desimaler, "Temperatur (oC)",
                      "Høyde (km)"},
        Bildetilfelle{"TemperaturMinus10", [] { return Tegn_Temperaturdiagram(Bakketemp_Lav); },
                      Liste({"-30,0", "-25,0", "-20,0", "-15,0", "-10,0"}), Hoyder_To_Desimaler,
                      "Temperatur (oC)", "Høyde (km)"},
        Bildetilfelle{"Trykk", [] { return Tegn_Trykkdiagram(); }, Liste({"70,0", "80,0", "90,0", "100,0"}),
                      Hoyder_To_Desimaler, "Trykk  (%)", "Høyde (km)"},
        Bildetilfelle{"Vind1", [] { return Tegn_Vinddiagram(1); },
                      Liste({"0,0", "5,0", "10,0", "15,0", "20,0"}),
                      Liste({"0", "0,5", "1,0", "1,5", "2,0", "2,5", "3,0"}), "Vindhastighet (m/s)", "Høyde (km)"},
        Bildetilfelle{"Vind2", [] { return Tegn_Vinddiagram(2); }, Liste({"0,0", "5,0", "10,0", "15,0"}),
                      Liste({"0,0", "0,5", "1,0", "1,5", "2,0", "2,5", "3,0"}), "Vindhastighet (m/s)",
                      "Høyde (km)"},
        Bildetilfelle{"Vind3", [] { return Tegn_Vinddiagram(3); }, Liste({"0", "5", "10", "15"}),
                      Liste({"0", "0,5", "1", "1,5", "2", "2,5", "3"}), "Vindhastighet (m/s)", "Høyde (km)"},
        Bildetilfelle{"Loft", [] { return Tegn_Loftdiagram(); },
                      Liste({"40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}),
                      Liste({"200", "250", "300", "350", "400", "450", "500", "550", "600"}),
                      "Temperatur i ballongen  (oC)", "Løfte-evne (kg)"}),
    [](const ::testing::TestParamInfo<Bildetilfelle>& info) { return std::string(info.param.navn); });

// Every point of a curve is drawn in its colour where the axes put it.
void Sjekk_Kurve(const Diagrambilde& d, const std::vector<Kurvepunkt>& kurve, const QColor& farge,
                 int radius = 1) {
    for (const Kurvepunkt& p : kurve)
        EXPECT_TRUE(Farge_Ved(d.Bilde, d.Punkt(p.x, p.y), farge, radius)) << "(" << p.x << ", " << p.y << ")";
}

QColor Farge(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

TEST(Diagrambilder, TemperaturkurvenLiggerDerAkseneSierOgErRod) {
    for (float bakketemp : {Bakketemp_Hoy, Bakketemp_Lav}) {
        SCOPED_TRACE(bakketemp);
        const Diagrambilde d = Tegn_Temperaturdiagram(bakketemp);
        const double tg = bakketemp - 273.0;
        EXPECT_EQ(d.X_Fra, tg - 20);
        EXPECT_EQ(d.X_Til, tg);
        Sjekk_Kurve(d, Temperaturkurve(bakketemp), Rod);
        // Nothing red far from the line: warm air high up is not the model.
        EXPECT_FALSE(Farge_Ved(d.Bilde, d.Punkt(tg - 2, 3.0), Rod, 3));
        EXPECT_TRUE(Farge_Ved(d.Bilde, d.Punkt(tg - 2, 3.0), Qt::white, 0, 0));
    }
}

TEST(Diagrambilder, TrykkurvenLiggerDerAkseneSierOgErRod) {
    const Diagrambilde d = Tegn_Trykkdiagram();
    Sjekk_Kurve(d, Trykkurve(), Rod);
    EXPECT_FALSE(Farge_Ved(d.Bilde, d.Punkt(95, 3.0), Rod, 3));
}

TEST(Diagrambilder, LoftdiagrammetHarBeggeKurveneOgBlaaOverToppen) {
    const Diagrambilde d = Tegn_Loftdiagram();
    EXPECT_TRUE(Ligner(d.Bilde.pixel(2, 2), QColor(192, 192, 192), 0));
    // Each curve in its own colour; a point may fall in a gap of the dashed
    // one, so there it is looked for a dash's length around.
    const Diagramverdier verdier = Loftverdier();
    ASSERT_EQ(verdier.kurver.size(), 2u);
    Sjekk_Kurve(d, Loftkurve(Bakketemp_Hoy), Farge(verdier.kurver[0].farge));
    Sjekk_Kurve(d, Loftkurve(Bakketemp_Lav), Farge(verdier.kurver[1].farge), 4);
    // Above 600 kg the blue curve runs on over the top grid line, still
    // inside the picture.
    const QPointF topp = d.Punkt(100, Loftkurve(Bakketemp_Lav).back().y);
    EXPECT_LT(topp.y(), d.Plott.top() - 5);
    EXPECT_GT(topp.y(), 0);
    // A black grid line at 70 °C between the curves.
    EXPECT_TRUE(Farge_Ved(d.Bilde, d.Punkt(70, 250), Qt::black, 0, 60));
    EXPECT_EQ(d.Forklaringer, Liste({"Utetemp.  ", "+5oC", "Utetemp.         ", "-10oC"}));
}

// The picture draws each curve in the style the curves are described with:
// followed closely, the solid one is unbroken and the dashed one has gaps.
TEST(Diagrambilder, LoftkurvenesLinjestilSesIBildet) {
    const Diagrambilde d = Tegn_Loftdiagram();
    const Diagramverdier verdier = Loftverdier();
    for (const Diagramkurve& kurve : verdier.kurver) {
        SCOPED_TRACE(static_cast<int>(kurve.stil));
        // Four looks per segment of the polyline, away from its ends.
        int treff = 0, antall = 0;
        for (std::size_t i = 1; i + 2 < kurve.punkter.size(); ++i) {
            const QPointF a = d.Punkt(kurve.punkter[i].x, kurve.punkter[i].y);
            const QPointF b = d.Punkt(kurve.punkter[i + 1].x, kurve.punkter[i + 1].y);
            for (double f : {0.0, 0.25, 0.5, 0.75}) {
                ++antall;
                if (Farge_Ved(d.Bilde, a + f * (b - a), Farge(kurve.farge), 0, 60)) ++treff;
            }
        }
        const double andel = static_cast<double>(treff) / antall;
        if (kurve.stil == Linjestil::Hel)
            EXPECT_GT(andel, 0.95);
        else
            EXPECT_LT(andel, 0.85);
        EXPECT_GT(andel, 0.4);
    }
}

TEST(Diagrambilder, VindpilerEnderVedVindstyrken) {
    const QColor plottgra(227, 227, 227);
    for (int profil : {1, 2, 3}) {
        SCOPED_TRACE(profil);
        const Diagrambilde d = Tegn_Vinddiagram(profil);
        // The plot area is light grey inside a grey frame.
        EXPECT_TRUE(Ligner(d.Bilde.pixel(d.Punkt(d.X_Til - 0.5, 0.05).toPoint()), plottgra, 0));
        for (const Kurvepunkt& pil : Vindpiler(profil)) {
            const QPointF spiss = d.Punkt(pil.x, pil.y);
            SCOPED_TRACE(pil.y);
            // Black up to the tip ...
            EXPECT_TRUE(Farge_Ved(d.Bilde, spiss - QPointF(2, 0), Qt::black, 0, 90));
            EXPECT_TRUE(Farge_Ved(d.Bilde, d.Punkt(pil.x / 2, pil.y), Qt::black, 0, 90));
            // ... and grey a little beyond it (where that is inside the frame).
            const QPointF forbi = spiss + QPointF(4, 0);
            if (forbi.x() < d.Plott.right() - 2) {
                EXPECT_TRUE(Ligner(d.Bilde.pixel(forbi.toPoint()), plottgra, 0));
            }
        }
    }
}

}  // namespace
}  // namespace svevelab
