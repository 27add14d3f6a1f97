#include "ui/enter_trykker_knapp.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace svevelab {

namespace {

// The default button of `vindu` that can be pressed now, if any.
QPushButton* Standardknapp(QWidget& vindu) {
    for (QPushButton* knapp : vindu.findChildren<QPushButton*>()) {
        if (knapp->isDefault() && knapp->window() == &vindu && knapp->isVisible() && knapp->isEnabled())
            return knapp;
    }
    return nullptr;
}

}  // namespace

bool Enter_Trykker_Knapp::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, hendelse);
    const auto* tast = static_cast<QKeyEvent*>(hendelse);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    if (!enter) return QObject::eventFilter(objekt, hendelse);
    const bool bare_enter = (tast->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter held down presses once: the repeats go nowhere, neither to the
    // focused control nor to a window's default button. Only a text of many
    // lines takes them, as new lines.
    if (bare_enter && tast->isAutoRepeat()) {
        auto* widget = qobject_cast<QWidget*>(objekt);
        if (!widget || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
            return QObject::eventFilter(objekt, hendelse);
        return true;
    }

    // Key events reach the widget with the focus. Enter on a button is ours
    // alone: some desktops' key schemes (GNOME's) would otherwise press or
    // toggle it themselves, with or without Shift, and for a held key.
    auto* knapp = qobject_cast<QAbstractButton*>(objekt);
    auto* felt = qobject_cast<QLineEdit*>(objekt);
    if (!knapp && !felt) return QObject::eventFilter(objekt, hendelse);
    if (!bare_enter) return knapp != nullptr;

    // Enter in a one-line field, on a check box, an option button or a
    // button that stays pressed (the wind profiles) presses the window's
    // default button, so it means the same in a dialog and in the flight
    // window's plan, and never toggles a box.
    if (felt || knapp->isCheckable()) {
        auto* kontroll = static_cast<QWidget*>(objekt);
        QPushButton* standard = Standardknapp(*kontroll->window());
        if (!standard) return knapp != nullptr;
        // A held key presses once.
        if (!tast->isAutoRepeat()) standard->click();
        return true;
    }

    if (!tast->isAutoRepeat() && knapp->isVisible() && knapp->isEnabled()) knapp->click();
    return true;
}

}  // namespace svevelab
