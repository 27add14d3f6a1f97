/*
 * Keeps the flight log as text lines, one flight per line, with a format mark and fourteen
 * tab-separated values. Lag_Flyturpost fills a post from a flight's end, Flyturlinje writes it,
 * and Les_Flyturlinje checks it and reads it back. Lagre_Flytur appends under a lock file and
 * rewrites the whole file, keeping only the newest Flyturlogg_Maks posts. Les_Flyturer reads
 * without a lock and skips any line that fails. Kort_Tall, Sett_Inn and Plan_Tekst turn numbers
 * and templates into the texts the reports show.
 */
#include "score/flyturlogg.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <new>

#include "text/fil.h"
#include "text/tegnsett.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

constexpr std::string_view Merke = "F1";  // first field: the line format's version
// The mark plus fourteen values; a line with any other count is rejected.
constexpr std::size_t Antall_Felt = 15;
// Longer lines are rejected before they are split.
constexpr std::size_t Lengste_Linje = 1000;

// Writes the shortest form that reads back to the same value, so a float written here parses to
// exactly the same float; the exact ground-temperature comparison on reading depends on that.
std::string Flyttall(double tall) {
    char buffer[40];
    const auto svar = std::to_chars(buffer, buffer + sizeof buffer, tall);
    return std::string(buffer, svar.ptr);
}

bool Les_Tall(std::string_view felt, float& tall, float minst, float mest) {
    double verdi = 0;
    const auto svar = std::from_chars(felt.data(), felt.data() + felt.size(), verdi);
    // The whole field must be a finite number: trailing characters, an empty field, or a leading
    // space or "+" all fail before the range check.
    if (svar.ec != std::errc() || svar.ptr != felt.data() + felt.size() || !std::isfinite(verdi)) return false;
    if (verdi < minst || verdi > mest) return false;
    tall = static_cast<float>(verdi);
    return true;
}

bool Les_Heltall(std::string_view felt, int& tall, int minst, int mest) {
    const auto svar = std::from_chars(felt.data(), felt.data() + felt.size(), tall);
    return svar.ec == std::errc() && svar.ptr == felt.data() + felt.size() && tall >= minst && tall <= mest;
}

// Tabs and line breaks would break the line format.
std::string Uten_Skilletegn(std::string_view tekst) {
    std::string ut(tekst);
    for (char& c : ut) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return ut;
}

bool Gyldig_Poengfelt(std::string_view felt) {
    // An empty score field marks a flight that did not land on target.
    if (felt.empty()) return true;
    float verdi = 0;
    return Les_Tall(felt, verdi, 0.0f, 10000.0f);
}

}  // namespace

Flyturpost Lag_Flyturpost(const Flytur_Data& data, int fase, const Banepunkt& slutt, std::string_view tidspunkt,
                          std::string_view propantekst) {
    Flyturpost post;
    post.Tidspunkt = Uten_Skilletegn(tidspunkt);
    post.Pilot = Uten_Skilletegn(data.Pilot_Navn);
    post.Vindprofil = data.Vindprofil;
    post.Bakketemp = data.Bakketemp;
    post.Last = data.Last;
    post.Temp_Fase1 = data.Temp_Fase1;
    post.Tid_Fase1 = data.Tid_Fase1;
    // Phase 2 values are copied only when the flight reached phase 2; otherwise they keep the
    // post's defaults.
    post.Med_Fase2 = fase >= 2;
    if (post.Med_Fase2) {
        post.Temp_Fase2 = data.Temp_Fase2;
        post.Tid_Fase2 = data.Tid_Fase2;
    }
    post.Kode = slutt.Kode;
    post.Tid_Total = slutt.Tid_Total;
    post.Avstand = slutt.Avstand;
    // Only a target landing gets a score, kept with a decimal point so the file reads the same
    // whatever the decimal sign.
    if (slutt.Kode == Kode_Maal) post.Poeng = Komma_Til_Punktum(propantekst);
    return post;
}

