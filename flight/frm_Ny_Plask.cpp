#include "flight/frm_Ny_Plask.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

#include <cmath>

#include "flight/frm_Anim.h"
#include "ui/ressursbilde.h"
#include "platform/twips.h"

namespace svevelab {

void frm_Ny_Plask::changeEvent(QEvent* hendelse) {
    QWidget::changeEvent(hendelse);
    // Its only text is the title.
    if (hendelse->type() == QEvent::LanguageChange) setWindowTitle(tr("Havari"));
}

frm_Ny_Plask::frm_Ny_Plask(Programkontekst& kontekst_)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kontekst(kontekst_) {
    setWindowTitle(tr("Havari"));
    setAttribute(Qt::WA_OpaquePaintEvent);

    pic_Ball_Bilde = new QLabel(this);
    const QRect bilde = twips::Rekt(1770, -15, 5670, 4140);
    pic_Ball_Bilde->setGeometry(bilde);
    pic_Ball_Bilde->setPixmap(Ressursbilde(QStringLiteral("havari_ballong.svg"), bilde.size(), pic_Ball_Bilde));

    // 1. Centred on the screen as the About window is, at the flight
    // window's size; 2. then exactly over the flight window.
    double bredde = 9375, hoyde = 6135;
    if (const frm_Anim* anim = kontekst.Lastet<frm_Anim>()) {
        const twips::Vindusplass a = twips::Ytre(*anim);
        bredde = std::nearbyint(a.Width);
        hoyde = std::nearbyint(a.Height);
    }
    twips::Sett_Ytre_Storrelse(*this, bredde, hoyde, twips::Ramme::Med_Tittel);
    twips::Sentrer_Pa_Skjermen(*this);
    Dekk_Flyvinduet();
    // 3. The 200 × 200 scale is this window's for good (ScaleWidth/Height).
    Tilpass_Tegning();
}

void frm_Ny_Plask::Dekk_Flyvinduet() {
    // Both windows wear the same frame, so the same client rectangle (the
    // flight window's menu bar included) makes the frames coincide; taken in
    // pixels, as the twips of the flight window's outer size assume a menu
    // bar of a standard height.
    const frm_Anim* anim = kontekst.Lastet<frm_Anim>();
    if (!anim) return;
    setFixedSize(anim->size());
    setGeometry(anim->geometry());
}

void frm_Ny_Plask::showEvent(QShowEvent* hendelse) {
    QWidget::showEvent(hendelse);
    // Only now does the window know its frame: lay it over again.
    if (!hendelse->spontaneous()) Dekk_Flyvinduet();
}

void frm_Ny_Plask::resizeEvent(QResizeEvent*) {
    Tilpass_Tegning();
}

void frm_Ny_Plask::Tilpass_Tegning() {
    if (tegning_.size() == size()) return;
    QImage ny(size(), QImage::Format_RGB32);
    ny.fill(Qt::white);
    if (!tegning_.isNull()) {
        QPainter maler(&ny);
        maler.drawImage(0, 0, tegning_);
    }
    tegning_ = ny;
}

void frm_Ny_Plask::Fyll(float x1, float y1, float x2, float y2, const QColor& farge) {
    const double sx = width() / static_cast<double>(ScaleWidth());
    const double sy = height() / static_cast<double>(ScaleHeight());
    // Whole pixels from edge to edge, so neighbouring boxes meet without a gap.
    const int venstre = static_cast<int>(std::lround(std::min(x1, x2) * sx));
    const int hoyre = static_cast<int>(std::lround(std::max(x1, x2) * sx));
    const int topp = static_cast<int>(std::lround(std::min(y1, y2) * sy));
    const int bunn = static_cast<int>(std::lround(std::max(y1, y2) * sy));
    const QRect rekt = QRect(venstre, topp, hoyre - venstre, bunn - topp).intersected(tegning_.rect());
    if (rekt.isEmpty()) return;
    QPainter maler(&tegning_);
    maler.fillRect(rekt, farge);
    update(rekt);
}

void frm_Ny_Plask::paintEvent(QPaintEvent* hendelse) {
    QPainter maler(this);
    maler.drawImage(hendelse->rect(), tegning_, hendelse->rect());
}

}  // namespace svevelab
