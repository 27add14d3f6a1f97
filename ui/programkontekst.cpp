#include "ui/programkontekst.h"

namespace svevelab {

Programkontekst::~Programkontekst() {
    for (auto& [type, vindu] : vinduer_) delete vindu.data();
}

}  // namespace svevelab
