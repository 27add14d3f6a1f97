#include "ui/fokusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "platform/farger.h"

namespace svevelab {

namespace {

// Controls whose own look already marks the focus clearly enough, or that
// take the focus without being a control (the windows themselves).
bool Skal_Ha_Ring(const QWidget* w) {
    return w && !w->isWindow() && w->parentWidget() && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

Fokusring& Fokusring::Installer() {
    // The ring lives in the window of the focused control and goes with it
    // when that window is destroyed; the next focus change makes a new one.
    static QPointer<Fokusring> ring;
    static bool koblet = false;
    if (!ring) ring = new Fokusring;
    if (!koblet) {
        koblet = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget*, QWidget* ny) { Installer().Folg(ny); });
        ring->Folg(QApplication::focusWidget());
    }
    return *ring;
}

Fokusring::Fokusring() : QWidget(nullptr) {
    setObjectName(QStringLiteral("fokusring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Fokusring::Folg(QWidget* ny) {
    for (const QPointer<QWidget>& w : fulgte_)
        if (w) w->removeEventFilter(this);
    fulgte_.clear();
    kontroll_ = Skal_Ha_Ring(ny) ? ny : nullptr;
    if (!kontroll_) {
        hide();
        return;
    }
    QWidget* vindu = kontroll_->window();
    for (QWidget* w = kontroll_; w && w != vindu; w = w->parentWidget()) {
        w->installEventFilter(this);
        fulgte_ << w;
    }
    if (parentWidget() != vindu) QWidget::setParent(vindu);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Plasser();
}

void Fokusring::Plasser() {
    if (!kontroll_ || !kontroll_->isVisible() || !parentWidget()) {
        hide();
        return;
    }
    const QRect rute(kontroll_->mapTo(parentWidget(), QPoint(0, 0)), kontroll_->size());
    setGeometry(rute.adjusted(-Bredde, -Bredde, Bredde, Bredde));
    raise();
    show();
    update();
}

bool Fokusring::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (fulgte_.contains(qobject_cast<QWidget*>(objekt))) {
        switch (hendelse->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide: Plasser(); break;
            default: break;
        }
    }
    return QWidget::eventFilter(objekt, hendelse);
}

void Fokusring::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QRect ytre = rect();
    const QRect indre = ytre.adjusted(Bredde, Bredde, -Bredde, -Bredde);
    // Only the ring: the control shows through the middle.
    maler.setClipRegion(QRegion(ytre).subtracted(QRegion(indre)));
    // White edge 1 px, black ring 2 px: at least 2 px of dark against any
    // light ground, and the white shows it against a dark one.
    maler.fillRect(ytre, Programfarge(Fargerolle::Fokus_Lys));
    maler.fillRect(ytre.adjusted(1, 1, -1, -1), Programfarge(Fargerolle::Fokus_Mork));
}

}  // namespace svevelab
