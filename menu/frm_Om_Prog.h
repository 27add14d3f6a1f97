// The About window "Om Svevelab": title, version, who made the program, who
// supplied the map and the film, and the rights notice. Shown modal from the
// main menu and from the flight window; closed by "OK".
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/programkontekst.h"

namespace svevelab {

class frm_Om_Prog : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Bredde = 7260;
    static constexpr double Hoyde = 5055;

    explicit frm_Om_Prog(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QLabel* Image1 = nullptr;  // the first manned hot-air balloon
    QLabel* Label1 = nullptr;  // the product title
    QLabel* Label2 = nullptr;  // the version
    QLabel* Label3 = nullptr;  // "Utviklet av:"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;  // "Kartmateriale:"
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;  // "Video:"
    QLabel* Label8 = nullptr;
    QLabel* lbl_Copyright = nullptr;
    QPushButton* cmd_OK = nullptr;

    void cmd_OK_Click();

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    // No close box: "OK" is the only way out.
    void reject() override {}
};

// "&Om programmet": the About window, modal; gone again once closed.
void Vis_Om_Prog(Programkontekst& kontekst);

}  // namespace svevelab
