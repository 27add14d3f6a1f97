// The whole reference flight, all three phases, as the flight window
// computes it: 5 °C, wind "Jevn", 80 kg, 50 °C for 3 min, 35 °C for 5 min,
// landing on the target at point 38 of phase 3.
#include <benchmark/benchmark.h>

#include "physics/bane.h"
#include "physics/flytur_data.h"

namespace {

using namespace svevelab;

void Referanseflytur(benchmark::State& state) {
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = 80;
    data.Temp_Fase1 = 50 + 273.0f;
    data.Tid_Fase1 = 3 * 60.0f;
    data.Temp_Fase2 = 35 + 273.0f;
    data.Tid_Fase2 = 5 * 60.0f;

    for (auto _ : state) {
        Baneberegning bane(data);
        bane.Beregn_Fase1();
        bane.Beregn_Fase2();
        bane.Beregn_Fase3();
        benchmark::DoNotOptimize(data.Bane[bane.Siste_Punkt()].Energi);
        benchmark::ClobberMemory();
    }
    if (data.Bane[38].Kode != Kode_Maal) state.SkipWithError("the reference flight missed the target");
}

BENCHMARK(Referanseflytur);

}  // namespace
