/*
 * Converts twips to pixels at Per_Piksel twips each, and lays out controls and top-level windows
 * with them. Sett_Ytre_Storrelse and Flytt_Vindu store the twips they were given on the window as
 * dynamic properties, together with the pixel results. Ytre reads them back: while the pixels
 * still match, the caller gets its exact twips again, so rounding never drifts through chains of
 * placement formulas. Sentrer_Pa_Skjermen builds on Ytre and Flytt_Vindu.
 */
#include "platform/twips.h"

#include <QMainWindow>
#include <QPointF>
#include <QSizeF>
#include <QVariant>
#include <QWidget>

#include <cmath>

#include "platform/plattform.h"

namespace svevelab::twips {

namespace {

// What Sett_Ytre_Storrelse and Flytt_Vindu remember on the window.
constexpr const char* Ytre_Twips = "svevelab_ytre_twips";    // QSizeF, outer size as given
constexpr const char* Satt_Px = "svevelab_satt_px";          // QSize, widget size we gave it
constexpr const char* Ramme_Px = "svevelab_ramme_px";        // QSize, outer minus widget
constexpr const char* Plass_Twips = "svevelab_plass_twips";  // QPointF, left/top as given
constexpr const char* Plass_Px = "svevelab_plass_px";        // QPoint, where that put it

// Height added on top of the client size. It is nonzero only for a QMainWindow whose menu widget
// exists and is not hidden, and it is taken from that widget's size hint.
int Menylinje_Hoyde(const QWidget& vindu) {
    auto* hoved = qobject_cast<const QMainWindow*>(&vindu);
    if (!hoved) return 0;
    QWidget* meny = hoved->menuWidget();
    if (!meny || meny->isHidden()) return 0;
    return meny->sizeHint().height();
}

}  // namespace

int Piksler(double twips) {
    // Rounds to the nearest pixel, with halves going away from zero: 22.5 twips is 1.5 pixels and
    // gives 2.
    return static_cast<int>(std::lround(twips / Per_Piksel));
}

double Fra_Piksler(double piksler) {
    return piksler * Per_Piksel;
}

QRect Rekt(double x, double y, double bredde, double hoyde) {
    return QRect(Piksler(x), Piksler(y), Piksler(bredde), Piksler(hoyde));
}

void Plasser(QWidget& kontroll, double x, double y, double bredde, double hoyde) {
    kontroll.setGeometry(Rekt(x, y, bredde, hoyde));
}

void Flytt(QWidget& kontroll, double x, double y) {
    kontroll.move(Piksler(x), Piksler(y));
}

// Example: 6000 by 4500 twips with Med_Tittel is 400 by 300 pixels. Minus 8 for the two borders
// and 22 for the title, that gives 392 by 270. Outer sizes smaller than the frame clamp to 0.
QSize Klientstorrelse(double bredde, double hoyde, Ramme ramme, bool har_meny) {
    int b = Piksler(bredde);
    int h = Piksler(hoyde);
    if (ramme != Ramme::Ingen) {
        b -= 2 * Kantbredde_Px;
        h -= 2 * Kantbredde_Px;
    }
    if (ramme == Ramme::Med_Tittel) h -= Tittelhoyde_Px;
    if (har_meny) h -= Menyhoyde_Px;
    return QSize(std::max(b, 0), std::max(h, 0));
}

void Sett_Ytre_Storrelse(QWidget& vindu, double bredde, double hoyde, Ramme ramme,
                         bool har_meny) {
    QSize klient = Klientstorrelse(bredde, hoyde, ramme, har_meny);
    QSize storrelse(klient.width(), klient.height() + Menylinje_Hoyde(vindu));
    vindu.resize(storrelse);
    vindu.setProperty(Ytre_Twips, QSizeF(bredde, hoyde));
    vindu.setProperty(Satt_Px, storrelse);
    // With no menu bar this is the assumed frame, (8, 30) in the example above. A QMainWindow's
    // menu height comes out of it, since that menu sits inside the widget.
    vindu.setProperty(Ramme_Px, QSize(Piksler(bredde) - storrelse.width(),
                                      Piksler(hoyde) - storrelse.height()));
}

Vindusplass Ytre(const QWidget& vindu) {
    Vindusplass plass;

    // A top-level window's pos() is where its frame stands.
    QPoint naa = vindu.pos();
    QVariant plass_px = vindu.property(Plass_Px);
    // Only a window still exactly where Flytt_Vindu put it gives the stored twips back; after any
    // move, the current pixel position is converted instead.
    if (plass_px.isValid() && plass_px.toPoint() == naa) {
        QPointF gitt = vindu.property(Plass_Twips).toPointF();
        plass.Left = gitt.x();
        plass.Top = gitt.y();
    } else {
        plass.Left = Fra_Piksler(naa.x());
        plass.Top = Fra_Piksler(naa.y());
    }

    QVariant satt = vindu.property(Satt_Px);
    if (satt.isValid() && satt.toSize() == vindu.size()) {
        QSizeF gitt = vindu.property(Ytre_Twips).toSizeF();
        plass.Width = gitt.width();
        plass.Height = gitt.height();
    } else if (satt.isValid()) {
        // Resized since: the same frame around the new size.
        QSize ytre = vindu.size() + vindu.property(Ramme_Px).toSize();
        plass.Width = Fra_Piksler(ytre.width());
        plass.Height = Fra_Piksler(ytre.height());
    } else {
        // Never sized through Sett_Ytre_Storrelse: the frame geometry Qt reports is used.
        QSize ytre = vindu.frameGeometry().size();
        plass.Width = Fra_Piksler(ytre.width());
        plass.Height = Fra_Piksler(ytre.height());
    }
    return plass;
}

void Flytt_Vindu(QWidget& vindu, double left, double top) {
    QPoint px(Piksler(left), Piksler(top));
    vindu.move(px);
    vindu.setProperty(Plass_Twips, QPointF(left, top));
    vindu.setProperty(Plass_Px, px);
}

double Skjermbredde() {
    return Fra_Piksler(plattform().Skjerm().width());
}

double Skjermhoyde() {
    return Fra_Piksler(plattform().Skjerm().height());
}

void Sentrer_Pa_Skjermen(QWidget& vindu) {
    // Rounds the free space to a whole twip, then halves it with integer division: 4801.5 gives
    // 4802 and then 2401, and 4803 also gives 2401.
    const auto halv = [](double fritt) { return static_cast<double>(std::llrint(fritt) / 2); };
    const Vindusplass ytre = Ytre(vindu);
    Flytt_Vindu(vindu, halv(Skjermbredde() - ytre.Width), halv(Skjermhoyde() - ytre.Height));
}

}  // namespace svevelab::twips
