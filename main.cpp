// Svevelab: plan and fly a hot-air balloon over the mountains to the landing
// field at Eidkjosen.
#include <QApplication>

#include "menu/frm_Aapning.h"
#include "ui/programkontekst.h"
#include "platform/qt_plattform.h"

int main(int argc, char* argv[]) {
    // The video window plays through Qt Multimedia's FFmpeg backend; the
    // choice must be made before the application object exists.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");

    svevelab::Qt_Plattform qt_plattform;
    svevelab::Sett_Plattform(&qt_plattform);

    svevelab::Flytur_Data flytur_data;
    svevelab::Programkontekst kontekst(flytur_data);

    // The splash sets the weather defaults and hands over to the main menu.
    kontekst.Hent<svevelab::frm_Aapning>().show();
    return app.exec();
}
