#include "platform/moduler.h"

#include <QCoreApplication>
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
    // In the library folder when installed; beside the program in a build
    // tree, and only there: a build tree never loads the package's module,
    // built from other sources.
    if (Kjorer_Som_Installert()) return Installert(Installert_Mappe::Moduler) + QLatin1Char('/') + Modulfilnavn(modul);
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + Modulfilnavn(modul);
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
