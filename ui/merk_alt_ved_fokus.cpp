#include "ui/merk_alt_ved_fokus.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace svevelab {

namespace {

// A click puts the cursor where it landed after the focus has come, so after
// a click the selection is made once more when the click has been handled.
class Merk_Alt_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        if (hendelse->type() != QEvent::FocusIn) return false;
        auto* felt = qobject_cast<QLineEdit*>(objekt);
        if (!felt) return false;
        felt->selectAll();
        if (static_cast<QFocusEvent*>(hendelse)->reason() == Qt::MouseFocusReason) {
            QPointer<QLineEdit> vakt(felt);
            QTimer::singleShot(0, felt, [vakt] {
                if (vakt && vakt->hasFocus()) vakt->selectAll();
            });
        }
        return false;
    }
};

}  // namespace

void Merk_Alt_Ved_Fokus(QLineEdit& felt) {
    felt.installEventFilter(new Merk_Alt_Filter(&felt));
}

}  // namespace svevelab
