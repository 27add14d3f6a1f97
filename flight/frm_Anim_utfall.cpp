// The end of a flight: the outcome's effect (the landscape shakes, the water
// rises over the crash window, the oxygen warning), the line in the log, on
// the target the stored score and the certificate, the outcome's message and
// the end buttons.
#include <cmath>

#include "flight/frm_Anim.h"
#include "flight/frm_Ny_Plask.h"
#include "flight/frm_oksygen.h"
#include "platform/plattform.h"
#include "platform/twips.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "results/innlevering.h"
#include "results/poenglagring.h"
#include "score/logglinje.h"
#include "score/poeng.h"
#include "text/tekst.h"
#include "ui/kjernetekst.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// What a log line tells of a flight: a few numbers, not the whole track.
struct Logg_Plan {
    float Bakketemp, Vindprofil_Nr, Last, Temp_Fase1, Tid_Fase1, Temp_Fase2, Tid_Fase2;

    Flytur_Data Som_Data() const {
        Flytur_Data data;
        data.Bakketemp = Bakketemp;
        data.Vindprofil = static_cast<std::int16_t>(Vindprofil_Nr);
        data.Last = Last;
        data.Temp_Fase1 = Temp_Fase1;
        data.Tid_Fase1 = Tid_Fase1;
        data.Temp_Fase2 = Temp_Fase2;
        data.Tid_Fase2 = Tid_Fase2;
        return data;
    }
};

void Vis_Utfall_Melding(int kode) {
    plattform().Melding(Kjernetekst("Flytur", Utfall_Melding(kode)), Meldingsknapper::OK, Meldingsikon::Stopp,
                        QStringLiteral(" "));
}

}  // namespace

void frm_Anim::Flyturen_Slutt(const Banepunkt& slutt) {
    const Banepunkt p = slutt;  // the effects below wait; keep the point as it ended
    const int kode = p.Kode;

    tmr_Main->stop();
    Opplesning->Meld_Utfall(kode);
    if (kode == Kode_Fjell) Rist_Landskap();
    if (kode == Kode_Hav) Vis_Plask();
    if (kode == Kode_Maal) data.Slutt_Energi = p.Energi;

    const std::string desimaltegn = plattform().Desimaltegn().toStdString();
    const std::string propantekst = Propanforbruk_Tekst(kode, data, desimaltegn);
    const std::string kortnavn = Pilot_Kortnavn(data.Pilot_Navn);
    // The log keeps what makes the line, so that it can name the outcome
    // again in the other written standard.
    Logg_Plan plan{data.Bakketemp, data.Vindprofil, data.Last, data.Temp_Fase1,
                   data.Tid_Fase1,  data.Temp_Fase2,  data.Tid_Fase2};
    kontekst.Hent<frm_grid>().Legg_Til_Linje(
        [plan, fase = Fase, kode, kortnavn, propantekst, desimaltegn](const Oversetter& oversett) {
            return Logg_Linje(plan.Som_Data(), fase, kode, kortnavn, propantekst, desimaltegn, oversett);
        });
    // Every flight is kept for its pupil, before any message can wait.
    const Lagringsresultat flytur_lagret = Lagre_I_Mine_Flyturer(data, Fase, p, propantekst);

    if (kode == Kode_Fjell || kode == Kode_Skip || kode == Kode_Fjaere || kode == Kode_Utover_Havet)
        Vis_Utfall_Melding(kode);

    if (kode == Kode_Oksygen) Vis_Oksygen_Advarsel(kontekst);

    if (kode == Kode_Maal) {
        // Stored before the certificate shows, so a printer's trouble cannot
        // cost the pupil the score.
        const Poenglagring lagret = Lagre_Poeng(data, propantekst, plattform().Dagens_Dato().toStdString());

        frm_Diplom& diplom = kontekst.Hent<frm_Diplom>();
        diplom.lbl_Propan_Verdi->setText(QString::fromStdString(propantekst));
        diplom.lbl_Propan_Verdi->adjustSize();
        const Flytid_Tekst tid = Flytid(p.Tid_Total);
        diplom.lbl_Tid->setText(QString::fromStdString(tid.Minutter + "min " + tid.Sekunder + "s"));
        diplom.lbl_Tid->adjustSize();
        Vis_Vindu(diplom);
        // The certificate stands; the pupil learns that the score was not kept.
        Meld_Poenglagring(lagret);
    }

    Meld_Flyturlagring(flytur_lagret);

    Skjul_KjoreData_Ramme();

    // The end buttons stand a third into where the frame was.
    const int venstre = twips::Piksler(twips::Fra_Piksler(Frame1->x()) + twips::Fra_Piksler(Frame1->width()) / 3);
    for (QPushButton* knapp : {cmd_Avslutt, cmd_nyttForsok, cmd_Grid, cmd_Start_Bilde}) {
        knapp->move(venstre, knapp->y());
        knapp->show();
    }

    Sett_Tilstand(Flyvindustilstand::Avsluttet);
    data.Flytur_Pagar = false;
    if (kode != Kode_Maal) cmd_nyttForsok->setFocus();
    Steg_Nr = 0;
}

void frm_Anim::Rist_Landskap() {
    const int topp = pic_Ocean->y();
    int naa = topp;
    for (int i = 1; i <= 25; ++i) {
        naa += (i % 2 == 0) ? 10 : -10;
        pic_Ocean->move(pic_Ocean->x(), naa);
        plattform().Vent(0.03);
    }
    pic_Ocean->move(pic_Ocean->x(), topp);
}

float frm_Anim::H(float x) const {
    const frm_Ny_Plask* plask = kontekst.Lastet<frm_Ny_Plask>();
    const double w = plask ? plask->ScaleWidth() : frm_Ny_Plask::Skala;
    const double s = plask ? plask->ScaleHeight() : frm_Ny_Plask::Skala;
    // 18 crests across the width (36 pi), S / 200 high around S / 7.
    return static_cast<float>(s / 200 * std::sin(113.09733552923244 / w * x) + s / 7);
}

void frm_Anim::Vis_Plask() {
    frm_Ny_Plask& plask = kontekst.Hent<frm_Ny_Plask>();
    plask.show();
    plask.pic_Ball_Bilde->setVisible(true);

    const float w = plask.ScaleWidth();
    const float s = plask.ScaleHeight();
    const QColor blaa(0, 0, 255);
    for (int j = 0; j <= 70; ++j) {
        for (int i = 1; i <= 200; ++i) {
            const float x = static_cast<float>(i) * w / 200;
            const float topp = s - H(x) - static_cast<float>(j) * s / 300;
            plask.Fyll(x, topp, x + w / 200, s, blaa);
        }
        plattform().Vent(0.05);
    }
    plattform().Vent(3);
    Vis_Utfall_Melding(Kode_Hav);
    kontekst.Lukk<frm_Ny_Plask>();
}

}  // namespace svevelab
