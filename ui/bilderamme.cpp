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
    // The frame keeps the picture's logical size: a picture drawn at a
    // screen's higher density has more pixels, not more room.
    const QSize bilde = pixmap().deviceIndependentSize().toSize();
    const int kant = 2 * frameWidth();
    resize(bilde + QSize(kant, kant));
}

}  // namespace svevelab
