// svevelab-bane: computes the track of a flight plan the way the flight
// window does and writes it as CSV, for answer keys and for checking the
// model from outside; on request also the flight report as PDF, and many
// plans in one run, read from standard input.
//
//   svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN [--fase2 TEMP:MIN]
//                 [--pilot NAVN] [--rapport FIL.pdf]
//   svevelab-bane --planer < planer.txt
//
// Values are read and checked as the load window and the plan entry read
// them. Exit status: 0 flown, 1 wrong use, 2 a value the program refuses
// (with --planer: at least one line refused), 3 the report could not be
// written. Messages come in the written standard the locale asks for; the
// CSV is the same in both.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "physics/ballongmodell.h"
#include "physics/bane.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"
#include "score/flyrapport.h"
#include "score/flyturlogg.h"
#include "score/hel_bane.h"
#include "text/fil.h"
#include "text/kjernetekster.h"
#include "text/malform.h"
#include "text/tekst.h"

namespace {

using namespace svevelab;

constexpr int Feil_Bruk = 1;
constexpr int Avvist_Verdi = 2;
constexpr int Skrivefeil = 3;

const char* const Bruk = OVERSETTBAR("svevelab-bane",
    "Bruk: svevelab-bane --bakketemp 5|-10 --vind 1|2|3 --last KG --fase1 TEMP:MIN "
    "[--fase2 TEMP:MIN] [--pilot NAVN] [--rapport FIL.pdf]\n"
    "      svevelab-bane --planer < planer.txt\n"
    "Med --planer leses én plan per linje fra standard inn: BAKKETEMP VIND LAST FASE1 [FASE2],\n"
    "for eksempel \"5 2 80 50:3 35:5\"; tomme linjer og linjer som begynner med # hoppes over.\n"
    "Alle banene skrives som én CSV med planen i første kolonne.\n");

const char* const Kolonner = "fase,i,Tid,Tid_Total,Hoyde,Fart,Avstand,Kode,Temp,Energi";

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

// A plan read and checked, or why not: a wrong use (Bruksfeil) or a value
// the rules refuse (with the rule's message).
struct Planvalg {
    std::string Bakketemp, Vind, Last, Fase1, Fase2;  // Fase2 empty: none
};

struct Lest_Plan {
    Flytur_Data Data;
    bool Med_Fase2 = false;
    int Status = 0;
    std::string Melding;
};

Lest_Plan Les_Plan(const Planvalg& valg) {
    Lest_Plan plan;
    auto Feil = [&plan](int status, std::string melding) {
        plan.Status = status;
        plan.Melding = std::move(melding);
        return plan;
    };
    Flytur_Data& data = plan.Data;
    if (valg.Bakketemp == "5") {
        data.Bakketemp = Bakketemp_Hoy;
    } else if (valg.Bakketemp == "-10") {
        data.Bakketemp = Bakketemp_Lav;
    } else {
        return Feil(Feil_Bruk, Tekst(OVERSETTBAR("svevelab-bane", "--bakketemp er 5 eller -10")));
    }
    if (valg.Vind == "1" || valg.Vind == "2" || valg.Vind == "3") {
        data.Vindprofil = static_cast<std::int16_t>(valg.Vind[0] - '0');
    } else {
        return Feil(Feil_Bruk, Tekst(OVERSETTBAR("svevelab-bane", "--vind er 1, 2 eller 3")));
    }
    const auto fase1 = Del_Fase(valg.Fase1);
    if (!fase1) return Feil(Feil_Bruk, Tekst(OVERSETTBAR("svevelab-bane", "%1 er TEMP:MIN"), "--fase1"));
    std::optional<Fasevalg> fase2;
    if (!valg.Fase2.empty()) {
        fase2 = Del_Fase(valg.Fase2);
        if (!fase2) return Feil(Feil_Bruk, Tekst(OVERSETTBAR("svevelab-bane", "%1 er TEMP:MIN"), "--fase2"));
    }

    // Every value is checked before anything is flown, in the order the
    // program asks for them: load, phase 1, phase 2.
    const Last_Svar last = Sjekk_Last(valg.Last, data.Bakketemp);
    if (last.Avvist) return Feil(Avvist_Verdi, Avvisningstekst(*last.Avvist, Oversett()));
    data.Last = *last.Last;

    const Fase1_Svar plan1 = Sjekk_Fase1(fase1->Temp, fase1->Tid, data.Bakketemp, data.Last);
    if (plan1.Avvist) return Feil(Avvist_Verdi, Avvisningstekst(*plan1.Avvist, Oversett()));
    data.Temp_Fase1 = *plan1.Temp_Fase1;
    data.Tid_Fase1 = *plan1.Tid_Fase1;

    if (fase2) {
        const Fase2_Svar plan2 = Sjekk_Fase2(fase2->Temp, fase2->Tid, data.Bakketemp, data.Temp_Fase1);
        if (plan2.Avvist) return Feil(Avvist_Verdi, Avvisningstekst(*plan2.Avvist, Oversett()));
        data.Temp_Fase2 = *plan2.Temp_Fase2;
        data.Tid_Fase2 = *plan2.Tid_Fase2;
        plan.Med_Fase2 = true;
    }
    return plan;
}

void Skriv_Bane(const Hel_Bane& bane, const std::string& forran) {
    for (const Fasepunkt& f : bane.Punkter) {
        const Banepunkt& p = f.Punkt;
        std::printf("%s%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%.9g,%.9g\n", forran.c_str(), f.Fase, f.Indeks,
                    static_cast<double>(p.Tid), static_cast<double>(p.Tid_Total), static_cast<double>(p.Hoyde),
                    static_cast<double>(p.Fart), static_cast<double>(p.Avstand), static_cast<int>(p.Kode),
                    static_cast<double>(p.Temp), static_cast<double>(p.Energi));
    }
}

std::string Utfall_Tekst(const Hel_Bane& bane) {
    std::string utfall = Oversett()("Flytur", Terreng_Navn(bane.Slutt_Kode));
    if (bane.Har_Poeng) {
        utfall += ' ';
        utfall += Format_Poeng(bane.Poeng, ".");
    }
    return utfall;
}

std::string Naa() {
    const std::time_t naa = std::time(nullptr);
    std::tm lokal{};
    char tekst[32] = "";
    if (localtime_r(&naa, &lokal)) std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H:%M", &lokal);
    return tekst;
}

// Many plans, one per line of standard input, into one CSV.
int Kjor_Planer() {
    std::printf("plan,%s\n", Kolonner);
    int status = 0;
    std::string linje;
    int nummer = 0;
    while (std::getline(std::cin, linje)) {
        ++nummer;
        if (!linje.empty() && linje.back() == '\r') linje.pop_back();
        std::istringstream ord(linje);
        std::vector<std::string> deler;
        for (std::string del; ord >> del;) deler.push_back(del);
        if (deler.empty() || deler[0][0] == '#') continue;
        if (deler.size() < 4 || deler.size() > 5) {
            std::fprintf(stderr, "%s\n",
                         Tekst(OVERSETTBAR("svevelab-bane", "linje %1: BAKKETEMP VIND LAST FASE1 [FASE2] ventet"),
                               std::to_string(nummer)).c_str());
            status = Avvist_Verdi;
            continue;
        }
        Lest_Plan plan = Les_Plan({deler[0], deler[1], deler[2], deler[3], deler.size() == 5 ? deler[4] : ""});
        std::string plantekst;
        for (const auto& d : deler) {
            if (!plantekst.empty()) plantekst += ' ';
            plantekst += d;
        }
        if (plan.Status != 0) {
            std::fprintf(stderr, "%s (%s): %s\n",
                         Tekst(OVERSETTBAR("svevelab-bane", "linje %1"), std::to_string(nummer)).c_str(),
                         plantekst.c_str(), plan.Melding.c_str());
            status = Avvist_Verdi;
            continue;
        }
        const Hel_Bane bane = Beregn_Hel_Bane(plan.Data, plan.Med_Fase2);
        // The plan holds no comma, quote or line break: a plain field.
        Skriv_Bane(bane, plantekst + ",");
        std::fprintf(stderr, "%s: %s\n", plantekst.c_str(), Utfall_Tekst(bane).c_str());
    }
    std::fflush(stdout);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    static const char* const kjente[] = {"--bakketemp", "--vind", "--last", "--fase1", "--fase2", "--pilot", "--rapport"};
    if (argc == 2 && std::string(argv[1]) == "--planer") return Kjor_Planer();
    std::map<std::string, std::string> valg;
    for (int i = 1; i < argc; ++i) {
        const std::string navn = argv[i];
        if (navn == "-h" || navn == "--help") {
            std::fputs(Tekst(Bruk).c_str(), stdout);
            return 0;
        }
        if (navn == "--planer") return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "--planer står alene")));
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
    if (valg.count("--fase2") && valg["--fase2"].empty())
        return Bruksfeil(Tekst(OVERSETTBAR("svevelab-bane", "%1 er TEMP:MIN"), "--fase2"));

    Lest_Plan plan = Les_Plan({valg["--bakketemp"], valg["--vind"], valg["--last"], valg["--fase1"],
                               valg.count("--fase2") ? valg["--fase2"] : ""});
    if (plan.Status == Feil_Bruk) return Bruksfeil(plan.Melding);
    if (plan.Status != 0) {
        std::fprintf(stderr, "%s\n", plan.Melding.c_str());
        return plan.Status;
    }
    plan.Data.Pilot_Navn = valg.count("--pilot") ? valg["--pilot"] : "";

    std::printf("%s\n", Kolonner);
    const Hel_Bane bane = Beregn_Hel_Bane(plan.Data, plan.Med_Fase2);
    Skriv_Bane(bane, "");
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", Utfall_Tekst(bane).c_str());

    if (valg.count("--rapport")) {
        const Banepunkt& slutt = bane.Punkter.back().Punkt;
        Flytur_Data data = plan.Data;
        data.Slutt_Energi = bane.Slutt_Energi;
        const std::string poeng = bane.Har_Poeng ? Format_Poeng(bane.Poeng, ".") : "";
        const Flyturpost post = Lag_Flyturpost(data, bane.Slutt_Fase, slutt, Naa(), poeng);
        const Skriveutfall skrevet = Erstatt_Fil(valg["--rapport"], Flyrapport_Pdf(post, bane, Oversatte_Rapporttekster(Oversett())));
        if (!skrevet) {
            std::fprintf(stderr, "svevelab-bane: %s: %s\n",
                         Tekst(OVERSETTBAR("svevelab-bane", "kunne ikke skrive %1"), valg["--rapport"]).c_str(),
                         std::strerror(skrevet.Feilkode));
            return Skrivefeil;
        }
    }
    return 0;
}
