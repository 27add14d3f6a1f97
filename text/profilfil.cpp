#include "text/profilfil.h"

#include <algorithm>
#include <string>
#include <optional>

#include "text/fil.h"
#include "text/tegnsett.h"

namespace svevelab {

namespace {

bool Er_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view tekst) {
    while (!tekst.empty() && Er_Blank(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && Er_Blank(tekst.back())) tekst.remove_suffix(1);
    return tekst;
}

char Liten(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Like_Uten_Storrelse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Liten(a[i]) != Liten(b[i])) return false;
    }
    return true;
}

struct Linje {
    std::size_t start = 0;
    std::string_view innhold;     // without its line end
    std::size_t neste = 0;        // where the next line begins
    bool har_linjeskift = false;  // ends in LF, CR LF or a CR alone
};

// Some editors put a UTF-8 byte-order mark before the first line.
constexpr std::string_view Utf8_Merke = "\xEF\xBB\xBF";

bool Har_Utf8_Merke(std::string_view innhold) { return innhold.substr(0, Utf8_Merke.size()) == Utf8_Merke; }

struct Treff {
    std::optional<Linje> nokkel_linje;
    // The last line that is not blank in the first section with the name
    // (its header when it has nothing else): where a new key goes.
    std::optional<Linje> seksjon_slutt;
};

// The section name of a header line "[name]", or nothing for other lines.
std::optional<std::string_view> Seksjonsnavn(std::string_view linje) {
    std::string_view t = Trim(linje);
    if (t.empty() || t.front() != '[') return std::nullopt;
    std::size_t slutt = t.find(']');
    if (slutt == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, slutt - 1));
}

std::string_view Nokkel_Av(std::string_view linje) {
    return Trim(linje.substr(0, linje.find('=')));
}

Treff Finn(std::string_view innhold, std::string_view seksjon, std::string_view nokkel) {
    Treff treff;
    enum class Hvor { Utenfor, Forste, Senere } hvor = Hvor::Utenfor;
    bool sett_seksjonen = false;
    std::size_t pos = Har_Utf8_Merke(innhold) ? Utf8_Merke.size() : 0;
    while (pos < innhold.size()) {
        Linje linje;
        linje.start = pos;
        // A line ends in LF, CR LF, or a CR alone (old Mac files).
        const std::size_t slutt = std::min(innhold.find_first_of("\r\n", pos), innhold.size());
        linje.neste = slutt;
        if (slutt < innhold.size()) {
            linje.har_linjeskift = true;
            linje.neste = slutt + 1;
            if (innhold[slutt] == '\r' && linje.neste < innhold.size() && innhold[linje.neste] == '\n') ++linje.neste;
        }
        linje.innhold = innhold.substr(pos, slutt - pos);
        pos = linje.neste;

        if (auto navn = Seksjonsnavn(linje.innhold)) {
            if (Like_Uten_Storrelse(*navn, seksjon)) {
                hvor = sett_seksjonen ? Hvor::Senere : Hvor::Forste;
                if (!sett_seksjonen) treff.seksjon_slutt = linje;
                sett_seksjonen = true;
            } else {
                hvor = Hvor::Utenfor;
            }
            continue;
        }
        if (hvor == Hvor::Utenfor) continue;
        if (hvor == Hvor::Forste && !Trim(linje.innhold).empty()) treff.seksjon_slutt = linje;
        if (!treff.nokkel_linje && Like_Uten_Storrelse(Nokkel_Av(linje.innhold), nokkel)) {
            treff.nokkel_linje = linje;
        }
    }
    return treff;
}

// A line end for a text that lacks one: after a final CR only the LF that
// makes it CR LF.
std::string Linjeskift_Etter(std::string_view tekst) {
    return (!tekst.empty() && tekst.back() == '\r') ? "\n" : "\r\n";
}

// One UTF-16 code unit at i (two bytes), in the byte order given.
char32_t Utf16_Enhet(std::string_view b, std::size_t i, bool stor_ende) {
    const auto u = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    return stor_ende ? (char32_t{u(i)} << 8) | u(i + 1) : (char32_t{u(i + 1)} << 8) | u(i);
}

std::string Utf16_Til_Utf8(std::string_view bytes, bool stor_ende) {
    std::string ut;
    ut.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t tegn = Utf16_Enhet(bytes, i, stor_ende);
        if (tegn >= 0xD800 && tegn <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t lav = Utf16_Enhet(bytes, i + 2, stor_ende);
            if (lav >= 0xDC00 && lav <= 0xDFFF) {
                tegn = 0x10000 + ((tegn - 0xD800) << 10) + (lav - 0xDC00);
                i += 2;
            }
        }
        // A lone surrogate has no character; Til_Cp1252 makes it "?".
        if (tegn >= 0xD800 && tegn <= 0xDFFF) tegn = U'?';
        Legg_Til_Utf8(ut, tegn);
    }
    return ut;
}

}  // namespace

