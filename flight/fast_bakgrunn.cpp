#include "flight/fast_bakgrunn.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/skjermforhold.h"

namespace svevelab {

Fast_Bakgrunn::Fast_Bakgrunn(QWidget& boks) : QObject(&boks), boks_(boks) {
    QWidget* forelder = boks.parentWidget();
    if (!forelder || !forelder->autoFillBackground() ||
        !forelder->palette().brush(forelder->backgroundRole()).isOpaque())
        return;
    boks.setAttribute(Qt::WA_OpaquePaintEvent);
    boks.installEventFilter(this);
}

void Fast_Bakgrunn::Ta_Bilde() {
    QWidget* forelder = boks_.parentWidget();
    bakgrunn_ = Nytt_Pixmap(boks_.size(), Skjermforhold(&boks_), Qt::transparent);
    // The parent's background and its own painting there, none of its
    // children.
    forelder->render(&bakgrunn_, QPoint(), QRegion(boks_.geometry()), QWidget::DrawWindowBackground);
}

bool Fast_Bakgrunn::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (objekt != &boks_) return false;
    switch (hendelse->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
            // The parent may look different behind it now: taken again at
            // the next repaint.
            bakgrunn_ = QPixmap();
            break;
        case QEvent::Paint: {
            if (bakgrunn_.isNull() || bakgrunn_.devicePixelRatio() != Skjermforhold(&boks_)) Ta_Bilde();
            QPainter maler(&boks_);
            maler.drawPixmap(0, 0, bakgrunn_);
            break;  // then the box paints itself over it
        }
        default: break;
    }
    return false;
}

}  // namespace svevelab
