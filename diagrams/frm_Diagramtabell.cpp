/*
 * A dialog that shows a diagram's description above a table of its values. Vis_Verdier keeps a
 * copy of the curves and the untranslated diagram title. Sett_Tekster rebuilds every text, the
 * description and all cells from them, both then and at each language change. Until values arrive,
 * it shows only its own texts and an empty table.
 */
#include "diagrams/frm_Diagramtabell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "diagrams/diagramtekst.h"
#include "ui/tilgjengelig_navn.h"

namespace svevelab {

frm_Diagramtabell::frm_Diagramtabell(QWidget* eier) : QDialog(eier) {
    // Removes the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lbl_Beskrivelse = new QLabel(this);
    lbl_Beskrivelse->setWordWrap(true);
    lbl_Beskrivelse->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The text can still be selected, but Tab passes the label by.
    lbl_Beskrivelse->setFocusPolicy(Qt::NoFocus);

    lbl_Tabell = new QLabel(this);
    tbl_Verdier = new QTableWidget(this);
    tbl_Verdier->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Verdier->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected, one at a time.
    tbl_Verdier->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for "Lukk"; the arrow keys move within it.
    tbl_Verdier->setTabKeyNavigation(false);
    tbl_Verdier->verticalHeader()->hide();
    tbl_Verdier->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tbl_Verdier->horizontalHeader()->setStretchLastSection(true);
    // With the buddy, the & in "&Verdiene i tabell:" makes Alt+V move focus into the table.
    lbl_Tabell->setBuddy(tbl_Verdier);
    Navn_Fra_Etiketter(*tbl_Verdier, {lbl_Tabell});

    cmd_lukk = new QPushButton(this);
    // Enter anywhere in the window closes it, as in the program's other
    // windows that have only "Lukk".
    cmd_lukk->setDefault(true);
    // "Lukk" hides the window through QDialog::reject, as Esc does, and the window is kept for the
    // next use.
    connect(cmd_lukk, &QPushButton::clicked, this, &QDialog::reject);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(cmd_lukk);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(lbl_Beskrivelse);
    oppsett->addWidget(lbl_Tabell);
    oppsett->addWidget(tbl_Verdier, 1);
    oppsett->addLayout(knapper);
    // A starting size only; the layout lets the pupil resize the window.
    resize(560, 460);

    Sett_Tekster();
}

// The values are copied, but only the title's pointer is kept, so the title must stay valid, as a
// marked literal does.
void frm_Diagramtabell::Vis_Verdier(const Diagramverdier& verdier, const char* diagramtittel) {
    verdier_ = verdier;
    diagramtittel_ = diagramtittel;
    Sett_Tekster();
}

void frm_Diagramtabell::Sett_Tekster() {
    lbl_Tabell->setText(tr("&Verdiene i tabell:"));
    cmd_lukk->setText(tr("Lukk"));
    // Translated in the diagram window's context, where the title was marked, not in this class's.
    const QString diagram =
        diagramtittel_ ? QCoreApplication::translate("svevelab::frm_Diagram", diagramtittel_) : QString();
    setWindowTitle(tr("Verdiene i diagrammet: %1").arg(diagram));
    if (!verdier_) {
        lbl_Beskrivelse->clear();
        // clear() alone would leave the old row and column counts, so both are set to zero.
        tbl_Verdier->clear();
        tbl_Verdier->setRowCount(0);
        tbl_Verdier->setColumnCount(0);
        return;
    }
    lbl_Beskrivelse->setText(Diagrambeskrivelse(*verdier_));
    const Diagramtabell tabell = Lag_Diagramtabell(*verdier_);
    // Removes the old headings and items before the new counts are set.
    tbl_Verdier->clear();
    tbl_Verdier->setColumnCount(static_cast<int>(tabell.Overskrifter.size()));
    tbl_Verdier->setHorizontalHeaderLabels(tabell.Overskrifter);
    tbl_Verdier->setRowCount(static_cast<int>(tabell.Rader.size()));
    for (int r = 0; r < tabell.Rader.size(); ++r) {
        for (int k = 0; k < tabell.Rader[r].size(); ++k) {
            // The table takes ownership of each item; numbers are right-aligned so their decimals
            // line up.
            auto* celle = new QTableWidgetItem(tabell.Rader[r][k]);
            celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Verdier->setItem(r, k, celle);
        }
    }
    // A current cell at the top lets the keyboard, and a screen reader, start on the first value.
    if (tabell.Rader.size() > 0) tbl_Verdier->setCurrentCell(0, 0);
}

void frm_Diagramtabell::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    // A language change rebuilds the headings and numbers too, since both go through translations.
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

}  // namespace svevelab
