// Svevelab: plan and fly a hot-air balloon over the mountains to the landing
// field at Eidkjosen.
#include <QApplication>
#include <QWidget>

#include "menu/programkontekst.h"
#include "platform/qt_plattform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Svevelab");

    svevelab::Qt_Plattform qt_plattform;
    svevelab::Sett_Plattform(&qt_plattform);

    svevelab::Flytur_Data flytur_data;
    svevelab::Programkontekst kontekst(flytur_data);

    // Until the start-up windows exist: an empty window.
    QWidget vindu;
    vindu.setWindowTitle("Svevelab");
    vindu.show();
    return app.exec();
}
