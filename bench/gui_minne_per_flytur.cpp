// Resident memory over many flights in one run: the reference flight, with
// its certificate, flown again and again with "&Prøv igjen". After the first
// ten flights (what is made once per run exists by then) the resident memory
// should stay put: it prints the growth per flight from there on.
//
//   bench_gui_minne_per_flytur [flights, default 200]
#include <QApplication>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/referanseflyging.h"

namespace {

long Resident_Kb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> felt = statm.readAll().split(' ');
    if (felt.size() < 2) return -1;
    return felt[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace svevelab;
    const int flyturer = argc > 1 ? std::max(11, std::atoi(argv[1])) : 200;
    Benkeflyging benk(argc, argv);
    Programkontekst& kontekst = benk.Kontekst();

    constexpr int Oppvarming = 10;
    long etter_oppvarming = 0;
    for (int i = 1; i <= flyturer; ++i) {
        Tikkmaling m;  // not kept: only the memory counts here
        if (!Fly_Referanse(kontekst, m)) {
            std::fprintf(stderr, "flight %d missed the target\n", i);
            return 1;
        }
        if (i == Oppvarming) etter_oppvarming = Resident_Kb();
        if (i % 25 == 0 || i == Oppvarming) std::printf("after flight %3d: %7ld kB resident\n", i, Resident_Kb());
    }
    const long vekst = Resident_Kb() - etter_oppvarming;
    std::printf("growth after flight %d: %ld kB over %d flights, %.2f kB per flight\n", Oppvarming, vekst,
                flyturer - Oppvarming, static_cast<double>(vekst) / (flyturer - Oppvarming));
    return 0;
}
