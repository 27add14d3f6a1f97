// The weather window "Valg av værsituasjon": one of three wind profiles (as
// picture buttons) and one of two ground temperatures. "OK" stores the
// choice and shows the chosen wind profile in the diagram window; it hides
// the window, which keeps its selections. "Avbryt" closes it: the next
// opening starts again from profile 1 and 5 °C. Never modal.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ui/programkontekst.h"
#include "ui/vindusramme.h"

namespace svevelab {

class frm_Vaer_Valg : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips; high enough for the temperature frame, which
    // reaches 4680 twips down the client area.
    static constexpr double Bredde = 5475;
    static constexpr double Hoyde = Ytre_Hoyde(4680);

    explicit frm_Vaer_Valg(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    QGroupBox* frm_Vind_Valg = nullptr;  // " Vindprofil "
    QToolButton* grp_Knapp1 = nullptr;
    QToolButton* grp_Knapp2 = nullptr;
    QToolButton* grp_Knapp3 = nullptr;
    QGroupBox* frm_TempValg = nullptr;  // " Bakke-temperatur "
    QRadioButton* opt_Hoy_Temp = nullptr;
    QRadioButton* opt_Lav_temp = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Avbryt = nullptr;

    void cmd_OK_Click();
    void cmd_Avbryt_Click();

protected:
    void changeEvent(QEvent* hendelse) override;
    void reject() override;  // Esc is "Avbryt"

private:
    void Sett_Tekster();
    QToolButton* Lag_Profilknapp(int profil, double x, double y);
};

}  // namespace svevelab
