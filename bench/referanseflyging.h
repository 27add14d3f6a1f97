// The reference flight flown in the real flight window by the measuring
// programs: 5 °C, wind "Jevn", 80 kg, 50 °C for 3 min, 35 °C for 5 min,
// landing on the target with a certificate. The ticks are given here, one
// call each, instead of by the window's timer, so that each can be timed.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <climits>
#include <memory>
#include <vector>

#include "flight/frm_Anim.h"
#include "menu/programkobling.h"
#include "platform/mediemotor.h"
#include "platform/qt_plattform.h"
#include "platform/skjermoverforing.h"
#include "platform/skrift.h"
#include "results/frm_Diplom.h"
#include "ui/programkontekst.h"

namespace svevelab {

// The real platform, but the program's own waits (the flame's flicker, the
// phase-3 banner) pass at once and no box waits for a person: they are not
// part of a tick's work.
class Malingsplattform : public Qt_Plattform {
public:
    void Vent(double) override { QApplication::processEvents(); }
    Meldingssvar Melding(const QString&, Meldingsknapper, Meldingsikon, const QString& = QString(),
                         Meldingsskrift = Meldingsskrift::Vanlig) override {
        return Meldingssvar::OK;
    }
};

inline double Naa_Us(clockid_t klokke) {
    timespec t{};
    clock_gettime(klokke, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Microseconds per tick.
struct Tikkmaling {
    std::vector<double> tikk, eget, maling;  // wall: whole, the tick's work, the repaint
    std::vector<double> cpu;                 // CPU of this thread, whole tick
    std::vector<int> plass;                  // the tick's place in its flight, from 0
};

inline void Hvil(int ms) {
    QEventLoop lokke;
    QTimer::singleShot(ms, &lokke, &QEventLoop::quit);
    lokke.exec();
}

// One tick as the timer gives it, then everything it posted, drawn and
// flushed to the window system.
inline void Tikk(frm_Anim& f, Tikkmaling& m) {
    const double cpu0 = Naa_Us(CLOCK_THREAD_CPUTIME_ID);
    const double t0 = Naa_Us(CLOCK_MONOTONIC);
    f.tmr_Main_Timer();
    const double t1 = Naa_Us(CLOCK_MONOTONIC);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const double t2 = Naa_Us(CLOCK_MONOTONIC);
    const double cpu1 = Naa_Us(CLOCK_THREAD_CPUTIME_ID);
    m.tikk.push_back(t2 - t0);
    m.eget.push_back(t1 - t0);
    m.maling.push_back(t2 - t1);
    m.cpu.push_back(cpu1 - cpu0);
}

// The flight window of the context, shown, its ticks left to Fly.
inline frm_Anim& Vis_Flyvindu(Programkontekst& kontekst) {
    Flytur_Data& data = kontekst.data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = 80;
    data.Pilot_Navn = "Kari Nordmann";
    frm_Anim& f = kontekst.Hent<frm_Anim>();
    f.tmr_Main->setInterval(INT_MAX);
    f.show();
    QApplication::processEvents();
    return f;
}

// One whole reference flight from the plan frame to the certificate, closed
// again, and "&Prøv igjen". A pause before each tick when pause_ms > 0.
// False if it missed the target.
inline bool Fly_Referanse(Programkontekst& kontekst, Tikkmaling& m, int pause_ms = 0) {
    frm_Anim& f = kontekst.Hent<frm_Anim>();
    f.txt_Tg1->setText(QStringLiteral("50"));
    f.txt_Tid1->setText(QStringLiteral("3"));
    f.cmd_OK1_Click();
    bool fase2_planlagt = false;
    for (int n = 0; !f.cmd_nyttForsok->isVisible(); ++n) {
        if (n > 1000) return false;
        // Phase 1 has ended when the playback stands with the phase-2 row up.
        if (!fase2_planlagt && !f.tmr_Main->isActive() && f.cmd_OK2->isVisible()) {
            f.txt_Tg2->setText(QStringLiteral("35"));
            f.txt_Tid2->setText(QStringLiteral("5"));
            f.cmd_OK2_Click();
            fase2_planlagt = true;
        }
        if (pause_ms > 0) Hvil(pause_ms);
        Tikk(f, m);
        m.plass.push_back(n);
    }
    frm_Diplom* diplom = kontekst.Lastet<frm_Diplom>();
    if (!diplom) return false;
    QApplication::processEvents();
    diplom->Command1_Click();
    f.cmd_nyttForsok->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return true;
}

// What a flight benchmark runs in: the offscreen platform unless another is
// asked for, a score file in a folder of the run's own, the program's media
// backend, fonts and wired windows, the measuring platform, and the flight
// window shown.
class Benkeflyging {
public:
    Benkeflyging(int& argc, char** argv) : datamappe_(Forbered()), app_(argc, argv) {
        QApplication::setApplicationName("Svevelab");
        Installer_Skrifter();
        Sett_Plattform(&plattform_);
        Koble_Programmet(kontekst_);
        Vis_Flyvindu(kontekst_);
    }

    Programkontekst& Kontekst() { return kontekst_; }

private:
    // Before the application object: the platform, the data folder and the
    // media backend are chosen then or never.
    static std::unique_ptr<QTemporaryDir> Forbered() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto mappe = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(mappe->path()));
        Velg_Mediemotor();
        Velg_Skjermoverforing();
        return mappe;
    }

    std::unique_ptr<QTemporaryDir> datamappe_;
    QApplication app_;
    Malingsplattform plattform_;
    Flytur_Data data_;
    Programkontekst kontekst_{data_};
};

}  // namespace svevelab
