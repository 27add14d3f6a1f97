#include "ui/programkontekst.h"

#include <QCoreApplication>

namespace svevelab {

Programkontekst::Programkontekst(Flytur_Data& flytur_data) : data(flytur_data) {
    if (auto* program = QCoreApplication::instance()) program->installEventFilter(&enter_);
}

Programkontekst::~Programkontekst() {
    for (auto& [type, vindu] : vinduer_) delete vindu.data();
}

}  // namespace svevelab
