/*
 * Wires the flight window into the program: the two ways it is shown, and its menu actions. Every
 * connection uses the flight window as its context object, so the connections go with it. Each
 * lambda reaches shared state through the captured Programkontekst pointer, which therefore has to
 * stay valid while the window lives.
 */
#include "prep/flyvindu.h"

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "results/resultater.h"
#include "ui/vis_vindu.h"
#include "prep/flytur_start.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"

namespace svevelab {

void Apne_Flyvindu(Programkontekst& kontekst) {
    kontekst.Lukk<frm_Bakgr_Innles>();
    // An already loaded flight window is hidden before Vis_Vindu shows it.
    if (auto* lastet = kontekst.Lastet<frm_Anim>()) lastet->hide();
    auto& anim = kontekst.Hent<frm_Anim>();
    Vis_Vindu(anim);
    // Hides the phase-2 row each time (label, two text boxes and its OK button), so the window
    // shown here has only the phase-1 row.
    for (QWidget* kontroll : {static_cast<QWidget*>(anim.lbl_Fase2),
                              static_cast<QWidget*>(anim.txt_Tg2),
                              static_cast<QWidget*>(anim.txt_Tid2),
                              static_cast<QWidget*>(anim.cmd_OK2)})
        kontroll->hide();
}

void Vis_Flyvindu_Igjen(Programkontekst& kontekst) {
    if (auto* meny = kontekst.Lastet<frm_Bakgr_Innles>()) meny->hide();
    auto& anim = kontekst.Hent<frm_Anim>();
    Vis_Vindu(anim);
    anim.cmd_nyttForsok->setFocus();
}

void Koble_Flyvindu_Menyer(frm_Anim& anim, Programkontekst& kontekst) {
    Programkontekst* k = &kontekst;
    frm_Anim* a = &anim;
    QObject::connect(anim.mnu_Loft_diagram, &QAction::triggered, a,
                     [k, a] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Loft, *a); });
    QObject::connect(anim.mnu_Temp, &QAction::triggered, a,
                     [k, a] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Temperatur, *a); });
    QObject::connect(anim.mnu_Trykk, &QAction::triggered, a,
                     [k, a] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Trykk, *a); });
    QObject::connect(anim.mnu_Vind, &QAction::triggered, a,
                     [k, a] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Vind, *a); });
    QObject::connect(anim.mnu_Resultater, &QAction::triggered, a,
                     [k] { Vis_Resultatliste(k->data); });

    QObject::connect(anim.mnu_Last, &QAction::triggered, a,
                     [k] { Vis_Vindu(k->Hent<frm_LesMasse>()); });
    QObject::connect(anim.mnu_Endre_Vaer, &QAction::triggered, a, [k] {
        // Not the start sequence this time: closing the wind diagram opens no
        // load window.
        k->data.Vaer_Fra_Start = false;
        Vis_Vindu(k->Hent<frm_Vaer_Valg>());
    });
    // Endre_Pilot places the input box relative to this window's outer rectangle.
    QObject::connect(anim.mnu_Pilot, &QAction::triggered, a, [k, a] { Endre_Pilot(*k, *a); });
    // The flight keeps the weather and load it was planned with.
    QObject::connect(&anim, &frm_Anim::Flytur_Begynt, a, [k] {
        // Only preparation windows that Lastet returns are hidden; the null check skips the ones
        // it does not return.
        if (auto* vaer = k->Lastet<frm_Vaer_Valg>()) vaer->hide();
        if (auto* last = k->Lastet<frm_LesMasse>()) last->hide();
    });
}

}  // namespace svevelab
