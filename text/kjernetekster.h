// The Nynorsk form of the plain library's and the track tool's texts for
// programs without Qt: a table made at build time from the same catalogue
// the windows load (i18n/kjerne_nn.ts), looked up by context and Bokmål text.
#pragma once

#include <cstddef>
#include <string>

#include "text/malform.h"
#include "text/oversettbar.h"

namespace svevelab {

struct Kjerneoversettelse {
    const char* Kontekst;
    const char* Bokmal;
    const char* Nynorsk;
};

// The generated table (tools/lag_kjernetekster.cpp).
extern const Kjerneoversettelse Nynorske_Kjernetekster[];
extern const std::size_t Antall_Nynorske_Kjernetekster;

// The Nynorsk form of a text, or the Bokmål text where the table has none.
std::string Nynorsk_Kjernetekst(const char* kontekst, const std::string& bokmal);

// What translates into a written standard: Bokmål as it stands, or Nynorsk.
Oversetter Kjerneoversetter(Malform form);

}  // namespace svevelab
