/*
 * Paints the scene's fixed landscape into an opaque image whose logical size is the scene scale's
 * width and height, at the given device pixel ratio. Tegn_Landskap builds a one-shot painter
 * object that owns both the image and a QPainter on it. Its Ferdig draws every layer back to
 * front, ends the painter and returns the image. Distances along the flight line and heights above
 * the ground go through the scale's Skjerm_X and Skjerm_Y, and the ground follows Terrengprofil
 * and Terreng_Hoyde, so the slope, field, shore and flags land where those functions put them.
 */
#include "flight/landskap.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

class Landskapsmaler {
public:
    // The members are initialised in declaration order: skala_, then bilde_, then m_. The painter
    // therefore begins on an image that already exists, so m_ must stay declared after bilde_.
    Landskapsmaler(const Sceneskala& skala, qreal forhold)
        : skala_(skala),
          bilde_(Nytt_Bilde(QSize(static_cast<int>(skala.Bredde), static_cast<int>(skala.Hoyde)), forhold,
                            QImage::Format_RGB32, Qt::black)),
          m_(&bilde_) {
        m_.setRenderHint(QPainter::Antialiasing);
    }

    // The order is the layering: the sky fills the whole picture first and each later step paints
    // over what came before, so the sea covers the sand's right part and the flags stand over the
    // field.
    QImage Ferdig() {
        Himmel();
        Sol();
        Skyer();
        Fjerne_Fjell();
        Bakken();
        Maalfelt();
        Hav();
        Skip();
        Flagg(Maal_Start);
        Flagg(Maal_Slutt);
        Startplass();
        // The painter is ended before the image is returned, so all painting has finished by the
        // time the picture leaves the object.
        m_.end();
        return bilde_;
    }

private:
    double X(double avstand) const { return Skjerm_X(skala_, static_cast<float>(avstand)); }
    double Yh(double hoyde) const { return Skjerm_Y(skala_, static_cast<float>(hoyde)); }
    double B() const { return skala_.Bredde; }
    double H() const { return skala_.Hoyde; }
    // The scale's origin y serves as the water line: the sea, the far ridges and the launch site
    // all stand on it.
    double Vann() const { return skala_.Origo_Y; }

    // The ground line from the left edge (flat before the launch site) to the
    // end of the profile, then flat to the right edge.
    QPainterPath Bakkelinje() const {
        QPainterPath sti;
        sti.moveTo(0, Yh(0));
        // The profile's points are joined in their given order. From the left edge to the first
        // point, and from the last point to the right edge, the line runs at height 0.
        for (const auto& punkt : Terrengprofil()) sti.lineTo(X(punkt.Avstand), Yh(punkt.Hoyde));
        sti.lineTo(B(), Yh(0));
        return sti;
    }

    void Himmel() {
        // The gradient ends at the water line while the fill covers the full height. Qt's default
        // pad spread keeps the lightest colour below that line, where the ground and sea later
        // paint over it anyway.
        QLinearGradient himmel(0, 0, 0, Vann());
        himmel.setColorAt(0.0, QColor(58, 118, 196));
        himmel.setColorAt(0.55, QColor(122, 170, 226));
        himmel.setColorAt(1.0, QColor(196, 224, 246));
        m_.fillRect(QRectF(0, 0, B(), H()), himmel);
    }

    void Sol() {
        QPointF sentrum(B() * 0.905, H() * 0.13);
        QRadialGradient glod(sentrum, 34);
        glod.setColorAt(0.0, QColor(255, 248, 200, 200));
        glod.setColorAt(1.0, QColor(255, 248, 200, 0));
        m_.setPen(Qt::NoPen);
        m_.setBrush(glod);
        m_.drawEllipse(sentrum, 34, 34);
        QPen straale(QColor(255, 214, 70), 2, Qt::SolidLine, Qt::RoundCap);
        m_.setPen(straale);
        // Twelve rays, one every π/6 (30°), run from radius 17 to 23. They start outside the disc
        // of radius 13 drawn next, so the disc never covers them.
        for (int i = 0; i < 12; ++i) {
            double v = i * 3.14159265358979 / 6;
            m_.drawLine(QPointF(sentrum.x() + 17 * std::cos(v), sentrum.y() + 17 * std::sin(v)),
                        QPointF(sentrum.x() + 23 * std::cos(v), sentrum.y() + 23 * std::sin(v)));
        }
        QRadialGradient skive(sentrum + QPointF(-3, -3), 16);
        skive.setColorAt(0.0, QColor(255, 250, 190));
        skive.setColorAt(1.0, QColor(255, 196, 40));
        m_.setPen(QPen(QColor(236, 160, 20), 1));
        m_.setBrush(skive);
        m_.drawEllipse(sentrum, 13, 13);
    }

