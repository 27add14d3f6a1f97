// Our media control: a strip of transport buttons that opens, plays and
// closes one video file, driven like a classic multimedia control through
// its properties and its Command. Playback appears in a window of its own.
// The player behind the strip comes from a factory, so a test can put a
// recording or failing player in its place.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/mediespiller.h"

class QLabel;
class QToolButton;

namespace svevelab {

// Makes the player for each strip that opens a device; nullptr when the
// media component is missing.
using Mediespillerfabrikk = std::function<std::unique_ptr<Mediespiller>()>;

// Replaces the factory (tests); an empty function restores Qt's player.
void Sett_Mediespillerfabrikk(Mediespillerfabrikk fabrikk);
std::unique_ptr<Mediespiller> Lag_Mediespiller();

class Mediekontroll : public QWidget {
    Q_OBJECT

public:
    enum class Modus {
        Lukket,     // no device open
        Ikke_Klar,  // open, but the file cannot be played (yet)
        Stoppet,
        Spiller,
        Pause,
    };

    explicit Mediekontroll(QWidget* forelder = nullptr);
    ~Mediekontroll() override;

    bool Notify() const { return notify_; }
    void Sett_Notify(bool verdi) { notify_ = verdi; }
    bool Wait() const { return wait_; }
    void Sett_Wait(bool verdi) { wait_ = verdi; }
    bool Shareable() const { return shareable_; }
    void Sett_Shareable(bool verdi) { shareable_ = verdi; }
    QString DeviceType() const { return enhetstype_; }
    void Sett_DeviceType(const QString& verdi) { enhetstype_ = verdi; }
    QString FileName() const { return filnavn_; }
    void Sett_FileName(const QString& verdi) { filnavn_ = verdi; }

    // Carries out "Open", "Close", "Play", "Pause", "Stop" or "Prev" (case
    // does not matter). False when the command fails: an unknown command, a
    // device type other than "AVIVideo", a missing or failing media
    // component, or a command that needs an open device when none is open.
    bool Command(const QString& kommando);

    Modus Mode() const;

    // The transport buttons, left to right.
    QToolButton* Knapp_Til_Start() const { return til_start_; }
    QToolButton* Knapp_Spill() const { return spill_; }
    QToolButton* Knapp_Pause() const { return pause_; }
    QToolButton* Knapp_Stopp() const { return stopp_; }
    // Why the open file cannot be played, shown in the buttons' place.
    QLabel* Meldingsfelt() const { return melding_; }

    // The buttons' names in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Oppdater_Knapper();
    void Plasser_Videovindu();

    bool notify_ = true;
    bool wait_ = false;
    bool shareable_ = true;
    QString enhetstype_;
    QString filnavn_;
    std::unique_ptr<Mediespiller> spiller_;
    bool pauset_ = false;

    QToolButton* til_start_ = nullptr;
    QToolButton* spill_ = nullptr;
    QToolButton* pause_ = nullptr;
    QToolButton* stopp_ = nullptr;
    QLabel* melding_ = nullptr;
};

}  // namespace svevelab
