#include "menu/dokumenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "menu/dokumentfil.h"
#include "platform/malform.h"
#include "platform/plattform.h"

namespace svevelab {

namespace {

constexpr QFileDevice::Permissions Bare_Eier_Mappe =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
// File modes before the umask: the guides' private copies, and the pupil's
// task sheets, which get the user's usual mode.
constexpr mode_t Bare_Eier_Modus = 0600;
constexpr mode_t Vanlig_Modus = 0666;

// A folder we may write the documents into: a real folder of our own (not
// a link somewhere else), closed to other users.
bool Privat_Mappe(const QString& sti) {
    const QFileInfo info(sti);
    if (info.isSymLink() || !info.isDir()) return false;
    if (info.ownerId() != ::getuid()) return false;
    if (info.permissions() != Bare_Eier_Mappe && !QFile::setPermissions(sti, Bare_Eier_Mappe))
        return false;
    return true;
}

// The name of the n-th copy under a first name: "Flyturen.fodt",
// "Flyturen-2.fodt", ...
QString Filnavn_Nr(const QString& navn, int nr) {
    if (nr == 1) return navn;
    const QFileInfo info(navn);
    return QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(nr).arg(info.suffix());
}

constexpr int Flest_Kopier = 10000;

// The name holds a plain file (not a link) with exactly these bytes.
bool Uendret_Kopi(const QString& sti, const QByteArray& innhold) {
    struct stat st {};
    if (::lstat(QFile::encodeName(sti).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size != innhold.size()) return false;
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) && fil.readAll() == innhold;
}

// Writes the document into `mappe` under the first of its numbered names
// that is free, or, with `gjenbruk_uendret`, that holds an unchanged copy
// (written again in place); its path, or empty when it cannot be written.
QString Skriv_Under_Forste_Ledige_Navn(const QString& mappe, const QString& navn, const QByteArray& innhold,
                                       mode_t modus, bool gjenbruk_uendret) {
    for (int nr = 1; nr <= Flest_Kopier; ++nr) {
        const QString sti = QDir(mappe).filePath(Filnavn_Nr(navn, nr));
        if (gjenbruk_uendret && Uendret_Kopi(sti, innhold))
            return Erstatt_Dokumentfil(sti, innhold, modus) ? sti : QString();
        switch (Skriv_Ny_Fil(sti, innhold, modus)) {
            case Nyfil::Skrevet: return sti;
            case Nyfil::Finnes: continue;
            case Nyfil::Feil: return QString();
        }
    }
    return QString();
}

// A guide goes into the private folder under its own name, rewritten each
// time. A copy there that is no longer the program's own (the user changed
// and saved it, or something else has the name) is left alone, and the
// first free or unchanged name after it is used instead.
QString Skriv_Veiledning(Dokument dokument, const QByteArray& innhold) {
    const QString mappe = Dokumentmappe();
    if (mappe.isEmpty()) return QString();
    if (!QFileInfo(mappe).isSymLink() && !QFileInfo::exists(mappe)) {
        if (!QDir().mkpath(mappe)) return QString();
    }
    if (!Privat_Mappe(mappe)) return QString();
    return Skriv_Under_Forste_Ledige_Navn(mappe, Dokument_Filnavn(dokument), innhold, Bare_Eier_Modus,
                                          /*gjenbruk_uendret=*/true);
}

// A task sheet is a new file every time, under the first free name, so
// that a pupil's saved answers are never written over.
QString Skriv_Oppgaveark(Dokument dokument, const QByteArray& innhold) {
    const QString mappe = Oppgavemappe();
    if (mappe.isEmpty() || !QDir().mkpath(mappe)) return QString();
    return Skriv_Under_Forste_Ledige_Navn(mappe, Oppgaveark_Filnavn(dokument), innhold, Vanlig_Modus,
                                          /*gjenbruk_uendret=*/false);
}

}  // namespace

QString Dokument_Ressurs(Dokument dokument) {
    return QStringLiteral(":/dokumenter/") + Dokument_Filnavn(dokument);
}

QString Dokument_Grunnavn(Dokument dokument) {
    switch (dokument) {
        case Dokument::Laere_Prog: return QStringLiteral("Flyturen");
        case Dokument::Bygge: return QStringLiteral("Varmluftballong_av_silkepapir");
        case Dokument::Laerer: return QStringLiteral("Laererveiledning");
        case Dokument::Mellom: return QStringLiteral("Oppgaver_mellomtrinnet");
        case Dokument::Ungdom: return QStringLiteral("Oppgaver_ungdomstrinnet");
        case Dokument::Videregaende: return QStringLiteral("Oppgaver_videregaende_skole");
    }
    return QString();
}

QString Dokument_Filnavn(Dokument dokument, Malform form) {
    const QString grunnavn = Dokument_Grunnavn(dokument);
    if (form == Malform::Nynorsk) {
        // The Nynorsk edition where the program has it, else the Bokmål one.
        const QString nynorsk = grunnavn + QStringLiteral("_nn.fodt");
        if (QFile::exists(QStringLiteral(":/dokumenter/") + nynorsk)) return nynorsk;
    }
    return grunnavn + QStringLiteral(".fodt");
}

QString Dokument_Filnavn(Dokument dokument) {
    return Dokument_Filnavn(dokument, Aktiv_Malform());
}

QString Oppgaveark_Filnavn(Dokument dokument) {
    const QFileInfo navn(Dokument_Filnavn(dokument));
    return QStringLiteral("%1_%2.%3")
        .arg(navn.completeBaseName(), QDate::currentDate().toString(Qt::ISODate), navn.suffix());
}

QStringList Oppgaveark_Fra_For(Dokument dokument) {
    const QString mappe = Oppgavemappe();
    if (mappe.isEmpty() || !Er_Oppgaveark(dokument)) return {};
    const QFileInfo navn(Dokument_Filnavn(dokument));
    // Every copy of this sheet, dated or not, as plain files only: a link or
    // a folder with the name is nobody's sheet.
    QList<QFileInfo> ark;
    const QStringList filter{navn.completeBaseName() + QStringLiteral("*.") + navn.suffix()};
    for (const QFileInfo& fil : QDir(mappe).entryInfoList(filter, QDir::Files | QDir::NoSymLinks)) {
        if (!fil.isSymLink() && fil.isFile()) ark << fil;
    }
    std::stable_sort(ark.begin(), ark.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList stier;
    for (const QFileInfo& fil : ark) stier << fil.absoluteFilePath();
    return stier;
}

bool Er_Oppgaveark(Dokument dokument) {
    return dokument == Dokument::Mellom || dokument == Dokument::Ungdom ||
           dokument == Dokument::Videregaende;
}

QString Dokumentmappe() {
    const QString hurtiglager = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (hurtiglager.isEmpty()) return QString();
    return QDir(hurtiglager).filePath(QStringLiteral("dokumenter"));
}

QString Oppgavemappe() {
    const QString dokumenter = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumenter.isEmpty()) return QString();
    return QDir(dokumenter).filePath(QStringLiteral("Svevelab"));
}

QString Skriv_Dokument(Dokument dokument) {
    QFile kilde(Dokument_Ressurs(dokument));
    if (!kilde.open(QIODevice::ReadOnly)) return QString();
    const QByteArray innhold = kilde.readAll();
    return Er_Oppgaveark(dokument) ? Skriv_Oppgaveark(dokument, innhold)
                                   : Skriv_Veiledning(dokument, innhold);
}

bool Apne_Dokumentfil(Dokument dokument, QString* kopi) {
    const QString sti = Skriv_Dokument(dokument);
    if (kopi) *kopi = sti;
    if (sti.isEmpty()) return false;
    // The copy stays when no program takes it: the pupil is told where it
    // lies and can open it another way.
    return plattform().Apne_Dokument(sti);
}

QString Finner_Ikke_Word_Tekst(const QString& kopi) {
    QString tekst = QCoreApplication::translate("Dokumenter", "Finner ikke Word") + QStringLiteral("\n\n") +
                    QCoreApplication::translate(
                        "Dokumenter", "For å åpne dokumentet trengs et program for OpenDocument-tekst, "
                                      "for eksempel LibreOffice Writer.");
    if (kopi.isEmpty()) {
        tekst += QStringLiteral("\n\n") +
                 QCoreApplication::translate("Dokumenter", "Dokumentet kunne ikke lagres på disken.");
    } else {
        tekst += QStringLiteral("\n\n") + QCoreApplication::translate("Dokumenter", "Dokumentet er lagret her:") +
                 QStringLiteral("\n") + QDir::toNativeSeparators(kopi);
    }
    return tekst;
}

void Vis_Finner_Ikke_Word(const QString& kopi) {
    plattform().Melding(Finner_Ikke_Word_Tekst(kopi), Meldingsknapper::OK, Meldingsikon::Ingen);
}

void Apne_Innebygd_Dokument(Dokument dokument) {
    plattform().Opptatt(true);
    QString kopi;
    const bool apnet = Apne_Dokumentfil(dokument, &kopi);
    // The pointer goes back before the message, so the box is not shown
    // under an hourglass.
    plattform().Opptatt(false);
    if (!apnet) Vis_Finner_Ikke_Word(kopi);
}

}  // namespace svevelab
