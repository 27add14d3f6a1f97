/*
 * Connects three help menu entries to the help window, each opening its own panel, and connects
 * the instruction button to the slide show.
 */
#include "menu/hjelpekobling.h"

#include <QAction>
#include <QPushButton>

#include <functional>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

void Koble(QAction* valg, QWidget& eier, std::function<void()> handling) {
    // The menu is each connection's context object, so the connections end with it; the lambdas'
    // references to the menu and its context stay valid whenever they can run.
    QObject::connect(valg, &QAction::triggered, &eier, std::move(handling));
}

}  // namespace

void Koble_Hjelp(frm_Bakgr_Innles& meny) {
    Programkontekst& k = meny.kontekst;
    Koble(meny.mnu_Faser, meny, [&k, &meny] {
        Hjelpepanel(k, Hjelpepanel_Valg::Faser, twips::Ytre(meny));
    });
    Koble(meny.mnu_Help_Loft, meny, [&k, &meny] {
        Hjelpepanel(k, Hjelpepanel_Valg::Loeftdiagram, twips::Ytre(meny));
    });
    Koble(meny.Mnu_Instrumenter, meny, [&k, &meny] {
        Hjelpepanel(k, Hjelpepanel_Valg::Instrumenter, twips::Ytre(meny));
    });
    QObject::connect(meny.cmd_Instruksjon, &QPushButton::clicked, &meny, [&k] { Vis_Instruksjon(k); });
}

}  // namespace svevelab