    void Sky(double x, double y, double storrelse) {
        QPainterPath sky;
        const double s = storrelse;
        // The cloud is four overlapping ellipses. Winding fill together with simplified() merges
        // them into one outline, so the gradient fills a single shape and no seams show where the
        // ellipses overlap.
        sky.addEllipse(QPointF(x, y), 2.2 * s, 0.9 * s);
        sky.addEllipse(QPointF(x - 1.2 * s, y - 0.1 * s), 1.1 * s, 0.8 * s);
        sky.addEllipse(QPointF(x - 0.3 * s, y - 0.7 * s), 1.2 * s, 1.0 * s);
        sky.addEllipse(QPointF(x + 0.9 * s, y - 0.5 * s), 0.9 * s, 0.8 * s);
        sky.setFillRule(Qt::WindingFill);
        QLinearGradient toning(0, y - 1.6 * s, 0, y + 0.9 * s);
        toning.setColorAt(0.0, QColor(255, 255, 255));
        toning.setColorAt(1.0, QColor(214, 226, 240));
        m_.setPen(Qt::NoPen);
        m_.setBrush(toning);
        m_.drawPath(sky.simplified());
    }

    void Skyer() {
        Sky(B() * 0.26, H() * 0.16, 11);
        Sky(B() * 0.52, H() * 0.09, 8);
        Sky(B() * 0.70, H() * 0.25, 10);
        Sky(B() * 0.10, H() * 0.33, 7);
        Sky(B() * 0.43, H() * 0.36, 6);
    }

    // Blue ridges far behind the flight line, for depth.
    void Fjerne_Fjell() {
        QPainterPath fjern;
        fjern.moveTo(0, Vann());
        const double topper[][2] = {{0, 0.64},  {0.06, 0.60}, {0.13, 0.52}, {0.19, 0.55},
                                    {0.27, 0.47}, {0.34, 0.51}, {0.41, 0.44}, {0.48, 0.50},
                                    {0.56, 0.46}, {0.63, 0.55}, {0.70, 0.60}, {0.76, 0.66},
                                    {0.82, 0.74}, {0.84, 0.80}};
        // The pairs are fractions of width and height. The outline ends at 0.84 of the width and
        // closes back along the water line.
        for (const auto& t : topper) fjern.lineTo(t[0] * B(), t[1] * H());
        fjern.lineTo(0.84 * B(), Vann());
        fjern.closeSubpath();
        QLinearGradient toning(0, 0.44 * H(), 0, Vann());
        toning.setColorAt(0.0, QColor(150, 172, 206));
        toning.setColorAt(1.0, QColor(178, 198, 226));
        m_.setPen(Qt::NoPen);
        m_.setBrush(toning);
        m_.drawPath(fjern);
    }

    void Bakken() {
        QPainterPath bakke = Bakkelinje();
        // The ground line is closed down to the bottom corners, so everything under the profile is
        // filled.
        bakke.lineTo(B(), H());
        bakke.lineTo(0, H());
        bakke.closeSubpath();

        QLinearGradient gront(0, Yh(960), 0, H());
        gront.setColorAt(0.0, QColor(118, 166, 72));
        gront.setColorAt(0.45, QColor(84, 140, 52));
        gront.setColorAt(1.0, QColor(52, 104, 38));
        m_.setPen(Qt::NoPen);
        m_.setBrush(gront);
        m_.drawPath(bakke);

        // Bare rock on the high ground, a band under the ridge line.
        m_.save();
        // The clip keeps the rock band and the trees inside the ground, off the sky. restore()
        // drops the clip again before the edge line is drawn.
        m_.setClipPath(bakke);
        // The band is opaque at 960 m and above, since padding holds the first colour over higher
        // ground, and it fades out by 500 m. It spans only distances 1300 to 6600.
        QLinearGradient fjell(0, Yh(960), 0, Yh(500));
        fjell.setColorAt(0.0, QColor(150, 134, 112, 230));
        fjell.setColorAt(1.0, QColor(150, 134, 112, 0));
        m_.setBrush(fjell);
        m_.drawRect(QRectF(X(1300), 0, X(6600) - X(1300), Yh(500)));

        // Forest: rows of small dark spruces well inside the ground.
        m_.setBrush(QColor(40, 92, 40));
        // One column of spruces every 95 m, from 150 m up to 150 m short of the field.
        for (double d = 150; d < Maal_Start - 150; d += 95) {
            double topp = Yh(Terreng_Hoyde(static_cast<float>(d)));
            for (int rad = 0; rad < 3; ++rad) {
                double x = X(d) + (rad % 2) * 2.5;
                // Rows lie 7 px apart, and odd rows are shifted 2.5 px to the side. fmod adds a
                // jitter of 0 to 3 px: at d = 150, 55.5 mod 3 gives 1.5.
                double y = topp + 6 + rad * 7 + std::fmod(d * 0.37, 3.0);
                // Each row lies lower than the one before it, so once a tree would reach the
                // bottom edge the rest of that column is skipped.
                if (y > H() - 2) break;
                QPolygonF gran;
                gran << QPointF(x, y - 4) << QPointF(x + 2, y + 1) << QPointF(x - 2, y + 1);
                m_.drawPolygon(gran);
            }
        }
        m_.restore();

        // A darker edge along the ridge line.
        m_.setBrush(Qt::NoBrush);
        m_.setPen(QPen(QColor(56, 104, 40), 1.2));
        // The profile is stroked as an open path with no brush, so only the ridge edge is drawn
        // and no fill is added.
        m_.drawPath(Bakkelinje());
    }

