#include "platform/innenfor.h"

namespace svevelab {

QRect Innenfor(const QRect& ramme, const QRect& ledig) {
    if (ledig.isEmpty()) return ramme;
    QRect r = ramme;
    // Right and bottom edges first, then left and top, so the top-left
    // corner wins when the window is bigger than the area.
    if (r.right() > ledig.right()) r.moveRight(ledig.right());
    if (r.bottom() > ledig.bottom()) r.moveBottom(ledig.bottom());
    if (r.left() < ledig.left()) r.moveLeft(ledig.left());
    if (r.top() < ledig.top()) r.moveTop(ledig.top());
    return r;
}

}  // namespace svevelab
