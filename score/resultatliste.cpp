/*
 * Builds the results list for the weather of a flight. It looks up the three score keys of that
 * wind profile and ground temperature, takes their values from a single read of the score file,
 * and passes them through Klargjor_Plasser. It then writes a translated heading and one line per
 * rank. When the file cannot be read, cannot be parsed, or there are no keys for the weather, the
 * three values stay empty and the heading is still produced.
 */
#include "score/resultatliste.h"

#include <array>
#include <bit>
#include <cstdint>

#include "text/fil.h"
#include "score/poeng.h"
#include "text/profilfil.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

constexpr std::string_view Linjeskift = "\r\n";

// The temperatures are compared by bit pattern, so only the two exact table values get a label.
// Any other ground temperature leaves the heading's field empty.
std::string Bakketemp_Tekst(float bakketemp) {
    const auto bits = std::bit_cast<std::uint32_t>(bakketemp);
    if (bits == std::bit_cast<std::uint32_t>(Bakketemp_Hoy)) return "5C";
    if (bits == std::bit_cast<std::uint32_t>(Bakketemp_Lav)) return "-10C";
    return "";
}

}  // namespace

std::string Lag_Resultatliste(const std::string& filsti, const Flytur_Data& data, const Oversetter& oversett) {
    std::array<std::string, 3> lagret;
    if (const auto nokler = Resultat_Nokler(data.Vindprofil, data.Bakketemp)) {
        // One read, so that the three ranks come from the same version of
        // the file even while another copy of the program stores a score.
        try {
            // Les_Fil is capped at Poengfil_Maks_Bytes, and only a status of Lest counts; any
            // other status leaves all three values empty, as a throw would.
            const Filinnhold fil = Les_Fil(filsti, Poengfil_Maks_Bytes);
            if (fil.Status == Lesestatus::Lest) {
                for (std::size_t i = 0; i < 3; ++i) {
                    lagret[i] = Ini_Verdi_I_Tekst(fil.Bytes, Score_Seksjon, (*nokler)[i]);
                }
            }
        } catch (...) {
            lagret = {};  // errors of the file are not reported: an empty list
        }
    }
    const auto plasser = Klargjor_Plasser(lagret);

    std::string tekst = Fyll_Inn(oversett("Resultatliste", OVERSETTBAR("Resultatliste", "VINDPROFIL: %1")),
                                 {oversett("Flytur", Vindprofil_Navn(data.Vindprofil))});
    // Every line ends in CR LF, and each pair of CR LF after a heading line leaves a blank line
    // before the next part.
    tekst += Linjeskift;
    tekst += Linjeskift;
    tekst += Fyll_Inn(oversett("Resultatliste", OVERSETTBAR("Resultatliste", "BAKKE-TEMPERATUR: %1")),
                      {Bakketemp_Tekst(data.Bakketemp)});
    tekst += Linjeskift;
    tekst += Linjeskift;
    tekst += oversett("Resultatliste", OVERSETTBAR("Resultatliste", "De beste:"));
    tekst += Linjeskift;
    tekst += Linjeskift;
    for (const auto& verdi : plasser) {
        // The leading number of each value decides whether it is listed. A value starting at 1000
        // or above is skipped, and so never shows a score or a pilot.
        if (Les_Ledende_Tall(verdi) < 1000) {
            tekst += Poeng_Del(verdi) + "    " + Pilot_Del(verdi);
            tekst += Linjeskift;
        }
    }
    return tekst;
}

}  // namespace svevelab
