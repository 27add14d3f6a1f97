// Showing a window that is not modal: made visible (if it is not), moved
// onto the screen's free area if it lies partly outside it, brought to the
// front and activated.
#pragma once

#include <QRect>

class QWidget;

namespace svevelab {

void Vis_Vindu(QWidget& vindu);

// Where a window with the outer frame `ramme` goes so that it lies on the
// free area `ledig` (the screen less its panels): moved the least that
// brings it inside; a window bigger than the area keeps its top-left corner
// on it, so the title bar and the first controls stay reachable.
QRect Innenfor(const QRect& ramme, const QRect& ledig);

}  // namespace svevelab
