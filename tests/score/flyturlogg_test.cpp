// "Mine flyturer" in its file: what a flight's record holds, its line and
// back, damaged lines, the size bound, and stores that fail.
#include "score/flyturlogg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <string>

#include "physics/planregler.h"
#include "score/flyrapport.h"
#include "score/hel_bane.h"
#include "text/pdf.h"
#include "tests/support/barneprosess.h"
#include "tests/support/filsystem_hjelp.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/pdf_innhold.h"

namespace svevelab {
namespace {

using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Skriv_Bytes;

// The reference flight: 5 °C, even wind, 80 kg, 50 °C for 3 min, 35 °C for 5 min.
Flytur_Data Referanseplan() {
    // 323 K is 50 °C, 180 s is 3 min, 308 K is 35 °C and 300 s is 5 min.
    Flytur_Data data;
    data.Vindprofil = Vindprofil_Jevn;
    data.Bakketemp = Bakketemp_Hoy;
    data.Last = 80;
    data.Temp_Fase1 = 323;
    data.Tid_Fase1 = 180;
    data.Temp_Fase2 = 308;
    data.Tid_Fase2 = 300;
    // The tab and newline in the name test that the stored record cleans them out.
    data.Pilot_Navn = "Kari\tNordmann\n";
    return data;
}

Flyturpost Referansepost() {
    Flytur_Data data = Referanseplan();
    const Hel_Bane bane = Beregn_Hel_Bane(data, true);
    // The whole trajectory is computed so the record gets the real end phase and landing point;
    // the score is passed with a decimal comma.
    return Lag_Flyturpost(data, bane.Slutt_Fase, bane.Punkter.back().Punkt, "2026-12-13 10:55", "36,776");
}

TEST(Flyturpost, HolderPlanenUtfalletOgPoenget) {
    const Flyturpost post = Referansepost();
    // Each tab and newline becomes a space, giving "Kari Nordmann " with a trailing space.
    EXPECT_EQ(post.Pilot, "Kari Nordmann ") << "tabs and line breaks would break the file";
    EXPECT_EQ(post.Kode, Kode_Maal);
    // The score passed as "36,776" is stored with a decimal point.
    EXPECT_EQ(post.Poeng, "36.776");
    EXPECT_TRUE(post.Med_Fase2);
    EXPECT_EQ(Plan_Tekst(post), "Fase 1: 50 °C i 3 min, Fase 2: 35 °C i 5 min");
    // Template, separator and decimal sign come from the caller; whole minutes and degrees show no
    // decimals.
    EXPECT_EQ(Plan_Tekst(post, "F%1 %2/%3", "; ", "."), "F1 50/3; F2 35/5");
}

TEST(Flyturpost, EnFlyturSomEndteIFase1HarIngenFase2OgIngenPoeng) {
    Flytur_Data data = Referanseplan();
    Banepunkt slutt;
    slutt.Kode = Kode_Fjell;
    // End phase 1 means the record has no phase 2; an empty score stays empty.
    const Flyturpost post = Lag_Flyturpost(data, 1, slutt, "2026-12-13 10:55", "");
    EXPECT_FALSE(post.Med_Fase2);
    EXPECT_EQ(post.Poeng, "");
    EXPECT_EQ(Plan_Tekst(post), "Fase 1: 50 °C i 3 min");
}

TEST(Flyturlinje, LesesTilbakeLikDenBleSkrevet) {
    const Flyturpost post = Referansepost();
    Flyturpost lest;
    // Every field must survive writing and reading back.
    ASSERT_TRUE(Les_Flyturlinje(Flyturlinje(post), lest));
    EXPECT_EQ(lest.Tidspunkt, post.Tidspunkt);
    EXPECT_EQ(lest.Pilot, post.Pilot);
    EXPECT_EQ(lest.Vindprofil, post.Vindprofil);
    EXPECT_EQ(lest.Bakketemp, post.Bakketemp);
    EXPECT_EQ(lest.Last, post.Last);
    EXPECT_EQ(lest.Temp_Fase1, post.Temp_Fase1);
    EXPECT_EQ(lest.Tid_Fase2, post.Tid_Fase2);
    EXPECT_EQ(lest.Med_Fase2, post.Med_Fase2);
    EXPECT_EQ(lest.Kode, post.Kode);
    EXPECT_EQ(lest.Tid_Total, post.Tid_Total);
    EXPECT_EQ(lest.Avstand, post.Avstand);
    EXPECT_EQ(lest.Poeng, post.Poeng);
}

TEST(Flyturlinje, SkadedeLinjerAvvises) {
    const std::string god = Flyturlinje(Referansepost());
    // Skips nr tabs to reach the start of field nr, then replaces it up to the next tab, or to the
    // end for the last field. For example, nr 0 turns the version field into "F9".
    auto Bytt_Felt = [&](int nr, const std::string& verdi) {
        std::string linje = god;
        std::size_t start = 0;
        for (int i = 0; i < nr; ++i) start = linje.find('\t', start) + 1;
        const std::size_t slutt = linje.find('\t', start);
        return linje.replace(start, slutt == std::string::npos ? std::string::npos : slutt - start, verdi);
    };
    const struct {
        const char* hva;
        std::string linje;
    } tilfeller[] = {
        {"empty", ""},
        {"cut short", god.substr(0, god.size() / 2)},
        {"a field more", god + "\tx"},
        {"other version", Bytt_Felt(0, "F9")},
        {"wind profile 4", Bytt_Felt(3, "4")},
        {"ground temperature not one of the two", Bytt_Felt(4, "280")},
        {"load not a number", Bytt_Felt(5, "80kg")},
        {"load with comma", Bytt_Felt(5, "80,5")},
        {"phase-2 flag 2", Bytt_Felt(8, "2")},
        {"outcome 9", Bytt_Felt(11, "9")},
        {"score not a number", Bytt_Felt(14, "mye")},
        {"invalid UTF-8 in the name", Bytt_Felt(2, "Kari\xFF")},
        {"far too long", Bytt_Felt(2, std::string(2000, 'x'))},
        {"not a number at all", Bytt_Felt(12, "nan")},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        Flyturpost post;
        EXPECT_FALSE(Les_Flyturlinje(t.linje, post));
    }
    Flyturpost post;
    // A trailing CR is accepted, so files with CR LF line ends still read.
    EXPECT_TRUE(Les_Flyturlinje(god + "\r", post)) << "a CR LF line end is fine";
}

TEST(Lagre_Flytur, LeggerTilSistOgHopperOverSkadedeLinjer) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil(Flyturlogg_Fil);
    Flyturpost a = Referansepost();
    a.Pilot = "Anne";
    Flyturpost b = a;
    b.Pilot = "Bjørn";
    // One good line, junk, a blank line and a cut-off line: only the good line is read.
    Skriv_Bytes(fil, Flyturlinje(a) + "\nsøppel\x01\n\n" + Flyturlinje(a).substr(0, 20));
    ASSERT_EQ(Les_Flyturer(fil).size(), 1u);

