// The flight log "Logg": one line per finished flight of this run, under a
// header, in a fixed-pitch read-only box. Created at the first flight end or
// the first "&Logg", then only hidden, so the lines of the run accumulate.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "text/oversettbar.h"
#include "ui/programkontekst.h"

namespace svevelab {

class frm_grid : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Bredde = 9225;
    static constexpr double Hoyde = 3765;

    explicit frm_grid(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QPlainTextEdit* txt_Resultat = nullptr;
    QPushButton* cmd_Lukk = nullptr;  // "Lukk"

    // Appends a line below what the log holds. Does not show the window.
    // A line given as its maker is made again in the other written standard
    // when the program switches.
    using Linjemaker = std::function<std::string(const Oversetter&)>;
    void Legg_Til_Linje(Linjemaker lag_linje);
    void Legg_Til_Linje(const std::string& linje);

    void cmd_Lukk_Click();

protected:
    void changeEvent(QEvent* hendelse) override;
    // Esc does nothing here: "Lukk" is the way out.
    void reject() override {}

private:
    void Sett_Tekster();
    void Skriv_Linjene();
    std::vector<Linjemaker> linjer_;
};

// "&Logg" of the flight window: the log, created if needed, shown not modal.
void Vis_Logg(Programkontekst& kontekst);

}  // namespace svevelab
