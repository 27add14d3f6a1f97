#include "results/innlevering.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include "platform/plattform.h"
#include "text/ny_fil.h"

namespace svevelab {

namespace {

QString tr(const char* tekst) { return QCoreApplication::translate("Innlevering", tekst); }
std::string tr_s(const char* tekst) { return tr(tekst).toStdString(); }

std::optional<Flyturpost>& Siste() {
    static std::optional<Flyturpost> siste;
    return siste;
}

QString Grunn(int feilkode) {
    switch (feilkode) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return tr("disken er full");
        case EACCES:
        case EPERM: return tr("programmet har ikke lov til å skrive i mappen");
        case EROFS: return tr("disken er skrivebeskyttet");
        case ENOENT:
        case ENOTDIR: return tr("mappen finnes ikke");
        default: return tr("feil ved skriving til disken");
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
    return Lagre_Flytur(Mine_Flyturer_Sti(), post);
}

std::optional<Flyturpost> Siste_Flytur() { return Siste(); }

void Meld_Flyturlagring(const Lagringsresultat& resultat) {
    if (!resultat.Feilet()) return;
    plattform().Melding(tr("Flyturen ble ikke lagret i «Mine flyturer»: %1.")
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
        plattform().Melding(tr("Fila ble ikke lagret: mappen %1 kan ikke lages.").arg(QDir::toNativeSeparators(mappe)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
        return {};
    }
    const Ny_Fil_Utfall utfall = Lagre_Ny_Fil(QFile::encodeName(mappe).toStdString(), grunnavn, etternavn, bytes);
    if (!utfall.Ok()) {
        plattform().Melding(tr("Fila ble ikke lagret i %1: %2. Ingenting annet er endret.")
                                .arg(QDir::toNativeSeparators(mappe), Grunn(utfall.Feilkode)),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
        return {};
    }
    const QString sti = QFile::decodeName(QByteArray::fromStdString(utfall.Sti));
    plattform().Melding(tr("Lagret som %1").arg(QDir::toNativeSeparators(sti)), Meldingsknapper::OK,
                        Meldingsikon::Ingen);
    return sti;
}

QString Utfallsnavn(int kode) {
    switch (kode) {
        case Kode_Fjell: return tr("Fjell");
        case Kode_Oksygen: return tr("Oksygen");
        case Kode_Hav:
        case Kode_Utover_Havet: return tr("Hav");
        case Kode_Maal: return tr("Mål!");
        case Kode_Skip: return tr("Skip!");
        case Kode_Fjaere: return tr("Fjære");
        default: return tr("Flyr");
    }
}

QString Vindprofilnavn(int vindprofil) {
    switch (vindprofil) {
        case Vindprofil_Variabel: return tr("Variabel");
        case Vindprofil_Jevn: return tr("Jevn");
        case Vindprofil_Okende: return tr("Økende");
        default: return {};
    }
}

Rapporttekster Oversatte_Rapporttekster() {
    Rapporttekster t;
    t.Desimaltegn = plattform().Desimaltegn().toStdString();
    t.Tittel = tr_s("Flyrapport");
    t.Pilot = tr_s("Pilot:");
    t.Tidspunkt = tr_s("Dato:");
    t.Vaer = tr_s("Vær:");
    t.Vaer_Mal = tr_s("vindprofil %1, bakketemperatur %2 °C");
    t.Last = tr_s("Last:");
    t.Last_Mal = tr_s("%1 kg");
    t.Plan = tr_s("Plan:");
    t.Plan_Mal = tr_s("Fase %1: %2 °C i %3 min");
    t.Utfall = tr_s("Utfall:");
    t.Poeng = tr_s("Poeng:");
    t.Poeng_Mal = tr_s("%1 gram propan per kg last (lavere er bedre)");
    t.Flytid = tr_s("Flytid:");
    t.Flytid_Mal = tr_s("%1 min %2 s");
    t.Loftdiagram = tr_s("Løftdiagrammet:");
    t.Loft_Mal = tr_s("ballong og last (%1 kg) løftes når lufta i ballongen er %2 °C");
    t.Bilde = tr_s("Høyde og avstand");
    t.Akse_X = tr_s("Avstand (m)");
    t.Akse_Y = tr_s("Høyde (m)");
    t.Terreng = tr_s("Terrenget");
    t.Bane = tr_s("Banen");
    t.Kolonner = {tr_s("Fase"), tr_s("Tid (s)"), tr_s("Høyde (m)"), tr_s("Avstand (m)"), tr_s("Fart (m/s)"),
                  tr_s("Temp. (°C)")};
    t.Utvalg_Mal = tr_s("Hvert %1. punkt er vist, og det siste.");
    t.Side_Mal = tr_s("Side %1 av %2");
    for (int kode = 0; kode < 8; ++kode) t.Utfallsnavn[static_cast<std::size_t>(kode)] = Utfallsnavn(kode).toStdString();
    for (int vind = 1; vind <= 3; ++vind) t.Vindprofilnavn[static_cast<std::size_t>(vind)] = Vindprofilnavn(vind).toStdString();
    t.Sertifikat = tr_s("Ballongsertifikat");
    t.Sertifikat_Tekst = tr_s("Denne piloten har landet på målet.");
    t.Propanforbruk = tr_s("Propanforbruk:");
    t.Propan_Mal = tr_s("%1 gram/kg");
    return t;
}

}  // namespace svevelab
