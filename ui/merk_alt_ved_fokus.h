// Entry fields whose whole text is selected when they get the focus, so that
// typing replaces the old value.
#pragma once

class QLineEdit;

namespace svevelab {

// From now on `felt` selects its whole text whenever it gets the focus, by
// keyboard, by the program or by a click.
void Merk_Alt_Ved_Fokus(QLineEdit& felt);

}  // namespace svevelab
