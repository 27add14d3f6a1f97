// The small controls the flight window is built from, beyond Qt's own
// buttons, labels and text boxes: a picture box that is a canvas with its own
// scale, lines and shapes that lie on a picture box, and an image control.
//
// Lines and shapes are not widgets: their picture box paints them over its
// canvas, so sixty wind arrows cost three hundred numbers, not three hundred
// windows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "flight/pikselminne.h"

namespace svevelab {

class Bildeboks;

enum class Strekstil { Hel, Prikket };

// A line control on a picture box; coordinates in the box's scale.
class Linjekontroll {
public:
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int BorderWidth = 1;  // pixels
    QColor BorderColor = Qt::black;
    Strekstil BorderStyle = Strekstil::Hel;

    bool Visible() const { return synlig_; }
    void setVisible(bool synlig);
    void Sett(float x1, float y1, float x2, float y2);  // moves and repaints

private:
    friend class Bildeboks;
    explicit Linjekontroll(Bildeboks* eier) : eier_(eier) {}
    Bildeboks* eier_;
    bool synlig_ = true;
};

enum class Figurform { Rektangel, Sirkel };

// A shape control on a picture box: a filled or outlined rectangle or
// circle; position and size in the box's scale. A circle is the largest one
// that fits its box, centred.
class Figurkontroll {
public:
    Figurform Shape = Figurform::Rektangel;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Fylt = true;  // filled with FillColor
    QColor FillColor = Qt::black;
    bool Kantlinje = false;  // drawn with a border
    QColor BorderColor = Qt::black;
    int BorderWidth = 1;
    // A background shape lies under what is drawn on the canvas (the curve
    // runs over the diagram's background).
    bool Under_Tegning = false;

    bool Visible() const { return synlig_; }
    void setVisible(bool synlig);
    void Plasser(float left, float top, float width, float height);  // moves and repaints
    QRectF Rekt() const { return QRectF(Left, Top, Width, Height); }

private:
    friend class Bildeboks;
    explicit Figurkontroll(Bildeboks* eier) : eier_(eier) {}
    Bildeboks* eier_;
    bool synlig_ = true;
};

enum class Kantstil { Ingen, Enkel, Senket };

// A picture box: a widget that shows a picture and keeps what is drawn on it
// in an image of its own, so a repaint loses nothing. It draws in a scale of
// its own (pixels unless set), and carries lines and shapes.
//
// Painting order: the back colour, the picture, background shapes, the
// drawing, the other shapes, the lines; child widgets lie above all.
class Bildeboks : public QWidget {
    Q_OBJECT
public:
    explicit Bildeboks(QWidget* forelder, Kantstil kant = Kantstil::Ingen);
    ~Bildeboks() override;

    // The picture shown under the drawing. Resizes nothing.
    void Sett_Bilde(const QImage& bilde);
    const QImage& Bilde() const { return bilde_; }

    // What has been drawn, covering the inside of the box at the screen's
    // device pixel ratio (which it carries); transparent where nothing is
    // drawn.
    // Anyone who may draw on it through this counts as drawing (Revisjon).
    QImage& Tegning() {
        ++revisjon_;
        return tegning_;
    }
    const QImage& Tegning() const { return tegning_; }
    // Changes whenever the drawing may have changed: a picture drawn onto it
    // once is still there, untouched, while this stays the same.
    std::uint64_t Revisjon() const { return revisjon_; }

    // The inside of the box (what the scale spans), in pixels.
    QSize Indre() const;
    int Kantbredde() const;

    // Drawing scale: the inside spans ScaleWidth × ScaleHeight units from
    // (0, 0) at the top left.
    void Sett_Skala(float bredde, float hoyde);
    void Pikselskala();  // the scale of the inside in pixels
    float ScaleWidth() const { return skala_b_; }
    float ScaleHeight() const { return skala_h_; }
    QPointF Til_Piksler(float x, float y) const;
    float Piksler_X(float x) const;
    float Piksler_Y(float y) const;

    // Drawing state and graphics operations, in the current scale.
    QColor ForeColor = Qt::black;
    int DrawWidth = 1;  // pixels
    Strekstil DrawStyle = Strekstil::Hel;
    QColor BackColor = Qt::white;

    void PSet(float x, float y);                    // a dot of DrawWidth
    void Line(float x1, float y1, float x2, float y2);
    void Fyll(float x1, float y1, float x2, float y2, const QColor& farge);  // filled box
    // Arc of radius r (in horizontal units) around (x, y) from vinkel1 to
    // vinkel2 (radians, counterclockwise from the right), counterclockwise.
    void Bue(float x, float y, float r, double vinkel1, double vinkel2, const QColor& farge);
    void Tom_Tegning();  // clears everything drawn

    // Lines and shapes of this box, in painting order.
    Linjekontroll& Ny_Linje();
    Figurkontroll& Ny_Figur();
    const std::vector<Linjekontroll*>& Linjer() const { return linjer_; }
    const std::vector<Figurkontroll*>& Figurer() const { return figurer_; }

    // Repaints the part of the box that a rectangle in scale units covers.
    void Oppdater_Skala(const QRectF& omrade);
    // A control that moved from one rectangle to another.
    void Oppdater_Skala(const QRectF& for_, const QRectF& etter);
    // Repaints the part of the box that shows these device pixels of the
    // drawing.
    void Oppdater_Enheter(const QRect& enhetsrekt);

protected:
    void paintEvent(QPaintEvent* hendelse) override;
    void resizeEvent(QResizeEvent* hendelse) override;

private:
    void Tegn_Figur(class QPainter& maler, const Figurkontroll& figur) const;
    QRect Pikselrekt(const QRectF& skalarekt, int utvidelse) const;

    Kantstil kant_;
    QImage bilde_;
    QImage tegning_;
    float skala_b_ = 1, skala_h_ = 1;
    bool pikselskala_ = true;
    std::vector<Linjekontroll*> linjer_;
    std::vector<Figurkontroll*> figurer_;
    std::uint64_t revisjon_ = 0;
    Pikselminne for_linje_;  // under a line, before it is drawn
};

// An image control: shows a picture, either at its own size (the control
// takes the picture's size) or stretched to the control.
class Bildekontroll : public QWidget {
    Q_OBJECT
public:
    explicit Bildekontroll(QWidget* forelder, bool strekk = false);

    void Sett_Bilde(const QImage& bilde);
    const QImage& Bilde() const { return bilde_; }

protected:
    void paintEvent(QPaintEvent* hendelse) override;

private:
    QImage bilde_;
    bool strekk_;
};

}  // namespace svevelab
