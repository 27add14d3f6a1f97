// The instruments of the flight window: thermometer dial, temperature curve,
// propane tank, consumption meter, and their reset.
#include <cmath>

#include "flight/frm_Anim.h"
#include "flight/instrumentbilder.h"

namespace svevelab {

namespace {

constexpr double Pi = 3.14159265358979;
const QColor Gronn(0, 255, 0);
const QColor Rod(255, 0, 0);

}  // namespace

// ---------------------------------------------------------------------------
// Dial

float frm_Anim::Venstre_Avst(float x) const {
    return pic_Termometer_Skive->ScaleWidth() / 2 + x;
}

float frm_Anim::Topp_Avst(float y) const {
    return pic_Termometer_Skive->ScaleHeight() / 2 - y;
}

void frm_Anim::Lag_Skala() {
    Bildeboks& skive = *pic_Termometer_Skive;
    skive.Sett_Skala(200, 200);
    skive.DrawWidth = 2;
    // The scale is the only thing drawn on the dial: while nothing has been
    // drawn since the last time, it is there as it was, and drawing it again
    // would only thicken the smoothed edges of its arcs. The needle and the
    // disc are controls over the drawing and need no redraw.
    if (skive.Revisjon() == skive_med_skala_) {
        skive.ForeColor = Rod;
        return;
    }
    for (int i = 0; i <= 21; ++i) {
        const double v = 10.0 * i * Pi / 180.0;
        skive.ForeColor = (i % 3 == 0) ? Gronn : Rod;
        skive.PSet(Venstre_Avst(static_cast<float>(70 * std::cos(v))), Topp_Avst(static_cast<float>(70 * std::sin(v))));
    }
    // Beyond 113 °C, and the open outer rim.
    skive.Bue(Venstre_Avst(0), Topp_Avst(0), 70, 1036.7255756846307 / 180, 1099.5574287564266 / 180, Rod);
    skive.Bue(Venstre_Avst(0), Topp_Avst(0), 90, 973.893722612835 / 180, 722.5663103256517 / 180, QColor(0, 192, 0));
    // The mark at 110 °C.
    skive.ForeColor = Rod;
    skive.Line(Venstre_Avst(35), Topp_Avst(0), Venstre_Avst(70), Topp_Avst(0));
    skive_med_skala_ = skive.Revisjon();
}

void frm_Anim::Merk_Termometer_Verdi(float temp) {
    Bildeboks& skive = *pic_Termometer_Skive;
    skive.Sett_Skala(200, 200);
    const float vist = Termometer_Viserverdi(temp);
    const float lengde = vist < 40 ? 30.0f : 58.0f;
    const float vinkel = 210.0f + (-240.0f / 80.0f) * (vist - 40.0f);
    const double radianer = vinkel * Pi / 180.0;
    lin_Viser->Sett(Venstre_Avst(0), Topp_Avst(0),
                    static_cast<float>(skive.ScaleWidth() / 2 + lengde * std::cos(radianer)),
                    Topp_Avst(static_cast<float>(lengde * std::sin(radianer))));
    shp_Senter_Sirkel->Plasser(skive.ScaleWidth() / 2 - shp_Senter_Sirkel->Width / 2,
                               skive.ScaleHeight() / 2 - shp_Senter_Sirkel->Height / 2, shp_Senter_Sirkel->Width,
                               shp_Senter_Sirkel->Height);
    shp_Senter_Sirkel->BorderColor = lin_Viser->BorderColor;
}

void frm_Anim::pic_Termometer_Skive_Paint() {
    Lag_Skala();
}

// ---------------------------------------------------------------------------
// Temperature curve

void frm_Anim::Merk_Temp_Kurve(float temp, float tid) {
    Bildeboks& kurve = *pic_Temp_Kurve;
    kurve.DrawStyle = Strekstil::Hel;
    kurve.DrawWidth = 2;
    if (!(tid < 720 && temp > 30)) return;
    const double y = Temperaturkurve_Y(temp, static_cast<int>(kurve.ScaleHeight()));
    const double sw = kurve.ScaleWidth();
    const std::int16_t x = Runde16(sw * 0.73 * tid / 720.0 + sw * 0.245);
    kurve.PSet(x, static_cast<float>(y));
    Lin_Soyle->Sett(Lin_Soyle->X1, static_cast<float>(0.85 * kurve.height()), Lin_Soyle->X2, static_cast<float>(y));
}

void frm_Anim::Tom_Temp_Kurve() {
    // Only the curve is drawn on this canvas: wiping it all leaves the
    // thermometer, frame and background as they are.
    pic_Temp_Kurve->Tom_Tegning();
}

// ---------------------------------------------------------------------------
// Tank, meter, burner

void frm_Anim::PropanFlaske_Verdi(float kg) {
    const double sw = pic_Tank->ScaleWidth();
    const double sh = pic_Tank->ScaleHeight();
    const double bredde = 0.15 * sw;
    const double venstre = sw * 1.001 / 2 - bredde / 2;
    double rod_topp = (-0.66 / 20.0 * kg + 0.96) * sh;
    double rod_hoyde = 0.93 * sh - rod_topp;
    if (rod_hoyde < 0) {
        // Less than the column can show (below 0.91 kg, or more burnt than
        // the tank held): an empty column.
        rod_topp = 0.93 * sh;
        rod_hoyde = 0;
    }
    Shp_Ro->Plasser(static_cast<float>(venstre), static_cast<float>(rod_topp), static_cast<float>(bredde),
                    static_cast<float>(rod_hoyde));
    shp_Wh->Plasser(static_cast<float>(venstre), static_cast<float>(0.2 * sh), static_cast<float>(bredde),
                    static_cast<float>(rod_topp - 0.2 * sh));
}

void frm_Anim::Forbruk_Verdi(float gram_per_kg) {
    const double w = Pic_Ec->width();
    double bredde = 0;
    if (gram_per_kg >= 30)
        bredde = 0.7 * w;
    else if (gram_per_kg > 10)
        bredde = (gram_per_kg / 20.0 - 0.5) * 0.7 * w;
    Shp_Ec->Plasser(static_cast<float>(0.175 * w), Forbruk_Stolpe_Topp, static_cast<float>(bredde),
                    Forbruk_Stolpe_Hoyde);
}

void frm_Anim::Vis_Flammebilde(int nr) {
    img_Flamme_Box->Sett_Bilde(img_Fire[static_cast<std::size_t>(nr) % img_Fire.size()]->Bilde());
}

void frm_Anim::Nullstill_Instrumenter() {
    Forbruk_Verdi(0);
    PropanFlaske_Verdi(20);
    lbl_New_Clock->setText(QStringLiteral("00:00"));
    Lag_Skala();
    Merk_Termometer_Verdi(0);
    if (Opplesning) Opplesning->Nullstill();
}

}  // namespace svevelab
