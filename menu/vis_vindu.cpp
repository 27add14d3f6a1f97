#include "menu/vis_vindu.h"

#include <QWidget>

namespace svevelab {

void Vis_Vindu(QWidget& vindu) {
    if (!vindu.isVisible()) {
        // A window being shown comes up in front.
        vindu.show();
        return;
    }
    vindu.raise();
    vindu.activateWindow();
}

}  // namespace svevelab
