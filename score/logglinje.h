// The lines of the flight log: a header and one line per finished flight,
// in fixed-width columns counted in characters.
#pragma once

#include <string>
#include <string_view>

#include "physics/flytur_data.h"
#include "text/oversettbar.h"

namespace svevelab {

// The text padded with spaces in front (Hoyrejuster) or behind
// (Venstrejuster) to the width; a longer text is left whole.
std::string Hoyrejuster(std::string_view tekst, int bredde);
std::string Venstrejuster(std::string_view tekst, int bredde);

// The pilot name for the log: whole when at most 10 characters; else up to
// and including a first space within the first 10 characters; else the
// first 10 characters.
std::string Pilot_Kortnavn(std::string_view navn);

// The 84-character header line.
std::string Logg_Overskrift();

// The line of one finished flight. When the flight ended in phase 1 the
// line leaves out phase-1 time and the phase-2 plan and puts the outcome
// under "RESULTAT". The score text is Propanforbruk_Tekst of the outcome.
// The wind profile and the outcome are named in the reader's form.
std::string Logg_Linje(const Flytur_Data& data, int fase, int kode,
                       std::string_view pilot_kortnavn, std::string_view propantekst,
                       std::string_view desimaltegn, const Oversetter& oversett = Som_Bokmal);

}  // namespace svevelab
