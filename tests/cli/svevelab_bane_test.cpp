// The track tool run as a real process: exit statuses, messages, the CSV and
// the outcome line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "physics/ballongmodell.h"
#include "physics/bane.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/pdf_innhold.h"

namespace svevelab {
namespace {

// Holds the result of one run: the exit status (-1 when the child did not exit normally), the
// whole standard output and the whole standard error.
struct Kjoring {
    int status = -1;
    std::string ut;
    std::string feil;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Les_Fil(const std::string& sti) {
    std::ifstream fil(sti, std::ios::binary);
    std::ostringstream innhold;
    innhold << fil.rdbuf();
    return innhold.str();
}

// Runs svevelab-bane with the arguments and `inndata` on standard input,
// under a locale of the test's own (the machine's must not decide the
// messages' form); stdout and stderr go to files so that neither pipe can
// fill up and stall the tool.
Kjoring Kjor(const std::vector<std::string>& argumenter, const char* lokale = "C.UTF-8",
             const std::string& inndata = "") {
    // Standard input comes from a temporary file that is written and then rewound. After dup2 the
    // child shares the same offset, so the child reads from the start.
    char inn_sti[] = "/tmp/svevelab-bane-inn-XXXXXX";
    const int inn = mkstemp(inn_sti);
    EXPECT_GE(inn, 0);
    EXPECT_EQ(write(inn, inndata.data(), inndata.size()), static_cast<ssize_t>(inndata.size()));
    lseek(inn, 0, SEEK_SET);
    char ut_sti[] = "/tmp/svevelab-bane-ut-XXXXXX";
    char feil_sti[] = "/tmp/svevelab-bane-feil-XXXXXX";
    const int ut = mkstemp(ut_sti);
    const int feil = mkstemp(feil_sti);
    EXPECT_GE(ut, 0);
    EXPECT_GE(feil, 0);

    // argv points into `program` and `kopi`, so both must outlive execv. The arguments are copied
    // because data() of a const string cannot give a char*.
    std::vector<char*> argv;
    std::string program = SVEVELAB_BANE_STI;
    argv.push_back(program.data());
    std::vector<std::string> kopi = argumenter;
    for (auto& a : kopi) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t barn = fork();
    // Only environment changes and dup2 run in the child before execv. If the exec fails,
    // _exit(127) ends the child without running the parent's test code or flushing its buffers.
    if (barn == 0) {
        // gettext lets LANGUAGE take precedence over LC_ALL when it picks a message catalogue, so
        // it is removed to let `lokale` alone decide.
        unsetenv("LANGUAGE");
        unsetenv("LC_MESSAGES");
        setenv("LC_ALL", lokale, 1);
        setenv("LANG", lokale, 1);
        dup2(inn, STDIN_FILENO);
        dup2(ut, STDOUT_FILENO);
        dup2(feil, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Kjoring svar;
    int status = 0;
    // The parent waits first, so the output files are complete before they are read.
    waitpid(barn, &status, 0);
    svar.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    close(inn);
    unlink(inn_sti);
    close(ut);
    close(feil);
    svar.ut = Les_Fil(ut_sti);
    svar.feil = Les_Fil(feil_sti);
    unlink(ut_sti);
    unlink(feil_sti);
    return svar;
}

// Splits on line feeds; a last line without a line feed is kept, and a carriage return stays part
// of its line.
std::vector<std::string> Linjer(const std::string& tekst) {
    std::vector<std::string> linjer;
    std::istringstream inn(tekst);
    for (std::string linje; std::getline(inn, linje);) linjer.push_back(linje);
    return linjer;
}

// Splits on commas; a trailing empty field is not returned, because getline stops at the end.
std::vector<std::string> Felter(const std::string& linje) {
    std::vector<std::string> felter;
    std::istringstream inn(linje);
    for (std::string felt; std::getline(inn, felt, ',');) felter.push_back(felt);
    return felter;
}

const std::string Topplinje = "fase,i,Tid,Tid_Total,Hoyde,Fart,Avstand,Kode,Temp,Energi";

// Formats a point as the tool's CSV does. %.9g is enough for any float to read back exactly, so
// equal text means equal values.
std::string Csv_Linje(int fase, int i, const Banepunkt& p) {
    char linje[512];
    std::snprintf(linje, sizeof linje, "%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%.9g,%.9g", fase, i,
                  static_cast<double>(p.Tid), static_cast<double>(p.Tid_Total),
                  static_cast<double>(p.Hoyde), static_cast<double>(p.Fart),
                  static_cast<double>(p.Avstand), static_cast<int>(p.Kode),
                  static_cast<double>(p.Temp), static_cast<double>(p.Energi));
    return linje;
}

// The reference flight: 5 °C, profile 2, 80 kg, phase 1 at 50 °C for 3 minutes, phase 2 at 35 °C
// for 5 minutes. It ends on the target with 36.776.
const std::vector<std::string> Referanse = {"--bakketemp", "5",       "--vind",  "2",
                                            "--last",      "80",      "--fase1", "50:3",
                                            "--fase2",     "35:5"};

TEST(Svevelab_Bane, ReferanseflyturenLanderPaaMaalet) {
    const Kjoring k = Kjor(Referanse);
    ASSERT_EQ(k.status, 0) << k.feil;
    const auto linjer = Linjer(k.ut);
    // The header plus 19, 31 and 39 points for phases 1 to 3, with each phase restarting its index
    // at 0.
    ASSERT_EQ(linjer.size(), 1u + 19 + 31 + 39);
    EXPECT_EQ(linjer[0], Topplinje);

    // Phase, index and 10 fields on every line, phases in order from point 0.
    const int antall[] = {19, 31, 39};
    std::size_t n = 1;
    for (int fase = 1; fase <= 3; ++fase) {
        for (int i = 0; i < antall[fase - 1]; ++i, ++n) {
            const auto felter = Felter(linjer[n]);
            ASSERT_EQ(felter.size(), 10u) << linjer[n];
            EXPECT_EQ(felter[0], std::to_string(fase)) << linjer[n];
            EXPECT_EQ(felter[1], std::to_string(i)) << linjer[n];
            // Kode is 0 on every point except the very last one of phase 3, which carries 4.
            EXPECT_EQ(felter[7], i + 1 == antall[fase - 1] && fase == 3 ? "4" : "0") << linjer[n];
        }
    }

    const auto siste = Felter(linjer.back());
    // %.9g drops a zero fraction, so a whole total time prints as "860".
    EXPECT_EQ(siste[3], "860");
    EXPECT_NEAR(std::stod(siste[4]), 42.1, 0.05);
    EXPECT_NEAR(std::stod(siste[6]), 8228.9, 0.05);
    EXPECT_EQ(siste[9], "147103344");
    // The outcome goes to standard error, with a decimal point rather than a comma.
    EXPECT_EQ(k.feil, "Mål! 36.776\n");
}

TEST(Svevelab_Bane, SkriverSammeBaneSomBaneberegningen) {
    const Kjoring k = Kjor(Referanse);
    ASSERT_EQ(k.status, 0) << k.feil;
    const auto linjer = Linjer(k.ut);

    // The same plan is given straight to the library: 323 K is 50 + 273 and 180 s is 3 minutes.
    // The tool's CSV must equal this text line for line.
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = 80;
    data.Temp_Fase1 = 323;
    data.Tid_Fase1 = 180;
    data.Temp_Fase2 = 308;
    data.Tid_Fase2 = 300;
    Baneberegning bane(data);
    std::vector<std::string> forventet = {Topplinje};
    bane.Beregn_Fase1();
    for (int i = 0; i <= bane.Siste_Punkt(); ++i) forventet.push_back(Csv_Linje(1, i, data.Bane[i]));
    bane.Beregn_Fase2();
    for (int i = 0; i <= bane.Siste_Punkt(); ++i) forventet.push_back(Csv_Linje(2, i, data.Bane[i]));
    bane.Beregn_Fase3();
    for (int i = 0; i <= bane.Siste_Punkt(); ++i) forventet.push_back(Csv_Linje(3, i, data.Bane[i]));
    EXPECT_EQ(linjer, forventet);
}

// Builds the arguments in a fixed order, and leaves out --fase2 when `fase2` is empty.
std::vector<std::string> Plan(const std::string& bakketemp, const std::string& vind,
                              const std::string& last, const std::string& fase1,
                              const std::string& fase2 = "") {
    std::vector<std::string> argumenter = {"--bakketemp", bakketemp, "--vind", vind,
                                           "--last",      last,      "--fase1", fase1};
    if (!fase2.empty()) {
        argumenter.push_back("--fase2");
        argumenter.push_back(fase2);
    }
    return argumenter;
}

// Each row gives a plan, the phase and index of its last CSV line, that line's Kode, and the exact
// outcome line on standard error.
TEST(Svevelab_Bane, Utfall) {
    const struct {
        std::vector<std::string> argumenter;
        int siste_fase, siste_punkt, kode;
        std::string utfall;
    } tilfeller[] = {
        // Only phase 1 planned: the flight stops after it without an outcome.
        {Plan("5", "2", "80", "50:3"), 1, 18, 0, "\n"},
        {Plan("5", "2", "80", "42:30", "35:5"), 1, 16, 1, "Fjell\n"},
        {Plan("5", "2", "80", "50:3", "20:3"), 3, 18, 1, "Fjell\n"},
        {Plan("5", "2", "80", "100:5", "60:10"), 2, 7, 2, "Oksygen\n"},
        {Plan("-10", "3", "80", "45:3", "-5:15"), 3, 10, 3, "Hav\n"},
        // Phase 2 ends at -5 °C: the cold envelope brings the balloon down
        // into the sea early in phase 3.
        {Plan("-10", "1", "80", "45:3", "-5:15"), 3, 10, 3, "Hav\n"},
        {Plan("5", "1", "80", "50:3", "35:5"), 3, 37, 5, "Skip!\n"},
        {Plan("5", "3", "80", "60:3", "40:5"), 3, 74, 6, "Fjære\n"},
        {Plan("-10", "1", "80", "45:3", "10:15"), 3, 32, 7, "Hav\n"},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.kode);
        const Kjoring k = Kjor(t.argumenter);
        ASSERT_EQ(k.status, 0) << k.feil;
        const auto siste = Felter(Linjer(k.ut).back());
        ASSERT_EQ(siste.size(), 10u);
        EXPECT_EQ(siste[0], std::to_string(t.siste_fase));
        EXPECT_EQ(siste[1], std::to_string(t.siste_punkt));
        EXPECT_EQ(siste[7], std::to_string(t.kode));
        EXPECT_EQ(k.feil, t.utfall);
    }
}

TEST(Svevelab_Bane, LeserVerdierSomInndatafeltene) {
    // A decimal comma and blanks, as a pupil types them.
    const Kjoring k = Kjor(Plan("5", "2", " 75,5 ", "41,5:0,21"));
    ASSERT_EQ(k.status, 0) << k.feil;
    const auto linjer = Linjer(k.ut);
    ASSERT_EQ(linjer.size(), 3u);
    EXPECT_EQ(Felter(linjer[2])[8], "41.5");
}

TEST(Svevelab_Bane, Fase3StarterDerFase2Sluttet) {
    // Phase 2 ends below the 20 °C the thermometer can show; phase 3 goes on
    // from the envelope's true temperature, and cools on from there.
    const struct {
        std::string fase2, temp;
    } tilfeller[] = {{"10:15", "10"}, {"-5:15", "-5"}};
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.fase2);
        const Kjoring k = Kjor(Plan("-10", "1", "80", "45:3", t.fase2));
        ASSERT_EQ(k.status, 0) << k.feil;
        const auto linjer = Linjer(k.ut);
        std::vector<std::string> siste2, forste3, andre3;
        // The scan starts at 1 and stops before the last line, so both neighbours of phase 3's
        // point 0 exist.
        for (std::size_t n = 1; n + 1 < linjer.size(); ++n) {
            const auto felter = Felter(linjer[n]);
            if (felter[0] == "3" && felter[1] == "0") {
                forste3 = felter;
                siste2 = Felter(linjer[n - 1]);
                andre3 = Felter(linjer[n + 1]);
            }
        }
        ASSERT_FALSE(forste3.empty()) << "the flight never reached phase 3";
        EXPECT_EQ(siste2[8], t.temp);
        // Phase 3's point 0 must be the last phase-2 point with phase, index and Tid set to 0;
        // every other field, Tid_Total included, stays the same.
        EXPECT_EQ(forste3, [&] {
            auto som_fase3 = siste2;
            som_fase3[0] = "3";
            som_fase3[1] = "0";
            som_fase3[2] = "0";
            return som_fase3;
        }());
        // The second point of phase 3 is colder than where phase 2 ended.
        EXPECT_LT(std::stod(andre3[8]), std::stod(t.temp));
    }
}

TEST(Svevelab_Bane, AvvisteVerdier) {
    const struct {
        std::string bakketemp, last, fase1, fase2;
        std::string melding;
    } tilfeller[] = {
        {"5", "10", "50:3", "", "Oppgi gyldig tallverdi"},
        {"5", "åtti", "50:3", "", "Oppgi gyldig tallverdi"},
        {"5", "45", "50:3", "", "Uforsvarlig å sende opp mindreårige alleine!"},
        {"5", "410,5", "50:3", "", "Respekter sertifisert maksimalvekt"},
        {"5", "410", "50:3", "", "Studer Løft-diagrammet bedre"},
        {"5", "80", ":3", "", "Oppgi en gyldig tallverdi"},
        {"5", "80", "25:3", "", "Oppgi en aktuell tallverdi"},
        {"5", "80", "39:3", "", "For lav temperatur til å lette. Studer Løft-diagrammet"},
        {"5", "80", "40:3", "", "For lav temperatur til å gå klar av tretoppene ved 'take off'"},
        {"5", "80", "110,001:3", "", "Du har visst tenkt å brenne opp ballongen"},
        {"5", "80", "50:", "", "Oppgi en gyldig tallverdi"},
        {"5", "80", "50:0", "", "Oppgi en en meningsfylt verdi for tid"},
        {"5", "80", "50:0,2", "", "Urimelig kort tid"},
        {"5", "80", "50:31", "", "Vurder propanbeholdingen"},
        {"5", "80", "50:3", "4:5", "Men bakketemperaturen er jo 5C"},
        {"-10", "80", "50:3", "-11:5", "Men bakketemperaturen er jo -10C"},
        {"5", "80", "50:3", "50:5", "Brenneren skal skrus NED !"},
        {"5", "80", "50:3", "35:0,17", "Urimelig kort tid i Fase 2"},
        {"5", "80", "50:3", "35:30", "Vurder propanbeholdningen"},
        // The load is asked for before the plan, phase 1 before phase 2.
        {"5", "5", "10:0", "99:0", "Oppgi gyldig tallverdi"},
        {"5", "80", "10:0", "99:0", "Oppgi en aktuell tallverdi"},
    };
    // Every refusal must exit with 2, print only its message and a line feed on standard error,
    // and write no CSV.
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.melding);
        const Kjoring k = Kjor(Plan(t.bakketemp, "2", t.last, t.fase1, t.fase2));
        EXPECT_EQ(k.status, 2);
        EXPECT_EQ(k.feil, t.melding + "\n");
        EXPECT_EQ(k.ut, "");
    }
}