std::string Som_Ini_Tekst(std::string_view bytes) {
    std::string tekst;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        tekst = Til_Cp1252(Utf16_Til_Utf8(bytes, false));
    } else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
               static_cast<unsigned char>(bytes[1]) == 0xFF) {
        tekst = Til_Cp1252(Utf16_Til_Utf8(bytes, true));
    } else {
        tekst = std::string(bytes);
    }
    // NUL bytes where a line begins would hide its key; inside a line a NUL
    // ends the value, as it always has.
    std::string ut;
    ut.reserve(tekst.size());
    bool linjestart = true;
    for (char c : tekst) {
        if (c == '\0' && linjestart) continue;
        linjestart = c == '\r' || c == '\n';
        ut += c;
    }
    return ut;
}

bool Gyldige_Ini_Navn(std::string_view seksjon, std::string_view nokkel) {
    seksjon = Trim(seksjon);
    nokkel = Trim(nokkel);
    if (seksjon.empty() || nokkel.empty()) return false;
    for (std::string_view navn : {seksjon, nokkel}) {
        if (navn.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
    }
    return seksjon.find(']') == std::string_view::npos && nokkel.find('=') == std::string_view::npos &&
           nokkel.front() != '[';
}

std::string Ini_Verdi_I_Tekst(std::string_view bytes, std::string_view seksjon,
                              std::string_view nokkel) {
    const std::string tekst = Som_Ini_Tekst(bytes);
    const std::string_view innhold = tekst;
    const std::string seksjon_cp = Til_Cp1252(Trim(seksjon));
    const std::string nokkel_cp = Til_Cp1252(Trim(nokkel));
    Treff treff = Finn(innhold, seksjon_cp, nokkel_cp);
    if (!treff.nokkel_linje) return "";
    std::string_view linje = treff.nokkel_linje->innhold;
    std::size_t lik = linje.find('=');
    if (lik == std::string_view::npos) return "";
    std::string_view verdi = Trim(linje.substr(lik + 1));
    verdi = verdi.substr(0, verdi.find('\0'));
    verdi = verdi.substr(0, Ini_Verdi_Maks_Tegn);
    // A file with the mark was saved as UTF-8 by an editor; the lines this
    // program added to it since are still Windows-1252, which is almost
    // never valid UTF-8.
    if (Har_Utf8_Merke(innhold) && Er_Gyldig_Utf8(verdi)) return std::string(verdi);
    return Fra_Cp1252(verdi);
}

std::string Med_Ini_Verdi(std::string_view bytes, std::string_view seksjon,
                          std::string_view nokkel, std::string_view verdi) {
    const std::string tekst = Som_Ini_Tekst(bytes);
    const std::string_view innhold = tekst;
    const std::string seksjon_cp = Til_Cp1252(Trim(seksjon));
    const std::string nokkel_cp = Til_Cp1252(Trim(nokkel));
    std::string en_linje(verdi);
    for (char& c : en_linje) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    const std::string ny_linje = nokkel_cp + "=" + Til_Cp1252(en_linje) + "\r\n";

    Treff treff = Finn(innhold, seksjon_cp, nokkel_cp);
    std::string svar;
    if (treff.nokkel_linje) {
        const Linje& l = *treff.nokkel_linje;
        svar.append(innhold.substr(0, l.start));
        svar.append(ny_linje);
        svar.append(innhold.substr(l.neste));
    } else if (treff.seksjon_slutt) {
        const Linje& l = *treff.seksjon_slutt;
        svar.append(innhold.substr(0, l.neste));
        if (!l.har_linjeskift) svar.append(Linjeskift_Etter(svar));
        svar.append(ny_linje);
        svar.append(innhold.substr(l.neste));
    } else {
        svar.append(innhold);
        if (!svar.empty() && svar.back() != '\n') svar.append(Linjeskift_Etter(svar));
        svar.append("[" + seksjon_cp + "]\r\n");
        svar.append(ny_linje);
    }
    return svar;
}

std::string Les_Ini_Verdi(const std::string& filsti, std::string_view seksjon,
                          std::string_view nokkel) {
    try {
        Filinnhold fil = Les_Fil(filsti);
        if (fil.Status != Lesestatus::Lest) return "";
        return Ini_Verdi_I_Tekst(fil.Bytes, seksjon, nokkel);
    } catch (...) {
        return "";
    }
}

std::int16_t Skriv_Ini_Verdier(const std::string& filsti, std::string_view seksjon,
                               const std::vector<Ini_Oppforing>& oppforinger) {
    try {
        for (const auto& o : oppforinger) {
            if (!Gyldige_Ini_Navn(seksjon, o.Nokkel)) return 0;
        }
        Filinnhold fil = Les_Fil(filsti);
        if (fil.Status == Lesestatus::Feil) return 0;
        std::string innhold = std::move(fil.Bytes);
        for (const auto& o : oppforinger) innhold = Med_Ini_Verdi(innhold, seksjon, o.Nokkel, o.Verdi);
        return Erstatt_Fil(filsti, innhold) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

std::int16_t Skriv_Ini_Verdi(const std::string& filsti, std::string_view seksjon,
                             std::string_view nokkel, std::string_view verdi) {
    return Skriv_Ini_Verdier(filsti, seksjon, {Ini_Oppforing{std::string(nokkel), std::string(verdi)}});
}

}  // namespace svevelab
