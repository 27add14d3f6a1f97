// Keeping a window on the part of the screen it may cover.
#pragma once

#include <QRect>

namespace svevelab {

// Where a window with the outer frame `ramme` goes so that it lies on the
// free area `ledig` (the screen less its panels): moved the least that
// brings it inside; a window bigger than the area keeps its top-left corner
// on it, so the title bar and the first controls stay reachable.
QRect Innenfor(const QRect& ramme, const QRect& ledig);

}  // namespace svevelab