// Each case is a usage error: an option missing, a weather outside the table (a kelvin "278"
// included), no ':' in a phase, an unknown or repeated option, a missing value, or an extra word.
// Each must exit 1 and print the usage text.
TEST(Svevelab_Bane, FeilBruk) {
    const std::vector<std::string> tilfeller[] = {
        {},
        {"--bakketemp", "5", "--vind", "2", "--last", "80"},
        {"--vind", "2", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "5", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "5", "--vind", "2", "--fase1", "50:3"},
        {"--bakketemp", "0", "--vind", "2", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "278", "--vind", "2", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "5", "--vind", "4", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "5", "--vind", "Jevn", "--last", "80", "--fase1", "50:3"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50:3", "--fase2", "35"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50:3", "--fase3", "20:1"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50:3", "--fase2"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50:3", "--vind", "1"},
        {"--bakketemp", "5", "--vind", "2", "--last", "80", "--fase1", "50:3", "ekstra"},
    };
    for (const auto& argumenter : tilfeller) {
        std::string linje;
        // Joins the arguments with spaces, so a failure names the command line it came from.
        for (const auto& a : argumenter) linje += a + " ";
        SCOPED_TRACE(linje);
        const Kjoring k = Kjor(argumenter);
        EXPECT_EQ(k.status, 1);
        EXPECT_EQ(k.ut, "");
        EXPECT_NE(k.feil.find("Bruk: svevelab-bane"), std::string::npos);
    }
}

