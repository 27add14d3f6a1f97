/*
 * Chooses Bokmål or Nynorsk from locale variables. Sprakdel cuts a locale name down to its
 * language, Lik_Uten_Storrelse compares that without regard to ASCII case, and Norsk_Form maps it
 * to a form or nothing. Malform_Fra_Lokale picks the locale name, searches LANGUAGE unless that
 * locale is C, and otherwise falls back on the locale itself.
 */
#include "text/malform.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace svevelab {

namespace {

bool Tom(const char* verdi) { return verdi == nullptr || *verdi == '\0'; }

// The language part of a locale name: what comes before '_', '.' or '@'.
std::string_view Sprakdel(std::string_view navn) {
    // When none of "_.@" occurs, find returns npos and substr keeps the whole name. So
    // "nn_NO.UTF-8" gives "nn", and "nb" stays "nb".
    const auto slutt = navn.find_first_of("_.@");
    return navn.substr(0, slutt);
}

bool Lik_Uten_Storrelse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII A–Z is folded; bytes above 0x7F must match exactly.
        auto liten = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (liten(a[i]) != liten(b[i])) return false;
    }
    return true;
}

// Nynorsk or Bokmål when the name is a Norwegian locale, empty otherwise.
std::optional<Malform> Norsk_Form(std::string_view navn) {
    const auto sprak = Sprakdel(navn);
    if (Lik_Uten_Storrelse(sprak, "nn")) return Malform::Nynorsk;
    if (Lik_Uten_Storrelse(sprak, "nb") || Lik_Uten_Storrelse(sprak, "no")) return Malform::Bokmal;
    return std::nullopt;
}

}  // namespace

Malform Malform_Fra_Lokale(const char* lc_all, const char* lc_messages, const char* lang,
                           const char* language) {
    // LANG is taken even when empty; the next line turns null or empty into "C".
    const char* lokale = !Tom(lc_all) ? lc_all : !Tom(lc_messages) ? lc_messages : lang;
    const std::string_view navn = Tom(lokale) ? std::string_view("C") : std::string_view(lokale);
    // Sprakdel makes "C.UTF-8" count as the C locale too; this comparison is case-sensitive.
    const bool c_lokale = navn == "C" || navn == "POSIX" || Sprakdel(navn) == "C";

    if (!c_lokale && !Tom(language)) {
        std::string_view liste(language);
        // Example "de:nn_NO:nb": "de" is skipped, and "nn_NO" returns Nynorsk before "nb" is seen.
        // An empty entry from "::" is not Norwegian and is passed over.
        while (!liste.empty()) {
            const auto kolon = liste.find(':');
            const auto oppforing = liste.substr(0, kolon);
            if (const auto form = Norsk_Form(oppforing)) return *form;
            if (kolon == std::string_view::npos) break;
            liste.remove_prefix(kolon + 1);
        }
    }
    return Norsk_Form(navn).value_or(Malform::Bokmal);
}

Malform Malform_Fra_Miljo() {
    return Malform_Fra_Lokale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                              std::getenv("LANGUAGE"));
}

}  // namespace svevelab
