// The flight window's texts. Set once at creation and again when the written
// standard changes; the playback tick shows only numbers and never looks a
// text up.
#include <QMenu>

#include "flight/frm_Anim.h"
#include "flight/scenebilder.h"
#include "platform/skjermforhold.h"

namespace svevelab {

// Every string goes through tr(), so the installed translator decides what is shown. The Norwegian
// literal is the lookup key: changing its wording, spaces or punctuation loses its translation
// until one exists for the new key.
void frm_Anim::Sett_Tekster() {
    setWindowTitle(tr("Ballongferd"));

    // An ampersand marks the following letter as the item's Alt shortcut and is not itself shown;
    // for example "T&rykk" underlines the r.
    mnu_Fil->setText(tr("&Fil"));
    mnu_Avslutt->setText(tr("&Avslutt"));
    mnu_Vis->setText(tr("&Vis"));
    mnu_Loft_diagram->setText(tr("&Løft-diagram"));
    mnu_Resultater->setText(tr("&Resultater"));
    mnu_Vaer->setText(tr("V&ær"));
    mnu_Temp->setText(tr("&Temperatur"));
    mnu_Trykk->setText(tr("T&rykk"));
    mnu_Vind->setText(tr("&Vind"));
    mnu_Endre->setText(tr("&Endre"));
    mnu_Last->setText(tr("&Last..."));
    mnu_Endre_Vaer->setText(tr("&Værsituasjon..."));
    mnu_Pilot->setText(tr("&Pilot..."));
    mnu_Verktoy->setText(tr("Ver&ktøy"));
    mnu_Vindpiler->setText(tr("&Vindpiler"));
    mnu_Variometer->setText(tr("Variometer&tone"));
    mnu_Hjelp->setText(tr("&Hjelp"));
    mnu_Help_Loft->setText(tr("&Bruk av løft-diagram"));
    mnu_Faser->setText(tr("&Flyturens faser"));
    mnu_Instrumenter->setText(tr("&Instrumenter"));
    mnu_Om->setText(tr("&Om programmet"));

    // Both burner widgets use one identical key, so a single translation serves the two tooltips.
    pic_Temp_Kurve->setToolTip(tr("Termometer og temperaturkurve"));
    pic_Tank->setToolTip(tr("Propantank. Viser  hvor mye propan igjen."));
    Pic_Ec->setToolTip(tr("Forbruksmåler. Propanforbruk i fohold til last"));
    Picture1->setToolTip(tr("Klokke. Viser tid fra \"Lift-off\"."));
    lbl_New_Clock->setToolTip(tr("Klokke. Viser tid fra \"Lift-off\""));
    img_Brenner->setToolTip(tr("Brenner. Flamme viser om den er i bruk"));
    img_Flamme_Box->setToolTip(tr("Brenner. Flamme viser om den er i bruk"));
    llbl_Termometer_Tekst->setText(tr("Temperature "));

    // Leading and trailing spaces, as in " Kjøre-data " and "OK ", belong to the key and are kept
    // in the shown text.
    Frame1->setTitle(tr(" Kjøre-data "));
    Label4->setText(tr("Temp."));
    Label5->setText(tr("Tid (min)"));
    lbl_Fase1->setText(tr("Fase 1 :"));
    lbl_Fase2->setText(tr("Fase 2 :"));
    lbl_Fase3->setText(tr("Fase 3:"));
    cmd_OK1->setText(tr("OK "));
    cmd_OK2->setText(tr("OK "));

    // Flyturen_Slutt moves and shows these four buttons when a flight ends.
    cmd_nyttForsok->setText(tr("&Prøv igjen"));
    cmd_Start_Bilde->setText(tr("&Til Startmeny"));
    cmd_Grid->setText(tr("&Logg"));
    cmd_Avslutt->setText(tr("&Avslutt"));

    // The phase-3 note is a picture with its words drawn in.
    pic_Fase3->Sett_Bilde(Lag_Fase3_Skilt(Skjermforhold(pic_Ocean)));
}

}  // namespace svevelab
