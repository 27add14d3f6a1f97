// A flight as the shared board's helper is handed it: the weather, the load
// and the phase plan, as the pupil's entry fields read them. The helper
// checks it with the plan rules the windows use and flies it again with the
// plain library, so that the board only ever holds a score that a flight
// really earns.
#pragma once

#include <string>
#include <vector>

#include "physics/flytur_data.h"

namespace svevelab {

// The plan of the flight in `data` as texts, in this order: wind profile
// ("1", "2", "3"), ground temperature ("5", "-10"), load (kg), phase-1
// temperature (°C) and duration (minutes), and, when phase 2 was planned,
// its temperature and duration. Numbers are written with a point whatever
// the locale, with just the digits that read back as the very values the
// flight was flown with.
std::vector<std::string> Tavleplan_Argumenter(const Flytur_Data& data);

enum class Tavleflyging_Utfall { Paa_Maalet, Ukjent_Vaer, Feil_Bruk, Plan_Avvist, Ikke_Paa_Maalet };

struct Tavleflyging {
    Tavleflyging_Utfall Utfall = Tavleflyging_Utfall::Feil_Bruk;
    Flytur_Data Data;        // the weather, load, plan and Slutt_Energi of the flight
    std::string Poengtekst;  // the score with a comma ("36,776"); only on the target
};

// Reads the plan (the texts Tavleplan_Argumenter makes, five or seven),
// checks load and phases in the windows' order and with their rules, and
// flies phase 1, then phases 2 and 3 when the balloon is still flying and a
// phase 2 is given. A phase 2 is not checked when phase 1 already ends the
// flight.
Tavleflyging Fly_Tavleplan(const std::vector<std::string>& plan);

}  // namespace svevelab
