/*
 * Builds the non-modal help window and fills it with one of three panels. The constructor makes a
 * hidden picture frame, a text box, a "Lukk" button and three hidden labels that hold the panel
 * pictures, then calls Sett_Tekster to draw them. Sett_Tekster runs again on each language or
 * palette change, and rewrites the panel once one has been chosen. Hjelpepanel gets the window
 * from the context, aligns its right edge with the anchor's, places the frame and text by
 * Plass_For, records Vist_Panel and calls Skriv_Panel. Closing goes through kontekst.Lukk.
 */
#include "menu/frm_Vis_Hjelp.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPalette>

#include "menu/bildebeskrivelser.h"
#include "menu/hjelpebilder.h"
#include "menu/hjelpetekster.h"
#include "platform/farger.h"
#include "platform/skjermforhold.h"
#include "ui/tilgjengelig_navn.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// A label that is never shown and only holds a pixmap; Skriv_Panel copies its pixmap into the
// visible frame.
QLabel* Bildelager(QWidget* forelder) {
    auto* lager = new QLabel(forelder);
    lager->hide();
    return lager;
}

// Where a panel puts its picture and its text, from the window's outer
// width and height (twips).
struct Panelplass {
    double Ramme_Topp;
    double Ramme_Venstre;
    bool Kant;
    double Tekst_Topp;
};

// Positions scale with the measured outer size. For 8340 by 6870, Faser gives a frame top of
// 17.175, a left of 278, no border, and a text top of 4774.65.
Panelplass Plass_For(Hjelpepanel_Valg panel, double W, double H) {
    switch (panel) {
    case Hjelpepanel_Valg::Faser: return {H / 400, W / 30, false, H * 0.695};
    case Hjelpepanel_Valg::Loeftdiagram: return {H * 0.04, W / 17, true, H * 0.6};
    case Hjelpepanel_Valg::Instrumenter: return {H / 100, W / 15, true, H * 0.586};
    }
    // Reached only for a value outside the three cases: the panel sits at the corner with a
    // border.
    return {0, 0, true, 0};
}

}  // namespace

frm_Vis_Hjelp::frm_Vis_Hjelp(Programkontekst& k) : QDialog(nullptr), kontekst(k) {
    setObjectName(QStringLiteral("frm_Vis_Hjelp"));
    // A title bar without buttons, and a frame the pupil may resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setAutoFillBackground(true);
    Folg_Farge(*this, QPalette::Window, Fargerolle::Side);

    img_Visn_Ramme = new Bilderamme(this);
    img_Visn_Ramme->setObjectName(QStringLiteral("img_Visn_Ramme"));
    img_Visn_Ramme->hide();

    pic_Tekst_H = new Tekstflate(this);
    pic_Tekst_H->setObjectName(QStringLiteral("pic_Tekst_H"));
    pic_Tekst_H->resize(twips::Piksler(6435), twips::Piksler(4455));
    pic_Tekst_H->Sett_Bakgrunn(Fargerolle::Side);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::Plasser(*Command1, 6780, 5460, 1215, 435);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frm_Vis_Hjelp::Command1_Click);

    img_Faser = Bildelager(this);
    img_Faser->setObjectName(QStringLiteral("img_Faser"));
    img_Loeft = Bildelager(this);
    img_Loeft->setObjectName(QStringLiteral("img_Loeft"));
    img_Instrumenter = Bildelager(this);
    img_Instrumenter->setObjectName(QStringLiteral("img_Instrumenter"));
    Sett_Tekster();
    // The pictures and the text in them are drawn in the palette in use.
    Ved_Fargeskifte(this, [this] { Sett_Tekster(); });

    // Load: the size, whenever the window is loaded.
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
}

