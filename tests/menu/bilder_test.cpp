// The compiled-in pictures of the splash, main menu, preparation windows,
// certificate and information windows: each loads, has the size its window
// was laid out for, draws something, and keeps clear where the windows put
// text over it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/menu/svgbilde.h"

namespace {

using svevelab::Les_Svg;
using svevelab::Svg_Lest;
using svevelab::Tegn_Svg;

struct Bilde {
    const char* navn;
    int bredde;
    int hoyde;
};

const Bilde alle_bilder[] = {
    {"splash.svg", 501, 334},
    {"hovedmeny_kart.svg", 322, 238},
    {"hovedmeny_tegning.svg", 506, 239},
    {"knapp_instruksjon.svg", 125, 50},
    {"knapp_laere_prog.svg", 125, 50},
    {"knapp_video.svg", 125, 50},
    {"knapp_starte.svg", 125, 50},
    {"knapp_oppgaver.svg", 125, 50},
    {"knapp_bygge.svg", 125, 50},
    {"knapp_laerer.svg", 125, 50},
    {"knapp_avslutt.svg", 125, 50},
    {"ikon.svg", 64, 64},
    {"sjekkliste_bakgrunn.svg", 495, 452},
    {"spiralringer.svg", 201, 29},
    {"last_familie.svg", 266, 200},
    {"vindprofil_1.svg", 89, 90},
    {"vindprofil_2.svg", 89, 90},
    {"vindprofil_3.svg", 89, 90},
    {"diplom_bakgrunn.svg", 321, 450},
    {"diplom_hjorne_ov.svg", 77, 77},
    {"diplom_hjorne_oh.svg", 77, 77},
    {"diplom_hjorne_nv.svg", 77, 77},
    {"diplom_hjorne_nh.svg", 77, 77},
    {"om_ballong.svg", 114, 163},
    {"oksygen_flaske.svg", 141, 269},
    {"varseltrekant.svg", 74, 62},
    {"havari_ballong.svg", 378, 276},
};

void PrintTo(const Bilde& b, std::ostream* ut) { *ut << b.navn; }

QString Sti(const std::string& navn) { return QString::fromStdString(":/bilder/" + navn); }


// Darkest pixel (grey level 0..255) inside a rectangle.
int Morkeste(const QImage& bilde, const QRect& omrade) {
    int minst = 255;
    const QRect r = omrade.intersected(bilde.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) minst = std::min(minst, qGray(bilde.pixel(x, y)));
    return minst;
}

class Hvert_Bilde : public ::testing::TestWithParam<Bilde> {};

TEST_P(Hvert_Bilde, Leses_Uten_Advarsler_Og_Har_Sin_Storrelse) {
    const Bilde b = GetParam();
    ASSERT_TRUE(QFile::exists(Sti(b.navn))) << b.navn << " is not among the compiled-in resources";

    const Svg_Lest lest = Les_Svg(Sti(b.navn));
    ASSERT_TRUE(lest.gyldig);
    EXPECT_TRUE(lest.advarsler.empty()) << "first warning: " << lest.advarsler.front().toStdString();
    EXPECT_EQ(lest.storrelse, QSize(b.bredde, b.hoyde));
    // Drawn in pixels of that size, so that the windows' layout lines up.
    EXPECT_EQ(lest.boks, QRectF(0, 0, b.bredde, b.hoyde));
}

TEST_P(Hvert_Bilde, Tegner_Noe_I_Begge_Storrelser) {
    const Bilde b = GetParam();
    for (double skala : {1.0, 2.0}) {
        SCOPED_TRACE(skala);
        const QImage bilde = Tegn_Svg(Sti(b.navn), skala);
        std::map<QRgb, int> antall;
        for (int y = 0; y < bilde.height(); ++y)
            for (int x = 0; x < bilde.width(); ++x) ++antall[bilde.pixel(x, y)];
        int storste = 0;
        for (const auto& [farge, n] : antall) storste = std::max(storste, n);
        EXPECT_GT(antall.size(), 1u) << "a single colour";
        // No picture is one colour with a dot on it: a tenth at least is drawn.
        EXPECT_LT(storste, 0.9 * bilde.width() * bilde.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Bilder, Hvert_Bilde, ::testing::ValuesIn(alle_bilder),
                         [](const ::testing::TestParamInfo<Bilde>& info) {
                             std::string navn = info.param.navn;
                             navn = navn.substr(0, navn.find('.'));
                             return navn;
                         });

// The weather window shows the wind pictures on light grey buttons; the
// video button is white.
TEST(Bilder, Bakgrunnsfarger_Som_Vinduene_Venter) {
    struct Tilfelle {
        const char* navn;
        QPoint punkt;
        QRgb farge;
    };
    const Tilfelle tilfeller[] = {
        {"vindprofil_1.svg", {1, 1}, qRgb(192, 192, 192)},  {"vindprofil_1.svg", {87, 1}, qRgb(192, 192, 192)},
        {"vindprofil_2.svg", {1, 1}, qRgb(192, 192, 192)},  {"vindprofil_2.svg", {87, 1}, qRgb(192, 192, 192)},
        {"vindprofil_3.svg", {1, 1}, qRgb(192, 192, 192)},  {"vindprofil_3.svg", {87, 1}, qRgb(192, 192, 192)},
        {"knapp_video.svg", {1, 1}, qRgb(255, 255, 255)},   {"knapp_video.svg", {123, 48}, qRgb(255, 255, 255)},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string(t.navn) + " at " + std::to_string(t.punkt.x()) + "," + std::to_string(t.punkt.y()));
        EXPECT_EQ(Tegn_Svg(Sti(t.navn)).pixel(t.punkt), t.farge);
    }
}

// Where the windows lay dark red or black text over a picture, the picture
// stays pale there. The rectangles are the labels' places in pixels.
TEST(Bilder, Lyst_Under_Tekst_Vinduene_Legger_Over) {
    struct Tilfelle {
        const char* navn;
        const char* hva;
        QRect omrade;
        int lysest_morke;  // darkest grey level allowed
    };
    const Tilfelle tilfeller[] = {
        // Splash: title over three labels, the rule, the version, the maker and the rights notice.
        {"splash.svg", "title 1", {244, 140, 88, 36}, 150},
        {"splash.svg", "title 2", {260, 168, 54, 36}, 150},
        {"splash.svg", "title 3", {192, 200, 218, 36}, 150},
        {"splash.svg", "rule", {200, 238, 200, 4}, 150},
        {"splash.svg", "version", {236, 248, 130, 24}, 150},
        {"splash.svg", "maker", {160, 280, 323, 38}, 150},
        {"splash.svg", "rights notice", {176, 308, 325, 19}, 150},
        // Checklist: text and check boxes cover the whole page.
        {"sjekkliste_bakgrunn.svg", "whole page", {0, 0, 495, 452}, 180},
        // Certificate: the title and the two first lines run across the top,
        // the values down the left half.
        {"diplom_bakgrunn.svg", "top", {0, 0, 321, 135}, 250},
        {"diplom_bakgrunn.svg", "left half", {0, 0, 160, 450}, 250},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string(t.navn) + ": " + t.hva);
        EXPECT_GE(Morkeste(Tegn_Svg(Sti(t.navn), 1.0, Qt::white), t.omrade), t.lysest_morke);
    }
}

// Each certificate ornament is drawn for its own corner: its ink lies there.
TEST(Bilder, Hjorneornamentene_Ligger_I_Sitt_Hjorne) {
    struct Tilfelle {
        const char* navn;
        bool venstre;
        bool oppe;
    };
    const Tilfelle tilfeller[] = {
        {"diplom_hjorne_ov.svg", true, true},
        {"diplom_hjorne_oh.svg", false, true},
        {"diplom_hjorne_nv.svg", true, false},
        {"diplom_hjorne_nh.svg", false, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const QImage bilde = Tegn_Svg(Sti(t.navn));
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < bilde.height(); ++y)
            for (int x = 0; x < bilde.width(); ++x) {
                const int a = qAlpha(bilde.pixel(x, y));
                sum += a;
                sx += a * x;
                sy += a * y;
            }
        ASSERT_GT(sum, 0);
        const double midt_x = sx / sum, midt_y = sy / sum;
        const double halv = bilde.width() / 2.0;
        EXPECT_EQ(midt_x < halv, t.venstre) << "ink centre x " << midt_x;
        EXPECT_EQ(midt_y < halv, t.oppe) << "ink centre y " << midt_y;
        // The corner pixel itself carries the ornament.
        const int hx = t.venstre ? 8 : bilde.width() - 9;
        const int hy = t.oppe ? 8 : bilde.height() - 9;
        EXPECT_GT(qAlpha(bilde.pixel(hx, hy)), 128);
    }
}

// The wind arrows of a profile picture measured from the drawing itself:
// their lengths from the height axis, from the ground up. The picture is
// drawn at twice its size; the axis is the column with the most dark pixels;
// everything dark right of it and above the ground line belongs to an arrow,
// and each band of such rows is one arrow.
std::vector<int> Pilelengder(const std::string& navn) {
    const QImage bilde = Tegn_Svg(Sti(navn), 2.0, Qt::white);
    const auto mork = [&](int x, int y) { return qGray(bilde.pixel(x, y)) < 80; };
    const int over_bakken = 2 * 83;
    int akse = 0, flest = -1;
    for (int x = 0; x < bilde.width() / 2; ++x) {
        int n = 0;
        for (int y = 0; y < over_bakken; ++y) n += mork(x, y);
        if (n > flest) flest = n, akse = x;
    }
    const int forbi_aksen = akse + 2 * 4;  // clear of the axis and its arrowhead
    std::vector<int> lengder;              // from the top first
    int tupp = -1;
    for (int y = 0; y < over_bakken; ++y) {
        int lengst = -1;
        for (int x = forbi_aksen; x < bilde.width(); ++x)
            if (mork(x, y)) lengst = x;
        if (lengst >= 0) {
            tupp = std::max(tupp, lengst);
        } else if (tupp >= 0) {
            lengder.push_back(tupp - akse);
            tupp = -1;
        }
    }
    if (tupp >= 0) lengder.push_back(tupp - akse);
    std::reverse(lengder.begin(), lengder.end());
    return lengder;
}

TEST(Bilder, Vindpilene_Tegner_Profilene) {
    const auto variabel = Pilelengder("vindprofil_1.svg");
    const auto jevn = Pilelengder("vindprofil_2.svg");
    const auto okende = Pilelengder("vindprofil_3.svg");
    for (const auto* l : {&variabel, &jevn, &okende}) {
        EXPECT_GE(l->size(), 8u);
        EXPECT_LE(l->size(), 12u);
    }
    ASSERT_GE(variabel.size(), 8u);
    ASSERT_GE(jevn.size(), 8u);
    ASSERT_GE(okende.size(), 8u);

    // 1: short at the ground, longest at about a third of the height, short
    // again higher up, longer again at the top.
    const auto topp1 = std::max_element(variabel.begin(), variabel.end());
    const auto i_topp = topp1 - variabel.begin();
    const int lengst1 = *topp1;
    EXPECT_GE(i_topp, 1);
    EXPECT_LT(i_topp, static_cast<long>(variabel.size() / 2));
    EXPECT_LT(variabel.front(), lengst1 / 2);
    const int dal = *std::min_element(topp1, variabel.end());
    EXPECT_LT(dal, lengst1 / 2);
    EXPECT_GT(variabel.back(), dal + (lengst1 - dal) / 2);

    // 2: all long, only the lowest a little shorter.
    const int lengst2 = *std::max_element(jevn.begin(), jevn.end());
    for (int l : jevn) EXPECT_GT(l, lengst2 * 0.55);
    for (size_t i = jevn.size() / 2; i < jevn.size(); ++i) EXPECT_GT(jevn[i], lengst2 * 0.85);
    EXPECT_LT(jevn.front(), jevn.back());

    // 3: growing steadily from very short at the ground to the longest at the top.
    for (size_t i = 1; i < okende.size(); ++i) EXPECT_GT(okende[i], okende[i - 1]) << "arrow " << i;
    EXPECT_LT(okende.front(), okende.back() / 3);
}

}  // namespace
