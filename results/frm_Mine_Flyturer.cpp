/*
 * Builds the "Mine flyturer" window: a read-only table that selects one row at a time, listing the
 * flights in the user's flight file, with PDF, CSV and close buttons. Oppdater reads the file,
 * reverses the records and fills both poster_ and the table from them. A table row's index is
 * therefore also its index into poster_, and cmd_Pdf_Click relies on this. Csv writes every record
 * in poster_, with more columns than the table shows. Sett_Tekster sets the texts and then refills
 * the table, so the translated names follow a language switch.
 */
#include "results/frm_Mine_Flyturer.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/plattform.h"
#include "results/innlevering.h"
#include "score/flyrapport.h"
#include "text/csv.h"
#include "text/tekst.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// Column indexes in the table's order. Antall_Kolonner comes last, so it equals the column count
// (7).
enum Kolonne { K_Tid, K_Pilot, K_Vaer, K_Last, K_Plan, K_Utfall, K_Poeng, Antall_Kolonner };

// The score arrives already as text. Each '.' is replaced with the platform's decimal sign, so
// with ',' the text "12.345" becomes "12,345".
QString Med_Desimaltegn(const std::string& tall) {
    QString tekst = QString::fromStdString(tall);
    return tekst.replace(QLatin1Char('.'), plattform().Desimaltegn());
}

}  // namespace

frm_Mine_Flyturer::frm_Mine_Flyturer(Programkontekst& kontekst_) : QDialog(nullptr), kontekst(kontekst_) {
    setObjectName(QStringLiteral("frm_Mine_Flyturer"));
    lbl_Overskrift = new QLabel(this);
    lbl_Overskrift->setWordWrap(true);
    tbl_Flyturer = new QTableWidget(0, Antall_Kolonner, this);
    tbl_Flyturer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Flyturer->setSelectionBehavior(QAbstractItemView::SelectRows);
    // PDF acts on exactly one flight, the current row.
    tbl_Flyturer->setSelectionMode(QAbstractItemView::SingleSelection);
    tbl_Flyturer->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    tbl_Flyturer->verticalHeader()->setVisible(false);
    tbl_Flyturer->horizontalHeader()->setStretchLastSection(true);
    lbl_Overskrift->setBuddy(tbl_Flyturer);

    cmd_Pdf = new QPushButton(this);
    cmd_Csv = new QPushButton(this);
    cmd_Lukk = new QPushButton(this);
    // Enter presses Lukk.
    cmd_Lukk->setDefault(true);
    connect(cmd_Pdf, &QPushButton::clicked, this, [this] { cmd_Pdf_Click(); });
    connect(cmd_Csv, &QPushButton::clicked, this, [this] { cmd_Csv_Click(); });
    connect(cmd_Lukk, &QPushButton::clicked, this, &QDialog::reject);  // Esc does the same

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(cmd_Pdf);
    knapper->addWidget(cmd_Csv);
    knapper->addStretch();
    knapper->addWidget(cmd_Lukk);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(lbl_Overskrift);
    oppsett->addWidget(tbl_Flyturer, 1);
    oppsett->addLayout(knapper);
    resize(820, 420);

    // Must run after every widget exists, because Sett_Tekster touches each one and then fills the
    // table.
    Sett_Tekster();
}

void frm_Mine_Flyturer::Sett_Tekster() {
    setWindowTitle(tr("Mine flyturer"));
    lbl_Overskrift->setText(tr("&Flyturene dine, den nyeste først. Poeng er gram propan per kg last: lavere er bedre."));
    tbl_Flyturer->setHorizontalHeaderLabels({tr("Tidspunkt"), tr("Pilot"), tr("Vær"), tr("Last (kg)"), tr("Plan"),
                                             tr("Utfall"), tr("Poeng")});
    tbl_Flyturer->setAccessibleName(tr("Flyturene dine"));
    cmd_Pdf->setText(tr("Lagre som &PDF"));
    cmd_Pdf->setAccessibleName(tr("Lagre som PDF"));
    cmd_Csv->setText(tr("Lagre som &CSV"));
    cmd_Csv->setAccessibleName(tr("Lagre som CSV"));
    cmd_Lukk->setText(tr("&Lukk"));
    cmd_Lukk->setAccessibleName(tr("Lukk"));
    Oppdater();
}

void frm_Mine_Flyturer::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QDialog::changeEvent(hendelse);
}

