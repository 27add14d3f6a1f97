#include "ui/vis_vindu.h"

#include <QWidget>
#include <QWindow>

#include "platform/plattform.h"

namespace svevelab {

void Vis_Vindu(QWidget& vindu) {
    vindu.show();
    // The part of the screen the desktop's panels leave free.
    const QRect ledig = plattform().Ledig_Skjerm();
    // A window the pupil may resize is made small enough to fit it (not
    // below its least size); a fixed one keeps its size.
    if (vindu.minimumSize() != vindu.maximumSize() && !ledig.isEmpty()) {
        const QSize ramme_tillegg = vindu.frameGeometry().size() - vindu.size();
        const QSize passer = (ledig.size() - ramme_tillegg).boundedTo(vindu.size()).expandedTo(vindu.minimumSize());
        if (passer != vindu.size()) vindu.resize(passer);
    }
    const QRect ramme = vindu.frameGeometry();
    const QRect plass = Innenfor(ramme, ledig);
    if (plass.topLeft() != ramme.topLeft()) vindu.move(plass.topLeft());
    // Raised and activated also when it was hidden: the window whose menu
    // opened it would otherwise take the front back as its menu closes.
    vindu.raise();
    vindu.activateWindow();
}

void Vis_Vindu_Over(QWidget& vindu, QWidget* eier) {
    if (eier) {
        // The window system reads the transient parent when a window is
        // mapped: a visible window is hidden first to take a new one.
        QWindow* over = eier->window()->windowHandle();
        if (!over) {
            eier->window()->winId();
            over = eier->window()->windowHandle();
        }
        vindu.winId();
        QWindow* selv = vindu.windowHandle();
        if (selv && over && selv != over && selv->transientParent() != over) {
            if (vindu.isVisible()) vindu.hide();
            selv->setTransientParent(over);
        }
    }
    Vis_Vindu(vindu);
}

}  // namespace svevelab
