#include "results/frm_grid.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>

#include "platform/farger.h"
#include "platform/skrift.h"
#include "ui/esc_trykker.h"
#include "ui/tilgjengelig_navn.h"
#include "platform/twips.h"
#include "score/logglinje.h"
#include "ui/kjernetekst.h"
#include "ui/vis_vindu.h"

namespace svevelab {

frm_grid::frm_grid(Programkontekst& kontekst_)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kontekst(kontekst_) {
    setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    Folg_Farge(*this, QPalette::Window, Fargerolle::Vindusgrunn);
    setAutoFillBackground(true);

    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
    setFixedSize(size());

    txt_Resultat = new QPlainTextEdit(this);
    // The box is laid out a little wider than the window; kept inside it so
    // that its scroll bar shows.
    const QRect boks = twips::Rekt(0, 0, 9255, 2895);
    txt_Resultat->setGeometry(boks.x(), boks.y(), std::min(boks.width(), width()), boks.height());
    txt_Resultat->setReadOnly(true);
    txt_Resultat->setFont(Lag_Skrift(QStringLiteral("Courier New"), 8.25, true));
    txt_Resultat->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt_Resultat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No label stands over the log; it carries the window's name.
    Sett_Tilgjengelig_Navn(*txt_Resultat, "frm_grid", QT_TRANSLATE_NOOP("frm_grid", "Logg"));

    cmd_Lukk = new QPushButton(this);
    twips::Plasser(*cmd_Lukk, 7290, 2970, 1095, 345);
    cmd_Lukk->setDefault(true);
    connect(cmd_Lukk, &QPushButton::clicked, this, [this] { cmd_Lukk_Click(); });
    Esc_Trykker(*this, *cmd_Lukk);

    // Centred across the flight window, a tenth of its height down.
    if (const QWidget* anim = kontekst.veier.Flyvindu()) {
        const twips::Vindusplass a = twips::Ytre(*anim);
        twips::Flytt_Vindu(*this, a.Left + (a.Width - Bredde) / 2, a.Top + 0.1 * a.Height);
    }
    Sett_Tekster();
}

void frm_grid::Sett_Tekster() {
    setWindowTitle(tr("Logg"));
    cmd_Lukk->setText(tr("Lukk"));
    Skriv_Linjene();
}

void frm_grid::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

void frm_grid::Skriv_Linjene() {
    txt_Resultat->setPlainText(QString::fromStdString(Logg_Overskrift()));
    for (const Linjemaker& lag : linjer_) txt_Resultat->appendPlainText(QString::fromStdString(lag(Qt_Oversetter())));
}

void frm_grid::Legg_Til_Linje(Linjemaker lag_linje) {
    // One line per flight: appended as a paragraph of its own, the last line
    // without a break after it.
    txt_Resultat->appendPlainText(QString::fromStdString(lag_linje(Qt_Oversetter())));
    linjer_.push_back(std::move(lag_linje));
}

void frm_grid::Legg_Til_Linje(const std::string& linje) {
    Legg_Til_Linje([linje](const Oversetter&) { return linje; });
}

void frm_grid::cmd_Lukk_Click() {
    hide();
    kontekst.veier.Tilbake_Til_Flyvindu();
}

void Vis_Logg(Programkontekst& kontekst) {
    frm_grid& logg = kontekst.Hent<frm_grid>();
    Vis_Vindu(logg);
}

}  // namespace svevelab
