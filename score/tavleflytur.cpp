/*
 * Converts a flight into the argument texts of the board helper, and turns those texts back into a
 * checked, flown flight. Tavleplan_Argumenter writes each stored float as the shortest fixed-point
 * text that Les_Tallfelt reads back to the very same bits. It converts kelvin to °C and seconds to
 * minutes, and tries neighbouring floats when the conversion rounds. Fly_Tavleplan parses the five
 * or seven texts, runs the load and phase checks in the windows' order, and computes the phases
 * with Baneberegning. It returns a score text only when the last point is on the target.
 */
#include "score/tavleflytur.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "physics/bane.h"
#include "physics/planregler.h"
#include "score/poeng.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

// A number with a point and no exponent, as few digits as read back to the
// same float through the entry fields' reading; more digits when the
// shortest form does not.
std::string Tall_Som_Leses_Tilbake(float verdi) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars gives the shortest fixed text; if that fails, the text starts
    // out empty.
    auto [slutt, feil] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), verdi, std::chars_format::fixed);
    std::string tekst(buffer.data(), feil == std::errc() ? slutt : buffer.data());
    // Each pass checks the current text, then rewrites it with one more digit after the point,
    // from 1 up to 12. The 12-digit form is returned unchecked if no shorter text matched.
    for (int siffer = 1; siffer <= 12; ++siffer) {
        const auto lest = Les_Tallfelt(tekst);
        if (lest && std::bit_cast<std::uint32_t>(*lest) == std::bit_cast<std::uint32_t>(verdi)) break;
        auto [s, f] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), verdi, std::chars_format::fixed,
                                    siffer);
        tekst.assign(buffer.data(), f == std::errc() ? s : buffer.data());
    }
    return tekst;
}

// The entry text whose value, read as the field reads it and turned by
// `fram` into the stored unit, gives exactly `lagret`. `tilbake` gives the
// first guess; its float neighbours are tried when rounding moved it.
std::string Felttekst_For(float lagret, const std::function<float(float)>& tilbake,
                          const std::function<float(float)>& fram) {
    // Converting back and forth can move the value by a float or two. Example: 323 K gives 50.0f,
    // "50" is read, 50 + 273 is 323, and that matches at once. When it misses, the search widens
    // by one float down and one up per step, for 8 steps.
    const float gjett = tilbake(lagret);
    float lav = gjett;
    float hoy = gjett;
    for (int steg = 0; steg < 8; ++steg) {
        for (float kandidat : {lav, hoy}) {
            const std::string tekst = Tall_Som_Leses_Tilbake(kandidat);
            const auto lest = Les_Tallfelt(tekst);
            if (lest && std::bit_cast<std::uint32_t>(fram(*lest)) == std::bit_cast<std::uint32_t>(lagret)) return tekst;
        }
        lav = std::nextafter(lav, -INFINITY);
        hoy = std::nextafter(hoy, INFINITY);
    }
    // If no candidate reproduces `lagret`, the first guess's text is returned even though it will
    // not read back exactly.
    return Tall_Som_Leses_Tilbake(gjett);
}

// Kelvin is stored and °C is typed, with an offset of exactly 273 both ways: 323 K becomes "50"
// and 308 K becomes "35".
std::string Temperaturtekst(float kelvin) {
    return Felttekst_For(
        kelvin, [](float k) { return k - 273.0f; }, [](float c) { return c + 273.0f; });
}

// Seconds are stored and minutes are typed: 180 s becomes "3", and 300 s becomes "5".
std::string Minutttekst(float sekunder) {
    return Felttekst_For(
        sekunder, [](float s) { return s / 60.0f; }, [](float m) { return m * 60.0f; });
}

