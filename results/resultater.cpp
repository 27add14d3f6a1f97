#include "results/resultater.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include "platform/plattform.h"
#include "score/resultatliste.h"

namespace svevelab {

std::string Poengfil_Sti() {
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(mappe);
    return QFile::encodeName(QDir(mappe).filePath(QStringLiteral("ZOZEDAD.INI"))).toStdString();
}

QString Resultatliste_I_Kolonner(const QString& liste) {
    const QString linjeskift = QStringLiteral("\r\n");
    const QString skille = QStringLiteral("    ");  // between score and pilot
    QStringList linjer = liste.split(linjeskift);
    const qsizetype forste = linjer.indexOf(QStringLiteral("De beste:")) + 1;
    if (forste <= 0) return liste;

    qsizetype bredest = 0;
    for (qsizetype i = forste; i < linjer.size(); ++i) {
        const qsizetype slutt = linjer[i].indexOf(skille);
        if (slutt > 0) bredest = std::max(bredest, slutt);
    }
    for (qsizetype i = forste; i < linjer.size(); ++i) {
        const qsizetype slutt = linjer[i].indexOf(skille);
        if (slutt > 0) linjer[i].prepend(QString(bredest - slutt, QLatin1Char(' ')));
    }
    return linjer.join(linjeskift);
}

void Vis_Resultatliste(const Flytur_Data& data) {
    const QString liste =
        Resultatliste_I_Kolonner(QString::fromStdString(Lag_Resultatliste(Poengfil_Sti(), data)));
    // Fixed pitch: the names start in one column whatever the scores' widths.
    plattform().Melding(liste, Meldingsknapper::OK, Meldingsikon::Ingen,
                        QStringLiteral("Tidligere resultater"), Meldingsskrift::Fast);
}

}  // namespace svevelab
