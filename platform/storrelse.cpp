/*
 * Keeps the pupil's size choice and the "fit the screen" factor in the written standard's INI
 * file, and turns the stored choice into Qt's QT_SCALE_FACTOR before the application object
 * exists. Choices are stored under short names from a table, and the fit factor as text that is
 * read back only when it lies from 1 to 4. Velg_Storrelse must run first; it leaves a variable
 * already in the environment alone and remembers when it set one itself, which the two query
 * functions report.
 */
#include "platform/storrelse.h"

#include <QSettings>
#include <QtGlobal>

#include <cmath>

#include "platform/malform.h"

namespace svevelab {

namespace {

// The bounds of a stored fit factor and of the steps Tilpasset_Faktor tries.
constexpr char Skalavariabel[] = "QT_SCALE_FACTOR";
constexpr double Minste_Faktor = 1.0;
constexpr double Storste_Faktor = 4.0;
constexpr double Steg = 0.25;

// Set once, before the application object, and read when child programs are
// started: no other thread touches it.
bool satt_av_programmet = false;

struct Navngitt {
    Storrelse storrelse;
    const char* navn;
};
// The names written to the settings; a stored value matching none of them reads back as no choice.
constexpr Navngitt Navn[] = {
    {Storrelse::Prosent_100, "100"}, {Storrelse::Prosent_125, "125"}, {Storrelse::Prosent_150, "150"},
    {Storrelse::Prosent_200, "200"}, {Storrelse::Tilpass, "tilpass"},
};

// The same file as the written standard's; Qt needs no application object
// for a settings file named outright.
QSettings Innstillinger() { return QSettings(Malform_Innstillingsfil(), QSettings::IniFormat); }

}  // namespace

double Faktor(Storrelse storrelse) {
    switch (storrelse) {
        case Storrelse::Prosent_125: return 1.25;
        case Storrelse::Prosent_150: return 1.5;
        case Storrelse::Prosent_200: return 2.0;
        case Storrelse::Prosent_100:
        case Storrelse::Tilpass: break;
    }
    return 1.0;
}

std::optional<Storrelse> Lagret_Storrelse() {
    const QString verdi = Innstillinger().value(QStringLiteral("storrelse")).toString();
    for (const Navngitt& n : Navn)
        if (verdi == QLatin1String(n.navn)) return n.storrelse;
    return std::nullopt;
}

void Lagre_Storrelse(Storrelse storrelse) {
    QSettings innstillinger = Innstillinger();
    for (const Navngitt& n : Navn)
        if (n.storrelse == storrelse) innstillinger.setValue(QStringLiteral("storrelse"), QLatin1String(n.navn));
    innstillinger.sync();
}

std::optional<double> Lagret_Tilpasning() {
    bool tall = false;
    const double faktor = Innstillinger().value(QStringLiteral("tilpasset_faktor")).toString().toDouble(&tall);
    // Text that is not a number, infinite, NaN or outside 1 to 4 counts as nothing stored.
    if (!tall || !std::isfinite(faktor) || faktor < Minste_Faktor || faktor > Storste_Faktor) return std::nullopt;
    return faktor;
}

void Lagre_Tilpasning(double faktor) {
    QSettings innstillinger = Innstillinger();
    // Written with a point whatever the locale, so it reads back anywhere.
    innstillinger.setValue(QStringLiteral("tilpasset_faktor"), QString::number(faktor, 'g', 6));
    innstillinger.sync();
}

double Tilpasset_Faktor(QSizeF ledig, QSizeF vindu) {
    if (vindu.width() <= 0 || vindu.height() <= 0) return Minste_Faktor;
    double beste = Minste_Faktor;
    // The small margin lets the last step, 4, be tried. Example: window 800×600 in 1900×1000 free
    // gives 1.5, since 1.75 makes it 1050 high.
    for (double f = Minste_Faktor; f <= Storste_Faktor + 1e-9; f += Steg)
        if (vindu.width() * f <= ledig.width() && vindu.height() * f <= ledig.height()) beste = f;
    return beste;
}

double Faktor_Ved_Start() {
    const std::optional<Storrelse> valg = Lagret_Storrelse();
    if (!valg) return 1.0;
    if (*valg == Storrelse::Tilpass) return Lagret_Tilpasning().value_or(1.0);
    return Faktor(*valg);
}

// Set by us means it is not the user's.
bool Storrelse_Fra_Miljo() { return qEnvironmentVariableIsSet(Skalavariabel) && !satt_av_programmet; }

bool Storrelse_Satt_Av_Programmet() { return satt_av_programmet; }

void Velg_Storrelse() {
    if (qEnvironmentVariableIsSet(Skalavariabel)) return;
    const double faktor = Faktor_Ved_Start();
    // A factor of 1 sets nothing, so the flag stays false.
    if (faktor == 1.0) return;
    qputenv(Skalavariabel, QByteArray::number(faktor, 'g', 6));
    satt_av_programmet = true;
}

}  // namespace svevelab