    ASSERT_EQ(Lagre_Flytur(fil, b).Utfall, Lagring::Lagret);
    const auto poster = Les_Flyturer(fil);
    ASSERT_EQ(poster.size(), 2u);
    EXPECT_EQ(poster[0].Pilot, "Anne");
    EXPECT_EQ(poster[1].Pilot, "Bjørn");
    // Saving rewrites the file with only the readable lines, each ending in '\n', so the junk is
    // dropped.
    EXPECT_EQ(Les_Bytes(fil), Flyturlinje(a) + "\n" + Flyturlinje(b) + "\n");
}

TEST(Lagre_Flytur, BeholderDeNyesteInnenforGrensen) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil(Flyturlogg_Fil);
    Flyturpost post = Referansepost();
    std::string innhold;
    // The file is filled to the limit with pilots "0" to Maks-1; one more save drops "0", the
    // oldest.
    for (std::size_t i = 0; i < Flyturlogg_Maks; ++i) {
        post.Pilot = std::to_string(i);
        innhold += Flyturlinje(post) + "\n";
    }
    Skriv_Bytes(fil, innhold);
    post.Pilot = "ny";
    ASSERT_EQ(Lagre_Flytur(fil, post).Utfall, Lagring::Lagret);
    const auto poster = Les_Flyturer(fil);
    ASSERT_EQ(poster.size(), Flyturlogg_Maks);
    EXPECT_EQ(poster.front().Pilot, "1") << "the oldest went";
    EXPECT_EQ(poster.back().Pilot, "ny");
}

