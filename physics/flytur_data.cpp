// Names and outcome messages that the windows, the log and the track tool
// show for the values held in the flight data.
#include "physics/flytur_data.h"

#include "text/oversettbar.h"

namespace svevelab {

// An unknown profile gets an empty name; Vindstyrke gives it no wind.
std::string Vindprofil_Navn(int vindprofil) {
    switch (vindprofil) {
    case Vindprofil_Variabel: return OVERSETTBAR("Flytur", "Variabel");
    case Vindprofil_Jevn: return OVERSETTBAR("Flytur", "Jevn");
    case Vindprofil_Okende: return OVERSETTBAR("Flytur", "Økende");
    default: return "";
    }
}

// Kode_Hav and Kode_Utover_Havet share one name; Kode_Flyr and unknown codes give an empty string.
std::string Terreng_Navn(int kode) {
    switch (kode) {
    case Kode_Fjell: return OVERSETTBAR("Flytur", "Fjell");
    case Kode_Oksygen: return OVERSETTBAR("Flytur", "Oksygen");
    case Kode_Hav: return OVERSETTBAR("Flytur", "Hav");
    case Kode_Maal: return OVERSETTBAR("Flytur", "Mål!");
    case Kode_Skip: return OVERSETTBAR("Flytur", "Skip!");
    case Kode_Fjaere: return OVERSETTBAR("Flytur", "Fjære");
    case Kode_Utover_Havet: return OVERSETTBAR("Flytur", "Hav");
    default: return "";
    }
}

// Only mountain, sea, ship, shore and out-over-the-sea outcomes have a message; Kode_Flyr,
// Kode_Oksygen, Kode_Maal and unknown codes return an empty string.
std::string Utfall_Melding(int kode) {
    // Message boxes break lines the Windows way.
    switch (kode) {
    case Kode_Fjell:
        return OVERSETTBAR("Flytur", "Crash-landing på fjellet !\r\n\r\nDet blir kostbart å bli hentet ned herfra !");
    case Kode_Hav:
        return OVERSETTBAR("Flytur", "Landing i sjøen!\r\n\r\nSvært uheldig for brenner og utstyr !");
    case Kode_Skip:
        return OVERSETTBAR("Flytur", "Nå var det heldig for deg at M/S Midnattsol lå her !");
    case Kode_Fjaere:
        return OVERSETTBAR("Flytur", "Fjæra er et dårlig egnet laningsområde !\r\nMen likevel bedre enn å havne i sjøen!");
    case Kode_Utover_Havet:
        return OVERSETTBAR("Flytur", "Utover havet!\r\n\r\nDette var ille...");
    default:
        return "";
    }
}

}  // namespace svevelab
