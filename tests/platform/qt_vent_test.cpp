/*
 * Tests Qt_Plattform's Klokke, Vent and Intervall_ms. Vent must last at least the given seconds by
 * both Klokke and an independent QElapsedTimer. It must process events during the wait, return at
 * once without processing events for zero or negative seconds, and sleep rather than spin.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

#include "platform/qt_plattform.h"

namespace svevelab {
namespace {

TEST(QtVent, VenterMinstDeGitteSekundene) {
    Qt_Plattform plattform;
    for (double sekunder : {0.05, 0.15}) {
        QElapsedTimer ekte;
        ekte.start();
        const double start = plattform.Klokke();
        plattform.Vent(sekunder);
        EXPECT_GE(plattform.Klokke() - start, sekunder) << sekunder;
        // The independent timer keeps a Klokke that runs fast from making a short wait look long
        // enough.
        EXPECT_GE(ekte.nsecsElapsed(), static_cast<qint64>(sekunder * 1e9)) << sekunder;
    }
}

TEST(QtVent, BehandlerHendelserMensDenVenter) {
    Qt_Plattform plattform;
    bool fyrt = false;
    double fyrt_etter = -1;
    const double start = plattform.Klokke();
    QTimer::singleShot(30, [&] {
        fyrt = true;
        fyrt_etter = plattform.Klokke() - start;
    });
    plattform.Vent(0.15);
    EXPECT_TRUE(fyrt);
    // It fired inside the wait, not at its end.
    EXPECT_LT(fyrt_etter, 0.15);
}

TEST(QtVent, NullOgMindreReturnererUtenAaBehandleHendelser) {
    Qt_Plattform plattform;
    for (double sekunder : {0.0, -1.0}) {
        bool fyrt = false;
        // A zero-delay timer is pending as soon as the event loop runs. It must stay unfired
        // through Vent(0) and Vent(-1) and fire only on the explicit processEvents.
        QTimer::singleShot(0, [&] { fyrt = true; });
        plattform.Vent(sekunder);
        EXPECT_FALSE(fyrt) << sekunder;
        QCoreApplication::processEvents();
        EXPECT_TRUE(fyrt) << sekunder;
    }
}

TEST(QtVent, SoverIstedenforAaHoldeEnKjerneOpptatt) {
    Qt_Plattform plattform;
    const std::clock_t cpu_start = std::clock();
    plattform.Vent(0.3);
    const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    // A spinning wait would burn about 0.3 s of processor time.
    EXPECT_LT(cpu, 0.1);
}

TEST(QtVent, KlokkenGarFremover) {
    Qt_Plattform plattform;
    const double a = plattform.Klokke();
    const double b = plattform.Klokke();
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
    // An interval of 200 ms is returned unchanged.
    EXPECT_EQ(plattform.Intervall_ms(200), 200);
}

}  // namespace
}  // namespace svevelab
