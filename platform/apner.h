// Hands a file to the desktop's opener program (xdg-open) and reads its
// verdict. The opener either ends soon, with status 0 when a program took
// the file and another status when none could (3: no program for the kind
// of file), or it stays running, either running the program itself or
// stuck; once the time limit has passed nothing tells which, so it counts as
// not having opened the file, and it is left running.
#pragma once

#include <QString>
#include <QStringList>

namespace svevelab {

// Runs `program` (looked up on PATH) with `argumenter`. True when it ended
// with status 0 within `frist_ms`; false when it cannot be found or started,
// ends with another status, is killed or is still running at the limit. Window events
// other than the user's own input go on being processed meanwhile, so the
// windows repaint but nothing can be clicked.
bool Kjor_Apner(const QString& program, const QStringList& argumenter, int frist_ms);

}  // namespace svevelab
