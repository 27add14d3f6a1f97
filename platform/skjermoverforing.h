// How finished frames travel to an X display.
#pragma once

#include <QProcessEnvironment>

namespace svevelab {

// Qt's X backing store hands a finished frame to the X server through shared
// memory, and before it draws again where it last handed over, it waits for
// the server to answer a request (a round trip), so that the server never
// reads pixels that are being drawn. The flight repaints the same few small
// patches five times a second, so every tick paid that wait and the wake-ups
// of Qt's X event thread that come with it. Sent inside the request, the few
// kilobytes a tick changes reach the server without any wait.
//
// Asks Qt to send frames in the request (QT_XCB_NO_MITSHM), unless the
// variable is already set: the person starting the program decides then.
// Only the X platform reads it. main() of the program, of every test and of
// every benchmark calls it before the application object exists; Qt reads it
// when it connects to the display. The value it sets is the program's name,
// which no one else writes there, so that it can be told from the user's.
void Velg_Skjermoverforing();

// The environment the user started the program with, for the programs it
// starts (the document opener, the board's helper, the program itself when
// it restarts): the variable above and the scale factor (platform/storrelse.h)
// are left out when the program set them, kept when the user did.
QProcessEnvironment Brukerens_Miljo();

}  // namespace svevelab
