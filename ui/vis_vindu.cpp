#include "ui/vis_vindu.h"

#include <QWidget>

namespace svevelab {

void Vis_Vindu(QWidget& vindu) {
    vindu.show();
    // Raised and activated also when it was hidden: the window whose menu
    // opened it would otherwise take the front back as its menu closes.
    vindu.raise();
    vindu.activateWindow();
}

}  // namespace svevelab
