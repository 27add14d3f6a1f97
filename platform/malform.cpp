/*
 * Switches the written standard at run time. Sett_Malform removes every translator it installed
 * earlier, installs the catalogues of the chosen form, sets the default locale, and records the
 * form in file-level state that Aktiv_Malform and Installerte_Kataloger read. The stored choice
 * lives in an INI file in the user's generic configuration folder: Lagret_Malform reads it,
 * Lagre_Malform writes it, and Malform_Ved_Start prefers it over Malform_Fra_Miljo.
 */
#include "platform/malform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>
#include <vector>

namespace svevelab {

namespace {

// Starts as Bokmål, so a first Sett_Malform(Bokmal) counts as no change and never posts the extra
// LanguageChange below.
Malform aktiv = Malform::Bokmal;
// Counts only our own catalogues; Qt's qtbase_nn.qm is installed but never counted.
int vare_kataloger = 0;
// Owns each translator installed here, so Fjern_Oversettere can hand the same pointer back to
// removeTranslator before freeing it.
std::vector<std::unique_ptr<QTranslator>> installerte;

void Fjern_Oversettere() {
    for (auto& oversetter : installerte) QCoreApplication::removeTranslator(oversetter.get());
    installerte.clear();
}

// A translator that fails to load or to install is freed on return and never kept, so installerte
// holds only installed ones.
bool Installer(const QString& fil) {
    auto oversetter = std::make_unique<QTranslator>();
    if (!oversetter->load(fil)) return false;
    if (!QCoreApplication::installTranslator(oversetter.get())) return false;
    installerte.push_back(std::move(oversetter));
    return true;
}

const char* Navn(Malform form) { return form == Malform::Nynorsk ? "nynorsk" : "bokmal"; }

}  // namespace

void Sett_Malform(Malform form) {
    Fjern_Oversettere();
    vare_kataloger = 0;
    if (form == Malform::Nynorsk) {
        const QString qt_mappe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        Installer(QDir(qt_mappe).filePath(QStringLiteral("qtbase_nn.qm")));
        const QDir var_mappe(QStringLiteral(":/i18n"));
        // Every resource catalogue ending in _nn.qm, in name order; each one that installs adds
        // one to the count.
        for (const QString& navn : var_mappe.entryList({QStringLiteral("*_nn.qm")}, QDir::Files, QDir::Name))
            if (Installer(var_mappe.filePath(navn))) ++vare_kataloger;
        QLocale::setDefault(QLocale(QLocale::NorwegianNynorsk, QLocale::Norway));
    } else {
        if (Installer(QStringLiteral(":/i18n/qt_nb.qm"))) ++vare_kataloger;
        QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    }
    const bool endret = aktiv != form;
    aktiv = form;
    // Installing posts LanguageChange already; a switch whose catalogues are
    // all missing must still tell the windows (dates, numbers, documents).
    if (endret && installerte.empty() && QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

Malform Aktiv_Malform() { return aktiv; }

int Installerte_Kataloger() { return vare_kataloger; }

QString Malform_Innstillingsfil() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("svevelab/svevelab.conf"));
}

std::optional<Malform> Lagret_Malform() {
    const QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    const QString verdi = innstillinger.value(QStringLiteral("malform")).toString();
    if (verdi == QLatin1String("nynorsk")) return Malform::Nynorsk;
    if (verdi == QLatin1String("bokmal")) return Malform::Bokmal;
    return std::nullopt;
}

void Lagre_Malform(Malform form) {
    QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    innstillinger.setValue(QStringLiteral("malform"), QLatin1String(Navn(form)));
    innstillinger.sync();
}

// value_or evaluates Malform_Fra_Miljo even when a stored choice exists.
Malform Malform_Ved_Start() { return Lagret_Malform().value_or(Malform_Fra_Miljo()); }

}  // namespace svevelab
