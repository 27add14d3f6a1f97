// The checks of the phase plan and of the load, in the order the windows run
// them, with the texts the pupil sees.
#include "physics/planregler.h"

#include <cmath>

#include "physics/ballongmodell.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

constexpr double Reserve = 30;                 // kg
constexpr double Konvolutt_Grense = 383.001;   // K, hottest envelope
constexpr float Nedre_Last = 50;
constexpr float Sertifisert_Maks = 410;
constexpr float Plausibel_Last = 10;

const std::string Tittel = "Ballongferd";

Avvisning Avvis(std::string melding, Meldingsikon ikon, Inndatafelt felt,
                const std::string& tittel = Tittel) {
    return Avvisning{std::move(melding), ikon, tittel, felt};
}

}  // namespace

Fase1_Svar Sjekk_Fase1(std::string_view txt_Tg1, std::string_view txt_Tid1, float bakketemp,
                       float last) {
    Fase1_Svar svar;
    const auto temp = Les_Tallfelt(txt_Tg1);
    if (!temp) {
        svar.Avvist = Avvis("Oppgi en gyldig tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    const float c = *temp;

    // The envelope temperature that just carries balloon and load at the
    // ground, and the 2 degrees more that clear the treetops.
    const double t_min = Loftetemperatur(bakketemp, static_cast<double>(last) + Ballongvekt);
    const float t_min2 = static_cast<float>(t_min - 273 + 2);
    const float lette = static_cast<float>(static_cast<double>(t_min2) - 2);

    if (c < 30) {
        svar.Avvist = Avvis("Oppgi en aktuell tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    if (lette > c) {
        svar.Avvist = Avvis("For lav temperatur til å lette. Studer Løft-diagrammet",
                            Meldingsikon::Utrop, Inndatafelt::txt_Tg1);
        return svar;
    }
    if (c <= t_min2) {
        svar.Avvist = Avvis("For lav temperatur til å gå klar av tretoppene ved 'take off'",
                            Meldingsikon::Stopp, Inndatafelt::txt_Tg1);
        return svar;
    }
    if (c >= 110.001f) {
        svar.Avvist = Avvis("Du har visst tenkt å brenne opp ballongen", Meldingsikon::Stopp,
                            Inndatafelt::txt_Tg1);
        return svar;
    }
    // The temperature stands even if the duration is refused next.
    svar.Temp_Fase1 = c + 273.0f;

    const auto tid = Les_Tallfelt(txt_Tid1);
    if (!tid) {
        svar.Avvist = Avvis("Oppgi en gyldig tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
        return svar;
    }
    const float m = *tid;
    if (m <= 0) {
        svar.Avvist = Avvis("Oppgi en en meningsfylt verdi for tid", Meldingsikon::Utrop,
                            Inndatafelt::txt_Tid1);
        return svar;
    }
    if (m <= 0.2f) {
        svar.Avvist = Avvis("Urimelig kort tid", Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
        return svar;
    }
    if (m > 30) {
        svar.Avvist = Avvis("Vurder propanbeholdingen", Meldingsikon::Utrop, Inndatafelt::txt_Tid1);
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
        svar.Avvist = Avvis("Oppgi en gyldig tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        return svar;
    }
    const float c = *temp;

    const float bakke_c = static_cast<float>(static_cast<double>(bakketemp) - 273);
    if (bakke_c > c) {
        const long hel = std::lrint(bakke_c);
        svar.Avvist = Avvis("Men bakketemperaturen er jo " + std::to_string(hel) + "C",
                            Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        return svar;
    }
    const float fase1_c = static_cast<float>(static_cast<double>(temp_fase1) - 273);
    if (c >= fase1_c) {
        svar.Avvist = Avvis("Brenneren skal skrus NED !", Meldingsikon::Utrop, Inndatafelt::txt_Tg2);
        return svar;
    }
    svar.Temp_Fase2 = c + 273.0f;

    const auto tid = Les_Tallfelt(txt_Tid2);
    if (!tid) {
        svar.Avvist = Avvis("Oppgi en gyldig tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    const float d = *tid;
    if (d <= 0) {
        svar.Avvist = Avvis("Oppgi en en meningsfylt verdi for tid", Meldingsikon::Utrop,
                            Inndatafelt::txt_Tid2);
        return svar;
    }
    if (d <= 0.17f) {
        svar.Avvist = Avvis("Urimelig kort tid i Fase 2", Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    if (d >= 30) {
        svar.Avvist = Avvis("Vurder propanbeholdningen", Meldingsikon::Utrop, Inndatafelt::txt_Tid2);
        return svar;
    }
    svar.Tid_Fase2 = d * 60.0f;
    return svar;
}

std::optional<Avvisning> Sjekk_Lastverdi(float m, float bakketemp) {
    // What the envelope can lift at its hottest, less the balloon and a reserve.
    const float loft = static_cast<float>(Loefteevne(bakketemp, Konvolutt_Grense));
    const float grense = static_cast<float>(static_cast<double>(loft) - Ballongvekt - Reserve);

    // This one box of the program is titled with a trailing space.
    if (m <= Plausibel_Last)
        return Avvis("Oppgi gyldig tallverdi", Meldingsikon::Utrop, Inndatafelt::txt_Masse, "Ballongferd ");
    if (m < Nedre_Last)
        return Avvis("Uforsvarlig å sende opp mindreårige alleine!", Meldingsikon::Stopp, Inndatafelt::txt_Masse);
    if (m > Sertifisert_Maks)
        return Avvis("Respekter sertifisert maksimalvekt", Meldingsikon::Stopp, Inndatafelt::txt_Masse);
    if (m > grense) return Avvis("Studer Løft-diagrammet bedre", Meldingsikon::Utrop, Inndatafelt::txt_Masse);
    return std::nullopt;
}

Last_Svar Sjekk_Last(std::string_view txt_Masse, float bakketemp) {
    Last_Svar svar;
    const auto m = Les_Tallfelt(txt_Masse);
    // A text that is no number is refused as a load of nothing.
    svar.Avvist = Sjekk_Lastverdi(m.value_or(0), bakketemp);
    if (svar.Avvist) return svar;
    svar.Last = *m;
    const float total = *m + static_cast<float>(Ballongvekt);
    svar.Bekreftelse = "Total vekt av ballong og last blir da " + Tall_Tekst(total) + "kg";
    return svar;
}

}  // namespace svevelab
