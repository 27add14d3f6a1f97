// What the two start-up programs share: once the first window of interest has
// been painted, one line on standard output with the CPU time used so far
// (ms), the resident memory (kB) and the number of shared libraries mapped,
// then an exit without tearing anything down.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "tests/support/resident_minne.h"

namespace oppstart {

inline int Delte_Biblioteker() {
    QFile kart(QStringLiteral("/proc/self/maps"));
    if (!kart.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> filer;
    for (const QByteArray& linje : kart.readAll().split('\n')) {
        const int skille = linje.indexOf('/');
        if (skille >= 0 && linje.contains(".so")) filer.insert(linje.mid(skille));
    }
    return static_cast<int>(filer.size());
}

// Watches every paint; the first one of a widget in a window that `er_maal`
// accepts ends the run as soon as that repaint is through.
class Klarvakt : public QObject {
public:
    explicit Klarvakt(std::function<bool(const QWidget*)> er_maal) : er_maal_(std::move(er_maal)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        if (!sett_ && hendelse->type() == QEvent::Paint && objekt->isWidgetType() &&
            er_maal_(static_cast<QWidget*>(objekt)->window())) {
            sett_ = true;
            QTimer::singleShot(0, [] {
                rusage bruk{};
                getrusage(RUSAGE_SELF, &bruk);
                const double cpu_ms = (bruk.ru_utime.tv_sec + bruk.ru_stime.tv_sec) * 1e3 +
                                      (bruk.ru_utime.tv_usec + bruk.ru_stime.tv_usec) / 1e3;
                std::printf("klar %.2f %ld %d\n", cpu_ms, svevelab::test::Resident_Kb(), Delte_Biblioteker());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> er_maal_;
    bool sett_ = false;
};

}  // namespace oppstart
