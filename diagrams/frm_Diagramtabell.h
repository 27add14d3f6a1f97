// The values of the diagram on show as a table: one row per point of its
// curves, the shared coordinate first, each column headed with its unit.
// For the pupil who reads by screen reader or wants the numbers themselves.
// Owned by the diagram window and kept up to date with the diagram it
// shows; Esc or "Lukk" hides it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

#include "diagrams/diagramkurver.h"

namespace svevelab {

class frm_Diagramtabell : public QDialog {
    Q_OBJECT
public:
    explicit frm_Diagramtabell(QWidget* eier);

    QLabel* lbl_Beskrivelse = nullptr;  // the diagram in words
    QLabel* lbl_Tabell = nullptr;       // names the table
    QTableWidget* tbl_Verdier = nullptr;
    QPushButton* cmd_lukk = nullptr;

    // Fills the table from a diagram's curves; `diagramtittel` is the
    // diagram window's title in Bokmål (context svevelab::frm_Diagram).
    void Vis_Verdier(const Diagramverdier& verdier, const char* diagramtittel);

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Sett_Tekster();
    std::optional<Diagramverdier> verdier_;
    const char* diagramtittel_ = nullptr;
};

}  // namespace svevelab
