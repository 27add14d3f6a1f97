/*
 * Gives the untranslated Bokmål text and fills numbered place markers into a text.
 */
#include "text/oversettbar.h"

#include <vector>

namespace svevelab {

std::string Som_Bokmal(const char*, const std::string& bokmal) { return bokmal; }

std::string Fyll_Inn(std::string_view mal, std::initializer_list<std::string_view> argument) {
    const std::vector<std::string_view> verdier(argument);
    std::string svar;
    svar.reserve(mal.size());
    for (std::size_t i = 0; i < mal.size(); ++i) {
        // Only one digit after '%' is read. With one argument, "%1 av %2" becomes "3 av %2", and
        // "%10" becomes the first argument followed by "0".
        if (mal[i] == '%' && i + 1 < mal.size() && mal[i + 1] >= '1' && mal[i + 1] <= '9') {
            const std::size_t nr = static_cast<std::size_t>(mal[i + 1] - '1');
            if (nr < verdier.size()) {
                svar += verdier[nr];
                ++i;
                continue;
            }
        }
        svar += mal[i];
    }
    return svar;
}

}  // namespace svevelab
