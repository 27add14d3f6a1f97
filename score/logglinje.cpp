/*
 * Builds the flight log's fixed-width text: every column is padded by its length in characters
 * from Tegn_Lengde, and Logg_Linje picks one of two layouts by the phase the flight ended in, both
 * as wide as the header.
 */
#include "score/logglinje.h"

#include "text/tekst.h"

namespace svevelab {

std::string Hoyrejuster(std::string_view tekst, int bredde) {
    return Mellomrom(bredde - Tegn_Lengde(tekst)) + std::string(tekst);
}

std::string Venstrejuster(std::string_view tekst, int bredde) {
    return std::string(tekst) + Mellomrom(bredde - Tegn_Lengde(tekst));
}

std::string Pilot_Kortnavn(std::string_view navn) {
    constexpr int Maks = 10;
    if (Tegn_Lengde(navn) <= Maks) return std::string(navn);
    // Example: "Abcd Efghijkl" (13 characters) has its space at position 5 and becomes "Abcd ",
    // space kept; "Abcdefghijk lm" has it at 12, past the limit, so its first 10 characters are
    // kept.
    std::size_t mellomrom = navn.find(' ');
    if (mellomrom != std::string_view::npos) {
        int posisjon = Tegn_Lengde(navn.substr(0, mellomrom)) + 1;
        if (posisjon <= Maks) return Venstre(navn, posisjon);
    }
    return Venstre(navn, Maks);
}

std::string Logg_Overskrift() {
    // The widths 7+9+9+8+9+7+9+7+10+9 add up to 84.
    return Venstrejuster("PILOT", 7) + Hoyrejuster("TEMP.", 9) + Hoyrejuster("VIND", 9) +
           Hoyrejuster("LAST", 8) + Hoyrejuster("TEMP.1", 9) + Hoyrejuster("TID 1", 7) +
           Hoyrejuster("TEMP.2", 9) + Hoyrejuster("TID 2", 7) + Hoyrejuster("RESULTAT", 10) +
           Hoyrejuster("PROPAN", 9);
}

std::string Logg_Linje(const Flytur_Data& data, int fase, int kode,
                       std::string_view pilot_kortnavn, std::string_view propantekst,
                       std::string_view desimaltegn, const Oversetter& oversett) {
    // Kelvin becomes °C by subtracting 273, so 278 K shows as 5. The first three columns take
    // 11+4+10 characters against the header's 7+9+9, so both reach the same column.
    std::string linje = Venstrejuster(pilot_kortnavn, 11) +
                        Hoyrejuster(Tall_Tekst(static_cast<double>(data.Bakketemp) - 273.0), 4) +
                        Hoyrejuster(oversett("Flytur", Vindprofil_Navn(data.Vindprofil)), 10) +
                        Hoyrejuster(Tall_Tekst(data.Last), 8) +
                        Hoyrejuster(Format_0_0(static_cast<double>(data.Temp_Fase1) - 273.0, desimaltegn), 9);
    // The 33 equals 7+9+7+10, the four columns of the other branch, so with the final 9 both
    // layouts end at 84 characters.
    if (fase == 1) {
        // Columns 6 to 9 together.
        linje += Hoyrejuster(oversett("Flytur", Terreng_Navn(kode)), 33);
    } else {
        linje += Hoyrejuster(Format_0_0(static_cast<double>(data.Tid_Fase1) / 60.0, desimaltegn), 7) +
                 Hoyrejuster(Format_0_0(static_cast<double>(data.Temp_Fase2) - 273.0, desimaltegn), 9) +
                 Hoyrejuster(Format_0_0(static_cast<double>(data.Tid_Fase2) / 60.0, desimaltegn), 7) +
                 Hoyrejuster(oversett("Flytur", Terreng_Navn(kode)), 10);
    }
    return linje + Hoyrejuster(propantekst, 9);
}

}  // namespace svevelab
