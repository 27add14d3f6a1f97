#include "ui/omstartstilstand.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>

namespace svevelab {

namespace {

const QString Vind = QStringLiteral("--vindprofil=");
const QString Bakke = QStringLiteral("--bakketemp=");
const QString Last = QStringLiteral("--last=");

// Longer than any name a pupil types; a longer one is no name of ours.
constexpr int Lengste_Navn = 200;
// The loads the load window accepts at all.
constexpr double Minste_Last = 50;
constexpr double Storste_Last = 410;

bool Gyldig_Navn(const QString& navn) {
    if (navn.isEmpty() || navn.size() > Lengste_Navn) return false;
    // Nothing the name box lets a pupil type is a control character.
    for (const QChar tegn : navn)
        if (tegn.category() == QChar::Other_Control) return false;
    return true;
}

}  // namespace

Omstartstilstand Tilstand_For_Omstart(const Flytur_Data& data) {
    Omstartstilstand tilstand;
    // Percent-encoded UTF-8: plain ASCII whatever the locale the new
    // program reads its environment in.
    const QString navn = QString::fromStdString(data.Pilot_Navn);
    if (Gyldig_Navn(navn))
        tilstand.miljo << QString::fromLatin1(Pilotnavn_Variabel) + QLatin1Char('=') +
                              QString::fromLatin1(navn.toUtf8().toPercentEncoding());
    if (data.Vindprofil >= Vindprofil_Variabel && data.Vindprofil <= Vindprofil_Okende)
        tilstand.argumenter << Vind + QString::number(data.Vindprofil);
    if (data.Bakketemp == Bakketemp_Hoy || data.Bakketemp == Bakketemp_Lav)
        tilstand.argumenter << Bakke + QString::number(static_cast<double>(data.Bakketemp), 'g', 9);
    if (data.Last >= Minste_Last && data.Last <= Storste_Last)
        tilstand.argumenter << Last + QString::number(static_cast<double>(data.Last), 'g', 9);
    return tilstand;
}

void Les_Tilstand(const QStringList& argumenter, const QString& pilotnavn, Flytur_Data& data) {
    // What we write is plain ASCII; anything else is not ours.
    const bool ascii = std::all_of(pilotnavn.begin(), pilotnavn.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!pilotnavn.isEmpty() && ascii) {
        const QByteArray koder = pilotnavn.toLatin1();
        const QByteArray utf8 = QByteArray::fromPercentEncoding(koder);
        const QString navn = QString::fromUtf8(utf8);
        // Bytes that are no UTF-8 do not come back unchanged.
        if (navn.toUtf8() == utf8 && Gyldig_Navn(navn)) data.Pilot_Navn = navn.toStdString();
    }
    for (const QString& argument : argumenter) {
        bool tall = false;
        if (argument.startsWith(Vind)) {
            const int profil = argument.mid(Vind.size()).toInt(&tall);
            if (tall && profil >= Vindprofil_Variabel && profil <= Vindprofil_Okende)
                data.Vindprofil = static_cast<std::int16_t>(profil);
        } else if (argument.startsWith(Bakke)) {
            const float temp = argument.mid(Bakke.size()).toFloat(&tall);
            if (tall && (temp == Bakketemp_Hoy || temp == Bakketemp_Lav)) data.Bakketemp = temp;
        } else if (argument.startsWith(Last)) {
            const float last = argument.mid(Last.size()).toFloat(&tall);
            if (tall && std::isfinite(last) && last >= Minste_Last && last <= Storste_Last) data.Last = last;
        }
    }
}

void Les_Tilstand(const QStringList& argumenter, Programkontekst& kontekst) {
    const QString pilotnavn = qEnvironmentVariable(Pilotnavn_Variabel);
    qunsetenv(Pilotnavn_Variabel);
    Les_Tilstand(argumenter, pilotnavn, kontekst.data);
    kontekst.Pilotnavn_Fra_Omstart = kontekst.data.Pilot_Navn;
}

}  // namespace svevelab
