/*
 * Fills the context's window routes with lambdas that hold a pointer to the context, so each route
 * looks up its window through the context only when it is called. Lastet gives a pointer that may
 * be null, so routes using it do nothing, or return null, when that window is absent; Hent gives a
 * reference. The two start-sequence steps the routes call are also here.
 */
#include "menu/programkobling.h"

#include "flight/frm_Anim.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Vis_Hjelp.h"
#include "prep/frm_LesMasse.h"
#include "ui/vis_vindu.h"

namespace svevelab {

void Koble_Programmet(Programkontekst& kontekst) {
    // The lambdas capture this pointer, not a copy, so they see the context's later state and need
    // the context to outlive them.
    Programkontekst* k = &kontekst;
    Vindusveier& v = kontekst.veier;
    v.Hovedmeny_Plass = [k] { return frm_Bakgr_Innles::Plass(*k); };
    // Created afresh, and so centred again, when the load window closed it.
    v.Vis_Hovedmeny = [k] { Vis_Vindu(k->Hent<frm_Bakgr_Innles>()); };
    v.Apne_Flyvindu = [k] { Apne_Flyvindu(*k); };
    v.Vis_Flyvindu_Igjen = [k] { Vis_Flyvindu_Igjen(*k); };
    v.Flyvindu = [k]() -> QWidget* { return k->Lastet<frm_Anim>(); };
    v.Tilbake_Til_Flyvindu = [k] {
        // Does nothing when no flight window is loaded.
        if (frm_Anim* anim = k->Lastet<frm_Anim>()) {
            anim->activateWindow();
            anim->cmd_nyttForsok->setFocus();
        }
    };
    v.Arbeidsvindu = [k]() -> QWidget* {
        // The main menu wins when both are visible; nullptr when neither is.
        if (auto* meny = k->Lastet<frm_Bakgr_Innles>(); meny && meny->isVisible()) return meny;
        if (auto* anim = k->Lastet<frm_Anim>(); anim && anim->isVisible()) return anim;
        return nullptr;
    };
    v.Lastvindu = [k]() -> QWidget& { return k->Hent<frm_LesMasse>(); };
    v.Vis_Om_Programmet = [k] { Vis_Om_Prog(*k); };
    v.Vis_Hjelp = [k](Hjelpepanel_Valg panel, const twips::Vindusplass& anker) { Hjelpepanel(*k, panel, anker); };
}

void Apne_Flyvindu(Programkontekst& kontekst) {
    kontekst.Lukk<frm_Bakgr_Innles>();
    // A flight window already loaded is hidden first, so Vis_Vindu below shows it anew rather than
    // only raising it.
    if (auto* lastet = kontekst.Lastet<frm_Anim>()) lastet->hide();
    auto& anim = kontekst.Hent<frm_Anim>();
    Vis_Vindu(anim);
    // Hidden after the window is shown, so these four stay hidden whatever state the window was
    // left in.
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

}  // namespace svevelab
