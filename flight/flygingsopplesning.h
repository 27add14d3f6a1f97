// The flight as a screen reader follows it: the instruments and the balloon
// give their current values through the accessibility interfaces, and a
// status line under the scene tells each phase change and the outcome in
// words. The values are plain numbers kept per tick; their words are made
// only when an accessibility client asks, and a value change is announced
// only while one is listening, so the playback's tick stays cheap.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <vector>

#include "flight/menytilstand.h"
#include "physics/bane.h"

class QAccessibleEvent;
class QMainWindow;

namespace svevelab {

// One shown quantity of an instrument: its words (a Bokmål pattern with %1
// for the number, translated in the context "Instrumentverdi") and the
// number of decimals it is shown with.
struct Instrumentdel {
    const char* Monster;
    int Desimaler;
    double Verdi = 0;
};

// The readable value of one instrument widget, as a child object of it.
// Its first part is the widget's numeric value.
class Instrumentopplesning : public QObject {
public:
    Instrumentopplesning(QWidget& instrument, const char* navn, std::vector<Instrumentdel> deler);

    // Sets part nr to the value as shown (rounded to its decimals); a change
    // of the first part is announced to a listening client.
    void Sett(std::size_t nr, double verdi);

    double Verdi(std::size_t nr = 0) const { return deler_.at(nr).Verdi; }
    // The value in words, in the current written standard: "54 °C".
    QString Tekst() const;
    // The instrument's name, translated.
    QString Navn() const;

    // The readout of a widget, or nullptr.
    static Instrumentopplesning* Av(const QObject* instrument);

    // Where value changes go: by default to Qt's accessibility, and only
    // while a client listens (QAccessible::isActive, which only a platform
    // bridge makes true). A test without a bridge receives them itself;
    // nullptr gives Qt back.
    using Melder = void (*)(QAccessibleEvent*);
    static Melder Sett_Melder(Melder melder);

private:
    QWidget& instrument_;
    const char* navn_;
    std::vector<Instrumentdel> deler_;
};

// The readouts of the flight window and its status line.
class Flygingsopplesning : public QObject {
public:
    // Adds the status line to the window's status bar (the window grows by
    // its height) and readouts to the instruments.
    Flygingsopplesning(QMainWindow& vindu, QWidget& termometer, QWidget& tank, QWidget& forbruk, QWidget& ballong);

    // One tick's point; the climb is taken from the point before it.
    void Vis_Punkt(const Banepunkt& punkt, const Banepunkt& forrige, double propan_brukt_kg, double gram_per_kg);
    void Nullstill();

    void Meld_Tilstand(Flyvindustilstand tilstand, int fase);
    void Meld_Fase3();
    void Meld_Utfall(int kode);

    QLabel* Statuslinje() const { return status_; }
    Instrumentopplesning& Temperatur() { return *temp_; }
    Instrumentopplesning& Propan() { return *propan_; }
    Instrumentopplesning& Forbruk() { return *forbruk_; }
    Instrumentopplesning& Ballong() { return *ballong_; }

    // The Bokmål text of the status for an outcome code (empty for none).
    static const char* Utfallstekst(int kode);

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void Meld(const char* tekst);

    QLabel* status_ = nullptr;
    const char* status_tekst_ = nullptr;
    Instrumentopplesning* temp_ = nullptr;
    Instrumentopplesning* propan_ = nullptr;
    Instrumentopplesning* forbruk_ = nullptr;
    Instrumentopplesning* ballong_ = nullptr;
};

}  // namespace svevelab
