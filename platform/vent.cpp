/*
 * Implements the program's waits as local event loops, ended by a single-shot timer, a hide event
 * or the window's destruction. Vent_Pa_Klokke loops until the platform clock has advanced far
 * enough. Vent_Til_Skjult installs a Skjulvakt on the window only for the loop's duration.
 */
#include "platform/vent.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/plattform.h"

namespace svevelab {

namespace {

// Ends a local event loop when the watched window is hidden or closed.
class Skjulvakt : public QObject {
public:
    explicit Skjulvakt(QEventLoop& lokke) : lokke_(lokke) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        if (hendelse->type() == QEvent::Hide) {
            auto* vindu = qobject_cast<QWidget*>(objekt);
            // The filter returns false so the window still gets the event; the loop ends only if
            // the window really is no longer visible.
            if (vindu && !vindu->isVisible()) lokke_.exit(0);
        }
        return false;
    }

private:
    QEventLoop& lokke_;
};

}  // namespace

void Vent_Pa_Klokke(Plattform& plattform, double sekunder) {
    const double start = plattform.Klokke();
    if (sekunder <= 0) return;
    for (;;) {
        // The remaining time is measured again after each wake, so a timer that fires early or a
        // shortened interval just means another round.
        const double igjen = sekunder - (plattform.Klokke() - start);
        if (igjen <= 0) return;
        // Rounded up and at least 1 ms: 0.0004 s left becomes 1 ms, never a zero timer.
        const int program_ms = std::max(1, static_cast<int>(std::ceil(igjen * 1000.0)));
        const int ms = std::max(1, plattform.Intervall_ms(program_ms));

        QEventLoop lokke;
        QTimer tidsur;
        tidsur.setSingleShot(true);
        tidsur.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tidsur, &QTimer::timeout, &lokke, [&lokke] { lokke.exit(0); });
        tidsur.start(ms);
        // While the application is quitting a new local loop returns at once;
        // sleep the rest then rather than spin.
        if (lokke.exec() < 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

bool Vent_Til_Skjult(QWidget* vindu, int maks_ms) {
    // The QPointer turns null if the window is destroyed during the loop; it is checked before the
    // window is touched again.
    QPointer<QWidget> vakt_pa(vindu);
    if (!vakt_pa || !vakt_pa->isVisible()) return true;

    QEventLoop lokke;
    Skjulvakt vakt(lokke);
    vindu->installEventFilter(&vakt);
    QObject::connect(vindu, &QObject::destroyed, &lokke, [&lokke] { lokke.exit(0); });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &lokke, [&lokke] { lokke.exit(1); });
    if (maks_ms >= 0) frist.start(maks_ms);
    lokke.exec();

    if (!vakt_pa) return true;
    vakt_pa->removeEventFilter(&vakt);
    // The loop's exit code is not used: the answer is the window's visibility now.
    return !vakt_pa->isVisible();
}

}  // namespace svevelab