void frm_Vis_Hjelp::Sett_Tekster() {
    setWindowTitle(tr("Hjelp"));
    Command1->setText(tr("Lukk"));
    // The pictures carry texts too.
    img_Faser->setPixmap(QPixmap::fromImage(Tegn_Faser(Skjermforhold(this))));
    img_Loeft->setPixmap(QPixmap::fromImage(Tegn_Loeftdiagram_Lite(Skjermforhold(this))));
    img_Instrumenter->setPixmap(QPixmap::fromImage(Tegn_Instrumenter(Skjermforhold(this))));
    // Vist_Panel is still empty while the constructor runs, so only the pictures are drawn then
    // and no panel text is written.
    if (Vist_Panel) Skriv_Panel();
}

void frm_Vis_Hjelp::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QDialog::changeEvent(hendelse);
}

void frm_Vis_Hjelp::Skriv_Panel() {
    if (!Vist_Panel) return;
    // Any value other than Faser or Loeftdiagram falls through to the instruments picture.
    const QLabel* lager = *Vist_Panel == Hjelpepanel_Valg::Faser          ? img_Faser
                          : *Vist_Panel == Hjelpepanel_Valg::Loeftdiagram ? img_Loeft
                                                                          : img_Instrumenter;
    img_Visn_Ramme->Sett_Bilde(lager->pixmap());
    Sett_Tilgjengelig_Beskrivelse(*img_Visn_Ramme, Bilde_Kontekst, Hjelpebilde_Beskrivelse(*Vist_Panel));
    // The box is emptied first so the new text is not printed over the previous panel's text.
    pic_Tekst_H->Tom();
    switch (*Vist_Panel) {
    case Hjelpepanel_Valg::Faser: Skriv_Faser_Tekst(*pic_Tekst_H); break;
    case Hjelpepanel_Valg::Loeftdiagram: Skriv_Loeft_Tekst(*pic_Tekst_H); break;
    case Hjelpepanel_Valg::Instrumenter: Skriv_Instrumenter_Tekst(*pic_Tekst_H); break;
    }
}

void frm_Vis_Hjelp::Command1_Click() {
    kontekst.Lukk<frm_Vis_Hjelp>();
}

void frm_Vis_Hjelp::reject() {
    // Esc is "Lukk".
    Command1->click();
}

void frm_Vis_Hjelp::closeEvent(QCloseEvent* hendelse) {
    hendelse->accept();
    kontekst.Lukk<frm_Vis_Hjelp>();
}

void Hjelpepanel(Programkontekst& kontekst, Hjelpepanel_Valg panel,
                 const twips::Vindusplass& anker) {
    // Checked before Hent, because Hent loads a missing window. Only a window that already existed
    // can hold old text that needs clearing.
    const bool var_apen = kontekst.Lastet<frm_Vis_Hjelp>() != nullptr;
    frm_Vis_Hjelp& vindu = kontekst.Hent<frm_Vis_Hjelp>();
    if (var_apen) vindu.pic_Tekst_H->Tom();

    const twips::Vindusplass ytre = twips::Ytre(vindu);
    const double W = ytre.Width;
    const double H = ytre.Height;
    // Aligns the right edges. With an anchor left of 1000 and width of 9000, and W of 8340, the
    // window's left edge goes to 1660.
    twips::Flytt_Vindu(vindu, anker.Left + anker.Width - W, anker.Top);

    const Panelplass plass = Plass_For(panel, W, H);
    twips::Flytt(*vindu.img_Visn_Ramme, plass.Ramme_Venstre, plass.Ramme_Topp);
    twips::Flytt(*vindu.pic_Tekst_H, plass.Ramme_Venstre, plass.Tekst_Topp);
    vindu.img_Visn_Ramme->Sett_Kant(plass.Kant);

    vindu.img_Visn_Ramme->show();
    Vis_Vindu(vindu);

    // Set after the window is placed and shown, so Skriv_Panel writes into the positioned box. It
    // also lets a later language switch write this same panel again.
    vindu.Vist_Panel = panel;
    vindu.Skriv_Panel();
}

}  // namespace svevelab
