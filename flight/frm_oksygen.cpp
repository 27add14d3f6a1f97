#include "flight/frm_oksygen.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>

#include "flight/frm_Anim.h"
#include "ui/esc_trykker.h"
#include "ui/ressursbilde.h"
#include "ui/vindusramme.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

QLabel* Bilde(QWidget* forelder, const char* navn, double x, double y, double b, double h) {
    auto* bilde = new QLabel(forelder);
    const QRect rekt = twips::Rekt(x, y, b, h);
    bilde->setGeometry(rekt);
    bilde->setPixmap(Ressursbilde(QString::fromLatin1(navn), rekt.size(), bilde));
    return bilde;
}

}  // namespace

frm_oksygen::frm_oksygen(Programkontekst& kontekst_)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kontekst(kontekst_) {
    Folg_Farge(*this, QPalette::Window, Fargerolle::Side);
    setAutoFillBackground(true);

    Image1 = Bilde(this, "oksygen_flaske.svg", 0, 0, 2115, 4035);
    Image2 = Bilde(this, "varseltrekant.svg", 3120, 120, 1110, 930);

    Label1 = new QLabel(this);
    Label1->setFont(Lag_Skrift(QStringLiteral("Times New Roman"), 18, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);  // on white
    twips::Plasser(*Label1, 2520, 1320, 3135, 1575);

    Command1 = new QPushButton(this);
    twips::Plasser(*Command1, 4320, 3360, 1215, 390);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Esc_Trykker(*this, *Command1);

    // As the About window: tall enough to show "Lukk" whole.
    twips::Sett_Ytre_Storrelse(*this, Bredde, std::max(Hoyde, Hoyde_For_Knapp(3360 + 390)), twips::Ramme::Med_Tittel);
    setFixedSize(size());
    // The warning's box reaches a little past the client area of a window
    // this wide: keep its text inside the window.
    Label1->setFixedWidth(std::min(Label1->width(), width() - Label1->x()));

    // Across the middle of the flight window, a little below its top: a
    // fiftieth of its width down.
    if (frm_Anim* anim = kontekst.Lastet<frm_Anim>()) {
        const twips::Vindusplass a = twips::Ytre(*anim);
        twips::Flytt_Vindu(*this, a.Left + (a.Width - Bredde) / 2, a.Top + a.Width / 50);
    }
    Sett_Tekster();
}

void frm_oksygen::Sett_Tekster() {
    setWindowTitle(tr("Advarsel"));
    Label1->setText(tr("Det er uansvarlig å gå så høyt uten å ha med oksygen !"));
    Command1->setText(tr("Lukk"));
}

void frm_oksygen::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

void frm_oksygen::Command1_Click() {
    kontekst.Lukk<frm_oksygen>();
}

void Vis_Oksygen_Advarsel(Programkontekst& kontekst) {
    plattform().Vis_Modal(&kontekst.Hent<frm_oksygen>());
    kontekst.Lukk<frm_oksygen>();
}

}  // namespace svevelab
