/*
 * Builds the class overview window: an explanation label, a read-only table that selects whole
 * rows, a CSV button and a close button. Oppdater reads the score board into rader_ and rebuilds
 * every cell from it. Csv and cmd_Csv_Click export from that same rader_, so the file holds what
 * the table last showed. Sett_Tekster sets every text and then calls Oppdater, so a language
 * switch also redraws the translated names and the decimal sign. Vis_Klasseoversikt takes the one
 * window of this type from the context, refreshes it and shows it.
 */
#include "results/frm_Klasseoversikt.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "platform/plattform.h"
#include "results/innlevering.h"
#include "results/resultater.h"
#include "score/flyturlogg.h"
#include "score/poengtavle.h"
#include "text/csv.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// Column indexes in the table's order. Antall_Kolonner comes last, so it equals the column count
// (6) and sizes both the table and each row's cell array.
enum Kolonne { K_Vind, K_Bakketemp, K_Plass, K_Poeng, K_Pilot, K_Dato, Antall_Kolonner };

}  // namespace

frm_Klasseoversikt::frm_Klasseoversikt(Programkontekst& kontekst_) : QDialog(nullptr), kontekst(kontekst_) {
    setObjectName(QStringLiteral("frm_Klasseoversikt"));
    lbl_Forklaring = new QLabel(this);
    lbl_Forklaring->setWordWrap(true);
    tbl_Resultater = new QTableWidget(0, Antall_Kolonner, this);
    tbl_Resultater->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Resultater->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbl_Resultater->setTabKeyNavigation(false);
    tbl_Resultater->verticalHeader()->setVisible(false);
    tbl_Resultater->horizontalHeader()->setStretchLastSection(true);
    // The "&D" of the label's text then moves the focus to the table.
    lbl_Forklaring->setBuddy(tbl_Resultater);

    cmd_Csv = new QPushButton(this);
    cmd_Lukk = new QPushButton(this);
    cmd_Lukk->setDefault(true);
    connect(cmd_Csv, &QPushButton::clicked, this, [this] { cmd_Csv_Click(); });
    // Lukk closes through reject, the same way Esc does.
    connect(cmd_Lukk, &QPushButton::clicked, this, &QDialog::reject);

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(cmd_Csv);
    knapper->addStretch();
    knapper->addWidget(cmd_Lukk);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(lbl_Forklaring);
    oppsett->addWidget(tbl_Resultater, 1);
    oppsett->addLayout(knapper);
    resize(640, 460);

    // Must run after every widget exists, because Sett_Tekster sets each one's text and then fills
    // the table through Oppdater.
    Sett_Tekster();
}

void frm_Klasseoversikt::Sett_Tekster() {
    setWindowTitle(tr("Klasseoversikt"));
    lbl_Forklaring->setText(tr("&De beste resultatene i alle de seks værsituasjonene. Poengene er gram propan per kg "
                               "last: lavere poeng er bedre."));
    tbl_Resultater->setHorizontalHeaderLabels(
        {tr("Vindprofil"), tr("Bakketemperatur"), tr("Plass"), tr("Poeng"), tr("Pilot"), tr("Dato")});
    tbl_Resultater->setAccessibleName(tr("De beste resultatene"));
    cmd_Csv->setText(tr("Lagre som &CSV"));
    cmd_Csv->setAccessibleName(tr("Lagre som CSV"));
    cmd_Lukk->setText(tr("&Lukk"));
    cmd_Lukk->setAccessibleName(tr("Lukk"));
    // Rebuilding the rows here redraws the cells whose text is translated (the wind profile name
    // and "°C") in the new written standard.
    Oppdater();
}

void frm_Klasseoversikt::changeEvent(QEvent* hendelse) {
    // Texts are reset before the base class handles the event.
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QDialog::changeEvent(hendelse);
}

// Each call replaces the rows. setRowCount grows or shrinks the table to match, and setItem puts a
// new item in every cell.
void frm_Klasseoversikt::Oppdater() {
    // No lock: a store swaps in a whole new board, so this reads one whole
    // board, old or new.
    rader_ = Les_Klasseoversikt(Felles_Poengtavle() ? Felles_Poengfil_Sti() : Poengfil_Sti());
    // Fetched once per refresh and passed to Kort_Tall for every number in the table.
    const std::string desimaltegn = plattform().Desimaltegn().toStdString();
    tbl_Resultater->setRowCount(static_cast<int>(rader_.size()));
    for (int rad = 0; rad < static_cast<int>(rader_.size()); ++rad) {
        const Tavlerad& r = rader_[static_cast<std::size_t>(rad)];
        // Bakketemp is in kelvin. Subtracting 273.0 and showing 0 decimals turns 288.0 into "15
        // °C". Poeng is shown with 3 decimals.
        const QString celler[Antall_Kolonner] = {
            Vindprofilnavn(r.Vindprofil), tr("%1 °C").arg(QString::fromStdString(Kort_Tall(r.Bakketemp - 273.0, 0, desimaltegn))),
            QString::number(r.Plass), QString::fromStdString(Kort_Tall(r.Poeng, 3, desimaltegn)),
            QString::fromStdString(r.Pilot), QString::fromStdString(r.Dato)};
        for (int k = 0; k < Antall_Kolonner; ++k) {
            auto* celle = new QTableWidgetItem(celler[k]);
            // Place and score are aligned right so their digits line up.
            if (k == K_Plass || k == K_Poeng) celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Resultater->setItem(rad, k, celle);
        }
    }
    tbl_Resultater->resizeColumnsToContents();
    // An empty board leaves nothing to export, so the CSV button is disabled.
    cmd_Csv->setEnabled(!rader_.empty());
}

// Translated texts go through T into Csv_Tekst. Numbers go through Csv_Tall, which, unlike
// Kort_Tall in the table, is given no decimal sign.
std::string frm_Klasseoversikt::Csv() const {
    auto T = [](const QString& tekst) { return Csv_Tekst(tekst.toStdString()); };
    std::vector<std::vector<std::string>> rader;
    for (const Tavlerad& r : rader_) {
        rader.push_back({T(Vindprofilnavn(r.Vindprofil)), Csv_Tall(r.Bakketemp - 273.0, 0), Csv_Tall(r.Plass, 0),
                         Csv_Tall(r.Poeng, 3), Csv_Tekst(r.Pilot), Csv_Tekst(r.Dato)});
    }
    // The headings add the unit and "lower is better", which the table's own headings leave out.
    return Csv_Fil({T(tr("Vindprofil")), T(tr("Bakketemperatur (°C)")), T(tr("Plass")),
                    T(tr("Poeng (gram/kg, lavere er bedre)")), T(tr("Pilot")), T(tr("Dato"))},
                   rader);
}

void frm_Klasseoversikt::cmd_Csv_Click() {
    // Today's date in ISO form (year-month-day) is added to the base name, so exports from
    // different days get different names.
    const std::string dato = QDate::currentDate().toString(Qt::ISODate).toStdString();
    Lagre_Innlevering(tr("Klasseoversikt").toStdString() + " " + dato, ".csv", Csv());
}

void Vis_Klasseoversikt(Programkontekst& kontekst) {
    // Oppdater runs before the window is shown, so a reused window shows the board as it is now,
    // not as it was when last opened.
    frm_Klasseoversikt& vindu = kontekst.Hent<frm_Klasseoversikt>();
    vindu.Oppdater();
    Vis_Vindu(vindu);
}

}  // namespace svevelab