    void Maalfelt() {
        // The field on the slope, between the flags: a mown meadow.
        QPainterPath felt;
        const int steg = 12;
        // The top edge takes 13 samples along the terrain, from Maal_Start to Maal_Slutt in
        // twelfths. The second loop returns along the same samples 7 px lower, which closes a 7 px
        // strip that follows the slope.
        for (int i = 0; i <= steg; ++i) {
            double d = Maal_Start + (Maal_Slutt - Maal_Start) * i / steg;
            QPointF p(X(d), Yh(Terreng_Hoyde(static_cast<float>(d))));
            if (i == 0) felt.moveTo(p); else felt.lineTo(p);
        }
        for (int i = steg; i >= 0; --i) {
            double d = Maal_Start + (Maal_Slutt - Maal_Start) * i / steg;
            felt.lineTo(X(d), Yh(Terreng_Hoyde(static_cast<float>(d))) + 7);
        }
        felt.closeSubpath();
        QLinearGradient eng(0, Yh(104), 0, Yh(0) + 7);
        eng.setColorAt(0.0, QColor(196, 216, 96));
        eng.setColorAt(1.0, QColor(160, 196, 70));
        m_.setPen(Qt::NoPen);
        m_.setBrush(eng);
        m_.drawPath(felt);
        // Mowing stripes.
        m_.setPen(QPen(QColor(176, 204, 84), 1));
        // The stripes start 90 m into the field and repeat every 180 m. Each is a short slanted
        // tick just under the surface.
        for (double d = Maal_Start + 90; d < Maal_Slutt; d += 180) {
            double y = Yh(Terreng_Hoyde(static_cast<float>(d)));
            m_.drawLine(QPointF(X(d), y + 1.5), QPointF(X(d) - 3, y + 6));
        }

        // The shore: sand from the field's end to the water.
        QPainterPath sand;
        sand.moveTo(X(Maal_Slutt), Yh(Terreng_Hoyde(static_cast<float>(Maal_Slutt))));
        // The shore is sampled every 25 m up to distance 9000 and closed 6 px below the water
        // line. The sea, painted next, covers it to the right of Fjaere_Slutt.
        for (double d = Maal_Slutt; d <= 9000; d += 25) sand.lineTo(X(d), Yh(Terreng_Hoyde(static_cast<float>(d))));
        sand.lineTo(X(9000), Vann() + 6);
        sand.lineTo(X(Maal_Slutt), Vann() + 6);
        sand.closeSubpath();
        m_.setBrush(QColor(226, 200, 140));
        m_.setPen(Qt::NoPen);
        m_.drawPath(sand);
    }

    void Hav() {
        QRectF hav(X(Fjaere_Slutt), Vann(), B() - X(Fjaere_Slutt), H() - Vann());
        QLinearGradient dyp(0, Vann(), 0, H());
        dyp.setColorAt(0.0, QColor(64, 132, 190));
        dyp.setColorAt(1.0, QColor(24, 72, 132));
        m_.setPen(Qt::NoPen);
        m_.setBrush(dyp);
        m_.drawRect(hav);
        // A lighter surface line and a few wave crests.
        m_.setPen(QPen(QColor(150, 196, 230), 1));
        m_.drawLine(QPointF(hav.left(), Vann() + 0.5), QPointF(B(), Vann() + 0.5));
        m_.setPen(QPen(QColor(110, 170, 214), 1));
        // Five rows of crests lie 9 px apart, starting 8 px below the surface. Odd rows are
        // shifted 9 px, and crests repeat every 19 px. Qt counts arc angles in sixteenths of a
        // degree, so 180 × 16 draws the upper half of each 8 × 4 ellipse.
        for (int rad = 0; rad < 5; ++rad) {
            double y = Vann() + 8 + rad * 9;
            for (double x = hav.left() + 6 + (rad % 2) * 9; x < B() - 4; x += 19)
                m_.drawArc(QRectF(x, y, 8, 4), 0, 180 * 16);
        }
    }

