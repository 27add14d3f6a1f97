#include "text/malform.h"

#include <cstdlib>
#include <string_view>

namespace svevelab {

Malform Malform_Fra_Lokale(const char* lc_all, const char* lc_messages, const char* lang, const char*) {
    const char* lokale = nullptr;
    for (const char* verdi : {lc_all, lc_messages, lang}) {
        if (verdi && *verdi) {
            lokale = verdi;
            break;
        }
    }
    if (!lokale) return Malform::Bokmal;
    const std::string_view navn(lokale);
    const bool nn = navn.substr(0, 2) == "nn" && (navn.size() == 2 || navn[2] == '_' || navn[2] == '.' || navn[2] == '@');
    return nn ? Malform::Nynorsk : Malform::Bokmal;
}

Malform Malform_Fra_Miljo() {
    return Malform_Fra_Lokale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                              std::getenv("LANGUAGE"));
}

}  // namespace svevelab
