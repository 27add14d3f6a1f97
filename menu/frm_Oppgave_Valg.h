// "Oppgaver": the small dialog in which the pupil chooses the school level
// of the task document to open.
#pragma once

#include <QDialog>

#include "platform/twips.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace svevelab {

class Programkontekst;

class frm_Oppgave_Valg : public QDialog {
    Q_OBJECT

public:
    explicit frm_Oppgave_Valg(Programkontekst& kontekst);

    // Centres the dialog on the window that opens it (outer rectangles).
    void Sentrer_Pa(const twips::Vindusplass& eier);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* opt_Mellom = nullptr;
    QRadioButton* opt_Ungdom = nullptr;
    QRadioButton* opt_Videregaende = nullptr;
    // "Fortsette på arket ditt": open the pupil's own sheet of the chosen
    // level again instead of a new one; there and ticked only when the
    // pupil has one.
    QCheckBox* chk_Fortsette = nullptr;
    QPushButton* cmd_Avbryt = nullptr;
    QPushButton* cmd_OK = nullptr;

public slots:
    // Esc is the cancel button.
    void reject() override;

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void cmd_OK_Click();
    void Oppdater_Fortsette();
    void cmd_Avbryt_Click();

    Programkontekst& kontekst_;
    double hoyde_ = 0;  // outer height, twips
};

// cmd_Oppgaver of the main menu: loads the dialog, centres it on the main
// menu's outer rectangle and shows it modally.
void Vis_Oppgave_Valg(Programkontekst& kontekst, const twips::Vindusplass& hovedmeny);

}  // namespace svevelab
