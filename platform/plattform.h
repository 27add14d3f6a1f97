// Our small layer over Qt for everything that talks to the desktop: message
// and input boxes, beep, busy pointer, waiting, the clock, the date, fonts,
// printing, documents and modal windows. Windows never call QMessageBox,
// QInputDialog or the event loop's waiting themselves; they go through
// plattform(), which tests replace with a double that answers from a script.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "physics/meldingsikon.h"

class QWidget;

namespace svevelab {

enum class Meldingsknapper { OK, OKAvbryt };
enum class Meldingssvar { OK, Avbryt };

class Plattform {
public:
    virtual ~Plattform() = default;

    // Modal message box. A null title shows the program's title "Svevelab";
    // " " is a title of its own.
    virtual Meldingssvar Melding(const QString& tekst, Meldingsknapper knapper,
                                 Meldingsikon ikon, const QString& tittel = QString()) = 0;

    // Modal input box with OK and Cancel; its top-left corner at `plass`
    // (screen pixels). Returns the text, or the empty text on Cancel.
    virtual QString Inndata(const QString& ledetekst, const QString& tittel,
                            const QString& standard, QPoint plass) = 0;

    // Shows a window modally and returns when it has been hidden or closed.
    virtual void Vis_Modal(QWidget* vindu) = 0;

    virtual void Pip() = 0;
    virtual void Opptatt(bool opptatt) = 0;  // hourglass pointer on/off

    // Waits at least `sekunder` while the window system goes on processing
    // events; returns at once for 0 or less. Sleeps in the event loop.
    virtual void Vent(double sekunder) = 0;

    // Monotonic clock in seconds, and the factor by which program time runs
    // against real time (1 in the program; the test double may run faster).
    // Timer intervals go through Intervall_ms so they follow the same clock.
    virtual double Klokke() = 0;
    virtual int Intervall_ms(int program_ms) = 0;

    // Today's date in the user's short date format.
    virtual QString Dagens_Dato() = 0;
    // The decimal separator of the user's locale ("," in Norwegian).
    virtual QString Desimaltegn() = 0;

    // Installed font families, in the system's order.
    virtual QStringList Skriftfamilier() = 0;

    // Screen rectangle in pixels, for centring windows.
    virtual QRect Skjerm() = 0;

    // Prints an image on the default printer; false when there is no printer
    // or the printer fails.
    virtual bool Skriv_Ut(const QImage& bilde) = 0;

    // Opens a document file with the desktop's default application; false on
    // failure.
    virtual bool Apne_Dokument(const QString& filsti) = 0;

    // Ends the program at once, without any window's closing steps.
    virtual void Avslutt_Program() = 0;
};

// The platform in use. The program installs the Qt one in main; tests
// install their double.
Plattform& plattform();
void Sett_Plattform(Plattform* ny);

}  // namespace svevelab
