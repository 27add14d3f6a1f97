// Svevelab: plan and fly a hot-air balloon over the mountains to the landing
// field at Eidkjosen.
#include <QApplication>

#include "menu/frm_Aapning.h"
#include "menu/programkobling.h"
#include "menu/storrelsesmeny.h"
#include "ui/omstartstilstand.h"
#include "ui/programkontekst.h"
#include "platform/farger.h"
#include "platform/malform.h"
#include "platform/mediemotor.h"
#include "platform/qt_plattform.h"
#include "platform/skjermoverforing.h"
#include "platform/storrelse.h"

int main(int argc, char* argv[]) {
    // Before the application object exists, as in every test.
    svevelab::Velg_Mediemotor();
    svevelab::Velg_Skjermoverforing();
    // The size the user chose; Qt reads it only while the application object
    // is made.
    svevelab::Velg_Storrelse();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");
    // The form the user chose last, else the locale's; before any window.
    svevelab::Sett_Malform(svevelab::Malform_Ved_Start());
    // Likewise the palette (normal or high contrast).
    svevelab::Sett_Palett(svevelab::Palett_Ved_Start());

    svevelab::Qt_Plattform qt_plattform;
    svevelab::Sett_Plattform(&qt_plattform);

    // "Fit the screen" follows the screen of this run from the next start on.
    svevelab::Oppdater_Tilpasning();

    svevelab::Flytur_Data flytur_data;
    svevelab::Programkontekst kontekst(flytur_data);
    // What the pupil had chosen when the program restarted itself.
    svevelab::Les_Tilstand(QApplication::arguments(), kontekst);
    svevelab::Koble_Programmet(kontekst);

    // The splash sets the weather defaults and hands over to the main menu.
    kontekst.Hent<svevelab::frm_Aapning>().show();
    return app.exec();
}
