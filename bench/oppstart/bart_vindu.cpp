// The yardstick of the start-up: a bare Qt window with a menu bar of four
// menus and an empty face, built with the same compiler and flags, linked to
// Qt Widgets alone.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/oppstart/klar_melding.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    oppstart::Klarvakt vakt([](const QWidget* vindu) { return qobject_cast<const QMainWindow*>(vindu); });
    QMainWindow vindu;
    for (const char* meny : {"&Fil", "&Vis", "V&ær", "&Hjelp"})
        vindu.menuBar()->addMenu(QString::fromUtf8(meny))->addAction(QStringLiteral("&Avslutt"));
    vindu.setCentralWidget(new QWidget);
    vindu.resize(640, 480);
    vindu.show();
    return app.exec();
}