// This is bitwise equality, so 0.0f and -0.0f count as different.
bool Lik_Float(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

std::vector<std::string> Tavleplan_Argumenter(const Flytur_Data& data) {
    std::string bakketemp;
    // The two table temperatures are written as the exact words Fly_Tavleplan accepts. Any other
    // value becomes a °C text, which Fly_Tavleplan refuses as Ukjent_Vaer.
    if (Lik_Float(data.Bakketemp, Bakketemp_Hoy)) {
        bakketemp = "5";
    } else if (Lik_Float(data.Bakketemp, Bakketemp_Lav)) {
        bakketemp = "-10";
    } else {
        bakketemp = Tall_Som_Leses_Tilbake(data.Bakketemp - 273.0f);
    }
    std::vector<std::string> plan = {std::to_string(data.Vindprofil), bakketemp, Tall_Som_Leses_Tilbake(data.Last),
                                     Temperaturtekst(data.Temp_Fase1), Minutttekst(data.Tid_Fase1)};
    // Phase 2 is added only when its duration is positive. The list therefore always has 5 or 7
    // texts, the only sizes Fly_Tavleplan reads.
    if (data.Tid_Fase2 > 0) {
        plan.push_back(Temperaturtekst(data.Temp_Fase2));
        plan.push_back(Minutttekst(data.Tid_Fase2));
    }
    return plan;
}

Tavleflyging Fly_Tavleplan(const std::vector<std::string>& plan) {
    Tavleflyging svar;
    Flytur_Data& data = svar.Data;
    // Any other count returns with Utfall left at its default, Feil_Bruk.
    if (plan.size() != 5 && plan.size() != 7) return svar;

    // Only an exact text match counts, so "02", " 2" or "2.0" are refused as unknown weather.
    if (plan[0] == "1" || plan[0] == "2" || plan[0] == "3") {
        data.Vindprofil = static_cast<std::int16_t>(plan[0][0] - '0');
    } else {
        svar.Utfall = Tavleflyging_Utfall::Ukjent_Vaer;
        return svar;
    }
    if (plan[1] == "5") {
        data.Bakketemp = Bakketemp_Hoy;
    } else if (plan[1] == "-10") {
        data.Bakketemp = Bakketemp_Lav;
    } else {
        svar.Utfall = Tavleflyging_Utfall::Ukjent_Vaer;
        return svar;
    }

    // The windows' checks, in their order: load, phase 1, phase 2.
    svar.Utfall = Tavleflyging_Utfall::Plan_Avvist;
    const Last_Svar last = Sjekk_Last(plan[2], data.Bakketemp);
    if (last.Avvist) return svar;
    data.Last = *last.Last;
    const Fase1_Svar fase1 = Sjekk_Fase1(plan[3], plan[4], data.Bakketemp, data.Last);
    if (fase1.Avvist) return svar;
    data.Temp_Fase1 = *fase1.Temp_Fase1;
    data.Tid_Fase1 = *fase1.Tid_Fase1;

    // Baneberegning writes its points into data.Bane; Siste_Punkt gives the index of the last
    // point of the latest phase computed.
    Baneberegning bane(data);
    bane.Beregn_Fase1();
    const Banepunkt* slutt = &data.Bane[bane.Siste_Punkt()];
    // With five texts, or when phase 1 already ended the flight, the phase-2 texts are never
    // checked. An invalid phase 2 is then ignored rather than refused.
    if (slutt->Kode == Kode_Flyr && plan.size() == 7) {
        const Fase2_Svar fase2 = Sjekk_Fase2(plan[5], plan[6], data.Bakketemp, data.Temp_Fase1);
        if (fase2.Avvist) return svar;
        data.Temp_Fase2 = *fase2.Temp_Fase2;
        data.Tid_Fase2 = *fase2.Tid_Fase2;
        bane.Beregn_Fase2();
        slutt = &data.Bane[bane.Siste_Punkt()];
        if (slutt->Kode == Kode_Flyr) {
            bane.Beregn_Fase3();
            slutt = &data.Bane[bane.Siste_Punkt()];
        }
    }
    // A flight that stops while still flying, as with five texts and a balloon still aloft after
    // phase 1, also falls here.
    if (slutt->Kode != Kode_Maal) {
        svar.Utfall = Tavleflyging_Utfall::Ikke_Paa_Maalet;
        return svar;
    }
    // Slutt_Energi is filled in before Propanforbruk_Tekst is called, and the comma separator
    // gives texts such as "36,776".
    data.Slutt_Energi = slutt->Energi;
    svar.Poengtekst = Propanforbruk_Tekst(Kode_Maal, data, ",");
    svar.Utfall = Tavleflyging_Utfall::Paa_Maalet;
    return svar;
}

}  // namespace svevelab
