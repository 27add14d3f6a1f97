#include "platform/programfil.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace svevelab {

QString Fil_Ved_Programmet(const QString& filnavn, const QString& installert_mappe) {
    const QString ved_siden = QCoreApplication::applicationDirPath() + QLatin1Char('/') + filnavn;
    const QString installert = installert_mappe + QLatin1Char('/') + filnavn;
    if (QFileInfo::exists(ved_siden) || !QFileInfo::exists(installert)) return ved_siden;
    return installert;
}

}  // namespace svevelab
