// "Mine flyturer": every flight a user has flown, kept in a file of their
// own (one line per flight, newest last), so that a pupil's work outlives
// the run and can be handed in. The score board and its three ranks per
// weather situation are a separate thing and stay as they are.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "physics/flytur_data.h"
#include "score/poeng.h"

namespace svevelab {

inline constexpr const char* Flyturlogg_Fil = "flyturer.txt";

// The file keeps the newest this many flights; older ones are dropped as
// new ones come (years of lessons for one pupil).
inline constexpr std::size_t Flyturlogg_Maks = 5000;
// Far above what Flyturlogg_Maks flights fill; a larger file is not read.
inline constexpr std::size_t Flyturlogg_Maks_Bytes = 4 * 1024 * 1024;

struct Flyturpost {
    std::string Tidspunkt;  // "2026-12-13 10:55", the machine's local time
    std::string Pilot;      // UTF-8, tabs and line breaks made blanks
    int Vindprofil = 0;     // 1, 2, 3
    float Bakketemp = 0;    // K: Bakketemp_Hoy or Bakketemp_Lav
    float Last = 0;         // kg
    float Temp_Fase1 = 0;   // K
    float Tid_Fase1 = 0;    // s
    bool Med_Fase2 = false; // whether the flight reached its phase-2 plan
    float Temp_Fase2 = 0;   // K
    float Tid_Fase2 = 0;    // s
    int Kode = 0;           // Terrengkode of the end
    float Tid_Total = 0;    // s from lift-off to the end
    float Avstand = 0;      // m from the launch site at the end
    std::string Poeng;      // "36.776" for a target landing, else empty
};

// The record of a finished flight: its weather, load and plan from `data`,
// the phase and point it ended in, the score text (with either separator).
Flyturpost Lag_Flyturpost(const Flytur_Data& data, int fase, const Banepunkt& slutt, std::string_view tidspunkt,
                          std::string_view propantekst);

// One line of the file (no line end), and back. A line that is damaged in
// any way (wrong field count, a number that does not read, a value outside
// what a flight can have, invalid UTF-8) gives false.
std::string Flyturlinje(const Flyturpost& post);
bool Les_Flyturlinje(std::string_view linje, Flyturpost& post);

// Every sound line of the file, oldest first; damaged lines are skipped, a
// missing or unreadable file gives none. Never throws.
std::vector<Flyturpost> Les_Flyturer(const std::string& filsti) noexcept;

// Adds the flight at the end, under the lock beside the file, dropping the
// oldest beyond Flyturlogg_Maks; the file is replaced whole (crash-safe)
// and damaged lines are dropped on the way. A file that cannot be read is
// never overwritten. Waits for the lock as the score file's store does: at
// most `maks_ventetid` seconds of real time, `mens_vi_venter` between tries.
Lagringsresultat Lagre_Flytur(const std::string& filsti, const Flyturpost& post,
                              double maks_ventetid = Lagring_Maks_Ventetid,
                              const std::function<void()>& mens_vi_venter = {}) noexcept;

// A number as a pupil reads it: at most `desimaler` decimals, trailing
// zeros left out, the given separator ("50", "2,5"). Locale-independent.
std::string Kort_Tall(double tall, int desimaler, std::string_view desimaltegn);

// The plan as a pupil reads it, one phase per `mal` ("%1" the phase, "%2" the
// temperature in °C, "%3" the minutes), phases joined by `skille`:
// "Fase 1: 50 °C i 3 min, Fase 2: 35 °C i 5 min".
std::string Plan_Tekst(const Flyturpost& post, std::string_view mal = "Fase %1: %2 °C i %3 min",
                       std::string_view skille = ", ", std::string_view desimaltegn = ",");

// The text with "%1", "%2", ... replaced by the values in order.
std::string Sett_Inn(std::string_view mal, const std::vector<std::string>& verdier);

}  // namespace svevelab
