// "&Størrelse" in the main menu: every window and picture at 100, 125, 150
// or 200 %, or as large as the screen allows. The choice is kept for the
// user (platform/storrelse.h) and takes effect when the program starts; the
// pupil may restart it at once, keeping the name, weather and load chosen.
#pragma once

#include <QAction>
#include <QMenu>
#include <QSizeF>

#include "platform/storrelse.h"
#include "ui/programkontekst.h"

namespace svevelab {

class Storrelsesmeny : public QMenu {
    Q_OBJECT
public:
    Storrelsesmeny(Programkontekst& kontekst, QWidget* forelder);

    QAction* mnu_Storrelse = nullptr;  // the menu's entry in the menu bar
    QAction* mnu_100 = nullptr;
    QAction* mnu_125 = nullptr;
    QAction* mnu_150 = nullptr;
    QAction* mnu_200 = nullptr;
    QAction* mnu_Tilpass = nullptr;

    // Stores the choice and, when it changes the size in use, offers to
    // start the program anew.
    void Velg(Storrelse storrelse);
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Merk_Valgt();
    Programkontekst& kontekst_;
};

// The outer size, in pixels at 100 %, that the largest of the program's
// windows needs (each dimension on its own).
QSizeF Storste_Vindu();

// The scale factor in use in this run (Qt's QT_SCALE_FACTOR, 1 without it).
double Faktor_I_Bruk();

// The largest size at which the main menu and the largest window fit on the
// free area of the screen the program runs on.
double Tilpasning_For_Skjermen();

// At start: with "fit the screen" chosen, the fit for this screen is stored,
// so a start on another screen is fitted to it from the next start on.
void Oppdater_Tilpasning();

}  // namespace svevelab
