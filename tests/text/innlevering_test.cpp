// The routines beneath the hand-in files: safe file names and new files
// that never replace another, CSV cells a spreadsheet reads as meant, and
// the PDF writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <clocale>
#include <filesystem>
#include <string>

#include "tests/support/barneprosess.h"
#include "tests/support/filsystem_hjelp.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/pdf_innhold.h"
#include "text/csv.h"
#include "text/ny_fil.h"
#include "text/pdf.h"

namespace svevelab {
namespace {

namespace fs = std::filesystem;
using test::Les_Bytes;
using test::Midlertidig_Mappe;
using test::Navn_I;
using test::Skriv_Bytes;

// Path separators and backslashes become single blanks, runs of dots shrink to one, and leading
// and trailing dots and blanks go. Characters not allowed in names, control characters and invalid
// UTF-8 bytes are dropped or turned into a blank, so ".." and "<>|*?\"" both end as empty names.
TEST(Trygt_Filnavn, GjorHvaSomHelstTilEttNavnIMappen) {
    const struct {
        std::string inn, ut;
    } tilfeller[] = {
        {"Kari Nordmann", "Kari Nordmann"},
        {"Ærlige Øyvind Åsen", "Ærlige Øyvind Åsen"},
        {"../../etc/passwd", "etc passwd"},
        {"..", ""},
        {".skjult", "skjult"},
        {"a..b...c", "a.b.c"},
        {"Kari/Ola", "Kari Ola"},
        {"Kari/../../Ola", "Kari Ola"},
        {"C:\\\\temp\\\\x", "C temp x"},
        {"Linje\nto\tfaner\r", "Linje to faner"},
        {"  mange    blanke  ", "mange blanke"},
        {"slutt.", "slutt"},
        {"<>|*?\"", ""},
        {"ugyldig\xFF\xC3(utf8", "ugyldig(utf8"},
        {"kontroll\x01\x7F\xC2\x85tegn", "kontroll tegn"},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.inn);
        EXPECT_EQ(Trygt_Filnavn(t.inn), t.ut);
    }
}

// 100 two-byte "å" characters must be cut to Filnavn_Maks whole characters; a cut by bytes could
// split one and leave invalid UTF-8.
TEST(Trygt_Filnavn, KapperLangeNavnPaaTegnOgIkkePaaByte) {
    std::string lang;
    for (int i = 0; i < 100; ++i) lang += "å";
    const std::string ut = Trygt_Filnavn(lang);
    std::string ventet;
    for (int i = 0; i < Filnavn_Maks; ++i) ventet += "å";
    EXPECT_EQ(ut, ventet);
}

TEST(Lagre_Ny_Fil, SkriverEnNyFilOgAldriOverEnSomFinnes) {
    Midlertidig_Mappe mappe;
    const std::string mappesti = mappe.Sti().string();
    // The plain name is already taken, so the first save gets " (2)" and the second " (3)", while
    // the old file keeps its bytes.
    Skriv_Bytes(mappe.Fil("Kari 2026-12-13.pdf"), "gammel");

    const Ny_Fil_Utfall forste = Lagre_Ny_Fil(mappesti, "Kari 2026-12-13", ".pdf", "ny 1");
    const Ny_Fil_Utfall andre = Lagre_Ny_Fil(mappesti, "Kari 2026-12-13", ".pdf", "ny 2");
    ASSERT_TRUE(forste.Ok());
    ASSERT_TRUE(andre.Ok());
    EXPECT_EQ(forste.Sti, mappe.Fil("Kari 2026-12-13 (2).pdf"));
    EXPECT_EQ(andre.Sti, mappe.Fil("Kari 2026-12-13 (3).pdf"));
    EXPECT_EQ(Les_Bytes(mappe.Fil("Kari 2026-12-13.pdf")), "gammel");
    EXPECT_EQ(Les_Bytes(forste.Sti), "ny 1");
    EXPECT_EQ(Les_Bytes(andre.Sti), "ny 2");
}

TEST(Lagre_Ny_Fil, EtNavnMedSkilletegnHavnerIMappenOgIngenAndreSteder) {
    Midlertidig_Mappe mappe;
    const fs::path under = mappe.Sti() / "dokumenter";
    fs::create_directory(under);
    // Each name, whether it climbs with "..", is absolute or is empty, must end as a file directly
    // in the given folder.
    for (const char* navn : {"../utenfor", "../../../tmp/utenfor", "/tmp/utenfor", "..", ""}) {
        SCOPED_TRACE(navn);
        const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(under.string(), navn, ".pdf", "x");
        ASSERT_TRUE(utfall.Ok());
        EXPECT_EQ(fs::path(utfall.Sti).parent_path(), under);
    }
    // Only "dokumenter" itself lies in the outer folder, so no name escaped upward.
    EXPECT_EQ(Navn_I(mappe.Sti()).size(), 1u) << "nothing beside the folder";
}

TEST(Lagre_Ny_Fil, FolgerIkkeEnLenkeMedSammeNavn) {
    Midlertidig_Mappe mappe;
    const std::string maal = mappe.Fil("maal");
    // A dangling link holds the plain name; it counts as taken, and its target must not be created
    // through it.
    ASSERT_EQ(::symlink(maal.c_str(), mappe.Fil("Kari.pdf").c_str()), 0);
    const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(mappe.Sti().string(), "Kari", ".pdf", "x");
    ASSERT_TRUE(utfall.Ok());
    EXPECT_EQ(utfall.Sti, mappe.Fil("Kari (2).pdf"));
    EXPECT_FALSE(fs::exists(maal));
}

TEST(Lagre_Ny_Fil, SierFraOgLarIngenHalvFilLiggeNaarDiskenErFull) {
    Midlertidig_Mappe mappe;
    const auto slutt = test::I_Barneprosess([&] {
        // With SIGXFSZ ignored, the write fails with EFBIG instead of killing the child. The
        // child's status tells the outcomes apart: 2 means the limit could not be set, 3 a save
        // that wrongly succeeded, 4 a different error code.
        std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
        if (!test::Begrens_Filstorrelse(1000)) return 2;
        const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(mappe.Sti().string(), "stor", ".pdf", std::string(5000, 'x'));
        return utfall.Ok() ? 3 : (utfall.Feilkode == EFBIG ? 0 : 4);
    });
    EXPECT_EQ(slutt.Status, 0);
    // The failed save removed its partial file; the folder is empty.
    EXPECT_TRUE(Navn_I(mappe.Sti()).empty());
}

TEST(Lagre_Ny_Fil, EnMappeSomManglerGirFeilkoden) {
    Midlertidig_Mappe mappe;
    // A missing folder gives ENOENT and no path.
    const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(mappe.Fil("finnes-ikke"), "x", ".pdf", "x");
    EXPECT_EQ(utfall.Feilkode, ENOENT);
    EXPECT_TRUE(utfall.Sti.empty());
}

// Cells containing a semicolon, quote, newline or CR, or starting with a blank, are wrapped in
// quotes with inner quotes doubled. A cell starting with =, +, -, @ or a tab gets a leading
// apostrophe so a spreadsheet does not run it as a formula; "=HYPERLINK" gets both treatments,
// while "a=b" is left alone because = is not first.
TEST(Csv, TekstcellerSiteresOgFormlerUskadeliggjores) {
    const struct {
        std::string inn, ut;
    } tilfeller[] = {
        {"Kari", "Kari"},
        {"", ""},
        {"Mål!", "Mål!"},
        {"a;b", "\"a;b\""},
        {"si \"hei\"", "\"si \"\"hei\"\"\""},
        {"to\nlinjer", "\"to\nlinjer\""},
        {"cr\rlf", "\"cr\rlf\""},
        {" blank foran", "\" blank foran\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+47", "'+47"},
        {"-10", "'-10"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tfane", "'\tfane"},
        {"a=b", "a=b"},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.inn);
        EXPECT_EQ(Csv_Tekst(t.inn), t.ut);
    }
}

TEST(Csv, TallHarDesimalkommaUansettLocale) {
    // A locale with a decimal comma where the machine has one; the cells
    // must not depend on it.
    const char* gammel = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, since the string setlocale returns may be overwritten by its next call.
    const std::string lagret = gammel ? gammel : "C";
    for (const char* locale : {"C", "nb_NO.UTF-8", "de_DE.UTF-8"}) {
        // A locale the machine lacks is skipped.
        if (!std::setlocale(LC_NUMERIC, locale)) continue;
        SCOPED_TRACE(locale);
        EXPECT_EQ(Csv_Tall(36.7755, 3), "36,776");
        EXPECT_EQ(Csv_Tall(-10, 0), "-10");
        EXPECT_EQ(Csv_Tall(80, 1), "80,0");
        EXPECT_EQ(Csv_Tall(12345.5, 1), "12345,5") << "no thousands separator";
        // -0.0004 rounds to zero at three places and must print without a minus sign.
        EXPECT_EQ(Csv_Tall(-0.0004, 3), "0,000") << "no minus on a rounded zero";
    }
    std::setlocale(LC_NUMERIC, lagret.c_str());
}

TEST(Csv, FilaHarBomEnOverskriftOgCrLf) {
    const std::string fil = Csv_Fil({Csv_Tekst("Pilot"), Csv_Tekst("Poeng")},
                                    {{Csv_Tekst("Kari;Ola"), Csv_Tall(36.776, 3)}, {Csv_Tekst("Per"), ""}});
    // The file starts with the UTF-8 byte order mark, separates cells with semicolons and ends
    // every row with CR LF, the last one included; an empty cell leaves only its separator.
    EXPECT_EQ(fil, "\xEF\xBB\xBFPilot;Poeng\r\n\"Kari;Ola\";36,776\r\nPer;\r\n");
}

TEST(Pdf_Dokument, TekstenMedNorskeBokstaverOgSpesialtegnKommerTilbake) {
    Pdf_Dokument pdf("Prøve");
    pdf.Tekst(50, 50, 12, "Høyde (m) \\ æøå ÆØÅ – 5 °C", true);
    pdf.Ny_Side();
    pdf.Tekst(50, 50, 12, "side to € ✈");
    const test::Pdf_Innhold innhold = test::Les_Pdf(pdf.Bytes());
    EXPECT_EQ(innhold.Antall_Sider, 2);
    EXPECT_TRUE(innhold.Xref_Stemmer);
    EXPECT_TRUE(innhold.A4);
    ASSERT_EQ(innhold.Sider.size(), 2u);
    EXPECT_EQ(innhold.Sider[0], "Høyde (m) \\ æøå ÆØÅ – 5 °C\n");
    // € stays in the code page, but ✈ falls outside it.
    EXPECT_EQ(innhold.Sider[1], "side to € ?\n") << "a character outside the code page prints as ?";
}

TEST(Pdf_Dokument, TallSkrivesMedPunktumUansettLocale) {
    const char* gammel = std::setlocale(LC_NUMERIC, nullptr);
    const std::string lagret = gammel ? gammel : "C";
    // The reference bytes are made under "C"; every other locale must give the same bytes exactly.
    std::setlocale(LC_NUMERIC, "C");
    Pdf_Dokument c("x");
    c.Linje(10.25, 20.5, 30.75, 40.25);
    c.Polylinje({{1.5, 2.5}, {3.5, 4.5}});
    const std::string fasit = c.Bytes();
    for (const char* locale : {"nb_NO.UTF-8", "de_DE.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, locale)) continue;
        Pdf_Dokument d("x");
        d.Linje(10.25, 20.5, 30.75, 40.25);
        d.Polylinje({{1.5, 2.5}, {3.5, 4.5}});
        EXPECT_EQ(d.Bytes(), fasit) << locale;
    }
    std::setlocale(LC_NUMERIC, lagret.c_str());
    // PDF counts y from the bottom of an 841.89-point A4 page: 841.89 − 20.5 = 821.39 and 841.89 −
    // 40.25 = 801.64, while x is unchanged.
    EXPECT_NE(fasit.find("10.25 821.39 m 30.75 801.64 l S"), std::string::npos) << "y counted from the top";
}

TEST(Pdf_Dokument, TittelenErUtf16SaAltVisesITittellinja) {
    const std::string fil = Pdf_Dokument("Å – ✈").Bytes();
    // UTF-16BE behind the FEFF mark: Å is 00C5, the dash 2013 and ✈ 2708, with 0020 for each
    // blank.
    EXPECT_NE(fil.find("/Title <FEFF00C50020201300202708>"), std::string::npos) << fil.substr(0, 400);
    const std::string ugyldig = Pdf_Dokument("a\xFF").Bytes();
    // The invalid byte becomes ? (003F).
    EXPECT_NE(ugyldig.find("/Title <FEFF0061003F>"), std::string::npos);
}

TEST(Pdf_Dokument, EtTomtDokumentErEnGyldigSide) {
    const test::Pdf_Innhold innhold = test::Les_Pdf(Pdf_Dokument("tom").Bytes());
    // Even with nothing drawn, the document has one page and a consistent cross-reference table.
    EXPECT_EQ(innhold.Antall_Sider, 1);
    EXPECT_TRUE(innhold.Xref_Stemmer);
}

TEST(Pdf_Dokument, TekstbreddeFolgerSkriftensMaal) {
    // At size 10, "i" is 2.22 wide and "M" 8.33; bold is wider, and width grows linearly with
    // size.
    EXPECT_DOUBLE_EQ(Pdf_Dokument::Tekstbredde("iiii", 10), 4 * 2.22);
    EXPECT_DOUBLE_EQ(Pdf_Dokument::Tekstbredde("MM", 10), 2 * 8.33);
    EXPECT_GT(Pdf_Dokument::Tekstbredde("Høyde", 10, true), Pdf_Dokument::Tekstbredde("Høyde", 10, false));
    EXPECT_DOUBLE_EQ(Pdf_Dokument::Tekstbredde("abc", 20), 2 * Pdf_Dokument::Tekstbredde("abc", 10));
}

}  // namespace
}  // namespace svevelab
