// Texts of the plain library that a person reads. The library hands them in
// Bokmål; that text is also the key by which the windows (through Qt's
// catalogues) and the track tool (through the table made from the same
// catalogue) find the Nynorsk form. OVERSETTBAR marks a text for the
// catalogue tool and leaves it as it stands.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#define OVERSETTBAR(kontekst, tekst) tekst

namespace svevelab {

// The reader's form of a Bokmål text of a context. Where no other form is
// known, the Bokmål text itself.
using Oversetter = std::function<std::string(const char* kontekst, const std::string& bokmal)>;

// The Bokmål text as it stands: what every text is when nobody translates.
std::string Som_Bokmal(const char* kontekst, const std::string& bokmal);

// The text with %1 ... %9 replaced by the arguments in their order; a place
// marker without an argument stays as it is.
std::string Fyll_Inn(std::string_view mal, std::initializer_list<std::string_view> argument);

}  // namespace svevelab
