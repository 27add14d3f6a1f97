#include "text/kjernetekster.h"

#include <cstring>

namespace svevelab {

std::string Nynorsk_Kjernetekst(const char* kontekst, const std::string& bokmal) {
    // A few dozen texts, looked up when a message is written: a plain search.
    for (std::size_t i = 0; i < Antall_Nynorske_Kjernetekster; ++i) {
        const Kjerneoversettelse& o = Nynorske_Kjernetekster[i];
        if (std::strcmp(o.Kontekst, kontekst) == 0 && bokmal == o.Bokmal) return o.Nynorsk;
    }
    return bokmal;
}

Oversetter Kjerneoversetter(Malform form) {
    if (form == Malform::Nynorsk) return Nynorsk_Kjernetekst;
    return Som_Bokmal;
}

}  // namespace svevelab
