// The oxygen warning "Advarsel", shown modal by the flight window when the
// balloon reaches 3000 m; closed by "Lukk".
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/programkontekst.h"

namespace svevelab {

class frm_oksygen : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Bredde = 5715;
    static constexpr double Hoyde = 4020;

    explicit frm_oksygen(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QLabel* Image1 = nullptr;  // oxygen cylinder with regulator and mask
    QLabel* Image2 = nullptr;  // warning triangle
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Lukk"

    void Command1_Click();
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    // No close box: "Lukk" is the only way out.
    void reject() override {}
};

// The warning, modal over the flight window; gone again once closed.
void Vis_Oksygen_Advarsel(Programkontekst& kontekst);

}  // namespace svevelab
