/*
 * Checks the font helpers. Punkt_Til_Piksler and Lag_Skrift turn a point size into a whole pixel
 * size as at 96 dpi, keep bold and italic, and resolve classic family names to Liberation faces.
 * QFontInfo reads back what the font engine actually matched, so these expectations hold only
 * where those faces are installed. The last test expects the application's default font to be an
 * 11 px Liberation Sans.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/skrift.h"

namespace svevelab {
namespace {

TEST(Skrift, PunktBlirPikslerSomPa96Dpi) {
    struct Tilfelle {
        double punkt;
        int piksler;
    };
    // Each pixel size is points × 96 / 72 rounded to the nearest whole number. 11 pt gives 14.67
    // and so 15, 10 pt gives 13.33 and so 13, 4 pt gives 5.33 and so 5, and 8.25 pt gives exactly
    // 11.
    const Tilfelle tilfeller[] = {
        {8.25, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16},
        {15.75, 21}, {24, 32}, {4, 5}, {6, 8}, {9.75, 13},
    };
    for (const auto& t : tilfeller) {
        EXPECT_EQ(Punkt_Til_Piksler(t.punkt), t.piksler) << t.punkt << " pt";
        const QFont skrift = Lag_Skrift("Arial", t.punkt);
        // The QFont itself carries the pixel size, so Lag_Skrift sets a pixel size rather than a
        // point size that Qt would convert with the screen's own dpi.
        EXPECT_EQ(skrift.pixelSize(), t.piksler) << t.punkt << " pt";
        // QFontInfo shows that the font actually matched kept that size, not only the request.
        EXPECT_EQ(QFontInfo(skrift).pixelSize(), t.piksler) << t.punkt << " pt";
    }
}

TEST(Skrift, StilenFolgerMed) {
    const QFont skrift = Lag_Skrift("Times New Roman", 12, true, true);
    EXPECT_TRUE(skrift.bold());
    EXPECT_TRUE(skrift.italic());
    const QFont vanlig = Lag_Skrift("Times New Roman", 12);
    EXPECT_FALSE(vanlig.bold());
    EXPECT_FALSE(vanlig.italic());
}

TEST(Skrift, KlassiskeNavnFinnerLiberationSkriftene) {
    struct Tilfelle {
        const char* navn;
        const char* funnet;
    };
    const Tilfelle tilfeller[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    // A name missing on the system must still resolve to the metric-compatible Liberation face,
    // not to whatever default the font engine picks.
    for (const auto& t : tilfeller)
        EXPECT_EQ(QFontInfo(Lag_Skrift(t.navn, 10)).family(), QString(t.funnet)) << t.navn;
}

TEST(Skrift, SerifOgSansErUlikeSkrifter) {
    // The substitution must really change the face, not fall back to one
    // default for all.
    const QString tekst = "Flyturen skal gå fra Lyfjord";
    // Equal advances for all three would mean the substitution did not reach the face, so each
    // pair must differ.
    const int sans = QFontMetrics(Lag_Skrift("MS Sans Serif", 12)).horizontalAdvance(tekst);
    const int serif = QFontMetrics(Lag_Skrift("Times New Roman", 12)).horizontalAdvance(tekst);
    const int mono = QFontMetrics(Lag_Skrift("Courier New", 12)).horizontalAdvance(tekst);
    EXPECT_NE(sans, serif);
    EXPECT_NE(sans, mono);
    EXPECT_NE(serif, mono);
}

TEST(Skrift, ProgrammetsStandardskrift) {
    const QFont standard = QApplication::font();
    // 11 px is the 8.25 pt default of a Tekstflate at 96 dpi, as in the table of the first test.
    EXPECT_EQ(standard.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(standard).family(), QString("Liberation Sans"));
}

}  // namespace
}  // namespace svevelab
