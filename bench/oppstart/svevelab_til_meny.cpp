// The program as main.cpp starts it (the same steps in the same order), up
// to the main menu on the screen; only
// the splash's two seconds pass at once, by a platform whose timers do not
// wait.
#include <QApplication>

#include "bench/oppstart/klar_melding.h"
#include "menu/frm_Aapning.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/programkobling.h"
#include "menu/storrelsesmeny.h"
#include "platform/farger.h"
#include "platform/malform.h"
#include "platform/mediemotor.h"
#include "platform/qt_plattform.h"
#include "platform/skjermoverforing.h"
#include "platform/storrelse.h"
#include "ui/omstartstilstand.h"
#include "ui/programkontekst.h"

namespace {

class Uten_Ventetid : public svevelab::Qt_Plattform {
public:
    int Intervall_ms(int) override { return 0; }
};

}  // namespace

int main(int argc, char* argv[]) {
    svevelab::Velg_Mediemotor();
    svevelab::Velg_Skjermoverforing();
    svevelab::Velg_Storrelse();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");
    // The same steps as main.cpp: written standard, palette, screen fit.
    svevelab::Sett_Malform(svevelab::Malform_Ved_Start());
    svevelab::Sett_Palett(svevelab::Palett_Ved_Start());
    oppstart::Klarvakt vakt([](const QWidget* vindu) { return qobject_cast<const svevelab::frm_Bakgr_Innles*>(vindu); });

    Uten_Ventetid plattform;
    svevelab::Sett_Plattform(&plattform);

    svevelab::Oppdater_Tilpasning();

    svevelab::Flytur_Data flytur_data;
    svevelab::Programkontekst kontekst(flytur_data);
    svevelab::Les_Tilstand(QApplication::arguments(), kontekst);
    svevelab::Koble_Programmet(kontekst);
    kontekst.Hent<svevelab::frm_Aapning>().show();
    return app.exec();
}
