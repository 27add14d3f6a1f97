// The contrast measure, and every pair of text colour and ground the windows
// use, each held to the rule: text 4.5:1, lines and symbols that carry
// meaning 3:1.
#include <gtest/gtest.h>

#include "ui/kontrastforhold.h"

namespace svevelab {
namespace {

TEST(Kontrastforhold, KjenteVerdier) {
    const struct {
        Rgb a, b;
        double forhold;
    } tilfeller[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},      // the order does not matter
        {{128, 128, 128}, {128, 128, 128}, 1.0},
        {{255, 0, 0}, {255, 255, 255}, 4.00},    // pure red on white fails text
        {{255, 0, 0}, {0, 255, 255}, 3.19},      // pure red on cyan
        {{0, 0, 255}, {255, 255, 255}, 8.59},
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // just under the text rule
        {{118, 118, 118}, {255, 255, 255}, 4.54},  // just over it
        {{300, -5, 0}, {255, 0, 0}, 1.0},        // channels outside 0..255 are clamped
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(testing::Message() << t.a.r << "," << t.a.g << "," << t.a.b << " / " << t.b.r << "," << t.b.g
                                        << "," << t.b.b);
        EXPECT_NEAR(Kontrastforhold(t.a, t.b), t.forhold, 0.005);
    }
}

struct Fargepar {
    const char* hvor;
    Rgb forgrunn, bakgrunn;
    double krav;
};

// Every text colour of the program on the ground it stands on, and the
// lines and marks whose colour tells something.
const Fargepar Programmets_Farger[] = {
    {"hovedmeny: tekst", {0, 0, 0}, {0, 255, 255}, Tekstkontrast},
    {"hovedmeny: stedsnavn", {192, 0, 0}, {0, 255, 255}, Tekstkontrast},
    {"sjekkliste: overskrift", {192, 0, 0}, {255, 255, 255}, Tekstkontrast},
    {"sjekkliste: punkt på papiret", {192, 0, 0}, {247, 247, 247}, Tekstkontrast},
    {"sjekkliste: punkt som mangler", {192, 0, 0}, {255, 236, 96}, Tekstkontrast},
    {"vær: knapper og valg", {0, 0, 0}, {192, 192, 192}, Tekstkontrast},
    {"sertifikat: poengtall", {192, 0, 0}, {255, 255, 255}, Tekstkontrast},
    {"hjelp: faseord i rødt", {192, 0, 0}, {255, 255, 255}, Tekstkontrast},
    {"hjelp: faseord i grønt", {8, 128, 16}, {255, 255, 255}, Tekstkontrast},
    {"hjelp: faseord i blått", {0, 0, 255}, {255, 255, 255}, Tekstkontrast},
    {"kart: Lyfjord på fjorden", {10, 40, 90}, {96, 160, 210}, Tekstkontrast},
    {"kart: Eidkjosen på havet", {10, 40, 90}, {96, 160, 210}, Tekstkontrast},
    {"kart: HAVNBY på land", {60, 20, 10}, {204, 226, 120}, Tekstkontrast},
    {"kart: 8 km på land", {40, 30, 0}, {204, 226, 120}, Tekstkontrast},
    {"vær: valgt vindprofil, ramme", {0, 84, 200}, {196, 222, 255}, Symbolkontrast},
    {"vær: valgt vindprofil, ramme mot vinduet", {0, 84, 200}, {192, 192, 192}, Symbolkontrast},
    {"fokusring på lys grunn", {0, 0, 0}, {192, 192, 192}, Symbolkontrast},
    {"fokusring på mørk grunn", {255, 255, 255}, {10, 40, 90}, Symbolkontrast},
    {"kart: ballongens punkt", {128, 0, 0}, {204, 226, 120}, Symbolkontrast},
};

TEST(Kontrastforhold, HverFargeIProgrammetHolderKravet) {
    for (const Fargepar& par : Programmets_Farger) {
        const double forhold = Kontrastforhold(par.forgrunn, par.bakgrunn);
        EXPECT_GE(forhold, par.krav) << par.hvor << ": " << forhold << ":1";
    }
}

}  // namespace
}  // namespace svevelab
