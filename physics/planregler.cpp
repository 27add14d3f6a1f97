// The checks of the phase plan and of the load, in the order the windows run
// them, with the texts the pupil sees.
#include "physics/planregler.h"

#include <cmath>

#include "physics/ballongmodell.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

constexpr double Reserve = 30;                 // kg
// 383 K is 110 °C, the hottest phase-1 temperature Sjekk_Fase1 accepts; the load limit is worked
// out at this envelope temperature.
constexpr double Konvolutt_Grense = 383.001;   // K, hottest envelope
// Load limits in kg, which Sjekk_Lastverdi tests in rising order: at most Plausibel_Last counts as
// no value at all, below Nedre_Last counts as a child, and above Sertifisert_Maks breaks the
// certification. Sjekk_Lagret_Last uses only the maximum.
constexpr float Nedre_Last = 50;
constexpr float Sertifisert_Maks = 410;
constexpr float Plausibel_Last = 10;

// The default title of every refusal; only the load window's no-number refusal passes a title of
// its own.
const std::string Tittel = OVERSETTBAR("Planregler", "Ballongferd");

// The most the balloon may carry at a ground temperature: what the envelope
// lifts at its hottest, less the balloon and a reserve.
float Lastgrense(float bakketemp) {
    // The limit is the lift less 140 kg of balloon and 30 kg of reserve. With a lift of 600 kg,
    // loads up to 430 kg pass this test, though Sertifisert_Maks still stops anything above 410.
    const float loft = static_cast<float>(Loefteevne(bakketemp, Konvolutt_Grense));
    return static_cast<float>(static_cast<double>(loft) - Ballongvekt - Reserve);
}

// Makes a refusal whose translation key is the Bokmål message itself, with no number to fill in. A
// caller whose message carries %1 replaces Nokkel and Tall afterwards.
Avvisning Avvis(std::string melding, Meldingsikon ikon, Inndatafelt felt,
                const std::string& tittel = Tittel) {
    std::string nokkel = melding;
    return Avvisning{std::move(melding), ikon, tittel, felt, std::move(nokkel), {}};
}

}  // namespace

Fase1_Svar Sjekk_Fase1(std::string_view txt_Tg1, std::string_view txt_Tid1, float bakketemp,
                       float last) {
    Fase1_Svar svar;
    // The stored load is checked before any field is read. With a load the weather cannot lift,
    // neither the temperature nor the time is set, whatever was typed.
    if (auto for_tung = Sjekk_Lagret_Last(last, bakketemp)) {
        svar.Avvist = std::move(for_tung);
        return svar;
    }
    const auto temp = Les_Tallfelt(txt_Tg1);
    if (!temp) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en gyldig tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    const float c = *temp;

    // The envelope temperature that just carries balloon and load at the
    // ground, and the 2 degrees more that clear the treetops.
    const double t_min = Loftetemperatur(bakketemp, static_cast<double>(last) + Ballongvekt);
    // t_min2 is the minimum in °C plus the tree margin, and lette is the bare minimum in °C. With
    // t_min = 343 K: c = 69 cannot lift, c = 71 lifts but hits the trees, c = 72 is still refused
    // because the test is <=, and c = 73 passes.
    const float t_min2 = static_cast<float>(t_min - 273 + 2);
    const float lette = static_cast<float>(static_cast<double>(t_min2) - 2);

    // Anything below 30 °C is refused before the lift test, so it gets this message even when it
    // also could not lift.
    if (c < 30) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en aktuell tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    if (lette > c) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "For lav temperatur til å lette. Studer Løft-diagrammet"),
                            Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    if (c <= t_min2) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "For lav temperatur til å gå klar av tretoppene ved 'take off'"),
                            Meldingsikon::Stopp, Inndatafelt::txt_Tg1);
        return svar;
    }
    // The bound is 110.001 rather than 110, so 110 itself passes and is stored as 383 K.
    if (c >= 110.001f) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Du har visst tenkt å brenne opp ballongen"), Meldingsikon::Stopp,
                            Inndatafelt::txt_Tg1);
        return svar;
    }
    // The temperature stands even if the duration is refused next.
    svar.Temp_Fase1 = c + 273.0f;

    const auto tid = Les_Tallfelt(txt_Tid1);
    if (!tid) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en gyldig tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
        return svar;
    }
    const float m = *tid;
    if (m <= 0) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en en meningsfylt verdi for tid"), Meldingsikon::Utrop,
                            Inndatafelt::txt_Tid1);
        return svar;
    }
    // Durations above 0.2 and up to 30 minutes pass; 30 gives Tid_Fase1 = 1800 s. A text that is
    // no number, and a value of zero or less, each get their own message first.
    if (m <= 0.2f) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Urimelig kort tid"), Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
        return svar;
    }
    if (m > 30) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Vurder propanbeholdingen"), Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
        return svar;
    }
    svar.Tid_Fase1 = m * 60.0f;
    return svar;
}

