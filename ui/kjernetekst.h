// The plain library's texts in the written standard the program speaks now:
// looked up in the catalogues Qt has loaded, by the context and the Bokmål
// text the library uses as key (text/oversettbar.h).
#pragma once

#include <QString>

#include <string>

#include "text/oversettbar.h"

namespace svevelab {

QString Kjernetekst(const char* kontekst, const std::string& bokmal);

// The same lookup for the library's functions that compose a text.
const Oversetter& Qt_Oversetter();

}  // namespace svevelab
