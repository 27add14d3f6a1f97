// The one way the program waits: in an event loop with a timer, so that
// window events go on being processed and no core is kept busy.
#pragma once

class QWidget;

namespace svevelab {

class Plattform;

// Waits until the platform's clock has moved at least `sekunder` on, sleeping
// in a local event loop. Returns at once, without processing any event, when
// `sekunder` is 0 or less. Timer lengths go through the platform's
// Intervall_ms, so a platform whose clock runs fast also waits less.
void Vent_Pa_Klokke(Plattform& plattform, double sekunder);

// Runs a local event loop until the window is hidden, closed or destroyed,
// or until `maks_ms` real milliseconds have passed (never when negative).
// True when the window is gone from the screen.
bool Vent_Til_Skjult(QWidget* vindu, int maks_ms = -1);

}  // namespace svevelab
