#include "ui/enter_trykker_knapp.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace svevelab {

bool Enter_Trykker_Knapp::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, hendelse);
    const auto* tast = static_cast<QKeyEvent*>(hendelse);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    const auto andre_taster = tast->modifiers() & ~Qt::KeypadModifier;
    if (!enter || andre_taster != Qt::NoModifier) return QObject::eventFilter(objekt, hendelse);
    // Enter held down presses once: the repeats go nowhere, neither to the
    // focused button nor to a window's default button. Only a text of many
    // lines takes them, as new lines.
    if (tast->isAutoRepeat()) {
        auto* widget = qobject_cast<QWidget*>(objekt);
        if (!widget || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
            return QObject::eventFilter(objekt, hendelse);
        return true;
    }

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
