/*
 * Resolves the installed folders and the installed program file under one shared root that tests
 * may move, and chooses between a file beside the running program and its installed copy.
 */
#include "platform/programfil.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace svevelab {

namespace {

QString& Rot() {
    static QString rot;
    return rot;
}

QString Under_Rot(const char* sti) {
    return Rot() + QString::fromUtf8(sti);
}

}  // namespace

QString Installert(Installert_Mappe mappe) {
    switch (mappe) {
        case Installert_Mappe::Data: return Under_Rot(SVEVELAB_INSTALLERT_DATA);
        case Installert_Mappe::Moduler: return Under_Rot(SVEVELAB_INSTALLERT_MODULMAPPE);
    }
    return {};
}

QString Installert_Program() {
    return Under_Rot(SVEVELAB_INSTALLERT_PROGRAM);
}

void Sett_Installasjonsrot(const QString& rot) {
    // A trailing slash is dropped, so "/tmp/x/" and "/tmp/x" give the same places.
    Rot() = rot.endsWith(QLatin1Char('/')) ? rot.chopped(1) : rot;
}

bool Kjorer_Som_Installert() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString installert = QFileInfo(Installert_Program()).canonicalFilePath();
    // canonicalFilePath gives empty text for a missing file; the empty check keeps two missing
    // paths from counting as a match.
    return !program.isEmpty() && program == installert;
}

QString Fil_Ved_Programmet(const QString& filnavn, Installert_Mappe mappe) {
    const QString ved_siden = QCoreApplication::applicationDirPath() + QLatin1Char('/') + filnavn;
    const QString installert = Installert(mappe) + QLatin1Char('/') + filnavn;
    if (QFileInfo::exists(ved_siden) || !QFileInfo::exists(installert)) return ved_siden;
    return installert;
}

}  // namespace svevelab
