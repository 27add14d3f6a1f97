// The flight report's texts in a written standard: every one of them passes
// through the translator, and the Nynorsk table gives the Nynorsk report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score/flyrapport.h"
#include "text/kjernetekster.h"

namespace svevelab {
namespace {

// These are pointers into t, so t must outlive the vector. Vindprofilnavn starts at index 1, which
// leaves entry 0 out of every check.
std::vector<const std::string*> Alle_Tekster(const Rapporttekster& t) {
    std::vector<const std::string*> alle = {
        &t.Tittel,     &t.Pilot,      &t.Tidspunkt,  &t.Vaer,      &t.Vaer_Mal,         &t.Last,
        &t.Last_Mal,   &t.Plan,       &t.Plan_Mal,   &t.Utfall,    &t.Poeng,            &t.Poeng_Mal,
        &t.Flytid,     &t.Flytid_Mal, &t.Loftdiagram, &t.Loft_Mal, &t.Bilde,            &t.Akse_X,
        &t.Akse_Y,     &t.Terreng,    &t.Bane,       &t.Utvalg_Mal, &t.Side_Mal,        &t.Sertifikat,
        &t.Sertifikat_Tekst, &t.Propanforbruk, &t.Propan_Mal};
    for (const std::string& k : t.Kolonner) alle.push_back(&k);
    for (const std::string& u : t.Utfallsnavn) alle.push_back(&u);
    for (std::size_t v = 1; v < t.Vindprofilnavn.size(); ++v) alle.push_back(&t.Vindprofilnavn[v]);
    return alle;
}

TEST(Rapporttekster, HverTekstGaarGjennomOversetteren) {
    // A translator that marks what it was given: a text left out of the
    // lookup stays unmarked.
    const Oversetter merk = [](const char*, const std::string& bokmal) { return "[" + bokmal + "]"; };
    const Rapporttekster t = Oversatte_Rapporttekster(merk, ".");
    EXPECT_EQ(t.Desimaltegn, ".");
    for (const std::string* tekst : Alle_Tekster(t))
        EXPECT_TRUE(tekst->size() > 2 && tekst->front() == '[' && tekst->back() == ']') << *tekst;
}

// The lists are compared in order, so a default-built Rapporttekster must hold exactly what the
// Bokmål table gives.
TEST(Rapporttekster, BokmaalErStandardtekstene) {
    const Rapporttekster standard;
    const Rapporttekster bokmal = Oversatte_Rapporttekster(Kjerneoversetter(Malform::Bokmal));
    const auto a = Alle_Tekster(standard);
    const auto b = Alle_Tekster(bokmal);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(*a[i], *b[i]);
}

TEST(Rapporttekster, NynorskFraKjernetabellen) {
    const Rapporttekster t = Oversatte_Rapporttekster(Kjerneoversetter(Malform::Nynorsk));
    EXPECT_EQ(t.Tittel, "Flygerapport");
    EXPECT_EQ(t.Vaer, "Vêr:");
    EXPECT_EQ(t.Akse_Y, "Høgd (m)");
    EXPECT_EQ(t.Utfallsnavn[0], "Flyg");
    EXPECT_EQ(t.Utfallsnavn[4], "Mål!");
    EXPECT_EQ(t.Utfallsnavn[6], "Fjøre");
    EXPECT_EQ(t.Vindprofilnavn[2], "Jamn");
    EXPECT_EQ(t.Vindprofilnavn[3], "Aukande");
    // With no separator passed, a comma is used.
    EXPECT_EQ(t.Desimaltegn, ",");
}

}  // namespace
}  // namespace svevelab