TEST(Lagre_Flytur, OverskriverAldriNoeDenIkkeKanLese) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil(Flyturlogg_Fil);
    // A FIFO at the log path: saving refuses it as not a regular file.
    ASSERT_EQ(::mkfifo(fil.c_str(), 0600), 0);
    EXPECT_EQ(Lagre_Flytur(fil, Referansepost()).Utfall, Lagring::Ikke_Vanlig_Fil);
    // Reading also returns empty rather than blocking on the FIFO; a missing file reads as empty
    // too.
    EXPECT_TRUE(Les_Flyturer(fil).empty()) << "reading never waits on a FIFO";
    EXPECT_TRUE(Les_Flyturer(mappe.Fil("finnes-ikke")).empty());
}

TEST(Lagre_Flytur, FullDiskGirBeskjedOgDenGamleFilaStaar) {
    Midlertidig_Mappe mappe;
    const std::string fil = mappe.Fil(Flyturlogg_Fil);
    const std::string gammel = Flyturlinje(Referansepost()) + "\n";
    Skriv_Bytes(fil, gammel);
    const auto slutt = test::I_Barneprosess([&] {
        // With SIGXFSZ ignored, going past the size limit gives a write error instead of killing
        // the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit leaves room for the old content but not for an added line. Exit 2 means the
        // limit could not be set and 3 means another outcome, so only 0 counts as the disk-full
        // result.
        if (!test::Begrens_Filstorrelse(gammel.size() + 10)) return 2;
        return Lagre_Flytur(fil, Referansepost()).Utfall == Lagring::Disken_Er_Full ? 0 : 3;
    });
    EXPECT_EQ(slutt.Status, 0);
    // The failed save leaves the old file byte for byte as it was.
    EXPECT_EQ(Les_Bytes(fil), gammel);
}

TEST(Flyrapport, ReferanseflyturensRapportHarAltPaaToA4Sider) {
    const Flyturpost post = Referansepost();
    const test::Pdf_Innhold pdf = test::Les_Pdf(Flyrapport_Pdf(post));
    // The cross-reference table matches the file and the page is A4.
    EXPECT_TRUE(pdf.Xref_Stemmer);
    EXPECT_TRUE(pdf.A4);
    EXPECT_EQ(pdf.Antall_Sider, 2);
    const std::string tekst = pdf.Alt();
    for (const char* del : {"Flyrapport", "Kari Nordmann", "2026-12-13 10:55", "vindprofil Jevn",
                            "bakketemperatur 5 °C", "80 kg", "Fase 1: 50 °C i 3 min, Fase 2: 35 °C i 5 min",
                            "Mål!", "36,776 gram propan", "Høyde og avstand", "ballong og last (220 kg)",
                            "Avstand (m)", "Side 2 av 2"}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del;
    }
}

TEST(Flyrapport, TabellenHarHvertPunktNaarDetErPlass) {
    Flytur_Data data = Referanseplan();
    const Hel_Bane bane = Beregn_Hel_Bane(data, true);
    const test::Pdf_Innhold pdf = test::Les_Pdf(Flyrapport_Pdf(Referansepost(), bane));
    ASSERT_EQ(pdf.Sider.size(), 2u);
    // The table's last row: the landing point, its distance rounded.
    const Banepunkt& slutt = bane.Punkter.back().Punkt;
    // Expected last row: end phase, total time, height and distance, each rounded, each on its own
    // line.
    const std::string rad = "\n" + std::to_string(bane.Slutt_Fase) + "\n" +
                            std::to_string(static_cast<long>(std::lround(slutt.Tid_Total))) + "\n" +
                            std::to_string(static_cast<long>(std::lround(slutt.Hoyde))) + "\n" +
                            std::to_string(static_cast<long>(std::lround(slutt.Avstand))) + "\n";
    EXPECT_NE(pdf.Sider[1].find(rad), std::string::npos) << pdf.Sider[1];
    // No "every nth point" note appears when all points fit.
    EXPECT_EQ(pdf.Sider[1].find("Hvert"), std::string::npos) << "no thinning for " << bane.Punkter.size();
}

