// "Klasseoversikt": the score board's best results of all six weather
// situations in one table, for the teacher, with the reminder that a lower
// score is better; exported as CSV for a spreadsheet.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <vector>

#include "score/klasseoversikt.h"
#include "ui/programkontekst.h"

namespace svevelab {

class frm_Klasseoversikt : public QDialog {
    Q_OBJECT
public:
    explicit frm_Klasseoversikt(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QLabel* lbl_Forklaring = nullptr;
    QTableWidget* tbl_Resultater = nullptr;
    QPushButton* cmd_Csv = nullptr;  // "Lagre som CSV"
    QPushButton* cmd_Lukk = nullptr;

    // Reads the board in use again and fills the table.
    void Oppdater();
    const std::vector<Tavlerad>& Rader() const { return rader_; }
    std::string Csv() const;

    void cmd_Csv_Click();

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Sett_Tekster();
    std::vector<Tavlerad> rader_;
};

void Vis_Klasseoversikt(Programkontekst& kontekst);

}  // namespace svevelab
