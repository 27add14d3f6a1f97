#include "ui/vis_vindu.h"

#include <QWidget>

#include "platform/plattform.h"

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

void Vis_Vindu(QWidget& vindu) {
    vindu.show();
    // The screen the program centres its windows on.
    const QRect ramme = vindu.frameGeometry();
    const QRect plass = Innenfor(ramme, plattform().Skjerm());
    if (plass.topLeft() != ramme.topLeft()) vindu.move(plass.topLeft());
    // Raised and activated also when it was hidden: the window whose menu
    // opened it would otherwise take the front back as its menu closes.
    vindu.raise();
    vindu.activateWindow();
}

}  // namespace svevelab
