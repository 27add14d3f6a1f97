#include "ui/programkontekst.h"

#include <QApplication>

#include "ui/fokusring.h"
#include "ui/tekstflate_tilgang.h"

namespace svevelab {

Programkontekst::Programkontekst(Flytur_Data& flytur_data) : data(flytur_data) {
    if (auto* program = QCoreApplication::instance()) program->installEventFilter(&enter_);
    // The focus is always plain to see.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) Fokusring::Installer();
    // Printed text reaches a screen reader.
    Installer_Tekstflate_Tilgang();
}

Programkontekst::~Programkontekst() {
    for (auto& [type, vindu] : vinduer_) delete vindu.data();
}

}  // namespace svevelab
