/*
 * Parses and formats the numbers, flight times and dates the program shows. Les_Talldeler splits a
 * written number into sign and digit strings, and Verdi turns those into a double; Er_Numerisk,
 * Les_Ledende_Tall and Les_Tallfelt build on both. Avrund rounds half away from zero on decimal
 * digits taken from 15 significant digits, and the Format_ functions lay out its result, while
 * Tall_Tekst uses 7 significant digits. Venstre and Tegn_Lengde count UTF-8 characters by their
 * lead bytes.
 */
#include "text/tekst.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace svevelab {

namespace {

bool Er_Siffer(char c) { return c >= '0' && c <= '9'; }

// The parts of a decimal number as written: sign, whole digits and decimals.
struct Talldeler {
    bool negativ = false;
    std::string heltall;
    std::string desimaler;
};

// Reads blanks, sign, digits, one separator and digits from the start of the
// text. Returns where reading stopped; no digit at all leaves both digit
// strings empty.
std::size_t Les_Talldeler(std::string_view tekst, std::string_view skilletegn, Talldeler& deler) {
    // Only spaces are skipped, not tabs; a sign with no digit after it sets negativ but yields no
    // number.
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ') ++i;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        deler.negativ = tekst[i] == '-';
        ++i;
    }
    while (i < tekst.size() && Er_Siffer(tekst[i])) deler.heltall += tekst[i++];
    if (i < tekst.size() && skilletegn.find(tekst[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string desimaler;
        while (j < tekst.size() && Er_Siffer(tekst[j])) desimaler += tekst[j++];
        // A bare separator after no digit is not part of any number.
        if (!deler.heltall.empty() || !desimaler.empty()) {
            deler.desimaler = std::move(desimaler);
            // So "5." is read to its end with empty decimals, and "-.5" gives a negative number
            // with decimals "5".
            i = j;
        }
    }
    return i;
}

// The value of the digits; infinity when the magnitude is beyond a double.
double Verdi(const Talldeler& deler) {
    if (deler.heltall.empty() && deler.desimaler.empty()) return 0.0;
    // Rebuilding the digits as "whole.decimals" lets from_chars parse them in fixed format
    // whatever the separator was; "5." becomes "5.0" and ".5" becomes "0.5".
    std::string kanonisk = (deler.heltall.empty() ? "0" : deler.heltall) + "." +
                           (deler.desimaler.empty() ? "0" : deler.desimaler);
    double verdi = 0.0;
    auto [slutt, feil] = std::from_chars(kanonisk.data(), kanonisk.data() + kanonisk.size(), verdi,
                                         std::chars_format::fixed);
    (void)slutt;
    if (feil == std::errc::result_out_of_range) {
        // Out of range with a nonzero whole digit is an overflow; otherwise it is a fraction too
        // small for a double and reads as 0.
        bool stor = deler.heltall.find_first_not_of('0') != std::string::npos;
        verdi = stor ? HUGE_VAL : 0.0;
    }
    return deler.negativ ? -verdi : verdi;
}

// Whether a double rounds to a finite 32-bit float: below FLT_MAX plus half
// of the float spacing at the top of the range.
bool Passer_I_Float(double verdi) {
    return std::fabs(verdi) < static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
}

// A number rounded to a given count of decimals, half away from zero, as
// digit strings. The value is first taken to 15 significant digits so that
// 1.15 computed in binary (1.1499999...) rounds as the 1.15 it stands for.
struct Avrundet {
    bool negativ = false;
    std::string heltall;    // at least "0", no leading zeros
    std::string desimaler;  // exactly the asked count of digits
    bool Null() const {
        return heltall == "0" && desimaler.find_first_not_of('0') == std::string::npos;
    }
};

Avrundet Avrund(double tall, int antall_desimaler) {
    Avrundet svar;
    svar.negativ = std::signbit(tall);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(tall));
    std::string tekst(buffer);
    std::size_t e = tekst.find('e');
    std::string siffer = tekst.substr(0, 1) + tekst.substr(2, e - 2);  // 15 digits
    int eksponent = std::stoi(tekst.substr(e + 1));

    // All digits laid out as whole part and decimals.
    std::string heltall;
    std::string desimaler;
    // 1.15 prints as 1.15000000000000e+00, so eksponent is 0, heltall "1" and desimaler
    // "15000000000000"; a value with more than 15 whole digits is padded with zeros.
    if (eksponent >= 0) {
        std::size_t hele = static_cast<std::size_t>(eksponent) + 1;
        if (siffer.size() <= hele) {
            heltall = siffer + std::string(hele - siffer.size(), '0');
        } else {
            heltall = siffer.substr(0, hele);
            desimaler = siffer.substr(hele);
        }
    } else {
        heltall = "0";
        // 0.0123 gives eksponent -2, so one zero goes before the digits and desimaler starts
        // "0123".
        desimaler = std::string(static_cast<std::size_t>(-eksponent - 1), '0') + siffer;
    }

    std::size_t behold = static_cast<std::size_t>(antall_desimaler);
    bool opp = desimaler.size() > behold && desimaler[behold] >= '5';
    desimaler.resize(behold, '0');
    if (opp) {
        std::string alle = heltall + desimaler;
        int i = static_cast<int>(alle.size()) - 1;
        while (i >= 0 && alle[static_cast<std::size_t>(i)] == '9') alle[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++alle[static_cast<std::size_t>(i)];
        } else {
            alle.insert(alle.begin(), '1');
        }
        heltall = alle.substr(0, alle.size() - behold);
        desimaler = alle.substr(alle.size() - behold);
    }
    std::size_t forste = heltall.find_first_not_of('0');
    heltall = forste == std::string::npos ? "0" : heltall.substr(forste);
    svar.heltall = heltall;
    svar.desimaler = desimaler;
    // A value that rounds to zero loses its sign, so -0.04 formats as 0.0, not -0.0.
    if (svar.Null()) svar.negativ = false;
    return svar;
}

bool Er_Fortsettelsesbyte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string Komma_Til_Punktum(std::string_view tekst) {
    std::string svar(tekst);
    std::size_t komma = svar.find(',');
    if (komma != std::string::npos) svar[komma] = '.';
    return svar;
}

bool Er_Numerisk(std::string_view tekst) {
    Talldeler deler;
    // Either separator is accepted; trailing spaces are allowed, but any other trailing character
    // makes the text not numeric.
    std::size_t i = Les_Talldeler(tekst, ".,", deler);
    if (deler.heltall.empty() && deler.desimaler.empty()) return false;
    while (i < tekst.size() && tekst[i] == ' ') ++i;
    if (i != tekst.size()) return false;
    return Passer_I_Float(Verdi(deler));
}

double Les_Ledende_Tall(std::string_view tekst) {
    Talldeler deler;
    // Only a point separates decimals, and reading stops at the first character outside a number,
    // so "12abc" gives 12 and "abc" gives 0.
    Les_Talldeler(tekst, ".", deler);
    return Verdi(deler);
}

std::optional<float> Les_Tallfelt(std::string_view tekst) {
    if (!Er_Numerisk(tekst)) return std::nullopt;
    // Er_Numerisk has checked the whole text, so once its first comma is a point, Les_Ledende_Tall
    // reads it to the end.
    return static_cast<float>(Les_Ledende_Tall(Komma_Til_Punktum(tekst)));
}

std::string Tall_Tekst(double tall) {
    if (!std::isfinite(tall)) return "";
    if (tall == 0.0) return " 0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(tall));
    std::string tekst(buffer);
    std::size_t e = tekst.find('e');
    std::string siffer = tekst.substr(0, 1) + tekst.substr(2, e - 2);  // 7 digits
    int eksponent = std::stoi(tekst.substr(e + 1));
    // 1234.5 prints as 1.234500e+03, giving digits "12345" and eksponent 3, so the text is "
    // 1234.5"; 0.05 gives digits "5" and eksponent -2, so "0.05".
    siffer.erase(siffer.find_last_not_of('0') + 1);

    std::string svar;
    if (eksponent >= 0) {
        std::size_t hele = static_cast<std::size_t>(eksponent) + 1;
        if (siffer.size() <= hele) {
            svar = siffer + std::string(hele - siffer.size(), '0');
        } else {
            svar = siffer.substr(0, hele) + "." + siffer.substr(hele);
        }
    } else {
        svar = "0." + std::string(static_cast<std::size_t>(-eksponent - 1), '0') + siffer;
    }
    // A non-negative number gets a leading space in place of the minus sign.
    return (tall < 0 ? "-" : " ") + svar;
}

std::string Format_0_0(double tall, std::string_view desimaltegn) {
    if (!std::isfinite(tall)) return "";
    Avrundet a = Avrund(tall, 1);
    return (a.negativ ? "-" : "") + a.heltall + std::string(desimaltegn) + a.desimaler;
}

std::string Format_Heltall(double tall) {
    if (!std::isfinite(tall)) return "";
    Avrundet a = Avrund(tall, 0);
    // A value that rounds to zero gives the empty text; -2.5 rounds away from zero to -3.
    if (a.heltall == "0") return "";
    return (a.negativ ? "-" : "") + a.heltall;
}

std::string Format_Poeng(double tall, std::string_view desimaltegn) {
    if (!std::isfinite(tall)) return "";
    Avrundet a = Avrund(tall, 3);
    std::string desimaler = a.desimaler;
    // Trailing decimal zeros and a zero whole part are dropped: with a point as desimaltegn,
    // 12.3456 gives "12.346", 0.5 gives ".5" and 2 gives "2.".
    desimaler.erase(desimaler.find_last_not_of('0') + 1);
    std::string heltall = a.heltall == "0" ? "" : a.heltall;
    return (a.negativ ? "-" : "") + heltall + std::string(desimaltegn) + desimaler;
}

Flytid_Tekst Flytid(float tid_total) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even; 125.4
    // gives 125, so 2 minutes and 5 seconds, each with Tall_Tekst's leading space.
    const double sekunder = std::nearbyint(static_cast<double>(tid_total));
    const double minutter = std::floor(sekunder / 60);
    return {Tall_Tekst(minutter), Tall_Tekst(sekunder - minutter * 60)};
}

