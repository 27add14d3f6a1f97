#include "score/klasseoversikt.h"

#include "physics/flytur_data.h"
#include "score/poeng.h"
#include "score/poengtavle.h"
#include "text/fil.h"
#include "text/profilfil.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

std::string Trimmet(std::string tekst) {
    const auto forste = tekst.find_first_not_of(' ');
    if (forste == std::string::npos) return {};
    return tekst.substr(forste, tekst.find_last_not_of(' ') - forste + 1);
}

}  // namespace

std::vector<Tavlerad> Klasseoversikt(std::string_view innhold) {
    std::vector<Tavlerad> rader;
    for (float bakketemp : {Bakketemp_Hoy, Bakketemp_Lav}) {
        for (int vind = 1; vind <= 3; ++vind) {
            const auto nokler = Resultat_Nokler(vind, bakketemp);
            if (!nokler) continue;
            std::array<std::string, 3> lagret;
            for (std::size_t i = 0; i < 3; ++i) lagret[i] = Ini_Verdi_I_Tekst(innhold, Score_Seksjon, (*nokler)[i]);
            const auto plasser = Klargjor_Plasser(lagret);
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string poeng = Poeng_Del(plasser[i]);
                const double tall = Les_Ledende_Tall(poeng);
                if (tall <= 0 || tall >= 1000) continue;  // a placeholder
                Tavlerad rad;
                rad.Vindprofil = vind;
                rad.Bakketemp = bakketemp;
                rad.Plass = static_cast<int>(i) + 1;
                rad.Poeng = tall;
                rad.Poengtekst = poeng;
                // "<name padded to 25>     Dato: <date>": the name may hold
                // anything, so the date is looked for only after it.
                const std::string pilot = Pilot_Del(plasser[i]);
                const std::string navn = Venstre(pilot, Tavle_Navn_Maks);
                const std::string rest = pilot.substr(navn.size());
                const auto dato = rest.find("Dato:");
                rad.Pilot = Trimmet(navn + rest.substr(0, dato));
                if (dato != std::string::npos) rad.Dato = Trimmet(rest.substr(dato + 5));
                rader.push_back(std::move(rad));
            }
        }
    }
    return rader;
}

std::vector<Tavlerad> Les_Klasseoversikt(const std::string& filsti) noexcept {
    try {
        // One read of a board far smaller than the limit; a store replaces
        // the board whole, so this is one version of it.
        const Filinnhold fil = Les_Fil(filsti, Poengfil_Maks_Bytes);
        if (fil.Status != Lesestatus::Lest) return {};
        return Klasseoversikt(fil.Bytes);
    } catch (...) {
        return {};
    }
}

}  // namespace svevelab
