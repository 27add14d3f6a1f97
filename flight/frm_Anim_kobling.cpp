// Every connection of the flight window, and its menus' enabled state by the
// window's state (the table in menytilstand.h).
#include <QAction>
#include <QTimer>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "prep/flytur_start.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_grid.h"
#include "results/resultater.h"
#include "ui/merk_alt_ved_fokus.h"
#include "ui/vis_vindu.h"

namespace svevelab {

void frm_Anim::Koble() {
    Programkontekst* k = &kontekst;
    const auto koble = [this](QAction* valg, auto handling) {
        connect(valg, &QAction::triggered, this, std::move(handling));
    };

    // "&Fil" and "Ver&ktøy".
    koble(mnu_Avslutt, [this] { cmd_Avslutt_Click(); });
    koble(mnu_Vindpiler, [this] { mnu_Vindpiler_Click(); });
    koble(mnu_Variometer, [this] { mnu_Variometer_Click(); });

    // "&Vis" and "V&ær": the diagrams stand at this window's bottom right.
    koble(mnu_Loft_diagram, [this, k] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Loft, *this); });
    koble(mnu_Temp, [this, k] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Temperatur, *this); });
    koble(mnu_Trykk, [this, k] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Trykk, *this); });
    koble(mnu_Vind, [this, k] { Vis_Diagram_Fra_Meny(*k, Diagramvalg::Vind, *this); });
    koble(mnu_Resultater, [k] { Vis_Resultatliste(k->data); });

    // "&Endre".
    koble(mnu_Last, [this, k] { Vis_Vindu_Over(k->Hent<frm_LesMasse>(), this); });
    koble(mnu_Endre_Vaer, [k] {
        // Not the start sequence this time: closing the wind diagram opens no
        // load window.
        k->data.Vaer_Fra_Start = false;
        Vis_Vindu_Over(k->Hent<frm_Vaer_Valg>(), k->veier.Arbeidsvindu());
    });
    koble(mnu_Pilot, [this, k] { Endre_Pilot(*k, *this); });
    // The flight keeps the weather and load it was planned with.
    connect(this, &frm_Anim::Flytur_Begynt, this, [k] {
        if (auto* vaer = k->Lastet<frm_Vaer_Valg>()) vaer->hide();
        if (auto* last = k->Lastet<frm_LesMasse>()) last->hide();
    });

    // "&Hjelp": phases and lift diagram aligned to this window, the
    // instruments to the main menu (where it stands, or where it will stand
    // when it is closed) although it is not shown while flying.
    koble(mnu_Faser, [this, k] { k->veier.Vis_Hjelp(Hjelpepanel_Valg::Faser, twips::Ytre(*this)); });
    koble(mnu_Help_Loft, [this, k] { k->veier.Vis_Hjelp(Hjelpepanel_Valg::Loeftdiagram, twips::Ytre(*this)); });
    koble(mnu_Instrumenter,
          [k] { k->veier.Vis_Hjelp(Hjelpepanel_Valg::Instrumenter, k->veier.Hovedmeny_Plass()); });
    koble(mnu_Om, [k] { k->veier.Vis_Om_Programmet(); });

    // The plan entry and the playback.
    for (QLineEdit* felt : {txt_Tg1, txt_Tid1, txt_Tg2, txt_Tid2}) Merk_Alt_Ved_Fokus(*felt);
    connect(cmd_OK1, &QPushButton::clicked, this, [this] { cmd_OK1_Click(); });
    connect(cmd_OK2, &QPushButton::clicked, this, [this] { cmd_OK2_Click(); });
    connect(tmr_Main, &QTimer::timeout, this, [this] { tmr_Main_Timer(); });

    // The end buttons.
    connect(cmd_nyttForsok, &QPushButton::clicked, this, [this] { cmd_nyttForsok_Click(); });
    connect(cmd_Start_Bilde, &QPushButton::clicked, this, [this] { cmd_Start_Bilde_Click(); });
    connect(cmd_Grid, &QPushButton::clicked, this, [k] { Vis_Logg(*k); });
    connect(cmd_Avslutt, &QPushButton::clicked, this, [this] { cmd_Avslutt_Click(); });
}

void frm_Anim::Sett_Tilstand(Flyvindustilstand tilstand) {
    tilstand_ = tilstand;
    if (Opplesning) Opplesning->Meld_Tilstand(tilstand, Fase);
    const Menytilstand& rad = Menyer_I(tilstand);
    mnu_Vis->setEnabled(rad.Vis);
    mnu_Vaer->setEnabled(rad.Vaer);
    mnu_Endre->setEnabled(rad.Endre);
    mnu_Last->setEnabled(rad.Endre_Last);
    mnu_Endre_Vaer->setEnabled(rad.Endre_Vaer);
    mnu_Verktoy->setEnabled(rad.Verktoy);
    mnu_Hjelp->setEnabled(rad.Hjelp);
}

}  // namespace svevelab
