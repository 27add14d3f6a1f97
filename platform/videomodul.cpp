#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "platform/mediespiller.h"

namespace svevelab {

namespace {

QString& Valgt_Fil() {
    static QString fil;
    return fil;
}

}  // namespace

QString Videomodul_Fil() {
    if (!Valgt_Fil().isEmpty()) return Valgt_Fil();
    // Beside the program in a build tree; in the library folder when
    // installed.
    const QString ved_siden =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(Videomodul_Filnavn);
    const QString installert = QStringLiteral(SVEVELAB_INSTALLERT_VIDEOMODUL);
    if (QFileInfo::exists(ved_siden) || !QFileInfo::exists(installert)) return ved_siden;
    return installert;
}

void Sett_Videomodul(const QString& fil) {
    Valgt_Fil() = fil;
}

std::unique_ptr<Mediespiller> Lag_Qt_Mediespiller() {
    // Stays loaded once loaded: the players it made run its code.
    QLibrary modul(Videomodul_Fil());
    auto lag = reinterpret_cast<Videomodul_Lag_Spiller>(modul.resolve(Videomodul_Inngang));
    if (!lag) return nullptr;
    return std::unique_ptr<Mediespiller>(lag());
}

}  // namespace svevelab
