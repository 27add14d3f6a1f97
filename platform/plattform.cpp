#include "platform/plattform.h"

#include <QtGlobal>

namespace svevelab {

namespace {
Plattform* gjeldende = nullptr;
}  // namespace

Plattform& plattform() {
    // Every start path installs one first; reaching here without is a fault
    // in that path, not something to paper over.
    if (!gjeldende) qFatal("Svevelab: ingen plattform er installert");
    return *gjeldende;
}

void Sett_Plattform(Plattform* ny) {
    gjeldende = ny;
}

}  // namespace svevelab
