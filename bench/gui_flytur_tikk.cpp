// What one playback tick costs the pupil's machine: the flight window shown
// on a real backing store flies the reference flight, and each tick is timed
// from its start until every repaint it caused has been drawn and flushed to
// the window system.
//
// Two runs: one tick every 200 ms, as in flight (the caches cool down in
// between, as they do while the pupil watches), and the same ticks back to
// back. Each prints the median and the 95th percentile of the whole tick, of
// the tick's own work and of the repaint that followed, in microseconds of
// wall time, and of the whole tick in the program's own CPU time. On a
// machine shared with other work the wall time also holds the waits for a
// core; the CPU time does not. The back-to-back run also lists its costly
// ticks by their place in the flight.
//
//   bench_gui_flytur_tikk [flights back to back, default 20]
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise;
// under Xvfb (QT_QPA_PLATFORM=xcb xvfb-run -a ...) the flush goes to an X
// server.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "bench/referanseflyging.h"

namespace svevelab {
namespace {

double Persentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void Skriv(const char* navn, const Tikkmaling& m) {
    std::printf("%s: %zu ticks\n", navn, m.tikk.size());
    std::printf("  %-24s %10s %10s\n", "", "median us", "p95 us");
    const struct {
        const char* hva;
        const std::vector<double>& v;
    } rader[] = {{"whole tick (wall)", m.tikk},
                 {"  the tick's own work", m.eget},
                 {"  repaint and flush", m.maling},
                 {"whole tick (CPU)", m.cpu}};
    for (const auto& r : rader)
        std::printf("  %-24s %10.1f %10.1f\n", r.hva, Persentil(r.v, 0.5), Persentil(r.v, 0.95));
}

// The ticks that cost more than three times the median CPU time, by their
// place in the flight: a tick where a phase begins or ends shows here, and
// so does any tick that became costly by mistake. More of them than one
// tick in twenty moves the 95th percentile onto them.
void Skriv_Dyre(const Tikkmaling& m) {
    const double grense = 3 * Persentil(m.cpu, 0.5);
    std::map<int, std::vector<double>> dyre;
    for (std::size_t i = 0; i < m.cpu.size(); ++i)
        if (m.cpu[i] > grense) dyre[m.plass[i]].push_back(m.cpu[i]);
    std::printf("  ticks over 3 x the median CPU time, by place in the flight:\n");
    for (const auto& [plass, tider] : dyre)
        std::printf("    tick %3d: %3zu times, median %8.1f us\n", plass, tider.size(), Persentil(tider, 0.5));
}

}  // namespace
}  // namespace svevelab

int main(int argc, char** argv) {
    using namespace svevelab;
    const int flyturer_tett = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Benkeflyging benk(argc, argv);
    Programkontekst& kontekst = benk.Kontekst();

    // A first flight warms up what is made once per run.
    Tikkmaling oppvarming;
    if (!Fly_Referanse(kontekst, oppvarming)) {
        std::fprintf(stderr, "the reference flight missed the target\n");
        return 1;
    }
    std::printf("platform %s, the reference flight has %zu ticks\n",
                qPrintable(QGuiApplication::platformName()), oppvarming.tikk.size());

    Tikkmaling i_flyt;
    Fly_Referanse(kontekst, i_flyt, 200);
    Skriv("one tick per 200 ms, one flight", i_flyt);

    Tikkmaling tett;
    for (int i = 0; i < flyturer_tett; ++i) Fly_Referanse(kontekst, tett);
    char navn[64];
    std::snprintf(navn, sizeof navn, "back to back, %d flights", flyturer_tett);
    Skriv(navn, tett);
    Skriv_Dyre(tett);
    return 0;
}
