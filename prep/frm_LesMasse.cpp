#include "prep/frm_LesMasse.h"

#include "physics/planregler.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "ui/merk_alt_ved_fokus.h"
#include "ui/ressursbilde.h"
#include "ui/vis_vindu.h"

namespace svevelab {

frm_LesMasse::frm_LesMasse(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowTitle(QStringLiteral("Last"));
    setWindowFlags(Fast_Dialogramme);
    setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
    setFixedSize(size());

    Image1 = new QLabel(this);
    twips::Plasser(*Image1, 330, 240, 3990, 3000);
    Image1->setPixmap(Ressursbilde(QStringLiteral("last_familie.svg"), Image1->size(), Image1));

    const QFont stor = Lag_Skrift(QStringLiteral("MS Sans Serif"), 9.75, true);
    lbl_Forklaring = new QLabel(QStringLiteral("Samlet vekt av deg og dine passasjerer:"), this);
    lbl_Forklaring->setFont(stor);
    // The entry row keeps a margin of six pixels above the window's bottom
    // edge.
    twips::Flytt(*lbl_Forklaring, 450, 3480);
    lbl_Forklaring->adjustSize();

    txt_Masse = new QLineEdit(this);
    txt_Masse->setFont(stor);
    txt_Masse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    twips::Plasser(*txt_Masse, 4770, 3450, 675, 360);
    Merk_Alt_Ved_Fokus(*txt_Masse);
    lbl_Forklaring->setBuddy(txt_Masse);

    lbl_Enhet = new QLabel(QStringLiteral("kg"), this);
    lbl_Enhet->setFont(stor);
    twips::Plasser(*lbl_Enhet, 5490, 3480, 345, 315);
    lbl_Enhet->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    twips::Plasser(*cmd_OK, 4575, 2340, 1290, 345);
    cmd_OK->setDefault(true);
    cmd_Avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    twips::Plasser(*cmd_Avbryt, 4560, 2850, 1290, 345);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_LesMasse::cmd_OK_Click);
    connect(cmd_Avbryt, &QPushButton::clicked, this, &frm_LesMasse::cmd_Avbryt_Click);

    twips::Flytt_Vindu(*this, 4635, 4650);
}

void frm_LesMasse::Tom_Felt() {
    txt_Masse->clear();
    txt_Masse->setFocus();
}

void frm_LesMasse::Vis_Avvisning(const Avvisning& avvisning) {
    plattform().Melding(QString::fromStdString(avvisning.Melding), Meldingsknapper::OK, avvisning.Ikon,
                        QString::fromStdString(avvisning.Tittel));
    Tom_Felt();
}

void frm_LesMasse::Avvis_Lagret_Last(const Avvisning& avvisning) {
    Vis_Vindu(*this);
    txt_Masse->setFocus();
    Vis_Avvisning(avvisning);
}

void frm_LesMasse::cmd_OK_Click() {
    if (data.Flytur_Pagar) {
        // A flight keeps the load it was planned with.
        hide();
        return;
    }
    txt_Masse->setFocus();
    const Last_Svar svar = Sjekk_Last(txt_Masse->text().toStdString(), data.Bakketemp);
    if (svar.Avvist) {
        Vis_Avvisning(*svar.Avvist);
        return;
    }

    data.Last = *svar.Last;
    const Meldingssvar bekreftet =
        plattform().Melding(QString::fromStdString(svar.Bekreftelse), Meldingsknapper::OKAvbryt,
                            Meldingsikon::Info, QStringLiteral("Total last"));
    if (bekreftet != Meldingssvar::OK) {
        // The load just entered stays stored.
        Tom_Felt();
        return;
    }

    plattform().Opptatt(true);
    hide();
    data.Last_Venter = false;
    kontekst.veier.Apne_Flyvindu();
    plattform().Opptatt(false);
}

void frm_LesMasse::cmd_Avbryt_Click() {
    hide();
}

void frm_LesMasse::reject() {
    cmd_Avbryt->click();
}

}  // namespace svevelab
