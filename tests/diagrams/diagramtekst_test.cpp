// The diagrams as numbers and words: the value table holds the model's own
// values at the points the pictures draw, written with a decimal comma;
// curves that share a picture differ in line style and stand out from their
// ground; the description names the diagram's key values.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <set>

#include "diagrams/diagramkurver.h"
#include "diagrams/diagramtekst.h"
#include "diagrams/frm_Diagram.h"
#include "physics/atmosfaere.h"
#include "physics/ballongmodell.h"
#include "physics/flytur_data.h"

namespace svevelab {
namespace {

// A row the model gives: the shared value, then one value per curve.
using Rad = std::vector<double>;

Flytur_Data Med_Vaer(float bakketemp, int vindprofil) {
    Flytur_Data data;
    data.Bakketemp = bakketemp;
    data.Vindprofil = static_cast<std::int16_t>(vindprofil);
    return data;
}

// The model's values at the points each picture draws, worked out here
// from the atmosphere and the lift of the balloon, not from the curves.
std::vector<Rad> Vindrader(int profil) {
    const Flytur_Data data = Med_Vaer(Bakketemp_Hoy, profil);
    std::vector<Rad> rader;
    for (int i = 0; i < 30; ++i) {
        const double h = 0.1 + i * (2.95 - 0.1) / 29;
        rader.push_back({h, Vindstyrke(data, static_cast<float>(h * 1000))});
    }
    return rader;
}

std::vector<Rad> Temperaturrader(float bakketemp) {
    const Flytur_Data data = Med_Vaer(bakketemp, 1);
    const double fall_per_km = Lufttemp(data, 0) - Lufttemp(data, 1000);
    std::vector<Rad> rader;
    // Every 0.5 °C from the ground to 20 °C colder.
    for (int i = 0; i <= 40; ++i) {
        const double h = 0.5 * i / fall_per_km;
        rader.push_back({h, Lufttemp(data, h * 1000) - 273});
    }
    return rader;
}

std::vector<Rad> Trykkrader() {
    std::vector<Rad> rader;
    for (int p = 100; p >= 67; --p)
        rader.push_back({273 / 6.5 * (1 - std::pow(p / 100.0, 1 / 5.26)), static_cast<double>(p)});
    return rader;
}

std::vector<Rad> Loftrader() {
    std::vector<Rad> rader;
    for (int t = 40; t <= 100; ++t)
        rader.push_back({double(t), Loefteevne(Bakketemp_Hoy, t + 273.0), Loefteevne(Bakketemp_Lav, t + 273.0)});
    return rader;
}

struct Tabelltilfelle {
    const char* navn;
    std::function<Diagramverdier()> verdier;
    std::function<std::vector<Rad>()> modell;
    std::vector<const char*> enheter;  // one per column, in the heading
};

void PrintTo(const Tabelltilfelle& t, std::ostream* ut) { *ut << t.navn; }

class Verditabell : public ::testing::TestWithParam<Tabelltilfelle> {};

double Les_Komma(const QString& tekst, bool* ok) {
    return QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
}

TEST_P(Verditabell, RadeneErModellensVerdierMedKomma) {
    const Tabelltilfelle& t = GetParam();
    const Diagramverdier verdier = t.verdier();
    const Diagramtabell tabell = Lag_Diagramtabell(verdier);
    const std::vector<Rad> forventet = t.modell();

    ASSERT_EQ(tabell.Overskrifter.size(), static_cast<qsizetype>(t.enheter.size()));
    for (std::size_t k = 0; k < t.enheter.size(); ++k)
        EXPECT_TRUE(tabell.Overskrifter[static_cast<qsizetype>(k)].contains(QString::fromUtf8(t.enheter[k])))
            << tabell.Overskrifter[static_cast<qsizetype>(k)].toStdString();

    // The decimals of each column, as the table promises them.
    std::vector<int> desimaler{verdier.felles.desimaler};
    for (const Diagramkurve& k : verdier.kurver) desimaler.push_back(k.kolonne.desimaler);

    static const QRegularExpression tallform(QStringLiteral("^-?\\d+(,\\d+)?$"));
    ASSERT_EQ(tabell.Rader.size(), static_cast<qsizetype>(forventet.size()));
    for (std::size_t r = 0; r < forventet.size(); ++r) {
        const QStringList& rad = tabell.Rader[static_cast<qsizetype>(r)];
        ASSERT_EQ(rad.size(), static_cast<qsizetype>(forventet[r].size())) << "rad " << r;
        for (std::size_t k = 0; k < forventet[r].size(); ++k) {
            const QString& celle = rad[static_cast<qsizetype>(k)];
            EXPECT_TRUE(tallform.match(celle).hasMatch()) << celle.toStdString();
            EXPECT_EQ(celle.count(QLatin1Char(',')), desimaler[k] > 0 ? 1 : 0) << celle.toStdString();
            bool ok = false;
            const double lest = Les_Komma(celle, &ok);
            ASSERT_TRUE(ok) << celle.toStdString();
            // Off by no more than the rounding to the column's decimals.
            EXPECT_NEAR(lest, forventet[r][k], 0.5 * std::pow(10.0, -desimaler[k]) + 1e-9)
                << "rad " << r << " kolonne " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alle, Verditabell,
    ::testing::Values(
        Tabelltilfelle{"Vind1", [] { return Vindverdier(1); }, [] { return Vindrader(1); }, {"(km)", "(m/s)"}},
        Tabelltilfelle{"Vind2", [] { return Vindverdier(2); }, [] { return Vindrader(2); }, {"(km)", "(m/s)"}},
        Tabelltilfelle{"Vind3", [] { return Vindverdier(3); }, [] { return Vindrader(3); }, {"(km)", "(m/s)"}},
        Tabelltilfelle{"Temperatur5", [] { return Temperaturverdier(Bakketemp_Hoy); },
                       [] { return Temperaturrader(Bakketemp_Hoy); }, {"(km)", "(°C)"}},
        Tabelltilfelle{"TemperaturMinus10", [] { return Temperaturverdier(Bakketemp_Lav); },
                       [] { return Temperaturrader(Bakketemp_Lav); }, {"(km)", "(°C)"}},
        Tabelltilfelle{"Trykk", [] { return Trykkverdier(); }, [] { return Trykkrader(); }, {"(km)", "%"}},
        Tabelltilfelle{"Loft", [] { return Loftverdier(); }, [] { return Loftrader(); },
                       {"(°C)", "+5 °C (kg)", "-10 °C (kg)"}}),
    [](const ::testing::TestParamInfo<Tabelltilfelle>& info) { return std::string(info.param.navn); });

TEST(Diagramtekst, TallMedKomma) {
    const struct {
        double verdi;
        int desimaler;
        const char* tekst;
    } tilfeller[] = {
        {5, 1, "5,0"},       {-15, 1, "-15,0"}, {3.0769, 2, "3,08"}, {0.0999, 3, "0,100"},
        {-0.04, 1, "0,0"},   {-0.0, 0, "0"},    {628.4, 0, "628"},   {15.75, 1, "15,8"},
        {-10, 0, "-10"},     {100, 0, "100"},
    };
    for (const auto& t : tilfeller) EXPECT_EQ(Med_Komma(t.verdi, t.desimaler), QString::fromUtf8(t.tekst)) << t.verdi;
}

// Every slot's curves: each stands out from its ground at least 3:1, and
// curves that share a picture never share a line style.
TEST(Diagramtekst, KurveneSkillesMerEnnPaFarge) {
    for (int graf = 0; graf < 8; ++graf) {
        SCOPED_TRACE(graf);
        const std::optional<Diagramverdier> verdier = Verdier_For_Graf(graf);
        if (graf == 4) {
            EXPECT_FALSE(verdier.has_value());
            continue;
        }
        ASSERT_TRUE(verdier.has_value());
        ASSERT_FALSE(verdier->kurver.empty());
        std::set<Linjestil> stiler;
        for (const Diagramkurve& k : verdier->kurver) {
            EXPECT_GE(Kontrastforhold(k.farge, verdier->bakgrunn), Symbolkontrast);
            EXPECT_TRUE(stiler.insert(k.stil).second) << "to kurver med samme linjestil";
        }
    }
    // The lift diagram: warm day solid, cold day dashed.
    const Diagramverdier loft = Loftverdier();
    ASSERT_EQ(loft.kurver.size(), 2u);
    EXPECT_EQ(loft.kurver[0].stil, Linjestil::Hel);
    EXPECT_EQ(loft.kurver[1].stil, Linjestil::Stiplet);
}

// The description names the weather it shows and its key values, taken
// from the model.
TEST(Diagramtekst, BeskrivelsenNevnerNokkelverdiene) {
    for (int profil : {1, 2, 3}) {
        SCOPED_TRACE(profil);
        const std::vector<Rad> rader = Vindrader(profil);
        double sterkest = 0;
        for (const Rad& r : rader) sterkest = std::max(sterkest, r[1]);
        const QString tekst = Diagrambeskrivelse(Vindverdier(profil));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Vindprofil %1 «%2»")
                                       .arg(profil)
                                       .arg(QString::fromStdString(Vindprofil_Navn(profil)))))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Sterkest %1 m/s").arg(Med_Komma(sterkest, 1))))
            << tekst.toStdString();
    }
    const struct {
        float bakketemp;
        const char* bakke;
    } temperaturer[] = {{Bakketemp_Hoy, "fra 5 °C ved bakken til -15 °C"},
                        {Bakketemp_Lav, "fra -10 °C ved bakken til -30 °C"}};
    for (const auto& t : temperaturer) {
        const QString tekst = Diagrambeskrivelse(Temperaturverdier(t.bakketemp));
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t.bakke))) << tekst.toStdString();
    }
    const QString loft = Diagrambeskrivelse(Loftverdier());
    const QString varm = QStringLiteral("fra %1 til %2 kg")
                             .arg(Med_Komma(Loefteevne(Bakketemp_Hoy, 313), 0), Med_Komma(Loefteevne(Bakketemp_Hoy, 373), 0));
    const QString kald = QStringLiteral("fra %1 til %2 kg")
                             .arg(Med_Komma(Loefteevne(Bakketemp_Lav, 313), 0), Med_Komma(Loefteevne(Bakketemp_Lav, 373), 0));
    EXPECT_TRUE(loft.contains(varm)) << loft.toStdString();
    EXPECT_TRUE(loft.contains(kald)) << loft.toStdString();
    EXPECT_TRUE(loft.contains(QStringLiteral("heltrukken"))) << loft.toStdString();
    EXPECT_TRUE(loft.contains(QStringLiteral("stiplet"))) << loft.toStdString();
}

}  // namespace
}  // namespace svevelab
