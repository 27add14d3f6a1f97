#include "platform/moduler.h"

#include <QLibrary>

#include <map>

#include "platform/programfil.h"

namespace svevelab {

namespace {

std::map<Modul, QString>& Valgte_Filer() {
    static std::map<Modul, QString> filer;
    return filer;
}

}  // namespace

QString Modulfilnavn(Modul modul) {
    switch (modul) {
        case Modul::Video:
            return QStringLiteral("svevelab-video.so");
        case Modul::Utskrift:
            return QStringLiteral("svevelab-utskrift.so");
    }
    return {};
}

QString Modulfil(Modul modul) {
    const auto valgt = Valgte_Filer().find(modul);
    if (valgt != Valgte_Filer().end() && !valgt->second.isEmpty()) return valgt->second;
    // Beside the program in a build tree; in the library folder when
    // installed.
    return Fil_Ved_Programmet(Modulfilnavn(modul), QStringLiteral(SVEVELAB_INSTALLERT_MODULMAPPE));
}

void Sett_Modulfil(Modul modul, const QString& fil) {
    Valgte_Filer()[modul] = fil;
}

QFunctionPointer Modulinngang(Modul modul, const char* navn) {
    // Never unloaded: what the module made runs its code.
    QLibrary bibliotek(Modulfil(modul));
    return bibliotek.resolve(navn);
}

}  // namespace svevelab
