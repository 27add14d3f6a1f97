#include "ui/bilderamme.h"

namespace svevelab {

Bilderamme::Bilderamme(QWidget* forelder) : QLabel(forelder) {
    setAlignment(Qt::AlignCenter);
    Sett_Kant(true);
}

void Bilderamme::Sett_Bilde(const QPixmap& bilde) {
    setPixmap(bilde);
    Tilpass();
}

void Bilderamme::Sett_Kant(bool kant) {
    setFrameShape(kant ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    Tilpass();
}

void Bilderamme::Tilpass() {
    const QPixmap bilde = pixmap();
    const int kant = 2 * frameWidth();
    resize(bilde.size() + QSize(kant, kant));
}

}  // namespace svevelab
