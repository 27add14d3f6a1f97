// Showing a window that is not modal: made visible (if it is not), moved
// onto the screen's free area if it lies partly outside it, brought to the
// front and activated.
#pragma once

#include "platform/innenfor.h"

class QWidget;

namespace svevelab {

void Vis_Vindu(QWidget& vindu);

// The same for a window the pupil still has to answer while `eier` stays
// open: it is kept above `eier` (the window system's transient parent), so
// a click on `eier` cannot hide it. A null `eier` shows it as Vis_Vindu does.
void Vis_Vindu_Over(QWidget& vindu, QWidget* eier);

}  // namespace svevelab