std::string Flyturlinje(const Flyturpost& p) {
    const std::string t = "\t";
    // Texts are cleaned again here, since a post need not come from Lag_Flyturpost; the field
    // order must match the indices Les_Flyturlinje reads.
    return std::string(Merke) + t + Uten_Skilletegn(p.Tidspunkt) + t + Uten_Skilletegn(p.Pilot) + t +
           std::to_string(p.Vindprofil) + t + Flyttall(p.Bakketemp) + t + Flyttall(p.Last) + t +
           Flyttall(p.Temp_Fase1) + t + Flyttall(p.Tid_Fase1) + t + (p.Med_Fase2 ? "1" : "0") + t +
           Flyttall(p.Temp_Fase2) + t + Flyttall(p.Tid_Fase2) + t + std::to_string(p.Kode) + t +
           Flyttall(p.Tid_Total) + t + Flyttall(p.Avstand) + t + Komma_Til_Punktum(p.Poeng);
}

bool Les_Flyturlinje(std::string_view linje, Flyturpost& post) {
    // A trailing carriage return from a CRLF file is dropped before the checks.
    if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
    if (linje.size() > Lengste_Linje || !Er_Gyldig_Utf8(linje)) return false;
    std::vector<std::string_view> felt;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = linje.find('\t', start);
        // n tabs give n+1 fields, a trailing empty one included, so a line ending in a tab still
        // has its empty score field.
        felt.push_back(linje.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (felt.size() != Antall_Felt || felt[0] != Merke) return false;

    Flyturpost p;
    p.Tidspunkt = felt[1];
    p.Pilot = felt[2];
    int fase2 = 0;
    // Each number must lie in its range. The ground temperature must also equal one of the two
    // weathers' values exactly, and the outcome code 0 to 7 matches the report's eight outcome
    // names.
    const bool ok = Les_Heltall(felt[3], p.Vindprofil, 1, 3) && Les_Tall(felt[4], p.Bakketemp, 200, 350) &&
                    (p.Bakketemp == Bakketemp_Hoy || p.Bakketemp == Bakketemp_Lav) &&
                    Les_Tall(felt[5], p.Last, 0, 100000) && Les_Tall(felt[6], p.Temp_Fase1, 0, 1000) &&
                    Les_Tall(felt[7], p.Tid_Fase1, 0, 100000) && Les_Heltall(felt[8], fase2, 0, 1) &&
                    Les_Tall(felt[9], p.Temp_Fase2, 0, 1000) && Les_Tall(felt[10], p.Tid_Fase2, 0, 100000) &&
                    Les_Heltall(felt[11], p.Kode, 0, 7) && Les_Tall(felt[12], p.Tid_Total, 0, 1e6f) &&
                    Les_Tall(felt[13], p.Avstand, -1e6f, 1e6f) && Gyldig_Poengfelt(felt[14]);
    if (!ok) return false;
    p.Med_Fase2 = fase2 == 1;
    p.Poeng = felt[14];
    // The caller's post is changed only when every field passed.
    post = std::move(p);
    return true;
}

namespace {

std::vector<Flyturpost> Poster_I(std::string_view bytes) {
    std::vector<Flyturpost> poster;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t slutt = bytes.find('\n', start);
        if (slutt == std::string_view::npos) slutt = bytes.size();
        Flyturpost post;
        // A failing line, such as an empty one, is skipped and the rest are still read; a last
        // line without a newline counts too.
        if (Les_Flyturlinje(bytes.substr(start, slutt - start), post)) poster.push_back(std::move(post));
        start = slutt + 1;
    }
    return poster;
}

}  // namespace

std::vector<Flyturpost> Les_Flyturer(const std::string& filsti) noexcept {
    try {
        const Filinnhold fil = Les_Fil(filsti, Flyturlogg_Maks_Bytes);
        // Any status but a completed read gives an empty list, as does any exception.
        if (fil.Status != Lesestatus::Lest) return {};
        return Poster_I(fil.Bytes);
    } catch (...) {
        return {};
    }
}

