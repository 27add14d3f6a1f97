// The player behind a media strip, and how the program reaches Qt
// Multimedia's player: it lives in the video module (platform/moduler.h),
// loaded the first time a video is opened, so that Qt Multimedia and the
// sound and network libraries it pulls in stay out of every run that never
// shows the film.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace svevelab {

class Mediespiller {
public:
    virtual ~Mediespiller() = default;

    // Opens the file; false when the media component fails. A missing or
    // unreadable file is not a failure of the component: the player opens
    // and reports that it cannot play.
    virtual bool Apne(const QString& filsti) = 0;
    virtual void Spill() = 0;
    virtual void Pause() = 0;
    virtual void Stopp() = 0;  // stops and winds back to the start
    virtual void Lukk() = 0;

    virtual bool Kan_Spille() const = 0;
    virtual bool Spiller() const = 0;
    // Why the open file cannot be played, short and as the pupil reads it;
    // empty when it can be played or is still loading.
    virtual QString Feiltekst() const = 0;

    // The window the picture plays in, if the player has one of its own.
    virtual QWidget* Videovindu() const { return nullptr; }

    // Set by the strip: called when the player changes state on its own
    // (the video ends, loading finishes or fails, its window is closed).
    std::function<void()> Endret;
};

// The function the video module exports under this name: a new Qt
// Multimedia player, owned by the caller.
inline constexpr char Videomodul_Inngang[] = "svevelab_lag_mediespiller";
using Videomodul_Lag_Spiller = Mediespiller* (*)();

// A player made by the video module; nullptr when the module is missing,
// cannot be loaded or lacks its entry.
std::unique_ptr<Mediespiller> Lag_Qt_Mediespiller();

}  // namespace svevelab
