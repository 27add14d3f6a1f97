// The contrast measure, and every pair of text colour and ground the windows
// use, taken from the program's one table of colours, in the normal palette
// and in the high-contrast one, each held to the rule: text 4.5:1, lines and
// symbols that carry meaning 3:1; in high contrast text 7:1.
#include <gtest/gtest.h>

#include "platform/farger.h"
#include "platform/kontrastforhold.h"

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

using R = Fargerolle;

struct Fargepar {
    const char* hvor;
    Fargerolle forgrunn, bakgrunn;
    double krav;
};

// Every text colour of the program on the ground it stands on, and the
// lines and marks whose colour tells something.
const Fargepar Programmets_Farger[] = {
    {"hovedmeny: tekst", R::Tekst, R::Meny_Tekstgrunn, Tekstkontrast},
    {"hovedmeny: stedsnavn", R::Rod_Tekst, R::Meny_Tekstgrunn, Tekstkontrast},
    {"oppstart: tittel og tekst over himmelen", R::Rod_Over_Himmel, R::Himmel, Tekstkontrast},
    {"sjekkliste: overskrift", R::Rod_Tekst, R::Side, Tekstkontrast},
    {"sjekkliste: punkt på papiret", R::Rod_Tekst, R::Papir, Tekstkontrast},
    {"sjekkliste: punkt som mangler", R::Rod_Tekst, R::Merket_Grunn, Tekstkontrast},
    {"vær, resultater: tekst på vinduet", R::Tekst, R::Vindusgrunn, Tekstkontrast},
    {"sertifikat: tekst", R::Tekst, R::Side, Tekstkontrast},
    {"sertifikat, om programmet: rødt", R::Rod_Tekst, R::Side, Tekstkontrast},
    {"hjelp, lysbilder: tekst", R::Tekst, R::Side, Tekstkontrast},
    {"hjelp: faseord i rødt", R::Rod_Tekst, R::Side, Tekstkontrast},
    {"hjelp: faseord i grønt", R::Gronn_Tekst, R::Side, Tekstkontrast},
    {"hjelp: faseord i blått", R::Bla_Tekst, R::Side, Tekstkontrast},
    {"hjelp: løftediagram, rød forklaring", R::Rod_Tekst, R::Hjelpediagram_Grunn, Tekstkontrast},
    {"hjelp: løftediagram, blå forklaring", R::Bla_Tekst, R::Hjelpediagram_Grunn, Tekstkontrast},
    {"hjelp: løftediagram, tall", R::Tekst, R::Hjelpediagram_Grunn, Tekstkontrast},
    {"hjelp: stedsnavn over himmelen", R::Rod_Over_Himmel, R::Himmel, Tekstkontrast},
    {"kart: Lyfjord og Eidkjosen på vannet", R::Kart_Vanntekst, R::Kart_Vann, Tekstkontrast},
    {"kart: HAVNBY og 8 km på land", R::Kart_Landtekst, R::Kart_Land, Tekstkontrast},
    {"termometer: skivetall", R::Skivetekst, R::Skive, Tekstkontrast},
    {"termometer: skivetekst", R::Skivetekst_Gronn, R::Skive, Tekstkontrast},
    {"klokke: tiden", R::Tekst, R::Klokkegrunn, Tekstkontrast},
    {"vær: valgt vindprofil, ramme", R::Valgt_Profil, R::Valgt_Profil_Grunn, Symbolkontrast},
    {"vær: valgt vindprofil, ramme mot vinduet", R::Valgt_Profil, R::Vindusgrunn, Symbolkontrast},
    {"vær: vindprofilknappens kant", R::Profilkant, R::Vindusgrunn, Symbolkontrast},
    {"sertifikat: kant", R::Diplomkant, R::Side, Symbolkontrast},
    {"sjekkliste: ramme", R::Kant, R::Papir, Symbolkontrast},
    {"fokusring på lys grunn", R::Fokus_Mork, R::Vindusgrunn, Symbolkontrast},
    {"fokusring på sidene", R::Fokus_Mork, R::Side, Symbolkontrast},
    {"fokusring på mørk grunn", R::Fokus_Lys, R::Skive, Symbolkontrast},
    {"kart: ballongens punkt", R::Kartpunkt_Kant, R::Kart_Land, Symbolkontrast},
    {"kart: sporet over målfeltet", R::Kartspor, R::Kart_Land, Symbolkontrast},
    {"kart: sporet over lavlandet", R::Kartspor, R::Kart_Lavland, Symbolkontrast},
    {"kart: sporet over fjellet", R::Kartspor, R::Kart_Fjell, Symbolkontrast},
    {"kart: sporet over vannet", R::Kartspor, R::Kart_Vann, Symbolkontrast},
    {"hjelp: eksempelet i løftediagrammet", R::Eksempellinje, R::Hjelpediagram_Grunn, Symbolkontrast},
    {"hjelp: fasekurvene", R::Gronn_Tekst, R::Side, Symbolkontrast},
    {"flyvindu: temperaturkurven i fase 1", R::Fase1_Kurve, R::Kurvegrunn, Symbolkontrast},
    {"flyvindu: temperaturkurven i fase 2", R::Fase2_Kurve, R::Kurvegrunn, Symbolkontrast},
    {"flyvindu: temperaturkurven i fase 3", R::Fase3_Kurve, R::Kurvegrunn, Symbolkontrast},
};

const char* Navn(Palett palett) { return palett == Palett::Normal ? "normal" : "høy kontrast"; }

TEST(Kontrastforhold, HverFargeIProgrammetHolderKravet) {
    for (Palett palett : {Palett::Normal, Palett::Hoy_Kontrast})
        for (const Fargepar& par : Programmets_Farger) {
            const double forhold = Kontrastforhold(Fargeverdi(par.forgrunn, palett), Fargeverdi(par.bakgrunn, palett));
            EXPECT_GE(forhold, par.krav) << Navn(palett) << ", " << par.hvor << ": " << forhold << ":1";
        }
}

// The high-contrast palette is there for projectors and weak sight: every
// text reads at 7:1 at least, and no pair is weaker than in the normal one.
TEST(Kontrastforhold, HoyKontrastErSterkere) {
    for (const Fargepar& par : Programmets_Farger) {
        const double hoy = Kontrastforhold(Fargeverdi(par.forgrunn, Palett::Hoy_Kontrast),
                                           Fargeverdi(par.bakgrunn, Palett::Hoy_Kontrast));
        const double normal =
            Kontrastforhold(Fargeverdi(par.forgrunn, Palett::Normal), Fargeverdi(par.bakgrunn, Palett::Normal));
        if (par.krav == Tekstkontrast) {
            EXPECT_GE(hoy, 7.0) << par.hvor << ": " << hoy << ":1";
        }
        EXPECT_GE(hoy + 1e-9, normal) << par.hvor << ": " << hoy << ":1 against " << normal << ":1";
    }
}

}  // namespace
}  // namespace svevelab
