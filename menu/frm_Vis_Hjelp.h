// The help window "Hjelp": one of three help panels (the phases of a flight,
// the lift diagram, the instruments), each a picture with a few lines of text
// below it. Not modal, so the pupil can keep it beside the window it
// explains. It has no title-bar buttons; "Lukk" (or Enter) closes it for
// good, and the next panel opens in a fresh window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "ui/bilderamme.h"
#include "ui/programkontekst.h"
#include "platform/tekstflate.h"
#include "platform/twips.h"

namespace svevelab {

class frm_Vis_Hjelp : public QDialog {
    Q_OBJECT

public:
    // Outer size (twips), set whenever the window is loaded.
    static constexpr double Bredde = 8340;
    static constexpr double Hoyde = 6870;

    explicit frm_Vis_Hjelp(Programkontekst& kontekst);

    Programkontekst& kontekst;

    Bilderamme* img_Visn_Ramme = nullptr;  // the panel's picture
    Tekstflate* pic_Tekst_H = nullptr;     // the panel's text
    QPushButton* Command1 = nullptr;       // "Lukk", the default button
    // The three pictures, kept hidden.
    QLabel* img_Faser = nullptr;
    QLabel* img_Loeft = nullptr;
    QLabel* img_Instrumenter = nullptr;

    // The panel shown, if any: written again at a switch of the form.
    std::optional<Hjelpepanel_Valg> Vist_Panel;
    void Skriv_Panel();

    void Command1_Click();

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    // There is no cancel button: Esc does nothing.
    void reject() override;
    // Should the window system close it anyway, it closes as "Lukk" does.
    void closeEvent(QCloseEvent* hendelse) override;
};

// Shows a panel in the help window (loading it if it is not loaded), with
// the window's top-right corner on the anchor's top-right corner. An open
// help window is reused: moved, its picture replaced, its text box cleared
// first, so every panel looks as it does in a fresh window.
void Hjelpepanel(Programkontekst& kontekst, Hjelpepanel_Valg panel,
                 const twips::Vindusplass& anker);

}  // namespace svevelab
