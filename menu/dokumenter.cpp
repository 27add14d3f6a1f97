#include "menu/dokumenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/plattform.h"

namespace svevelab {

namespace {

constexpr QFileDevice::Permissions Bare_Eier_Mappe =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions Bare_Eier_Fil =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser;

// A folder we may write the documents into: a real folder of our own (not
// a link somewhere else), closed to other users.
bool Privat_Mappe(const QString& sti) {
    const QFileInfo info(sti);
    if (info.isSymLink() || !info.isDir()) return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::getuid()) return false;
#endif
    if (info.permissions() != Bare_Eier_Mappe && !QFile::setPermissions(sti, Bare_Eier_Mappe))
        return false;
    return true;
}

}  // namespace

QString Dokument_Ressurs(Dokument dokument) {
    return QStringLiteral(":/dokumenter/") + Dokument_Filnavn(dokument);
}

QString Dokument_Filnavn(Dokument dokument) {
    switch (dokument) {
        case Dokument::Laere_Prog: return QStringLiteral("Flyturen.fodt");
        case Dokument::Bygge: return QStringLiteral("Varmluftballong_av_silkepapir.fodt");
        case Dokument::Laerer: return QStringLiteral("Laererveiledning.fodt");
        case Dokument::Mellom: return QStringLiteral("Oppgaver_mellomtrinnet.fodt");
        case Dokument::Ungdom: return QStringLiteral("Oppgaver_ungdomstrinnet.fodt");
        case Dokument::Videregaende: return QStringLiteral("Oppgaver_videregaende_skole.fodt");
    }
    return QString();
}

QString Dokumentmappe() {
    const QString hurtiglager = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (hurtiglager.isEmpty()) return QString();
    return QDir(hurtiglager).filePath(QStringLiteral("dokumenter"));
}

QString Skriv_Dokument(Dokument dokument) {
    const QString mappe = Dokumentmappe();
    if (mappe.isEmpty()) return QString();
    if (!QFileInfo(mappe).isSymLink() && !QFileInfo::exists(mappe)) {
        if (!QDir().mkpath(mappe)) return QString();
    }
    if (!Privat_Mappe(mappe)) return QString();

    QFile kilde(Dokument_Ressurs(dokument));
    if (!kilde.open(QIODevice::ReadOnly)) return QString();
    const QByteArray innhold = kilde.readAll();

    // A fresh copy each time: an old one may have been edited or be half
    // written. The new file replaces the old one in one step.
    const QString sti = QDir(mappe).filePath(Dokument_Filnavn(dokument));
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly)) return QString();
    if (fil.write(innhold) != innhold.size()) {
        fil.cancelWriting();
        return QString();
    }
    if (!fil.commit()) return QString();
    QFile::setPermissions(sti, Bare_Eier_Fil);
    return sti;
}

bool Apne_Dokumentfil(Dokument dokument) {
    const QString sti = Skriv_Dokument(dokument);
    if (sti.isEmpty()) return false;
    return plattform().Apne_Dokument(sti);
}

void Vis_Finner_Ikke_Word() {
    plattform().Melding(QStringLiteral("Finner ikke Word"), Meldingsknapper::OK, Meldingsikon::Ingen);
}

void Apne_Innebygd_Dokument(Dokument dokument) {
    plattform().Opptatt(true);
    const bool apnet = Apne_Dokumentfil(dokument);
    // The pointer goes back before the message, so the box is not shown
    // under an hourglass.
    plattform().Opptatt(false);
    if (!apnet) Vis_Finner_Ikke_Word();
}

}  // namespace svevelab
