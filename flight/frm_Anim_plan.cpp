// The phase plans of the flight window: the two "OK " buttons check what the
// pupil typed (the rules live in physics/planregler), store the plan, compute
// the phase and start its playback.
#include "flight/frm_Anim.h"
#include "physics/planregler.h"
#include "prep/frm_LesMasse.h"
#include "ui/vis_vindu.h"
#include "platform/plattform.h"
#include "ui/kjernetekst.h"

namespace svevelab {

namespace {

QLineEdit* Felt(frm_Anim& vindu, Inndatafelt felt) {
    switch (felt) {
        case Inndatafelt::txt_Tg1: return vindu.txt_Tg1;
        case Inndatafelt::txt_Tid1: return vindu.txt_Tid1;
        case Inndatafelt::txt_Tg2: return vindu.txt_Tg2;
        case Inndatafelt::txt_Tid2: return vindu.txt_Tid2;
        case Inndatafelt::txt_Masse: break;
    }
    return nullptr;
}

// The refusal's box, then its field emptied and focused.
void Avvis(frm_Anim& vindu, const Avvisning& avvisning) {
    plattform().Melding(QString::fromStdString(Avvisningstekst(avvisning, Qt_Oversetter())), Meldingsknapper::OK,
                        avvisning.Ikon, QString::fromStdString(Avvisningstittel(avvisning, Qt_Oversetter())));
    if (QLineEdit* felt = Felt(vindu, avvisning.Felt)) {
        felt->clear();
        felt->setFocus();
    }
}

}  // namespace

void frm_Anim::cmd_OK1_Click() {
    txt_Tg1->setFocus();
    const Fase1_Svar svar =
        Sjekk_Fase1(txt_Tg1->text().toStdString(), txt_Tid1->text().toStdString(), data.Bakketemp, data.Last);
    // The temperature stands once it has passed, even if the time is refused.
    if (svar.Temp_Fase1) data.Temp_Fase1 = *svar.Temp_Fase1;
    if (svar.Avvist) {
        Avvis(*this, *svar.Avvist);
        // The load is what must change: its window comes forward.
        if (svar.Avvist->Felt == Inndatafelt::txt_Masse) Vis_Vindu_Over(kontekst.Hent<frm_LesMasse>(), this);
        return;
    }

    data.Tid_Fase1 = *svar.Tid_Fase1;
    // From here to the end of the flight the weather and load stand; a
    // weather or load window left open goes away.
    data.Flytur_Pagar = true;
    emit Flytur_Begynt();
    Merk_Termometer_Verdi(data.Temp_Fase1 - 273);
    cmd_OK1->hide();
    txt_Tg1->setEnabled(false);
    txt_Tid1->setEnabled(false);
    data.Ikke_Startet = false;
    Beregning.Beregn_Fase1();
    Sett_Tilstand(Flyvindustilstand::Oppvarming);
    img_Brenner->show();
    img_Flamme_Box->show();
    Flammer_og_Bakkeoppvarming();
    Sett_Tilstand(Flyvindustilstand::Avspilling);
    tmr_Main->start();
    Start_Variometer();
    Sett_Standardknapp(cmd_OK2);
    data.Plan_Godkjent = true;
}

void frm_Anim::cmd_OK2_Click() {
    txt_Tg2->setFocus();
    const Fase2_Svar svar = Sjekk_Fase2(txt_Tg2->text().toStdString(), txt_Tid2->text().toStdString(),
                                        data.Bakketemp, data.Temp_Fase1);
    if (svar.Temp_Fase2) data.Temp_Fase2 = *svar.Temp_Fase2;
    if (svar.Avvist) {
        Avvis(*this, *svar.Avvist);
        return;
    }

    data.Tid_Fase2 = *svar.Tid_Fase2;
    cmd_OK2->hide();
    txt_Tg2->setEnabled(false);
    txt_Tid2->setEnabled(false);
    Beregning.Beregn_Fase2();
    Sett_Tilstand(Flyvindustilstand::Avspilling);
    tmr_Main->start();
    Start_Variometer();
}

}  // namespace svevelab
