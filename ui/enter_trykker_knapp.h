// Enter on a focused button presses it, as Space does, in every window of
// the program: the pupil can fly, retry and close windows with the keyboard
// alone. Check boxes, option buttons and buttons that stay pressed leave
// Enter to their window, which presses its default button. Enter held down
// presses once: its repeats are dropped.
#pragma once

#include <QObject>

namespace svevelab {

class Enter_Trykker_Knapp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
};

}  // namespace svevelab
