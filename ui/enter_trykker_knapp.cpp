#include "ui/enter_trykker_knapp.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace svevelab {

bool Enter_Trykker_Knapp::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, hendelse);
    const auto* tast = static_cast<QKeyEvent*>(hendelse);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    const auto andre_taster = tast->modifiers() & ~Qt::KeypadModifier;
    if (!enter || andre_taster != Qt::NoModifier || tast->isAutoRepeat()) return QObject::eventFilter(objekt, hendelse);

    // Key events reach the widget with the focus.
    auto* knapp = qobject_cast<QAbstractButton*>(objekt);
    const bool trykknapp = qobject_cast<QPushButton*>(objekt) || qobject_cast<QToolButton*>(objekt);
    if (!knapp || !trykknapp || knapp->isCheckable() || !knapp->isVisible() ||
        !knapp->isEnabled())
        return QObject::eventFilter(objekt, hendelse);
    knapp->click();
    return true;
}

}  // namespace svevelab
