#include "results/resultater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include "platform/plattform.h"
#include "score/poengtavle.h"
#include "score/resultatliste.h"
#include "ui/kjernetekst.h"

namespace svevelab {

bool Kjorer_Installert(const QString& program, const QString& installert_program, const QString& hjelper) {
    return !program.isEmpty() && program == installert_program && QFileInfo(hjelper).isExecutable();
}

bool Felles_Poengtavle() {
    // Decided by where the program lies, never by the environment: a copy in
    // a build tree cannot be told to write the machine's board.
    return Kjorer_Installert(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath(),
                             QStringLiteral(SVEVELAB_INSTALLERT_PROGRAM), QStringLiteral(SVEVELAB_INSTALLERT_HJELPER));
}

std::string Felles_Poengfil_Sti() { return std::string(SVEVELAB_INSTALLERT_TAVLE "/") + Tavle_Fil; }

namespace {

std::string Egen_Poengfil_Sti() {
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(mappe);
    return QFile::encodeName(QDir(mappe).filePath(QStringLiteral("ZOZEDAD.INI"))).toStdString();
}

}  // namespace

std::string Poengfil_Sti() { return Felles_Poengtavle() ? Felles_Poengfil_Sti() : Egen_Poengfil_Sti(); }

QString Resultatliste_I_Kolonner(const QString& liste) {
    const QString linjeskift = QStringLiteral("\r\n");
    const QString skille = QStringLiteral("    ");  // between score and pilot
    QStringList linjer = liste.split(linjeskift);
    const qsizetype forste = linjer.indexOf(Kjernetekst("Resultatliste", "De beste:")) + 1;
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
    // Decided once: the lock, the file read and the line that names the
    // board all follow the same answer.
    const bool felles = Felles_Poengtavle();
    std::string liste;
    // No lock: a store swaps in a whole new board, so a reader sees one
    // whole board, old or new, and no pupil can make the list wait.
    liste = Lag_Resultatliste(felles ? Felles_Poengfil_Sti() : Egen_Poengfil_Sti(), data, Qt_Oversetter());
    const QString hvilken = felles
                                ? QCoreApplication::translate("Resultater", "\r\nResultatlista er felles for alle brukere på denne maskinen.")
                                : QCoreApplication::translate("Resultater", "\r\nResultatlista er bare din (den ligger i din egen mappe).");
    // Fixed pitch: the names start in one column whatever the scores' widths.
    plattform().Melding(Resultatliste_I_Kolonner(QString::fromStdString(liste)) + hvilken, Meldingsknapper::OK,
                        Meldingsikon::Ingen, QCoreApplication::translate("Resultater", "Tidligere resultater"),
                        Meldingsskrift::Fast);
}

std::string Lagringsfeil_Melding(const Lagringsresultat& resultat) {
    return QCoreApplication::translate("Resultater", "Resultatet ditt ble ikke lagret på resultatlisten: %1.")
        .arg(Kjernetekst("Lagring", Lagringsfeil_Grunn(resultat)))
        .toStdString();
}

void Vis_Lagringsfeil(const Lagringsresultat& resultat) {
    if (!resultat.Feilet()) return;
    plattform().Melding(QString::fromStdString(Lagringsfeil_Melding(resultat)), Meldingsknapper::OK,
                        Meldingsikon::Utrop);
}

}  // namespace svevelab
