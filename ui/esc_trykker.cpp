/*
 * Makes Esc, anywhere in the window, click the given button, but only while that button is visible
 * and enabled.
 */
#include "ui/esc_trykker.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace svevelab {

void Esc_Trykker(QWidget& vindu, QAbstractButton& knapp) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &vindu);
    // With the button as context, the connection ends when the button is destroyed, so the
    // captured reference never dangles.
    QObject::connect(esc, &QShortcut::activated, &knapp, [&knapp] {
        if (knapp.isVisible() && knapp.isEnabled()) knapp.click();
    });
}

}  // namespace svevelab