// The messages come in the form the locale asks for; the CSV is the same
// byte for byte.
TEST(Svevelab_Bane, SkriverMeldingeneIBrukerensMalform) {
    struct Tilfelle {
        const char* navn;
        std::vector<std::string> argumenter;
        int status;
        std::string bokmal;
        std::string nynorsk;
    };
    // Each case gives a piece only the Bokmål run prints and its Nynorsk counterpart; for some
    // messages the two are the same.
    const Tilfelle tilfeller[] = {
        {"maalet", Referanse, 0, "Mål! ", "Mål! "},
        {"fjaere", Plan("5", "3", "80", "60:3", "40:5"), 0, "Fjære", "Fjøre"},
        {"avvist_fase2", Plan("5", "2", "80", "50:3", "1:5"), 2, "Men bakketemperaturen er jo 5C",
         "Men bakketemperaturen er jo 5C"},
        {"avvist_tid", Plan("5", "2", "80", "50:0,1"), 2, "Urimelig kort tid", "Urimeleg kort tid"},
        {"avvist_last", Plan("5", "2", "30", "50:3"), 2, "Uforsvarlig å sende opp mindreårige alleine!",
         "Uforsvarleg å sende opp mindreårige åleine!"},
        {"ukjent_valg", {"--fart", "3"}, 1, "svevelab-bane: ukjent valg --fart", "svevelab-bane: ukjend val --fart"},
        {"mangler", {"--vind", "2"}, 1, "--bakketemp mangler", "--bakketemp manglar"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const Kjoring bokmal = Kjor(t.argumenter, "nb_NO.UTF-8");
        const Kjoring nynorsk = Kjor(t.argumenter, "nn_NO.UTF-8");
        EXPECT_EQ(bokmal.status, t.status);
        EXPECT_EQ(nynorsk.status, t.status);
        EXPECT_NE(bokmal.feil.find(t.bokmal), std::string::npos) << bokmal.feil;
        EXPECT_NE(nynorsk.feil.find(t.nynorsk), std::string::npos) << nynorsk.feil;
        // Only the messages follow the locale, so the CSV on standard output must be the same in
        // both.
        EXPECT_EQ(bokmal.ut, nynorsk.ut);
        // What Bokmål prints is what it printed before the tool spoke Nynorsk.
        EXPECT_EQ(bokmal.feil, Kjor(t.argumenter).feil);
    }
}

TEST(Svevelab_Bane, BrukMeldingenPaaNynorsk) {
    // --fase1 without a value is a usage error. The Nynorsk error line must come just before the
    // usage text.
    const Kjoring k = Kjor({"--fase1"}, "nn_NO.UTF-8");
    EXPECT_EQ(k.status, 1);
    EXPECT_NE(k.feil.find("svevelab-bane: --fase1 manglar verdi\nBruk: svevelab-bane --bakketemp"), std::string::npos)
        << k.feil;
}

const std::vector<std::string> Referanseplan = {"--bakketemp", "5", "--vind", "2", "--last", "80",
                                                "--fase1", "50:3", "--fase2", "35:5"};

TEST(Svevelab_Bane, RapportenErEnA4PdfMedPlanUtfallOgPoeng) {
    test::Midlertidig_Mappe mappe;
    std::vector<std::string> argumenter = Referanseplan;
    // --pilot and --rapport come after the plan; the report path is added last.
    for (const char* a : {"--pilot", "Åse (7B)", "--rapport"}) argumenter.emplace_back(a);
    argumenter.push_back(mappe.Fil("r.pdf"));
    const Kjoring k = Kjor(argumenter);
    ASSERT_EQ(k.status, 0) << k.feil;
    EXPECT_NE(k.ut.find("fase,i,Tid"), std::string::npos) << "the CSV is still written";

    const test::Pdf_Innhold pdf = test::Les_Pdf(Les_Fil(mappe.Fil("r.pdf")));
    // The structure checks come from Les_Pdf: the cross-reference table, the A4 size, and one or
    // two pages.
    EXPECT_TRUE(pdf.Xref_Stemmer);
    EXPECT_TRUE(pdf.A4);
    EXPECT_GE(pdf.Antall_Sider, 1);
    EXPECT_LE(pdf.Antall_Sider, 2);
    const std::string tekst = pdf.Alt();
    for (const char* del : {"Fase 1: 50 °C i 3 min", "Fase 2: 35 °C i 5 min", "Mål!", "36,776", "Åse (7B)",
                            "80 kg", "Jevn", "bakketemperatur 5 °C"}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del << " in\n" << tekst;
    }
}

TEST(Svevelab_Bane, RapportenLesesAvEnVanligPdfLeser) {
    // A second, independent reader: poppler's pdftotext (poppler-utils,
    // installed by scripts/oppsett).
    if (access("/usr/bin/pdftotext", X_OK) != 0) GTEST_SKIP() << "pdftotext (poppler-utils) mangler";
    test::Midlertidig_Mappe mappe;
    std::vector<std::string> argumenter = Referanseplan;
    for (const char* a : {"--pilot", "Åse", "--rapport"}) argumenter.emplace_back(a);
    argumenter.push_back(mappe.Fil("r.pdf"));
    ASSERT_EQ(Kjor(argumenter).status, 0);
    // The paths are quoted for the shell, and standard error goes to a file that must stay empty.
    const std::string kommando = "/usr/bin/pdftotext -enc UTF-8 '" + mappe.Fil("r.pdf") + "' '" + mappe.Fil("r.txt") +
                                 "' 2>'" + mappe.Fil("feil.txt") + "'";
    ASSERT_EQ(std::system(kommando.c_str()), 0) << Les_Fil(mappe.Fil("feil.txt"));
    EXPECT_EQ(Les_Fil(mappe.Fil("feil.txt")), "") << "no complaint about the file";
    const std::string tekst = Les_Fil(mappe.Fil("r.txt"));
    for (const char* del : {"Fase 1: 50 °C i 3 min, Fase 2: 35 °C i 5 min", "Mål!", "36,776", "Åse", "Side 2 av 2"}) {
        EXPECT_NE(tekst.find(del), std::string::npos) << del << " in\n" << tekst;
    }
    // pdftotext ends each page with a form feed, so two of them means two pages.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 2) << "two pages";
}

TEST(Svevelab_Bane, RapportenErPaaLeserensMaalform) {
    // Each pair: what only the Bokmål report says, what only the Nynorsk
    // one says in its place.
    const std::pair<const char*, const char*> ulike[] = {
        {"Flyrapport", "Flygerapport"},
        {"Vær:", "Vêr:"},
        {"vindprofil Jevn", "vindprofil Jamn"},
        {"(lavere er bedre)", "(lågare er betre)"},
        {"løftes når lufta", "vert løfta når lufta"},
        {"Høyde og avstand", "Høgd og avstand"},
        {"Høyde (m)", "Høgd (m)"},
    };
    for (const char* lokale : {"nb_NO.UTF-8", "nn_NO.UTF-8"}) {
        SCOPED_TRACE(lokale);
        // The locale name decides which column of `ulike` must appear and which must not.
        const bool nynorsk = std::string(lokale).starts_with("nn");
        test::Midlertidig_Mappe mappe;
        std::vector<std::string> argumenter = Referanseplan;
        for (const char* a : {"--pilot", "Åse", "--rapport"}) argumenter.emplace_back(a);
        argumenter.push_back(mappe.Fil("r.pdf"));
        const Kjoring k = Kjor(argumenter, lokale);
        ASSERT_EQ(k.status, 0) << k.feil;
        const std::string tekst = test::Les_Pdf(Les_Fil(mappe.Fil("r.pdf"))).Alt();
        for (const auto& [bokmal, nn] : ulike) {
            EXPECT_NE(tekst.find(nynorsk ? nn : bokmal), std::string::npos) << (nynorsk ? nn : bokmal) << " in\n" << tekst;
            EXPECT_EQ(tekst.find(nynorsk ? bokmal : nn), std::string::npos) << (nynorsk ? bokmal : nn) << " in\n" << tekst;
        }
        // The same in both: the outcome, the score with its decimal comma, the plan.
        for (const char* del : {"Mål!", "36,776", "Fase 1: 50 °C i 3 min", "Fase 2: 35 °C i 5 min"})
            EXPECT_NE(tekst.find(del), std::string::npos) << del << " in\n" << tekst;
    }
}

// A directory under /proc that does not exist cannot be created, so writing the report fails. That
// failure has status 3, apart from 2 for a refusal and 1 for a usage error.
TEST(Svevelab_Bane, RapportSomIkkeKanSkrivesGirEgenStatus) {
    std::vector<std::string> argumenter = Referanseplan;
    argumenter.emplace_back("--rapport");
    argumenter.emplace_back("/proc/svevelab-finnes-ikke/r.pdf");
    const Kjoring k = Kjor(argumenter);
    EXPECT_EQ(k.status, 3);
    EXPECT_NE(k.feil.find("kunne ikke skrive"), std::string::npos) << k.feil;
}

TEST(Svevelab_Bane, MangePlanerFraStandardInnGirEnCsvMedPlankolonne) {
    // Each good plan's rows are the rows the tool writes for that plan
    // alone, with the plan in front; a refused line is told and skipped.
    const std::string inn =
        "# bakketemp vind last fase1 fase2\n"
        "5 2 80 50:3 35:5\n"
        "\n"
        "-10 1 120 60:2\r\n"
        "5 2 80 500:3\n"
        "5 2\n";
    const Kjoring k = Kjor({"--planer"}, "C.UTF-8", inn);
    // The status is 2 when any line was refused, even though the good plans are still written.
    EXPECT_EQ(k.status, 2) << "a line was refused";
    const auto linjer = Linjer(k.ut);
    ASSERT_FALSE(linjer.empty());
    // In this mode the header gets a leading plan column.
    EXPECT_EQ(linjer[0], "plan,fase,i,Tid,Tid_Total,Hoyde,Fart,Avstand,Kode,Temp,Energi");

    const struct {
        std::string plan;
        std::vector<std::string> argumenter;
    } planer[] = {
        {"5 2 80 50:3 35:5", Referanseplan},
        {"-10 1 120 60:2", {"--bakketemp", "-10", "--vind", "1", "--last", "120", "--fase1", "60:2"}},
    };
    // `i` walks the combined output in order. Each good plan's rows must equal what a run of that
    // plan alone prints, without its header and with the plan text and a comma in front.
    std::size_t i = 1;
    for (const auto& p : planer) {
        SCOPED_TRACE(p.plan);
        const auto alene = Linjer(Kjor(p.argumenter).ut);
        ASSERT_GT(alene.size(), 1u);
        for (std::size_t j = 1; j < alene.size(); ++j, ++i) {
            ASSERT_LT(i, linjer.size());
            EXPECT_EQ(linjer[i], p.plan + "," + alene[j]);
        }
    }
    EXPECT_EQ(i, linjer.size()) << "no rows for the refused lines";
    EXPECT_NE(k.feil.find("5 2 80 50:3 35:5: Mål! 36.776"), std::string::npos) << k.feil;
    EXPECT_NE(k.feil.find("linje 5"), std::string::npos) << k.feil;
    EXPECT_NE(k.feil.find("linje 6"), std::string::npos) << k.feil;
}

}  // namespace
}  // namespace svevelab
