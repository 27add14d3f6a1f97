// The rules that decide whether a typed phase plan or load is accepted. The
// windows only show what these return: the accepted values, or the refusal
// with its message, icon, title and the field to empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "physics/meldingsikon.h"
#include "text/oversettbar.h"

namespace svevelab {

// Balloon, basket and burner (kg): lifted besides the load.
inline constexpr double Ballongvekt = 140;

// The entry field a refusal empties and focuses.
enum class Inndatafelt { txt_Tg1, txt_Tid1, txt_Tg2, txt_Tid2, txt_Masse };

// Melding and Tittel are Bokmål. Nokkel is the message's key in the
// context "Planregler", with the number it names (Tall) as %1.
struct Avvisning {
    std::string Melding;
    Meldingsikon Ikon = Meldingsikon::Utrop;
    std::string Tittel;
    Inndatafelt Felt = Inndatafelt::txt_Tg1;
    std::string Nokkel;
    std::string Tall;
};

// The refusal's message and title in the reader's form.
std::string Avvisningstekst(const Avvisning& avvisning, const Oversetter& oversett);
std::string Avvisningstittel(const Avvisning& avvisning, const Oversetter& oversett);

// Phase 1. Temp_Fase1 (K) is set as soon as the temperature has passed its
// checks, even when the duration is then refused; Tid_Fase1 (s) only when
// everything passed. A stored load the weather cannot lift is refused first
// (Sjekk_Lagret_Last): no temperature could make up for it.
struct Fase1_Svar {
    std::optional<float> Temp_Fase1;
    std::optional<float> Tid_Fase1;
    std::optional<Avvisning> Avvist;
};
Fase1_Svar Sjekk_Fase1(std::string_view txt_Tg1, std::string_view txt_Tid1,
                       float bakketemp, float last);

// Phase 2, likewise for Temp_Fase2 and Tid_Fase2.
struct Fase2_Svar {
    std::optional<float> Temp_Fase2;
    std::optional<float> Tid_Fase2;
    std::optional<Avvisning> Avvist;
};
Fase2_Svar Sjekk_Fase2(std::string_view txt_Tg2, std::string_view txt_Tid2,
                       float bakketemp, float temp_fase1);

// The load. When accepted, Last holds the load (kg), Bekreftelse the text
// of the "Total last" confirmation (Bokmål) and Total the weight it names.
struct Last_Svar {
    std::optional<float> Last;
    std::string Bekreftelse;
    std::string Total;
    std::optional<Avvisning> Avvist;
};

// The confirmation in the reader's form.
std::string Bekreftelsestekst(const Last_Svar& svar, const Oversetter& oversett);
Last_Svar Sjekk_Last(std::string_view txt_Masse, float bakketemp);

// The load window's checks on a load already read (kg), at a ground
// temperature: what changing the weather asks of the stored load.
std::optional<Avvisning> Sjekk_Lastverdi(float last, float bakketemp);

// The stored load (kg) against what the balloon can lift at the ground
// temperature now chosen: refused, naming the load, when it is above the
// certified maximum or the lift limit L - 140 - 30. No plan can be flown and
// the load window cannot be put away while this refuses.
std::optional<Avvisning> Sjekk_Lagret_Last(float last, float bakketemp);

}  // namespace svevelab