TEST(Flyrapport, EnLangBaneTynnesUtOgHolderSegPaaToSider) {
    Hel_Bane lang;
    // 700 points: phase 1 for i below 250, phase 2 from 250 to 499, phase 3 from 500; the last
    // time is 10 × 699 = 6990.
    for (int i = 0; i < 700; ++i) {
        Fasepunkt p;
        p.Fase = 1 + i / 250;
        p.Punkt.Tid_Total = static_cast<float>(10 * i);
        p.Punkt.Avstand = static_cast<float>(i * 15);
        p.Punkt.Hoyde = 500;
        lang.Punkter.push_back(p);
    }
    const test::Pdf_Innhold pdf = test::Les_Pdf(Flyrapport_Pdf(Referansepost(), lang));
    EXPECT_EQ(pdf.Antall_Sider, 2);
    ASSERT_EQ(pdf.Sider.size(), 2u);
    // The thinning note is shown, and the last point at 6990 is still listed.
    EXPECT_NE(pdf.Sider[1].find(". punkt er vist, og det siste."), std::string::npos);
    EXPECT_NE(pdf.Sider[1].find("\n6990\n"), std::string::npos) << "the last point is shown";
}

TEST(Flyrapport, TeksteneKommerFraKalleren) {
    Rapporttekster nn;
    nn.Tittel = "Flygerapport";
    nn.Plan_Mal = "Fase %1: %2 °C i %3 min";
    // This is the slot the reference flight's even profile uses, as the expected "Jamn" shows.
    nn.Vindprofilnavn[2] = "Jamn";
    // The caller's decimal point turns 36,776 into 36.776.
    nn.Desimaltegn = ".";
    const std::string tekst = test::Les_Pdf(Flyrapport_Pdf(Referansepost(), nn)).Alt();
    EXPECT_NE(tekst.find("Flygerapport"), std::string::npos);
    EXPECT_NE(tekst.find("vindprofil Jamn"), std::string::npos);
    EXPECT_NE(tekst.find("36.776 gram"), std::string::npos);
}

TEST(Flyrapport, EtLangtNavnKappesVedSidekanten) {
    Flyturpost post = Referansepost();
    post.Pilot = std::string(300, 'W');
    const test::Pdf_Innhold pdf = test::Les_Pdf(Flyrapport_Pdf(post));
    ASSERT_FALSE(pdf.Sider.empty());
    const std::string& side = pdf.Sider[0];
    // The name starts right after "Pilot:\n", which is seven bytes, and runs to the next newline.
    const auto start = side.find("Pilot:\nW");
    ASSERT_NE(start, std::string::npos);
    const std::string navn = side.substr(start + 7, side.find('\n', start + 7) - start - 7);
    EXPECT_LT(navn.size(), 300u);
    // The ellipsis is three bytes in UTF-8, hence the last three bytes are compared.
    EXPECT_EQ(navn.substr(navn.size() - 3), "…");
    // The cut name's width at size 11 must fit within the page width minus 2 × 56 and minus 150.
    EXPECT_LE(Pdf_Dokument::Tekstbredde(navn, 11), Pdf_Dokument::Bredde - 2 * 56 - 150);
}

TEST(Sertifikat_Pdf, BaererDatoenPiloterOgPoenget) {
    const std::string tekst = test::Les_Pdf(Sertifikat_Pdf(Referansepost())).Alt();
    for (const char* del : {"Ballongsertifikat", "Kari Nordmann", "2026-12-13 10:55", "36,776 gram/kg", "80 kg"}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del;
    }
}

TEST(Innleveringsnavn, PilotDatoOgHva) {
    Flyturpost post = Referansepost();
    post.Pilot = "Kari";
    // Pilot, the date part of the timestamp, and the kind of document, separated by spaces.
    EXPECT_EQ(Innleveringsnavn(post, "flyrapport"), "Kari 2026-12-13 flyrapport");
}

}  // namespace
}  // namespace svevelab
