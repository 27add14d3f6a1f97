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
// The message's face: the window's own, or fixed pitch for text laid out in
// columns with spaces.
enum class Meldingsskrift { Vanlig, Fast };

// The program's title, shown on boxes that have no title of their own.
inline constexpr const char* Programtittel = "Svevelab";

// The title a box shows: a null title gives the program's title; any other
// text, " " and "" included, is shown as it is.
inline QString Vist_Tittel(const QString& tittel) {
    return tittel.isNull() ? QString::fromUtf8(Programtittel) : tittel;
}

enum class Utskriftsutfall {
    Skrevet,
    Skriverfeil,           // no printer, or it failed
    Mangler_Utskriftsdel,  // the printing module is missing or not usable
};

class Plattform {
public:
    virtual ~Plattform() = default;

    // Modal message box. A null title shows the program's title "Svevelab";
    // " " is a title of its own. The box is wide enough for its whole title.
    virtual Meldingssvar Melding(const QString& tekst, Meldingsknapper knapper,
                                 Meldingsikon ikon, const QString& tittel = QString(),
                                 Meldingsskrift skrift = Meldingsskrift::Vanlig) = 0;

    // Modal input box with OK and Cancel; its top-left corner at `plass`
    // (screen pixels). Returns the text, or the empty text on Cancel. The
    // title follows the same rule as the message box's.
    virtual QString Inndata(const QString& ledetekst, const QString& tittel,
                            const QString& standard, QPoint plass) = 0;

    // Shows a window modally and returns when it has been hidden or closed.
    virtual void Vis_Modal(QWidget* vindu) = 0;

    virtual void Pip() = 0;
    // Hourglass pointer on or off. A state, not a count: one "off" ends any
    // number of "on".
    virtual void Opptatt(bool opptatt) = 0;

    // Waits at least `sekunder` while the window system goes on processing
    // events; returns at once for 0 or less. Sleeps in the event loop.
    virtual void Vent(double sekunder) = 0;

    // Monotonic clock in seconds. Timer intervals go through Intervall_ms so
    // they follow the same clock: in the program both are real time, the
    // test double runs them faster.
    virtual double Klokke() = 0;
    virtual int Intervall_ms(int program_ms) = 0;

    // Today's date in the Norwegian short form "dd.mm.yyyy", whatever the
    // user's locale.
    virtual QString Dagens_Dato() = 0;
    // The decimal separator of the user's locale ("," in Norwegian).
    virtual QString Desimaltegn() = 0;

    // Installed font families, in the system's order.
    virtual QStringList Skriftfamilier() = 0;

    // Screen rectangle in pixels, for centring windows.
    virtual QRect Skjerm() = 0;
    // The part of it windows may cover: the screen less its panels.
    virtual QRect Ledig_Skjerm() = 0;

    // Prints an image on the default printer: printed, the printer (none,
    // or it failed), or the program's printing module missing or broken.
    virtual Utskriftsutfall Skriv_Ut(const QImage& bilde) = 0;

    // Opens a document file with the desktop's default application; false
    // when the document did not reach a program (no file, no opener, or the
    // opener found no program for it).
    virtual bool Apne_Dokument(const QString& filsti) = 0;

    // Ends the program at once, with status 0, without any window's closing
    // steps, also from inside a wait or a modal window. (The test double only
    // records the call and returns, so callers return right after it.)
    virtual void Avslutt_Program() = 0;

    // Starts the program anew (its own file, these arguments, the user's
    // environment with the "NAME=value" entries of `miljo` added, no shell);
    // false when it could not be started. The caller ends this run after it.
    virtual bool Start_Pa_Nytt(const QStringList& argumenter, const QStringList& miljo) = 0;
};

// The platform in use. The program installs the Qt one in main; tests
// install their double.
Plattform& plattform();
void Sett_Plattform(Plattform* ny);

}  // namespace svevelab
