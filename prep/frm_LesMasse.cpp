/*
 * The load dialog: the pupil types the total mass, and cmd_OK_Click checks it against the ground
 * temperature with Sjekk_Last. It then stores the load, asks for confirmation and hands over to
 * the flight window. venter_pa_ny_last marks that Avvis_Lagret_Last opened the window for a stored
 * load that was refused. Lagret_Last_Godtatt hides the window only in that case, and an accepted
 * OK or an allowed cancel clears the flag. Outside a flight, Cancel and Escape are refused while
 * the stored load is refused for the weather.
 */
#include "prep/frm_LesMasse.h"

#include <QEvent>

#include "physics/planregler.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "ui/kjernetekst.h"
#include "ui/merk_alt_ved_fokus.h"
#include "ui/ressursbilde.h"
#include "ui/vis_vindu.h"

namespace svevelab {

frm_LesMasse::frm_LesMasse(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowFlags(Fast_Dialogramme);
    setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
    // Locks the client size just computed from the outer twips, so the twips layout cannot be
    // stretched.
    setFixedSize(size());

    Image1 = new QLabel(this);
    // At 15 twips a pixel, (330, 240) and 3990 by 3000 become (22, 16) and 266 by 200; the picture
    // is rendered at that size.
    twips::Plasser(*Image1, 330, 240, 3990, 3000);
    Image1->setPixmap(Ressursbilde(QStringLiteral("last_familie.svg"), Image1->size(), Image1));

    const QFont stor = Lag_Skrift(QStringLiteral("MS Sans Serif"), 9.75, true);
    lbl_Forklaring = new QLabel(this);
    lbl_Forklaring->setFont(stor);
    // The entry row keeps a margin of six pixels above the window's bottom
    // edge.
    twips::Flytt(*lbl_Forklaring, 450, 3480);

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

    cmd_OK = new QPushButton(this);
    twips::Plasser(*cmd_OK, 4575, 2340, 1290, 345);
    cmd_OK->setDefault(true);
    cmd_Avbryt = new QPushButton(this);
    twips::Plasser(*cmd_Avbryt, 4560, 2850, 1290, 345);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_LesMasse::cmd_OK_Click);
    connect(cmd_Avbryt, &QPushButton::clicked, this, &frm_LesMasse::cmd_Avbryt_Click);

    // Exactly (309, 310) pixels, and stored so that Ytre gives 4635 and 4650 back.
    twips::Flytt_Vindu(*this, 4635, 4650);
    // Called last, since the texts need every control to exist.
    Sett_Tekster();
}

void frm_LesMasse::Sett_Tekster() {
    setWindowTitle(tr("Last"));
    lbl_Forklaring->setText(tr("Samlet vekt av deg og dine passasjerer:"));
    lbl_Forklaring->adjustSize();
    cmd_OK->setText(tr("OK"));
    cmd_Avbryt->setText(tr("Avbryt"));
}

void frm_LesMasse::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

void frm_LesMasse::Tom_Felt() {
    txt_Masse->clear();
    txt_Masse->setFocus();
}

void frm_LesMasse::Vis_Avvisning(const Avvisning& avvisning) {
    plattform().Melding(QString::fromStdString(Avvisningstekst(avvisning, Qt_Oversetter())), Meldingsknapper::OK,
                        avvisning.Ikon, QString::fromStdString(Avvisningstittel(avvisning, Qt_Oversetter())));
    Tom_Felt();
}

void frm_LesMasse::Avvis_Lagret_Last(const Avvisning& avvisning) {
    venter_pa_ny_last = true;
    Vis_Vindu(*this);
    txt_Masse->setFocus();
    Vis_Avvisning(avvisning);
}

void frm_LesMasse::Lagret_Last_Godtatt() {
    if (!venter_pa_ny_last) return;
    venter_pa_ny_last = false;
    hide();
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
    venter_pa_ny_last = false;
    const Meldingssvar bekreftet =
        plattform().Melding(QString::fromStdString(Bekreftelsestekst(svar, Qt_Oversetter())),
                            Meldingsknapper::OKAvbryt, Meldingsikon::Info, tr("Total last"));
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
    // A load the chosen weather cannot lift is never left behind: the window
    // stays until a new load is accepted or the weather is changed back.
    if (!data.Flytur_Pagar) {
        // Sjekk_Lagret_Last yields a refusal only for a stored load the ground temperature cannot
        // lift; the message then shows and the window stays.
        if (const auto for_tung = Sjekk_Lagret_Last(data.Last, data.Bakketemp)) {
            Vis_Avvisning(*for_tung);
            return;
        }
    }
    venter_pa_ny_last = false;
    hide();
}

void frm_LesMasse::reject() {
    // QDialog routes Escape and the close button through reject; clicking Avbryt makes them take
    // the same check.
    cmd_Avbryt->click();
}

}  // namespace svevelab
