// Showing a window that is not modal: made visible, or brought to the front
// when it is visible already.
#pragma once

class QWidget;

namespace svevelab {

void Vis_Vindu(QWidget& vindu);

}  // namespace svevelab
