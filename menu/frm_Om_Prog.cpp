#include "menu/frm_Om_Prog.h"

#include <QEvent>
#include <QPalette>

#include <utility>

#include <algorithm>
#include <cmath>

#include "menu/frm_Aapning.h"
#include "ui/esc_trykker.h"
#include "ui/ressursbilde.h"
#include "ui/vindusramme.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

const QString Times = QStringLiteral("Times New Roman");

QLabel* Etikett(QWidget* forelder, const QString& tekst, double x, double y, const QFont& skrift,
                Fargerolle farge = Fargerolle::Tekst) {
    auto* etikett = new QLabel(tekst, forelder);
    etikett->setFont(skrift);
    Folg_Farge(*etikett, QPalette::WindowText, farge);
    twips::Flytt(*etikett, x, y);
    etikett->adjustSize();
    return etikett;
}

// A label on white, as the credit lines stand.
void Hvit(QLabel* etikett) {
    Folg_Farge(*etikett, QPalette::Window, Fargerolle::Side);
    etikett->setAutoFillBackground(true);
}

QLabel* Avsnitt(QWidget* forelder, const QString& tekst, double x, double y, double b, double h) {
    QLabel* etikett = Etikett(forelder, tekst, x, y, Lag_Skrift(Times, 9.75, false, true));
    etikett->setWordWrap(true);
    etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::Plasser(*etikett, x, y, b, h);
    Hvit(etikett);
    return etikett;
}

}  // namespace

frm_Om_Prog::frm_Om_Prog(Programkontekst& kontekst_)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kontekst(kontekst_) {
    // The colour of a document's page.
    Folg_Farge(*this, QPalette::Window, Fargerolle::Side);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    const QRect bilde = twips::Rekt(105, 360, 1710, 2445);
    Image1->setGeometry(bilde);
    Image1->setPixmap(Ressursbilde(QStringLiteral("om_ballong.svg"), bilde.size(), Image1));

    const QFont overskrift = Lag_Skrift(Times, 12, true, true);
    Label1 = Etikett(this, QStringLiteral("Svevelab"), 2040, 300, Lag_Skrift(Times, 18, true, true), Fargerolle::Rod_Tekst);
    Label2 = Etikett(this, QString(), 4740, 720, Lag_Skrift(Times, 14.25, true, true), Fargerolle::Rod_Tekst);
    Label3 = Etikett(this, QString(), 2100, 1245, overskrift);
    Hvit(Label3);
    Label4 = Avsnitt(this, QString(), 3720, 1290, 2055,
                     750);
    Label5 = Etikett(this, QString(), 2100, 2235, overskrift);
    Hvit(Label5);
    Label6 = Avsnitt(this, QString(), 3720, 2280, 2850, 615);
    Label7 = Etikett(this, QString(), 2100, 2955, overskrift);
    Hvit(Label7);
    Label8 = Avsnitt(this, QString(), 3720, 2985, 2490, 615);

    lbl_Copyright = Etikett(this, QString(), 2100, 3915, Lag_Skrift(Times, 11.25, false, true));
    twips::Plasser(*lbl_Copyright, 2100, 3915, 4935, 360);
    Hvit(lbl_Copyright);

    cmd_OK = new QPushButton(this);
    twips::Plasser(*cmd_OK, 5745, 4410, 1215, 390);
    cmd_OK->setDefault(true);
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
    Esc_Trykker(*this, *cmd_OK);

    // Under a title bar of today's height the laid-out size would cut "OK"
    // off at the bottom: the window is made tall enough to show it whole.
    twips::Sett_Ytre_Storrelse(*this, Bredde, std::max(Hoyde, Hoyde_For_Knapp(4410 + 390)), twips::Ramme::Med_Tittel);

    // 1. Centred on the screen: the free width to a whole number of twips
    // (halves to even), then halved with the remainder dropped.
    twips::Sentrer_Pa_Skjermen(*this);

    // 2.
    lbl_Copyright->setText(QString::fromUtf8(Rettighetstekst));
    Sett_Tekster();
}

void frm_Om_Prog::Sett_Tekster() {
    setWindowTitle(tr("Om Svevelab"));
    Label2->setText(tr("Versjon 2.00"));
    Label2->adjustSize();
    // The headings size themselves to their text; the credits wrap in
    // their boxes.
    for (const auto& [etikett, tekst] : {std::pair{Label3, tr("Utviklet av:")},
                                          std::pair{Label5, tr("Kartmateriale:")},
                                          std::pair{Label7, tr("Video:")}}) {
        etikett->setText(tekst);
        etikett->adjustSize();
    }
    Label4->setText(tr("Ingrid Fjellheim, lektor i fysikk, for Nordvidd"));
    Label6->setText(tr("Nordkart forlag, Tromsø, med tillatelse"));
    Label8->setText(tr("Skolefilmsenteret i Nord-Norge"));
    cmd_OK->setText(tr("OK"));
}

void frm_Om_Prog::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QDialog::changeEvent(hendelse);
}


void frm_Om_Prog::cmd_OK_Click() {
    kontekst.Lukk<frm_Om_Prog>();
}

void Vis_Om_Prog(Programkontekst& kontekst) {
    plattform().Vis_Modal(&kontekst.Hent<frm_Om_Prog>());
    // Whatever closed it, the next opening starts afresh.
    kontekst.Lukk<frm_Om_Prog>();
}

}  // namespace svevelab
