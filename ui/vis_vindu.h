// Showing a window that is not modal: made visible (if it is not), brought to
// the front and activated.
#pragma once

class QWidget;

namespace svevelab {

void Vis_Vindu(QWidget& vindu);

}  // namespace svevelab
