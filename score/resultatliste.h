// The text of the results list: the best stored scores of the current
// weather situation.
#pragma once

#include <string>

#include "physics/flytur_data.h"

namespace svevelab {

// Heading with wind profile and ground temperature, then one line per stored
// score below 1000 (placeholders are left out). Lines end in CR LF. Reads
// the score file and writes nothing.
std::string Lag_Resultatliste(const std::string& filsti, const Flytur_Data& data);

}  // namespace svevelab