std::string Mellomrom(int n) {
    std::string svar;
    for (int i = 0; i < n; ++i) svar += ' ';
    return svar;
}

int Tegn_Lengde(std::string_view tekst) {
    int antall = 0;
    for (char c : tekst) {
        if (!Er_Fortsettelsesbyte(static_cast<unsigned char>(c))) ++antall;
    }
    return antall;
}

std::string Venstre(std::string_view tekst, int antall_tegn) {
    if (antall_tegn <= 0) return "";
    int tegn = 0;
    std::size_t i = 0;
    for (; i < tekst.size(); ++i) {
        if (!Er_Fortsettelsesbyte(static_cast<unsigned char>(tekst[i]))) {
            // Stops at the lead byte of the first character not kept, so the last kept character
            // keeps its continuation bytes: "æbc" with 1 gives the two bytes of æ.
            if (tegn == antall_tegn) break;
            ++tegn;
        }
    }
    return std::string(tekst.substr(0, i));
}

std::string Norsk_Dato(const std::tm& tid) {
    char tekst[32];
    // Day and month get two digits and the year four; tm_mon counts from 0 and tm_year from 1900.
    std::snprintf(tekst, sizeof tekst, "%02d.%02d.%04d", tid.tm_mday, tid.tm_mon + 1, tid.tm_year + 1900);
    return tekst;
}

std::string Dagens_Norske_Dato() {
    const std::time_t naa = std::time(nullptr);
    std::tm tid{};
    ::localtime_r(&naa, &tid);
    return Norsk_Dato(tid);
}

}  // namespace svevelab
