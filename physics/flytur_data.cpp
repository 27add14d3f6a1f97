// Names and outcome messages that the windows, the log and the track tool
// show for the values held in the flight data.
#include "physics/flytur_data.h"

namespace svevelab {

std::string Vindprofil_Navn(int vindprofil) {
    switch (vindprofil) {
    case Vindprofil_Variabel: return "Variabel";
    case Vindprofil_Jevn: return "Jevn";
    case Vindprofil_Okende: return "Økende";
    default: return "";
    }
}

std::string Terreng_Navn(int kode) {
    switch (kode) {
    case Kode_Fjell: return "Fjell";
    case Kode_Oksygen: return "Oksygen";
    case Kode_Hav: return "Hav";
    case Kode_Maal: return "Mål!";
    case Kode_Skip: return "Skip!";
    case Kode_Fjaere: return "Fjære";
    case Kode_Utover_Havet: return "Hav";
    default: return "";
    }
}

std::string Utfall_Melding(int kode) {
    // Message boxes break lines the Windows way.
    const std::string ny_linje = "\r\n";
    switch (kode) {
    case Kode_Fjell:
        return "Crash-landing på fjellet !" + ny_linje + ny_linje +
               "Det blir kostbart å bli hentet ned herfra !";
    case Kode_Hav:
        return "Landing i sjøen!" + ny_linje + ny_linje + "Svært uheldig for brenner og utstyr !";
    case Kode_Skip:
        return "Nå var det heldig for deg at M/S Midnattsol lå her !";
    case Kode_Fjaere:
        return "Fjæra er et dårlig egnet laningsområde !" + ny_linje +
               "Men likevel bedre enn å havne i sjøen!";
    case Kode_Utover_Havet:
        return "Utover havet!" + ny_linje + ny_linje + "Dette var ille...";
    default:
        return "";
    }
}

}  // namespace svevelab
