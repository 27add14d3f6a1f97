/*
 * Implements the keeping and hand-in helpers. Lagre_I_Mine_Flyturer stamps a finished flight with
 * the local time, remembers it as the run's last flight and writes it to the flight file in the
 * program's data folder. Lagre_Innlevering writes a new file into the documents folder's
 * "Svevelab" and ends every path with a message box, whether it saved or failed. Grunn turns an
 * error code into a short translated reason for that box. The name helpers translate outcome and
 * wind profile names in the "Flytur" context.
 */
#include "results/innlevering.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include "platform/plattform.h"
#include "text/ny_fil.h"
#include "ui/kjernetekst.h"

namespace svevelab {

namespace {

// A function-local static, made on first use, that lives for the whole run. Lagre_I_Mine_Flyturer
// writes it and Siste_Flytur reads it. It stays empty until the first flight is kept.
std::optional<Flyturpost>& Siste() {
    static std::optional<Flyturpost> siste;
    return siste;
}

// Related codes share one reason: a full disk or quota, no permission, a read-only disk, or a
// missing folder. Any other code, including 0, gets the general writing error.
QString Grunn(int feilkode) {
    switch (feilkode) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return QCoreApplication::translate("Innlevering", "disken er full");
        case EACCES:
        case EPERM: return QCoreApplication::translate("Innlevering", "programmet har ikke lov til å skrive i mappen");
        case EROFS: return QCoreApplication::translate("Innlevering", "disken er skrivebeskyttet");
        case ENOENT:
        case ENOTDIR: return QCoreApplication::translate("Innlevering", "mappen finnes ikke");
        default: return QCoreApplication::translate("Innlevering", "feil ved skriving til disken");
    }
}

}  // namespace

std::string Mine_Flyturer_Sti() {
    const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The result of mkpath is not checked, and the path is returned either way.
    QDir().mkpath(mappe);
    return QFile::encodeName(QDir(mappe).filePath(QString::fromLatin1(Flyturlogg_Fil))).toStdString();
}

Lagringsresultat Lagre_I_Mine_Flyturer(const Flytur_Data& data, int fase, const Banepunkt& slutt,
                                       const std::string& propantekst) {
    const std::string tid = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    const Flyturpost post = Lag_Flyturpost(data, fase, slutt, tid, propantekst);
    // The flight is remembered before it is written, so Siste_Flytur returns it even if the write
    // fails.
    Siste() = post;
    // Lagre_Flytur is given the longest time to wait and a callback that waits 0.01 s each time it
    // is called.
    return Lagre_Flytur(Mine_Flyturer_Sti(), post, Lagring_Maks_Ventetid, [] { plattform().Vent(0.01); });
}

std::optional<Flyturpost> Siste_Flytur() { return Siste(); }

void Meld_Flyturlagring(const Lagringsresultat& resultat) {
    if (!resultat.Feilet()) return;
    plattform().Melding(QCoreApplication::translate("Innlevering", "Flyturen ble ikke lagret i «Mine flyturer»: %1.")
                            .arg(QCoreApplication::translate("Lagring", Lagringsfeil_Grunn(resultat).c_str())),
                        Meldingsknapper::OK, Meldingsikon::Utrop);
}

QString Innleveringsmappe() {
    QString dokumenter = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the system gives no documents folder, the home folder is used instead.
    if (dokumenter.isEmpty()) dokumenter = QDir::homePath();
    return QDir(dokumenter).filePath(QStringLiteral("Svevelab"));
}

QString Lagre_Innlevering(const std::string& grunnavn, const char* etternavn, const std::string& bytes) {
    const QString mappe = Innleveringsmappe();
    // mkpath also succeeds when the folder already exists. It fails only when the folder cannot be
    // made.
    if (!QDir().mkpath(mappe)) {
        plattform().Melding(QCoreApplication::translate("Innlevering", "Fila ble ikke lagret: mappen %1 kan ikke lages.").arg(QDir::toNativeSeparators(mappe)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
        return {};
    }
    // The folder is encoded to the file system's bytes for Lagre_Ny_Fil, and the path it returns
    // is decoded back below.
    const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(QFile::encodeName(mappe).toStdString(), grunnavn, etternavn, bytes);
    if (!utfall.Ok()) {
        plattform().Melding(QCoreApplication::translate("Innlevering", "Fila ble ikke lagret i %1: %2. Ingenting annet er endret.")
                                .arg(QDir::toNativeSeparators(mappe), Grunn(utfall.Feilkode)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
        // An empty text means nothing was saved. The pupil has already been told why.
        return {};
    }
    const QString sti = QFile::decodeName(QByteArray::fromStdString(utfall.Sti));
    plattform().Melding(QCoreApplication::translate("Innlevering", "Lagret som %1").arg(QDir::toNativeSeparators(sti)), Meldingsknapper::OK,
                        Meldingsikon::Ingen);
    return sti;
}

QString Utfallsnavn(int kode) {
    // A flight still under way has no place name; the others are the
    // outcome names the flight window shows.
    if (kode == Kode_Flyr) return QCoreApplication::translate("Innlevering", "Flyr");
    return Kjernetekst("Flytur", Terreng_Navn(kode));
}

QString Vindprofilnavn(int vindprofil) { return Kjernetekst("Flytur", Vindprofil_Navn(vindprofil)); }

// Supplies the Qt translator and the platform's decimal sign to the two-argument form.
Rapporttekster Oversatte_Rapporttekster() {
    return Oversatte_Rapporttekster(Qt_Oversetter(), plattform().Desimaltegn().toStdString());
}

}  // namespace svevelab
