// Esc presses a window's close or cancel button, in windows that are not
// dialogs with a cancel button of their own making (Esc closes every window
// that can be closed, as the pupil expects).
#pragma once

class QAbstractButton;
class QWidget;

namespace svevelab {

void Esc_Trykker(QWidget& vindu, QAbstractButton& knapp);

}  // namespace svevelab