void frm_Mine_Flyturer::Oppdater() {
    // The records are reversed in place, so the last record of the file becomes row 0.
    poster_ = Les_Flyturer(Mine_Flyturer_Sti());
    std::reverse(poster_.begin(), poster_.end());
    const std::string desimaltegn = plattform().Desimaltegn().toStdString();
    // The current row is read before the rows are replaced, so the same position can be selected
    // again afterwards.
    const int valgt = tbl_Flyturer->currentRow();
    tbl_Flyturer->setRowCount(static_cast<int>(poster_.size()));
    for (int rad = 0; rad < static_cast<int>(poster_.size()); ++rad) {
        const Flyturpost& p = poster_[static_cast<std::size_t>(rad)];
        // The "Vær" cell joins the wind profile and the ground temperature (kelvin minus 273.0).
        // Plan_Tekst gets a translated template with three placeholders and ", " between phases.
        // The score stays as text, and only its decimal sign changes.
        const QString celler[Antall_Kolonner] = {
            QString::fromStdString(p.Tidspunkt),
            QString::fromStdString(p.Pilot),
            tr("%1, %2 °C").arg(Vindprofilnavn(p.Vindprofil), QString::fromStdString(Kort_Tall(p.Bakketemp - 273.0, 0, desimaltegn))),
            QString::fromStdString(Kort_Tall(p.Last, 1, desimaltegn)),
            QString::fromStdString(Plan_Tekst(p, tr("Fase %1: %2 °C i %3 min").toStdString(), ", ", desimaltegn)),
            Utfallsnavn(p.Kode),
            Med_Desimaltegn(p.Poeng)};
        for (int k = 0; k < Antall_Kolonner; ++k) {
            auto* celle = new QTableWidgetItem(celler[k]);
            if (k == K_Last || k == K_Poeng) celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Flyturer->setItem(rad, k, celle);
        }
    }
    tbl_Flyturer->resizeColumnsToContents();
    // If the list shrank, for example a selected row of 9 with only 5 rows left, the selection
    // becomes row 4. With nothing selected, currentRow is -1 and is clamped to 0, the newest
    // flight. The empty check is needed because an empty list would give clamp an upper bound of
    // -1, below its lower bound of 0.
    if (!poster_.empty()) tbl_Flyturer->setCurrentCell(std::clamp(valgt, 0, static_cast<int>(poster_.size()) - 1), 0);
    // Both exports are off when there are no flights. Otherwise the clamp above has already
    // selected a row for PDF.
    cmd_Pdf->setEnabled(!poster_.empty());
    cmd_Csv->setEnabled(!poster_.empty());
}

// The header has 13 names, and each row fills the same 13 fields in the same order. The table's
// joined "Vær" and "Plan" cells are split here into separate profile, temperature and phase
// columns.
std::string frm_Mine_Flyturer::Csv() const {
    auto T = [](const QString& tekst) { return Csv_Tekst(tekst.toStdString()); };
    const std::vector<std::string> overskrift = {
        T(tr("Tidspunkt")),        T(tr("Pilot")),           T(tr("Vindprofil")),    T(tr("Bakketemperatur (°C)")),
        T(tr("Last (kg)")),        T(tr("Fase 1 temperatur (°C)")), T(tr("Fase 1 tid (min)")),
        T(tr("Fase 2 temperatur (°C)")), T(tr("Fase 2 tid (min)")), T(tr("Utfall")), T(tr("Poeng (gram/kg)")),
        T(tr("Flytid (s)")),       T(tr("Avstand (m)"))};
    std::vector<std::vector<std::string>> rader;
    for (const Flyturpost& p : poster_) {
        // Temperatures are kelvin minus 273.0, so 343 becomes 70.0. Phase times in seconds are
        // divided by 60 and shown with 2 decimals, so 150 s becomes 2.50. Without phase 2, its two
        // fields stay empty so the row keeps 13 columns. The score text is read back to a number
        // with Les_Ledende_Tall, and an empty score stays an empty cell.
        std::vector<std::string> rad = {
            Csv_Tekst(p.Tidspunkt), Csv_Tekst(p.Pilot), T(Vindprofilnavn(p.Vindprofil)),
            Csv_Tall(p.Bakketemp - 273.0, 0), Csv_Tall(p.Last, 1), Csv_Tall(p.Temp_Fase1 - 273.0, 1),
            Csv_Tall(p.Tid_Fase1 / 60.0, 2),
            p.Med_Fase2 ? Csv_Tall(p.Temp_Fase2 - 273.0, 1) : std::string(),
            p.Med_Fase2 ? Csv_Tall(p.Tid_Fase2 / 60.0, 2) : std::string(),
            T(Utfallsnavn(p.Kode)),
            p.Poeng.empty() ? std::string() : Csv_Tall(Les_Ledende_Tall(p.Poeng), 3),
            Csv_Tall(p.Tid_Total, 0), Csv_Tall(p.Avstand, 0)};
        rader.push_back(std::move(rad));
    }
    return Csv_Fil(overskrift, rader);
}

void frm_Mine_Flyturer::cmd_Pdf_Click() {
    const int rad = tbl_Flyturer->currentRow();
    // With no current row (-1), or a row outside poster_, nothing is saved.
    if (rad < 0 || rad >= static_cast<int>(poster_.size())) return;
    const Flyturpost& post = poster_[static_cast<std::size_t>(rad)];
    // The file name is built from the record and the translated word "flyrapport". The PDF uses
    // the report texts of the current written standard.
    Lagre_Innlevering(Innleveringsnavn(post, tr("flyrapport").toStdString()), ".pdf",
                      Flyrapport_Pdf(post, Oversatte_Rapporttekster()));
}

void frm_Mine_Flyturer::cmd_Csv_Click() {
    // Today's ISO date is added to the base name, so exports from different days are named apart.
    const std::string dato = QDate::currentDate().toString(Qt::ISODate).toStdString();
    Lagre_Innlevering(tr("Mine flyturer").toStdString() + " " + dato, ".csv", Csv());
}

void Vis_Mine_Flyturer(Programkontekst& kontekst) {
    // Oppdater runs before the window is shown, so a reused window reads the file again and lists
    // flights kept since it was last open.
    frm_Mine_Flyturer& vindu = kontekst.Hent<frm_Mine_Flyturer>();
    vindu.Oppdater();
    Vis_Vindu(vindu);
}

}  // namespace svevelab
