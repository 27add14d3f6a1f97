// The one record of the current flight that every window shares: the pupil's
// settings, the phase plan, the computed track of the phase being flown and
// the flags that carry the start sequence from window to window.
//
// The program makes exactly one Flytur_Data (in main) and hands it to every
// window; tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace svevelab {

// Wind profile of the chosen weather.
enum Vindprofil_Type : std::int16_t {
    Vindprofil_Variabel = 1,
    Vindprofil_Jevn = 2,
    Vindprofil_Okende = 3,
};

// Ground temperature at sea level, in kelvin. Only these two values occur and
// they are compared exactly.
inline constexpr float Bakketemp_Hoy = 278.0f;  // shown as 5 °C
inline constexpr float Bakketemp_Lav = 263.0f;  // shown as -10 °C

// Where a track point lies.
enum Terrengkode : std::int16_t {
    Kode_Flyr = 0,
    Kode_Fjell = 1,
    Kode_Oksygen = 2,
    Kode_Hav = 3,
    Kode_Maal = 4,
    Kode_Skip = 5,
    Kode_Fjaere = 6,
    Kode_Utover_Havet = 7,
};

// One point of the computed track; consecutive points are 10 s apart.
struct Banepunkt {
    float Tid = 0;        // s since the current phase began
    float Tid_Total = 0;  // s since lift-off
    float Hoyde = 0;      // m above sea level
    float Fart = 0;       // m/s, upwards positive
    float Avstand = 0;    // m downwind from the launch site
    std::int16_t Kode = 0;  // Terrengkode
    float Temp = 0;       // envelope temperature, °C
    float Energi = 0;     // J of burner energy since the ground heating began
};

inline constexpr int Bane_Siste_Indeks = 250;

struct Flytur_Data {
    std::int16_t Ballong_X = 0;  // sprite's left edge as last drawn (scene px)
    std::int16_t Ballong_Y = 0;  // sprite's top edge as last drawn (scene px)
    float Origo_X = 0;           // scene x of distance 0
    float Origo_Y = 0;           // scene y of height 0
    std::array<Banepunkt, Bane_Siste_Indeks + 1> Bane{};
    bool Plan_Godkjent = false;  // a phase-1 plan has been accepted this run
    // From an accepted phase-1 plan until the flight has ended: the weather
    // and the load the track was computed with must stand.
    bool Flytur_Pagar = false;
    float Last = 0;              // kg of pilot and passengers
    float Bakketemp = 0;         // K
    float Temp_Fase1 = 0;        // K
    float Temp_Fase2 = 0;        // K
    float Ballong_Temp = 0;      // K, set by every evaluation of the balloon model
    float Tid_Fase1 = 0;         // s
    float Tid_Fase2 = 0;         // s
    float Slutt_Energi = 0;      // J at the final point of a target landing
    std::string Pilot_Navn;      // UTF-8, as entered
    std::int16_t Vindprofil = 0;
    bool Vaer_Fra_Start = false;
    bool Ikke_Startet = false;
    bool Last_Venter = false;
    bool Diagram_Fra_Vaervalg = false;
};

// These names and messages are Bokmål, and the key of their translation in
// the context "Flytur" (text/oversettbar.h).
// "Variabel", "Jevn", "Økende" for 1, 2, 3; the empty text otherwise.
std::string Vindprofil_Navn(int vindprofil);

// Short outcome names: "Fjell", "Oksygen", "Hav", "Mål!", "Skip!", "Fjære",
// "Hav" for codes 1 to 7; the empty text otherwise.
std::string Terreng_Navn(int kode);

// The message box text of an outcome (lines broken by CR LF); the empty text
// for codes without a message.
std::string Utfall_Melding(int kode);

}  // namespace svevelab
