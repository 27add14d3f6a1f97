// The load window "Last": the pupil types the weight of pilot and
// passengers; the load rules decide, and an accepted load, once confirmed,
// opens the flight window with the phase-1 entry ready. Never modal; hidden,
// not closed, by both buttons.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "physics/planregler.h"
#include "ui/programkontekst.h"
#include "ui/vindusramme.h"

namespace svevelab {

class frm_LesMasse : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips; high enough for the entry field, which reaches
    // 3900 twips down the client area.
    static constexpr double Bredde = 6030;
    static constexpr double Hoyde = Ytre_Hoyde(3900);

    explicit frm_LesMasse(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    QLabel* Image1 = nullptr;  // the family with luggage and a scale
    QLabel* lbl_Forklaring = nullptr;
    QLineEdit* txt_Masse = nullptr;
    QLabel* lbl_Enhet = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Avbryt = nullptr;

    void cmd_OK_Click();
    void cmd_Avbryt_Click();

    // The weather changed and the stored load no longer passes: the pupil
    // gets the refusal as if the load had just been typed, and the window
    // waits, its field empty, for a new load. "Avbryt" cannot put it away
    // while the weather refuses the stored load.
    void Avvis_Lagret_Last(const Avvisning& avvisning);

    // The weather changed again and the stored load passes once more: a
    // window still waiting because of the refusal goes away.
    void Lagret_Last_Godtatt();

protected:
    void changeEvent(QEvent* hendelse) override;
    void reject() override;  // Esc is "Avbryt"

private:
    void Sett_Tekster();
    void Tom_Felt();
    void Vis_Avvisning(const Avvisning& avvisning);

    bool venter_pa_ny_last = false;  // shown by a refusing re-check
};

}  // namespace svevelab