Fase2_Svar Sjekk_Fase2(std::string_view txt_Tg2, std::string_view txt_Tid2, float bakketemp,
                       float temp_fase1) {
    Fase2_Svar svar;
    const auto temp = Les_Tallfelt(txt_Tg2);
    if (!temp) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en gyldig tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        return svar;
    }
    const float c = *temp;

    // The ground temperature in whole °C for the message: 278 K shows as 5 and 263 K as -10.
    const float bakke_c = static_cast<float>(static_cast<double>(bakketemp) - 273);
    if (bakke_c > c) {
        const std::string hel = std::to_string(std::lrint(bakke_c));
        const char* const mal = OVERSETTBAR("Planregler", "Men bakketemperaturen er jo %1C");
        svar.Avvist = Avvis(Fyll_Inn(mal, {hel}), Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        // Avvis took the filled text as the key. The key must be the unfilled template, so that
        // Avvisningstekst looks up the translated template and then fills in the same number.
        svar.Avvist->Nokkel = mal;
        svar.Avvist->Tall = hel;
        return svar;
    }
    const float fase1_c = static_cast<float>(static_cast<double>(temp_fase1) - 273);
    // Phase 2 must be at least the ground temperature and strictly cooler than phase 1. With phase
    // 1 at 90 °C and the ground at 5 °C, values from 5 up to just under 90 pass.
    if (c >= fase1_c) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Brenneren skal skrus NED !"), Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        return svar;
    }
    svar.Temp_Fase2 = c + 273.0f;

    const auto tid = Les_Tallfelt(txt_Tid2);
    if (!tid) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en gyldig tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    const float d = *tid;
    if (d <= 0) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Oppgi en en meningsfylt verdi for tid"), Meldingsikon::Utrop,
                            Inndatafelt::txt_Tid2);
        return svar;
    }
    // Durations above 0.17 and below 30 minutes pass; 12 gives Tid_Fase2 = 720 s.
    if (d <= 0.17f) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Urimelig kort tid i Fase 2"), Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    if (d >= 30) {
        svar.Avvist = Avvis(OVERSETTBAR("Planregler", "Vurder propanbeholdningen"), Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    svar.Tid_Fase2 = d * 60.0f;
    return svar;
}

// Every refusal empties the load field. The checks run in rising order of load, so a value is
// judged by the first limit it fails; 45 kg, for example, is refused as a child with the Stopp
// icon.
std::optional<Avvisning> Sjekk_Lastverdi(float m, float bakketemp) {
    const float grense = Lastgrense(bakketemp);

    // This one box of the program is titled with a trailing space.
    if (m <= Plausibel_Last)
        return Avvis(OVERSETTBAR("Planregler", "Oppgi gyldig tallverdi"), Meldingsikon::Utrop, Inndatafelt::txt_Masse,
                     OVERSETTBAR("Planregler", "Ballongferd "));
    if (m < Nedre_Last)
        return Avvis(OVERSETTBAR("Planregler", "Uforsvarlig å sende opp mindreårige alleine!"), Meldingsikon::Stopp, Inndatafelt::txt_Masse);
    if (m > Sertifisert_Maks)
        return Avvis(OVERSETTBAR("Planregler", "Respekter sertifisert maksimalvekt"), Meldingsikon::Stopp, Inndatafelt::txt_Masse);
    if (m > grense) return Avvis(OVERSETTBAR("Planregler", "Studer Løft-diagrammet bedre"), Meldingsikon::Utrop, Inndatafelt::txt_Masse);
    return std::nullopt;
}

std::optional<Avvisning> Sjekk_Lagret_Last(float last, float bakketemp) {
    // Only the upper limits are tested here, so a load below Nedre_Last passes.
    if (last <= Sertifisert_Maks && last <= Lastgrense(bakketemp)) return std::nullopt;
    return Avvis(OVERSETTBAR("Planregler", "Lasten er for tung for denne værsituasjonen. Oppgi en ny last, eller velg været på nytt."),
                 Meldingsikon::Utrop, Inndatafelt::txt_Masse);
}

Last_Svar Sjekk_Last(std::string_view txt_Masse, float bakketemp) {
    Last_Svar svar;
    const auto m = Les_Tallfelt(txt_Masse);
    // A text that is no number is refused as a load of nothing.
    svar.Avvist = Sjekk_Lastverdi(m.value_or(0), bakketemp);
    if (svar.Avvist) return svar;
    // Reached only with a number, since a missing one was refused above as a load of 0.
    svar.Last = *m;
    // The total adds the 140 kg balloon, so a load of 80 kg is confirmed as 220 kg.
    const float total = *m + static_cast<float>(Ballongvekt);
    svar.Total = Tall_Tekst(total);
    svar.Bekreftelse = Bekreftelsestekst(svar, Som_Bokmal);
    return svar;
}

std::string Bekreftelsestekst(const Last_Svar& svar, const Oversetter& oversett) {
    // The template is translated before %1 is filled, so the number stays as Tall_Tekst wrote it
    // in every language.
    return Fyll_Inn(oversett("Planregler", OVERSETTBAR("Planregler", "Total vekt av ballong og last blir da %1kg")),
                    {svar.Total});
}

std::string Avvisningstekst(const Avvisning& avvisning, const Oversetter& oversett) {
    // Looks up the unfilled key, then fills %1 with Tall.
    return Fyll_Inn(oversett("Planregler", avvisning.Nokkel), {avvisning.Tall});
}

std::string Avvisningstittel(const Avvisning& avvisning, const Oversetter& oversett) {
    return oversett("Planregler", avvisning.Tittel);
}

}  // namespace svevelab
