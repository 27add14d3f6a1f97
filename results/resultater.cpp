#include "results/resultater.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/plattform.h"
#include "score/resultatliste.h"

namespace svevelab {

std::string Poengfil_Sti() {
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(mappe);
    return QFile::encodeName(QDir(mappe).filePath(QStringLiteral("ZOZEDAD.INI"))).toStdString();
}

void Vis_Resultatliste(const Flytur_Data& data) {
    const std::string liste = Lag_Resultatliste(Poengfil_Sti(), data);
    plattform().Melding(QString::fromStdString(liste), Meldingsknapper::OK, Meldingsikon::Ingen,
                        QStringLiteral("Tidligere resultater"));
}

std::string Lagringsfeil_Melding(const Lagringsresultat& resultat) {
    return "Resultatet ditt ble ikke lagret på resultatlisten: " + Lagringsfeil_Grunn(resultat) + ".";
}

void Vis_Lagringsfeil(const Lagringsresultat& resultat) {
    if (!resultat.Feilet()) return;
    plattform().Melding(QString::fromStdString(Lagringsfeil_Melding(resultat)), Meldingsknapper::OK,
                        Meldingsikon::Utrop);
}

}  // namespace svevelab
