// A drawing surface that prints text the way a pupil reads it on a page:
// text is drawn at the current position with its top at the current y, the
// position then moves right by the text's width; ending a line moves to the
// left margin and down by one line height of the font in effect. Font,
// size, bold, italic and colour may change in mid-line. Positions are in
// twips (15 to the pixel). The drawing is kept in an image of its own, so
// covering and uncovering the surface never loses it.
// A piece that would run past the right edge is broken at its last space
// that fits, and the line goes on below, indented as far as the blanks that
// began the line: a longer translation wraps instead of being cut off.
// The main menu's introduction, the help panels and the slide show print
// with it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "platform/farger.h"

namespace svevelab {

class Tekstflate : public QWidget {
    Q_OBJECT

public:
    // One printed piece of text, as it went onto the surface.
    struct Utskrift {
        QString tekst;
        QPointF plass;  // top-left corner, pixels
        double bredde = 0;  // pixels
        QString familie;
        double punkt = 0;
        bool fet = false;
        bool kursiv = false;
        QColor farge;
    };

    // A page's ground, its text colour, "MS Sans Serif" 8.25 pt, position at the top left.
    explicit Tekstflate(QWidget* forelder = nullptr);

    // Prints at the current position and moves right; the line goes on,
    // wrapping at the right edge (see above).
    void Skriv(const QString& tekst);
    // Prints a marked-up paragraph: "\n" ends a line; <b>, <i>, <bi> (bold
    // italic) and <rod> (red) hold for the text up to their closing tag;
    // <sup>x</sup> prints x raised by 7 × the font size, <sup6>x</sup6> by 6.
    // Every text a translator writes keeps its marks; the lines wrap as
    // Skriv wraps them.
    void Skriv_Avsnitt(const QString& merket_tekst);
    // Where text wraps, twips from the left edge; 0 (the default) wraps at
    // the surface's own width.
    void Sett_Ombrekksbredde(double bredde) { ombrekk_ = bredde; }
    double Ombrekksbredde() const;
    // To the left margin, one line height of the current font further down.
    void Linjeslutt();
    // Skriv, then Linjeslutt.
    void Skriv_Linje(const QString& tekst = QString());
    // Prints one raised character: up by k × the font size in points
    // (twips), the character, back down by as much. The line goes on.
    void Skriv_Hevet(double k, const QString& tegn);
    // Fills with the background colour, back to the top-left corner.
    void Tom();

    void Sett_Skrift(const QString& familie, double punkt, bool fet = false, bool kursiv = false);
    void Sett_Skrifttype(const QString& familie);
    void Sett_Storrelse(double punkt);
    void Sett_Fet(bool fet);
    void Sett_Kursiv(bool kursiv);
    void Sett_Farge(const QColor& farge);
    // A new background clears the surface, as the old picture boxes did.
    void Sett_Bakgrunn(const QColor& farge);
    // The ground of a role of the program's colours, set again at every
    // switch of palette.
    void Sett_Bakgrunn(Fargerolle rolle);

    QString Skrifttype() const { return familie_; }
    double Storrelse() const { return punkt_; }
    bool Fet() const { return fet_; }
    bool Kursiv() const { return kursiv_; }
    QColor Farge() const { return farge_; }
    QColor Bakgrunn() const { return bakgrunn_; }

    // The print position, twips from the top-left corner.
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void Sett_CurrentX(double x) { x_ = x; }
    void Sett_CurrentY(double y) { y_ = y; }

    // Width of a text and height of a line in the current font, twips.
    double Tekstbredde(const QString& tekst) const;
    double Linjehoyde() const;

    // What is on the surface since it was last cleared: every printed piece,
    // and the text line by line (a raised character stays in its line).
    const std::vector<Utskrift>& Utskrifter() const { return utskrifter_; }
    QString Tekst() const { return linjer_.join(QLatin1Char('\n')); }

    // The kept drawing (at least as large as the surface), at the screen's
    // device pixel ratio, which it carries.
    const QImage& Bilde() const { return bilde_; }

    // A drawing step run at every paint before the kept drawing is shown, for
    // owners that draw their text afresh on every repaint.
    void Ved_Maling(std::function<void(Tekstflate&)> tegning);

protected:
    void paintEvent(QPaintEvent* hendelse) override;
    void resizeEvent(QResizeEvent* hendelse) override;

private:
    QFont Skrift() const;
    void Tilpass_Bilde();
    void Oppdater();
    void Skriv_Stykke(const QString& tekst);

    QImage bilde_;
    QColor bakgrunn_;
    QColor farge_;
    std::optional<Fargerolle> bakgrunnsrolle_;
    QString familie_ = QStringLiteral("MS Sans Serif");
    double punkt_ = 8.25;
    bool fet_ = false;
    bool kursiv_ = false;
    double x_ = 0;
    double y_ = 0;
    double ombrekk_ = 0;
    // The blanks that began the current line (twips), where a wrapped line
    // starts again.
    double innrykk_ = 0;
    bool linjestart_ = true;
    std::vector<Utskrift> utskrifter_;
    QStringList linjer_{QString()};
    std::function<void(Tekstflate&)> tegning_;
    bool maler_ = false;
};

}  // namespace svevelab
