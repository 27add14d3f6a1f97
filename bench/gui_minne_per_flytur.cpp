// Resident memory over many flights in one run: the reference flight, with
// its certificate, flown again and again with "&Prøv igjen". After the first
// ten flights (what is made once per run exists by then) the resident memory
// should stay put: it prints the growth per flight from there on.
//
//   bench_gui_minne_per_flytur [flights, default 200]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/referanseflyging.h"
#include "tests/support/resident_minne.h"

int main(int argc, char** argv) {
    using namespace svevelab;
    using test::Resident_Kb;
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
