// "Mine flyturer": every flight this user has flown, newest first, kept
// between runs; the chosen flight's report saved as PDF and the whole list
// exported as CSV for a spreadsheet, both into the documents folder.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <vector>

#include "score/flyturlogg.h"
#include "ui/programkontekst.h"

namespace svevelab {

class frm_Mine_Flyturer : public QDialog {
    Q_OBJECT
public:
    explicit frm_Mine_Flyturer(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QLabel* lbl_Overskrift = nullptr;
    QTableWidget* tbl_Flyturer = nullptr;
    QPushButton* cmd_Pdf = nullptr;  // "Lagre som PDF"
    QPushButton* cmd_Csv = nullptr;  // "Lagre som CSV"
    QPushButton* cmd_Lukk = nullptr;

    // Reads the file again and fills the table.
    void Oppdater();
    // The flights shown, in the table's order (newest first).
    const std::vector<Flyturpost>& Poster() const { return poster_; }

    // The list as CSV (the spreadsheet's form), with the texts in use.
    std::string Csv() const;

    void cmd_Pdf_Click();
    void cmd_Csv_Click();

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Sett_Tekster();
    std::vector<Flyturpost> poster_;
};

// "Mine flyturer" from the main menu: read afresh, shown, not modal.
void Vis_Mine_Flyturer(Programkontekst& kontekst);

}  // namespace svevelab
