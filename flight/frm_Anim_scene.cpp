// The scene of the flight window: the balloon sprite, the map point with its
// trail, and the wind arrows.
#include <QPainter>

#include <utility>

#include "flight/enhetspiksler.h"
#include "flight/frm_Anim.h"
#include "physics/atmosfaere.h"
#include "platform/farger.h"
#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

// Arrows over the mountain in the picture: never shown.
bool Skjult_Pil(int i) { return i == 12 || i == 24 || i == 25 || i == 26; }

}  // namespace

Sceneskala frm_Anim::Skala() const {
    Sceneskala skala;
    skala.Bredde = pic_Ocean->ScaleWidth();
    skala.Hoyde = pic_Ocean->ScaleHeight();
    skala.Origo_X = data.Origo_X;
    skala.Origo_Y = data.Origo_Y;
    return skala;
}

float frm_Anim::Skjerm_X(float avstand) const { return svevelab::Skjerm_X(Skala(), avstand); }
float frm_Anim::Skjerm_Y(float hoyde) const { return svevelab::Skjerm_Y(Skala(), hoyde); }
float frm_Anim::Y(float y) const { return svevelab::Y(Skala(), y); }

// ---------------------------------------------------------------------------
// Sprite
//
// The scene's drawing, the sprite, its mask and the saved background all have
// the screen's density, and the sprite's place is one device pixel of the
// drawing: AND, OR and the restore hit the same device pixels, so the balloon
// leaves no trail at any screen scale.

QPoint frm_Anim::Ballong_Enhetsplass() const {
    return Enhetsplass(QPointF(data.Ballong_X, data.Ballong_Y), pic_Ocean->Tegning().devicePixelRatio());
}

void frm_Anim::Tegn_Ballong() {
    QImage& scene = pic_Ocean->Tegning();
    const QPoint plass = Ballong_Enhetsplass();
    Legg_Pa_Enhetspiksler(scene, plass, pic_Mask->Bilde(), Pikseloperasjon::Og);
    Legg_Pa_Enhetspiksler(scene, plass, pic_Fish->Bilde(), Pikseloperasjon::Eller);
    pic_Ocean->Oppdater_Enheter(QRect(plass, pic_Mask->Bilde().size()));
}

void frm_Anim::Lagre_Under_Ballong() {
    // What lies under the sprite, before it is drawn; outside the scene the
    // saved pixels are black and are clipped away again on restore.
    const QImage& scene = std::as_const(*pic_Ocean).Tegning();
    const QSize lagring = Enhetsstorrelse(QSizeF(Lagring_Bredde, Lagring_Hoyde), scene.devicePixelRatio());
    Kopier_Ut(scene, Ballong_Enhetsplass(), lagring, pic_Save->Tegning());
}

void frm_Anim::Fjern_Ballong() {
    // The saved patch is larger than the sprite; only what the restore
    // really changes, the sprite as a rule, is repainted.
    QImage& scene = pic_Ocean->Tegning();
    const QImage& lagret = std::as_const(*pic_Save).Tegning();
    const QPoint plass = Ballong_Enhetsplass();
    under_ballongen_.Husk(scene, QRect(plass, lagret.size()));
    Legg_Pa_Enhetspiksler(scene, plass, lagret, Pikseloperasjon::Kopi);
    pic_Ocean->Oppdater_Enheter(under_ballongen_.Endret(scene));
}

void frm_Anim::Plasser_Ballong() {
    const Spriteplass plass = Sprite_Plass(Skala(), 0, 0);
    data.Ballong_X = plass.X;
    data.Ballong_Y = plass.Y;
    Lagre_Under_Ballong();
    Tegn_Ballong();
}

void frm_Anim::Flytt_Ballong(float avstand, float hoyde) {
    Fjern_Ballong();
    const Spriteplass plass = Sprite_Plass(Skala(), avstand, hoyde);
    data.Ballong_X = plass.X;
    data.Ballong_Y = plass.Y;
    Lagre_Under_Ballong();
    Tegn_Ballong();
}

void frm_Anim::pic_Ocean_Paint() {
    // The landscape picture as the system would repaint it, then the sprite.
    pic_Ocean->Tegning() = landskap_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pic_Ocean->update();
    if (data.Ikke_Startet) {
        Plasser_Ballong();
        return;
    }
    Tegn_Ballong();
}

// ---------------------------------------------------------------------------
// Map

float frm_Anim::KartAvstand(float avstand) const {
    return svevelab::KartAvstand(avstand, pic_Kart->ScaleHeight());
}

void frm_Anim::Vis_KartPunkt(float avstand) {
    if (avstand >= Kart_Skjul_Fra) {
        shp_KartPunkt->setVisible(false);
        return;
    }
    shp_KartPunkt->Plasser(shp_KartPunkt->Left, KartAvstand(avstand), shp_KartPunkt->Width, shp_KartPunkt->Height);
    const float x = shp_KartPunkt->Left + shp_KartPunkt->Width / 2;
    pic_Kart->ForeColor = Programfarge(Fargerolle::Kartspor);
    pic_Kart->DrawStyle = Strekstil::Prikket;
    pic_Kart->Line(x, KartAvstand(0), x, KartAvstand(avstand));
}

// ---------------------------------------------------------------------------
// Wind arrows

void frm_Anim::Vis_Vindpiler() {
    for (QLabel* etikett : {lbl_VindStyrke_4, lbl_VindStyrke_9, lbl_VindStyrke_16}) etikett->show();
    for (int i = 0; i < Antall_Vindpiler; ++i) {
        if (Skjult_Pil(i)) {
            Linje[i]->setVisible(false);
            Spiss_Ovre[i]->setVisible(false);
            Spiss_Nedre[i]->setVisible(false);
            continue;
        }
        Linje[i]->setVisible(true);
        Spiss_Ovre[i]->setVisible(true);
        Spiss_Nedre[i]->setVisible(true);
        Linje[i]->BorderWidth = 2;
        const float x1 = Linje[i]->X1;
        const float y1 = Linje[i]->Y1;
        const float fart = Vindstyrke(data, Y(y1));  // a copy of the height
        const float x2 = x1 + static_cast<float>(4.0 * fart);
        const float y2 = y1;
        Linje[i]->Sett(x1, y1, x2, y2);
        Spiss_Ovre[i]->Sett(x2 - 4, y2 - 4, x2, y2);
        Spiss_Nedre[i]->Sett(x2 - 4, y2 + 4, x2, y2);
    }
}

void frm_Anim::Skjul_Vindpiler() {
    for (QLabel* etikett : {lbl_VindStyrke_4, lbl_VindStyrke_9, lbl_VindStyrke_16}) etikett->hide();
    for (int i = 0; i < Antall_Vindpiler; ++i) {
        Linje[i]->setVisible(false);
        Spiss_Ovre[i]->setVisible(false);
        Spiss_Nedre[i]->setVisible(false);
    }
}

void frm_Anim::mnu_Vindpiler_Click() {
    // The menu has already moved the check mark when this runs: checked now
    // means the arrows were hidden and are to be shown.
    if (mnu_Vindpiler->isChecked())
        Vis_Vindpiler();
    else
        Skjul_Vindpiler();
}

}  // namespace svevelab
