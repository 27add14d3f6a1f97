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

std::string tr_s(const char* tekst) { return QCoreApplication::translate("Innlevering", tekst).toStdString(); }

std::optional<Flyturpost>& Siste() {
    static std::optional<Flyturpost> siste;
    return siste;
}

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
    QDir().mkpath(mappe);
    return QFile::encodeName(QDir(mappe).filePath(QString::fromLatin1(Flyturlogg_Fil))).toStdString();
}

Lagringsresultat Lagre_I_Mine_Flyturer(const Flytur_Data& data, int fase, const Banepunkt& slutt,
                                       const std::string& propantekst) {
    const std::string tid = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    const Flyturpost post = Lag_Flyturpost(data, fase, slutt, tid, propantekst);
    Siste() = post;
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
    if (dokumenter.isEmpty()) dokumenter = QDir::homePath();
    return QDir(dokumenter).filePath(QStringLiteral("Svevelab"));
}

QString Lagre_Innlevering(const std::string& grunnavn, const char* etternavn, const std::string& bytes) {
    const QString mappe = Innleveringsmappe();
    if (!QDir().mkpath(mappe)) {
        plattform().Melding(QCoreApplication::translate("Innlevering", "Fila ble ikke lagret: mappen %1 kan ikke lages.").arg(QDir::toNativeSeparators(mappe)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
        return {};
    }
    const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(QFile::encodeName(mappe).toStdString(), grunnavn, etternavn, bytes);
    if (!utfall.Ok()) {
        plattform().Melding(QCoreApplication::translate("Innlevering", "Fila ble ikke lagret i %1: %2. Ingenting annet er endret.")
                                .arg(QDir::toNativeSeparators(mappe), Grunn(utfall.Feilkode)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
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

Rapporttekster Oversatte_Rapporttekster() {
    Rapporttekster t;
    t.Desimaltegn = plattform().Desimaltegn().toStdString();
    t.Tittel = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Flyrapport"));
    t.Pilot = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Pilot:"));
    t.Tidspunkt = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Dato:"));
    t.Vaer = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Vær:"));
    t.Vaer_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "vindprofil %1, bakketemperatur %2 °C"));
    t.Last = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Last:"));
    t.Last_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "%1 kg"));
    t.Plan = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Plan:"));
    t.Plan_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Fase %1: %2 °C i %3 min"));
    t.Utfall = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Utfall:"));
    t.Poeng = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Poeng:"));
    t.Poeng_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "%1 gram propan per kg last (lavere er bedre)"));
    t.Flytid = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Flytid:"));
    t.Flytid_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "%1 min %2 s"));
    t.Loftdiagram = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Løftdiagrammet:"));
    t.Loft_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "ballong og last (%1 kg) løftes når lufta i ballongen er %2 °C"));
    t.Bilde = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Høyde og avstand"));
    t.Akse_X = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Avstand (m)"));
    t.Akse_Y = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Høyde (m)"));
    t.Terreng = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Terrenget"));
    t.Bane = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Banen"));
    t.Kolonner = {tr_s(QT_TRANSLATE_NOOP("Innlevering", "Fase")),
                  tr_s(QT_TRANSLATE_NOOP("Innlevering", "Tid (s)")),
                  tr_s(QT_TRANSLATE_NOOP("Innlevering", "Høyde (m)")),
                  tr_s(QT_TRANSLATE_NOOP("Innlevering", "Avstand (m)")),
                  tr_s(QT_TRANSLATE_NOOP("Innlevering", "Fart (m/s)")),
                  tr_s(QT_TRANSLATE_NOOP("Innlevering", "Temp. (°C)"))};
    t.Utvalg_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Hvert %1. punkt er vist, og det siste."));
    t.Side_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Side %1 av %2"));
    for (int kode = 0; kode < 8; ++kode) t.Utfallsnavn[static_cast<std::size_t>(kode)] = Utfallsnavn(kode).toStdString();
    for (int vind = 1; vind <= 3; ++vind) t.Vindprofilnavn[static_cast<std::size_t>(vind)] = Vindprofilnavn(vind).toStdString();
    t.Sertifikat = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Ballongsertifikat"));
    t.Sertifikat_Tekst = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Denne piloten har landet på målet."));
    t.Propanforbruk = tr_s(QT_TRANSLATE_NOOP("Innlevering", "Propanforbruk:"));
    t.Propan_Mal = tr_s(QT_TRANSLATE_NOOP("Innlevering", "%1 gram/kg"));
    return t;
}

}  // namespace svevelab