Lagringsresultat Lagre_Flytur(const std::string& filsti, const Flyturpost& post, double maks_ventetid,
                              const std::function<void()>& mens_vi_venter) noexcept {
    try {
        // The lock is a separate file next to the log; waiting can last up to maks_ventetid,
        // calling mens_vi_venter meanwhile.
        Fillaas laas(filsti + ".lock", maks_ventetid, mens_vi_venter);
        if (!laas.Holdt()) return Laasfeil(laas);
        Fjern_Etterlatte_Nyfiler(filsti);
        const Filinnhold fil = Les_Fil(filsti, Flyturlogg_Maks_Bytes);
        // Only a read error stops the store; any other status goes on with the bytes the read
        // gave.
        if (fil.Status == Lesestatus::Feil) return Lesefeil(fil);
        std::vector<Flyturpost> poster = Poster_I(fil.Bytes);
        poster.push_back(post);
        // Keeps the newest posts: with a limit of 500 and 500 already stored, the new one makes
        // 501 and the oldest is dropped.
        const std::size_t forste = poster.size() > Flyturlogg_Maks ? poster.size() - Flyturlogg_Maks : 0;
        std::string bytes;
        for (std::size_t i = forste; i < poster.size(); ++i) bytes += Flyturlinje(poster[i]) + "\n";
        // The whole log is written anew through Erstatt_Fil rather than appended to.
        const Skriveutfall skrevet = Erstatt_Fil(filsti, bytes);
        if (!skrevet) return Lagringsfeil_For(skrevet.Feilkode);
        return {Lagring::Lagret, 0};
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported with ENOMEM so the message can name it.
        return {Lagring::Annen_Feil, ENOMEM};
    } catch (...) {
        return {Lagring::Annen_Feil, 0};
    }
}

std::string Kort_Tall(double tall, int desimaler, std::string_view desimaltegn) {
    if (!std::isfinite(tall)) return "?";
    char buffer[64];
    const auto svar = std::to_chars(buffer, buffer + sizeof buffer, tall, std::chars_format::fixed, desimaler);
    std::string ut(buffer, svar.ptr);
    // Trailing zeros are trimmed only when there is a decimal point, so 100 keeps its zeros. With
    // two decimals, 12.50 becomes "12,5" with a comma sign and 3.00 becomes "3".
    if (const auto punkt = ut.find('.'); punkt != std::string::npos) {
        while (ut.back() == '0') ut.pop_back();
        if (ut.back() == '.') ut.pop_back();
        else ut.replace(punkt, 1, desimaltegn);
    }
    // A small negative value rounds to "-0.0", which trimming leaves as "-0"; it shows as "0".
    if (ut == "-0") ut = "0";
    return ut;
}

std::string Sett_Inn(std::string_view mal, const std::vector<std::string>& verdier) {
    std::string ut;
    for (std::size_t i = 0; i < mal.size(); ++i) {
        // "%1" to "%9" pick values by position. A placeholder with no value, or a % not followed
        // by a digit, is copied as it stands. Inserted values are not scanned again.
        if (mal[i] == '%' && i + 1 < mal.size() && mal[i + 1] >= '1' && mal[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(mal[i + 1] - '1');
            if (n < verdier.size()) {
                ut += verdier[n];
                ++i;
                continue;
            }
        }
        ut += mal[i];
    }
    return ut;
}

std::string Plan_Tekst(const Flyturpost& post, std::string_view mal, std::string_view skille,
                       std::string_view desimaltegn) {
    // Kelvin becomes °C with one decimal and seconds become minutes with two: 363 K for 150 s
    // reads "Fase 1: 90 °C i 2,5 min".
    std::string ut = Sett_Inn(mal, {"1", Kort_Tall(post.Temp_Fase1 - 273.0, 1, desimaltegn),
                                    Kort_Tall(post.Tid_Fase1 / 60.0, 2, desimaltegn)});
    // Phase 2 follows after the separator only when the flight had one.
    if (post.Med_Fase2) {
        ut += skille;
        ut += Sett_Inn(mal, {"2", Kort_Tall(post.Temp_Fase2 - 273.0, 1, desimaltegn),
                             Kort_Tall(post.Tid_Fase2 / 60.0, 2, desimaltegn)});
    }
    return ut;
}

}  // namespace svevelab
