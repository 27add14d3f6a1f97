/*
 * Turns texts and numbers into semicolon-separated spreadsheet text. Text and number cells are
 * formatted one by one and then handed to Csv_Linje, which adds no quoting of its own but joins
 * them with ';' and ends the line with CR LF. Csv_Fil starts with Csv_Bom, then writes the header
 * line and one line per row.
 */
#include "text/csv.h"

#include <charconv>
#include <cmath>

namespace svevelab {

std::string Csv_Tekst(std::string_view tekst) {
    std::string felt;
    // A cell starting with = + - @ tab or CR gets an apostrophe first, so a spreadsheet reads it
    // as text rather than a formula: "-5" becomes "'-5".
    if (!tekst.empty() && std::string_view("=+-@\t\r").find(tekst.front()) != std::string_view::npos) felt = "'";
    felt += tekst;
    // Quoting is needed for a ';', a quote, CR or LF anywhere, or a space at either end. Quotes
    // inside are doubled: a"b becomes "a""b".
    const bool sitat = felt.find_first_of(";\"\r\n") != std::string::npos ||
                       (!felt.empty() && (felt.front() == ' ' || felt.back() == ' '));
    if (!sitat) return felt;
    std::string ut = "\"";
    for (char c : felt) {
        if (c == '"') ut += '"';
        ut += c;
    }
    ut += '"';
    return ut;
}

std::string Csv_Tall(double tall, int desimaler) {
    if (!std::isfinite(tall)) return {};
    char buffer[64];
    const auto svar =
        std::to_chars(buffer, buffer + sizeof buffer, tall, std::chars_format::fixed, desimaler < 0 ? 0 : desimaler);
    if (svar.ec != std::errc()) return {};
    std::string ut(buffer, svar.ptr);
    for (char& c : ut) {
        if (c == '.') c = ',';
    }
    // For example, -0.0004 with 3 decimals gives "-0,000", which loses its minus. "-0,010" keeps
    // it, since '1' is not among "-0,".
    if (ut == "-0" || ut.rfind("-0,", 0) == 0) {
        // A rounded-away minus ("-0,000") reads as a different number to a pupil.
        if (ut.find_first_not_of("-0,") == std::string::npos) ut.erase(0, 1);
    }
    return ut;
}

std::string Csv_Linje(const std::vector<std::string>& celler) {
    std::string linje;
    for (std::size_t i = 0; i < celler.size(); ++i) {
        if (i > 0) linje += ';';
        linje += celler[i];
    }
    linje += "\r\n";
    return linje;
}

std::string Csv_Fil(const std::vector<std::string>& overskrift,
                    const std::vector<std::vector<std::string>>& rader) {
    std::string fil(Csv_Bom);
    fil += Csv_Linje(overskrift);
    for (const auto& rad : rader) fil += Csv_Linje(rad);
    return fil;
}

}  // namespace svevelab
