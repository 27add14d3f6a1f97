// The pictures of the instruction slide show, slides 1 to 11, as the slide
// window loads them from the compiled-in resources: each reads cleanly, has
// the size the slide layout was made for, fills its whole frame, and uses
// only what Qt's SVG renderer draws as written.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/twips.h"

#include "tests/menu/svgbilde.h"

namespace {

using svevelab::Les_Svg;
using svevelab::Svg_Lest;
using svevelab::Tegn_Svg;

struct Lysbilde {
    const char* navn;
    // The size of the stored picture in twips; the frame on the slide takes
    // this size and the text box is placed beside or below it.
    int bredde_twips;
    int hoyde_twips;
};

const Lysbilde alle_lysbilder[] = {
    {"lysbilde_01.svg", 4635, 4590}, {"lysbilde_02.svg", 5925, 3630}, {"lysbilde_03.svg", 3465, 5625},
    {"lysbilde_04.svg", 5775, 4335}, {"lysbilde_05.svg", 5670, 4260}, {"lysbilde_06.svg", 6240, 4215},
    {"lysbilde_07.svg", 4620, 5760}, {"lysbilde_08.svg", 4275, 5745}, {"lysbilde_09.svg", 4110, 5775},
    {"lysbilde_10.svg", 6720, 4260}, {"lysbilde_11.svg", 3600, 5460},
};

void PrintTo(const Lysbilde& b, std::ostream* ut) { *ut << b.navn; }

QString Sti(const std::string& navn) { return QString::fromStdString(":/lysbilder/" + navn); }

QSize Piksler(const Lysbilde& b) {
    return {svevelab::twips::Piksler(b.bredde_twips), svevelab::twips::Piksler(b.hoyde_twips)};
}


// The parts of a picture's source that matter for how Qt draws it.
struct Kilde {
    std::set<QString> elementer;
    std::set<QString> attributter;
    std::set<QString> skriftfamilier;
    std::vector<QString> tekster;
    QString feil;
};

Kilde Les_Kilde(const std::string& navn) {
    Kilde kilde;
    QFile fil(Sti(navn));
    if (!fil.open(QIODevice::ReadOnly)) {
        kilde.feil = "cannot open";
        return kilde;
    }
    QXmlStreamReader leser(&fil);
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement()) continue;
        kilde.elementer.insert(leser.name().toString());
        for (const auto& a : leser.attributes()) {
            kilde.attributter.insert(a.qualifiedName().toString());
            if (a.name() == u"font-family") kilde.skriftfamilier.insert(a.value().toString());
        }
        if (leser.name() == u"text")
            kilde.tekster.push_back(leser.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
    }
    if (leser.hasError()) kilde.feil = leser.errorString();
    return kilde;
}

class Hvert_Lysbilde : public ::testing::TestWithParam<Lysbilde> {};

TEST_P(Hvert_Lysbilde, Leses_Uten_Advarsler_I_Rammens_Storrelse) {
    const Lysbilde b = GetParam();
    ASSERT_TRUE(QFile::exists(Sti(b.navn))) << b.navn << " is not among the compiled-in resources";

    const Svg_Lest lest = Les_Svg(Sti(b.navn));
    ASSERT_TRUE(lest.gyldig);
    EXPECT_TRUE(lest.advarsler.empty()) << "first warning: " << lest.advarsler.front().toStdString();
    const QSize storrelse = Piksler(b);
    EXPECT_EQ(lest.storrelse.width(), storrelse.width());
    EXPECT_EQ(lest.storrelse.height(), storrelse.height());
    // Drawn in pixels of that size: a different view box would stretch it.
    const QRectF boks = lest.boks;
    EXPECT_EQ(boks, QRectF(QPointF(0, 0), QSizeF(storrelse)))
        << "view box " << boks.x() << "," << boks.y() << " " << boks.width() << "x" << boks.height();
}

TEST_P(Hvert_Lysbilde, Fyller_Hele_Rammen_Og_Er_Et_Bilde) {
    const Lysbilde b = GetParam();
    for (double skala : {1.0, 2.0}) {
        SCOPED_TRACE(skala);
        const QImage bilde = Tegn_Svg(Sti(b.navn), skala);
        ASSERT_FALSE(bilde.isNull());
        std::map<QRgb, int> antall;
        int gjennomsiktige = 0;
        for (int y = 0; y < bilde.height(); ++y)
            for (int x = 0; x < bilde.width(); ++x) {
                const QRgb p = bilde.pixel(x, y);
                if (qAlpha(p) < 255) ++gjennomsiktige;
                ++antall[p];
            }
        // The frame line sits right on the picture's edge: no window colour
        // may show through anywhere inside it.
        EXPECT_EQ(gjennomsiktige, 0);
        int storste = 0;
        for (const auto& [farge, n] : antall) storste = std::max(storste, n);
        EXPECT_GT(antall.size(), 1u) << "a single colour";
        // Not one colour with a dot on it: a tenth at least is drawn.
        EXPECT_LT(storste, 0.9 * bilde.width() * bilde.height());
    }
}

// Qt's renderer ignores or misdraws these; the slides must look the same on
// every machine, so the pictures keep to plain shapes, gradients and text in
// fonts the program installs.
TEST_P(Hvert_Lysbilde, Bruker_Bare_Det_Qt_Tegner_Som_Skrevet) {
    const Lysbilde b = GetParam();
    const Kilde kilde = Les_Kilde(b.navn);
    ASSERT_TRUE(kilde.feil.isEmpty()) << kilde.feil.toStdString();
    ASSERT_TRUE(kilde.elementer.count("svg"));

    for (const char* element : {"image", "filter", "mask", "pattern", "clipPath", "foreignObject", "style", "script"})
        EXPECT_FALSE(kilde.elementer.count(element)) << "uses <" << element << ">";
    for (const char* attributt : {"class", "href", "xlink:href", "style", "filter", "mask", "clip-path"})
        EXPECT_FALSE(kilde.attributter.count(attributt)) << "uses the attribute " << attributt;
    for (const QString& familie : kilde.skriftfamilier)
        EXPECT_TRUE(QFontDatabase::hasFamily(familie)) << "font not installed: " << familie.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lysbilder, Hvert_Lysbilde, ::testing::ValuesIn(alle_lysbilder),
                         [](const ::testing::TestParamInfo<Lysbilde>& info) {
                             std::string navn = info.param.navn;
                             return navn.substr(0, navn.find('.'));
                         });

// The slide texts point at parts of the pictures by name; the sketch of the
// balloon that flew round the world carries those names itself.
TEST(Lysbilder, Merkelappene_Som_Teksten_Viser_Til) {
    struct Tilfelle {
        const char* navn;
        std::vector<QString> tekster;
    };
    const Tilfelle tilfeller[] = {
        {"lysbilde_11.svg", {"helium", "varmluft", "gondol"}},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const Kilde kilde = Les_Kilde(t.navn);
        ASSERT_TRUE(kilde.feil.isEmpty()) << kilde.feil.toStdString();
        for (const QString& tekst : t.tekster)
            EXPECT_TRUE(std::find(kilde.tekster.begin(), kilde.tekster.end(), tekst) != kilde.tekster.end())
                << "no label \"" << tekst.toStdString() << "\"";
    }
}

}  // namespace
