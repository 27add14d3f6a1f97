// The playback: every tick of tmr_Main (200 ms) shows the next point of the
// computed track, ten seconds of flight, and decides whether the phase or
// the whole flight has ended.

#include "flight/frm_Anim.h"
#include "physics/ballongmodell.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

QColor Kurvefarge(int fase) {
    switch (fase) {
        case 1: return Programfarge(Fargerolle::Fase1_Kurve);
        case 2: return Programfarge(Fargerolle::Fase2_Kurve);
        default: return Programfarge(Fargerolle::Fase3_Kurve);
    }
}

// A text box given the text it already holds stays as it is: no new
// layout of its text, no repaint.
void Sett_Tekst(QLineEdit& boks, const QString& tekst) {
    if (boks.text() != tekst) boks.setText(tekst);
}

}  // namespace

void frm_Anim::tmr_Main_Timer() {
    ++Steg_Nr;
    const Banepunkt& p = data.Bane[static_cast<std::size_t>(Steg_Nr)];
    Variometer_Stigning(p.Fart);

    Flytt_Ballong(p.Avstand, p.Hoyde);
    Vis_KartPunkt(p.Avstand);

    // In phase 2 the burner re-ignites once the envelope has cooled to the
    // planned temperature, and burns to the end of the phase.
    if (Fase == 2 && static_cast<float>(static_cast<double>(data.Temp_Fase2) + 0.5) >=
                         static_cast<float>(static_cast<double>(p.Temp) + 273))
        img_Flamme_Box->show();

    // The needle stops at 20 °C; the curve, txt_Tg3 and phase 3 keep the
    // envelope's true temperature.
    Lag_Skala();
    Merk_Termometer_Verdi(p.Temp);

    pic_Temp_Kurve->ForeColor = Kurvefarge(Fase);
    Merk_Temp_Kurve(p.Temp, p.Tid_Total + Tidsforskyvning);

    Sett_Tekst(*txt_Tg3, QString::fromStdString(Format_Heltall(p.Temp)));

    const Flytid_Tekst tid = Flytid(p.Tid_Total);
    lbl_New_Clock->setText(QString::fromStdString(tid.Minutter + ":" + tid.Sekunder));

    const double propan = static_cast<double>(p.Energi) / Brennverdi_Propan;
    PropanFlaske_Verdi(static_cast<float>(Full_Propantank - propan));
    Forbruk_Verdi(static_cast<float>(propan * 1000 / static_cast<double>(data.Last)));
    Opplesning->Vis_Punkt(p, data.Bane[static_cast<std::size_t>(Steg_Nr - 1)], propan,
                          propan * 1000 / static_cast<double>(data.Last));

    if (p.Kode != Kode_Flyr) {
        img_Flamme_Box->hide();
        // Silent before the outcome's effects and boxes.
        Stopp_Variometer();
        Flyturen_Slutt(p);
    } else if (Fase == 1 && Steg_Nr >= Antall_Steg_Fase1) {
        // The phase-2 plan is the pupil's next move.
        Steg_Nr = 0;
        img_Flamme_Box->hide();
        tmr_Main->stop();
        Stopp_Variometer();
        Sett_Tilstand(Flyvindustilstand::Mellom_Faser);
        lbl_Fase2->show();
        txt_Tg2->show();
        txt_Tg2->setEnabled(true);
        txt_Tg2->setFocus();
        txt_Tid2->show();
        txt_Tid2->setEnabled(true);
        cmd_OK2->show();
    } else if (Fase == 2 && Steg_Nr >= Antall_Steg_Fase2) {
        // The landing needs no plan: phase 3 is computed here and announced.
        // The animation stands still under the banner, so phase 3 plays from
        // its point 1.
        Steg_Nr = 0;
        img_Flamme_Box->hide();
        Beregning.Beregn_Fase3();
        Opplesning->Meld_Fase3();
        tmr_Main->stop();
        Stopp_Variometer();
        pic_Fase3->show();
        plattform().Vent(2);
        pic_Fase3->hide();
        tmr_Main->start();
        Start_Variometer();
        lbl_Fase3->show();
        txt_Tg3->show();
    }

    // The track holds 251 points: a balloon still flying at the last one
    // stays where it is.
    if (Steg_Nr > Bane_Siste_Indeks - 1) {
        tmr_Main->stop();
        Stopp_Variometer();
    }
}

}  // namespace svevelab
