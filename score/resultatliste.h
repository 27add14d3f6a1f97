// The text of the results list: the best stored scores of the current
// weather situation.
#pragma once

#include <string>

#include "physics/flytur_data.h"
#include "text/oversettbar.h"

namespace svevelab {

// Heading with wind profile and ground temperature, then one line per stored
// score below 1000 (placeholders are left out). Lines end in CR LF. Reads
// the score file and writes nothing. The heading's words and the wind
// profile's name in the reader's form (Bokmål unless told otherwise).
std::string Lag_Resultatliste(const std::string& filsti, const Flytur_Data& data,
                              const Oversetter& oversett = Som_Bokmal);

}  // namespace svevelab