    void Skip() {
        const double x0 = X(Skip_Start);
        const double x1 = X(Skip_Slutt);
        // Horizontal measures are fractions of the ship's length l, so they scale with the span
        // from Skip_Start to Skip_Slutt. Vertical measures are fixed pixels above the water line.
        const double l = x1 - x0;
        const double vann = Vann();
        // Hull: dark blue with a red waterline, a raised bow on the right.
        QPainterPath skrog;
        skrog.moveTo(x0, vann - 5);
        skrog.lineTo(x1, vann - 6.5);
        skrog.lineTo(x1 - 2.5, vann + 1.5);
        skrog.lineTo(x0 + 1.5, vann + 1.5);
        skrog.closeSubpath();
        m_.setPen(Qt::NoPen);
        m_.setBrush(QColor(30, 44, 84));
        m_.drawPath(skrog);
        m_.setBrush(QColor(176, 40, 40));
        m_.drawRect(QRectF(x0 + 1.5, vann, l - 4, 1.5));
        // Superstructure: two white decks with windows.
        m_.setBrush(QColor(246, 246, 242));
        m_.drawRect(QRectF(x0 + 0.16 * l, vann - 10, 0.66 * l, 5));
        m_.drawRect(QRectF(x0 + 0.28 * l, vann - 14, 0.40 * l, 4));
        m_.setBrush(QColor(70, 90, 120));
        for (double x = x0 + 0.19 * l; x < x0 + 0.80 * l; x += 3) m_.drawRect(QRectF(x, vann - 8.5, 1.3, 1.5));
        // Funnel: yellow with a black top.
        m_.setBrush(QColor(240, 196, 40));
        m_.drawRect(QRectF(x0 + 0.44 * l, vann - 19, 4, 5));
        m_.setBrush(QColor(30, 30, 30));
        m_.drawRect(QRectF(x0 + 0.44 * l, vann - 20, 4, 1.5));
    }

    void Flagg(float avstand) {
        // floor plus 0.5 puts the one-pixel pole on a pixel's centre, so with its flat cap it
        // covers one whole column of pixels rather than blurring over two.
        double x = std::floor(X(avstand)) + 0.5;
        double bunn = Yh(Terreng_Hoyde(static_cast<float>(avstand)));
        m_.setPen(QPen(QColor(84, 64, 44), 1, Qt::SolidLine, Qt::FlatCap));
        // The pole reaches 1 px into the ground and 17 px above it. The pennant hangs from its top
        // down to 11.5 px above the ground.
        m_.drawLine(QPointF(x, bunn + 1), QPointF(x, bunn - 17));
        // The pennant flies downwind, to the right.
        QPolygonF vimpel;
        vimpel << QPointF(x + 0.5, bunn - 17) << QPointF(x + 9, bunn - 14.5) << QPointF(x + 0.5, bunn - 11.5);
        m_.setPen(Qt::NoPen);
        m_.setBrush(QColor(222, 28, 28));
        m_.drawPolygon(vimpel);
    }

    // The launch site at Lyfjord, left of the launch point: a barn and trees.
    void Startplass() {
        // The barn and trees stand at fixed pixels from the left edge (x from 1 to about 19), on
        // the water line rather than on the terrain.
        const double bunn = Vann();
        m_.setPen(Qt::NoPen);
        m_.setBrush(QColor(160, 48, 40));
        m_.drawRect(QRectF(2, bunn - 7, 9, 7));
        QPolygonF tak;
        tak << QPointF(1, bunn - 7) << QPointF(6.5, bunn - 11) << QPointF(12, bunn - 7);
        m_.setBrush(QColor(70, 60, 56));
        m_.drawPolygon(tak);
        for (double x : {13.5, 16.5}) {
            QPolygonF gran;
            gran << QPointF(x, bunn - 13) << QPointF(x + 3, bunn - 1) << QPointF(x - 3, bunn - 1);
            m_.setBrush(QColor(34, 86, 38));
            m_.drawPolygon(gran);
        }
    }

    Sceneskala skala_;
    QImage bilde_;
    QPainter m_;
};

}  // namespace

QImage Tegn_Landskap(const Sceneskala& skala, qreal forhold) {
    // The painter object is a temporary: Ferdig draws and returns the image, and the object is
    // gone once the call ends.
    return Landskapsmaler(skala, forhold).Ferdig();
}

}  // namespace svevelab
