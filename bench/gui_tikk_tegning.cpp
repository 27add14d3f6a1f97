// The drawing work of one playback tick of the flight window: move the
// sprite, move the map point and redraw its trail, redraw the dial and set
// the needle, plot one curve point, set the tank and the meter. A tick has
// 200 ms; this should take a small fraction of a millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>

#include <cmath>

#include "flight/frm_Anim.h"
#include "menu/programkobling.h"
#include "ui/programkontekst.h"
#include "platform/mediemotor.h"
#include "platform/qt_plattform.h"
#include "platform/skrift.h"

namespace svevelab {
namespace {

struct Oppsett {
    Flytur_Data data;
    Programkontekst kontekst{data};
    frm_Anim* vindu = nullptr;

    Oppsett() {
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Jevn;
        data.Last = 80;
        Koble_Programmet(kontekst);
        vindu = &kontekst.Hent<frm_Anim>();
        vindu->show();
        QApplication::processEvents();
        data.Ikke_Startet = false;
    }
};

void Ett_Tikk(frm_Anim& f, int steg) {
    // A made-up point on a track over the ridge, a new one every tick.
    const float avstand = 40.0f * static_cast<float>(steg % 220);
    const float hoyde = 900.0f + 600.0f * static_cast<float>(std::sin(steg * 0.05));
    const float temp = 60.0f + 20.0f * static_cast<float>(std::sin(steg * 0.1));
    const float energi = 1.0e8f + 2.0e5f * static_cast<float>(steg % 220);

    f.Flytt_Ballong(avstand, hoyde);
    f.Vis_KartPunkt(avstand);
    f.Lag_Skala();
    f.Merk_Termometer_Verdi(temp);
    f.pic_Temp_Kurve->ForeColor = QColor(255, 0, 0);
    f.Merk_Temp_Kurve(temp, 60.0f + 10.0f * static_cast<float>(steg % 66));
    f.PropanFlaske_Verdi(20.0f - energi / 50000000.0f);
    f.Forbruk_Verdi(energi / 50000000.0f * 1000.0f / 80.0f);
}

// Made in main, after the application and the platform.
Oppsett* oppsett = nullptr;

void BM_Tikk_Tegning(benchmark::State& tilstand) {
    int steg = 0;
    for (auto _ : tilstand) {
        Ett_Tikk(*oppsett->vindu, ++steg);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Tikk_Tegning)->Unit(benchmark::kMicrosecond);

// The same tick followed by the window system's repaint of what it marked.
void BM_Tikk_Med_Skjermoppdatering(benchmark::State& tilstand) {
    int steg = 0;
    for (auto _ : tilstand) {
        Ett_Tikk(*oppsett->vindu, ++steg);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Tikk_Med_Skjermoppdatering)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace svevelab

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    svevelab::Velg_Mediemotor();
    QApplication app(argc, argv);
    svevelab::Installer_Skrifter();
    svevelab::Qt_Plattform plattform;
    svevelab::Sett_Plattform(&plattform);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        svevelab::Oppsett oppsett;
        svevelab::oppsett = &oppsett;
        benchmark::RunSpecifiedBenchmarks();
        svevelab::oppsett = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
