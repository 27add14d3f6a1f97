// svevelab-bane: computes the track of a flight plan the way the flight
// window does and writes it as CSV, for answer keys and for checking the
// model from outside.
//
//   svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN [--fase2 TEMP:MIN]
//
// Values are read and checked as the load window and the plan entry read
// them. Exit status: 0 flown, 1 wrong use, 2 a value the program refuses.
// Messages come in the written standard the locale asks for; the CSV is the
// same in both.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "physics/bane.h"
#include "physics/ballongmodell.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"
#include "text/kjernetekster.h"
#include "text/malform.h"
#include "text/tekst.h"

namespace {

using namespace svevelab;

constexpr int Feil_Bruk = 1;
constexpr int Avvist_Verdi = 2;

const char* const Bruk = OVERSETTBAR("svevelab-bane",
    "Bruk: svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN [--fase2 TEMP:MIN]\n");

// The user's form, chosen once from the locale.
const Oversetter& Oversett() {
    static const Oversetter oversett = Kjerneoversetter(Malform_Fra_Miljo());
    return oversett;
}

std::string Tekst(const char* bokmal, std::string_view verdi = {}) {
    return Fyll_Inn(Oversett()("svevelab-bane", bokmal), {verdi});
}

int Bruksfeil(const std::string& hva) {
    std::fprintf(stderr, "svevelab-bane: %s\n%s", hva.c_str(), Tekst(Bruk).c_str());
    return Feil_Bruk;
}

int Avvis(const Avvisning& avvisning) {
    std::fprintf(stderr, "%s\n", Avvisningstekst(avvisning, Oversett()).c_str());
    return Avvist_Verdi;
}

struct Fasevalg {
    std::string Temp;
    std::string Tid;
};

// "TEMP:MIN", split at the first colon.
std::optional<Fasevalg> Del_Fase(const std::string& verdi) {
    const auto kolon = verdi.find(':');
    if (kolon == std::string::npos) return std::nullopt;
    return Fasevalg{verdi.substr(0, kolon), verdi.substr(kolon + 1)};
}

void Skriv_Fase(const Flytur_Data& data, int fase, int siste) {
    for (int i = 0; i <= siste; ++i) {
        const Banepunkt& p = data.Bane[i];
        std::printf("%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%.9g,%.9g\n", fase, i,
                    static_cast<double>(p.Tid), static_cast<double>(p.Tid_Total),
                    static_cast<double>(p.Hoyde), static_cast<double>(p.Fart),
                    static_cast<double>(p.Avstand), static_cast<int>(p.Kode),
                    static_cast<double>(p.Temp), static_cast<double>(p.Energi));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    static const char* const kjente[] = {"--bakketemp", "--vind", "--last", "--fase1", "--fase2"};
    std::map<std::string, std::string> valg;
    for (int i = 1; i < argc; ++i) {
        const std::string navn = argv[i];
        if (navn == "-h" || navn == "--help") {
            std::fputs(Tekst(Bruk).c_str(), stdout);
            return 0;
        }
        bool kjent = false;
        for (const char* k : kjente) kjent = kjent || navn == k;
        if (!kjent) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "ukjent valg %1"), navn));
        if (i + 1 >= argc) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 mangler verdi"), navn));
        if (valg.count(navn)) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 er gitt to ganger"), navn));
        valg[navn] = argv[++i];
    }
    for (const char* k : {"--bakketemp", "--vind", "--last", "--fase1"}) {
        if (!valg.count(k)) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 mangler"), k));
    }

    Flytur_Data data;
    const std::string& bakketemp = valg["--bakketemp"];
    if (bakketemp == "5") {
        data.Bakketemp = Bakketemp_Hoy;
    } else if (bakketemp == "-10") {
        data.Bakketemp = Bakketemp_Lav;
    } else {
        return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "--bakketemp er 5 eller -10")));
    }
    const std::string& vind = valg["--vind"];
    if (vind == "1" || vind == "2" || vind == "3") {
        data.Vindprofil = static_cast<std::int16_t>(vind[0] - '0');
    } else {
        return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "--vind er 1, 2 eller 3")));
    }
    const auto fase1 = Del_Fase(valg["--fase1"]);
    if (!fase1) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 er TEMP:MIN"), "--fase1"));
    std::optional<Fasevalg> fase2;
    if (valg.count("--fase2")) {
        fase2 = Del_Fase(valg["--fase2"]);
        if (!fase2) return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 er TEMP:MIN"), "--fase2"));
    }

    // Every value is checked before anything is flown, in the order the
    // program asks for them: load, phase 1, phase 2.
    const Last_Svar last = Sjekk_Last(valg["--last"], data.Bakketemp);
    if (last.Avvist) return Avvis(*last.Avvist);
    data.Last = *last.Last;

    const Fase1_Svar plan1 = Sjekk_Fase1(fase1->Temp, fase1->Tid, data.Bakketemp, data.Last);
    if (plan1.Avvist) return Avvis(*plan1.Avvist);
    data.Temp_Fase1 = *plan1.Temp_Fase1;
    data.Tid_Fase1 = *plan1.Tid_Fase1;

    if (fase2) {
        const Fase2_Svar plan2 = Sjekk_Fase2(fase2->Temp, fase2->Tid, data.Bakketemp, data.Temp_Fase1);
        if (plan2.Avvist) return Avvis(*plan2.Avvist);
        data.Temp_Fase2 = *plan2.Temp_Fase2;
        data.Tid_Fase2 = *plan2.Tid_Fase2;
    }

    std::printf("fase,i,Tid,Tid_Total,Hoyde,Fart,Avstand,Kode,Temp,Energi\n");
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    Skriv_Fase(data, 1, bane.Siste_Punkt());
    const Banepunkt* slutt = &data.Bane[bane.Siste_Punkt()];

    if (slutt->Kode == Kode_Flyr && fase2) {
        bane.Beregn_Fase2();
        Skriv_Fase(data, 2, bane.Siste_Punkt());
        slutt = &data.Bane[bane.Siste_Punkt()];
        if (slutt->Kode == Kode_Flyr) {
            bane.Beregn_Fase3();
            Skriv_Fase(data, 3, bane.Siste_Punkt());
            slutt = &data.Bane[bane.Siste_Punkt()];
        }
    }
    std::fflush(stdout);

    std::string utfall = Oversett()("Flytur", Terreng_Navn(slutt->Kode));
    if (slutt->Kode == Kode_Maal) {
        utfall += " " + Format_Poeng(Gram_Propan_Per_Kg(slutt->Energi, data.Last), ".");
    }
    std::fprintf(stderr, "%s\n", utfall.c_str());
    return 0;
}
