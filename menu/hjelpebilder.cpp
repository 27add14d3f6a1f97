/*
 * Draws the help panels' pictures into images of a fixed logical size at a given device pixel
 * ratio. The lift diagram plots lift against envelope temperature for two ground temperatures
 * using the lift formula, then traces the worked example across to the red curve and down to the
 * axis. The phases drawing first runs the track model over a fixed plan in Beregn_Faseforlop. It
 * then draws the same points twice: temperature against time above, and height against distance
 * over the landscape below. The instruments picture renders an SVG, and small local helpers place
 * text by its top-left corner, draw arrowheads and raised degree signs.
 */
#include "menu/hjelpebilder.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "diagrams/diagrambilder.h"
#include "diagrams/diagramkurver.h"
#include "physics/atmosfaere.h"
#include "physics/ballongmodell.h"
#include "physics/bane.h"
#include "platform/farger.h"
#include "platform/skjermforhold.h"
#include "platform/skrift.h"
#include "ui/svg_tekster.h"

namespace svevelab {

namespace {

// The lift of the envelope at sea level, kg·K (the load check uses it too).

// The phases' colours and the texts in them, from the program's colours
// (the palette in use): dark enough for "Fase 1" to read on white.
QColor Rod() { return Programfarge(Fargerolle::Rod_Tekst); }
QColor Gronn() { return Programfarge(Fargerolle::Gronn_Tekst); }  // phase 2, as on the temperature curve
QColor Bla() { return Programfarge(Fargerolle::Bla_Tekst); }
// Svart is the palette's text colour rather than a fixed black; the grid, frames and axes use it
// so they change with the palette.
QColor Svart() { return Programfarge(Fargerolle::Tekst); }

// Every text in the pictures goes through this one face; the size is in points and `fet` selects
// bold.
QFont Skrift(double punkt, bool fet = false) {
    return Lag_Skrift(QStringLiteral("MS Sans Serif"), punkt, fet);
}

// A filled arrowhead with its tip at `spiss`, pointing away from `fra`.
void Pilspiss(QPainter& maler, QPointF fra, QPointF spiss, double lengde, const QColor& farge) {
    // The head is a triangle built from the unit direction e and its normal n. Its back edge lies
    // `lengde` behind the tip and reaches 0.45·`lengde` to each side, so a length of 8 gives a
    // head 8 px long and 7.2 px wide. A zero-length direction returns before dividing by it and
    // draws nothing.
    const QPointF retning = spiss - fra;
    const double l = std::hypot(retning.x(), retning.y());
    if (l <= 0) return;
    const QPointF e = retning / l;
    const QPointF n(-e.y(), e.x());
    const QPointF bak = spiss - e * lengde;
    QPolygonF hode;
    hode << spiss << bak + n * (lengde * 0.45) << bak - n * (lengde * 0.45);
    // save/restore hands the caller back its pen and brush, since the head is filled without an
    // outline.
    maler.save();
    maler.setPen(Qt::NoPen);
    maler.setBrush(farge);
    maler.drawPolygon(hode);
    maler.restore();
}

// Text with its top-left corner at (x, y).
void Tekst(QPainter& maler, double x, double y, const QString& tekst) {
    // drawText takes the baseline, so the font's ascent is added to turn the top edge y into the
    // baseline.
    maler.drawText(QPointF(x, y + QFontMetricsF(maler.font()).ascent()), tekst);
}

// "a" followed by a raised small "o" and "b": a degree sign as the panels
// write it. Top-left at (x, y); returns the width.
double Tekst_Med_Grader(QPainter& maler, double x, double y, const QString& for_tegnet,
                        const QString& etter) {
    const QFont skrift = maler.font();
    const QFontMetricsF mal(skrift);
    Tekst(maler, x, y, for_tegnet);
    double bredde = mal.horizontalAdvance(for_tegnet);
    QFont liten = skrift;
    // The small font is two thirds of the current pixel size and never below 1. The "o" is raised
    // by 12 % of the full line height, and the full font is set back before `etter`, so the
    // caller's font is left as it was.
    liten.setPixelSize(std::max(1, skrift.pixelSize() * 2 / 3));
    maler.setFont(liten);
    Tekst(maler, x + bredde, y - mal.height() * 0.12, QStringLiteral("o"));
    bredde += QFontMetricsF(liten).horizontalAdvance(QStringLiteral("o"));
    maler.setFont(skrift);
    Tekst(maler, x + bredde, y, etter);
    // The width returned is the three advances added up, so callers can centre or chain the text;
    // with an empty `for_tegnet` the sign starts right at x.
    return bredde + mal.horizontalAdvance(etter);
}

}  // namespace

// ---------------------------------------------------------------------------
// The small lift diagram.

double Loeftdiagram_Akser::X(double temp_c) const {
    // 40 °C maps to the plot's left edge and 100 °C to its right. With the plot running from x 64
    // to 416 (352 px), 70 °C lands at 64 + 30/60·352 = 240.
    return Plott.left() + (temp_c - 40) / 60 * Plott.width();
}

double Loeftdiagram_Akser::Y(double kg) const {
    // Up means smaller y, so the scaled value is subtracted from the bottom. The plot runs from y
    // 14 to 204 (190 px), so 400 kg lands at 204 − 200/400·190 = 109.
    return Plott.bottom() - (kg - 200) / 400 * Plott.height();
}

Loeftdiagram_Akser Loeftdiagram_Lite_Akser() {
    // The plot sits inside the 429 × 251 picture with room on the left and below for the scale
    // numbers and axis titles.
    return {QRectF(QPointF(64, 14), QPointF(416, 204))};
}

QImage Tegn_Loeftdiagram_Lite(qreal forhold) {
    QImage bilde = Nytt_Bilde(Loeft_Storrelse, forhold, QImage::Format_RGB32, Programfarge(Fargerolle::Hjelpediagram_Grunn));
    const Loeftdiagram_Akser akser = Loeftdiagram_Lite_Akser();
    const QRectF& p = akser.Plott;

    QPainter maler(&bilde);
    // Antialiasing is off for the grid, so the lines, rounded to whole pixels below, stay one
    // pixel sharp.
    maler.setRenderHint(QPainter::Antialiasing, false);

    // Grid: every 5 °C across, every 50 kg up.
    maler.setPen(QPen(Svart(), 1));
    maler.setFont(Skrift(6.75));
    const QFontMetricsF tall(maler.font());
    // Thirteen vertical lines from 40 to 100 °C, each labelled with its number centred under it, 3
    // px below the plot.
    for (int t = 40; t <= 100; t += 5) {
        const double x = std::round(akser.X(t));
        maler.drawLine(QPointF(x, p.top()), QPointF(x, p.bottom()));
        const QString tekst = QString::number(t);
        Tekst(maler, x - tall.horizontalAdvance(tekst) / 2, p.bottom() + 3, tekst);
    }
    for (int kg = 200; kg <= 600; kg += 50) {
        const double y = std::round(akser.Y(kg));
        maler.drawLine(QPointF(p.left(), y), QPointF(p.right(), y));
        const QString tekst = QString::number(kg);
        // Each kg label ends 4 px left of the plot and is centred vertically on its line.
        Tekst(maler, p.left() - 4 - tall.horizontalAdvance(tekst), y - tall.height() / 2, tekst);
    }

    // Axis titles.
    maler.setFont(Skrift(7.5, true));
    const QFontMetricsF titler(maler.font());
    {
        const QString for_tegnet = QCoreApplication::translate("Hjelpebilde", "Temperatur i ballongen  (");
        // The centring width counts the degree sign as a full-size "o" followed by "C)".
        const double bredde = titler.horizontalAdvance(for_tegnet + QStringLiteral("oC)"));
        Tekst_Med_Grader(maler, p.center().x() - bredde / 2, p.bottom() + 19, for_tegnet,
                         QStringLiteral("C)"));
    }
    {
        const QString tittel = QCoreApplication::translate("Hjelpebilde", "Løfte-evne (kg)");
        maler.save();
        // Rotating by −90° makes the text run upward from the translated point. Putting that point
        // half the title's width below the plot's centre centres the title vertically, 6 px from
        // the picture's left edge.
        maler.translate(6, p.center().y() + titler.horizontalAdvance(tittel) / 2);
        maler.rotate(-90);
        Tekst(maler, 0, 0, tittel);
        maler.restore();
    }

    // The two curves, from the lift formula, 40 to 100 °C in steps of 1 °C.
    maler.setRenderHint(QPainter::Antialiasing, true);
    // The clip spans the plot's width plus one pixel and the picture's whole height, so the curves
    // are cut only at their left and right ends.
    maler.setClipRect(QRectF(p.left(), 0, p.width() + 1, Loeft_Storrelse.height()));
    // The lines are styled as in the diagram window's lift diagram (the cold
    // day dashed), so they differ by more than colour.
    const Diagramverdier loft = Loftverdier();
    const struct {
        double bakketemp;
        QColor farge;
        Qt::PenStyle stil;
    } kurver[] = {{Bakketemp_Hoy, Rod(), Pennestil(loft.kurver.at(0).stil)},
                  {Bakketemp_Lav, Bla(), Pennestil(loft.kurver.at(1).stil)}};
    for (const auto& kurve : kurver) {
        QPolygonF linje;
        // Builds 61 points, one per degree. Loefteevne takes the envelope temperature in kelvin,
        // hence t + 273.0, and its result is placed with the kg scale.
        for (int t = 40; t <= 100; ++t) linje << QPointF(akser.X(t), akser.Y(Loefteevne(kurve.bakketemp, t + 273.0)));
        maler.setPen(QPen(kurve.farge, 2, kurve.stil, Qt::FlatCap));
        maler.drawPolyline(linje);
    }
    maler.setClipping(false);

    // Legends next to their curves.
    maler.setFont(Skrift(7.5, true));
    // The legend's line step reuses the metrics measured for the axis titles, which use the same
    // 7.5 pt bold font just set.
    const double linje = titler.height();
    maler.setPen(Rod());
    // Positions are fractions of the picture size: the red legend's top-left is at about (305, 95)
    // px and the blue one's at about (167, 53).
    const QPointF rod_plass(0.71 * Loeft_Storrelse.width(), 0.38 * Loeft_Storrelse.height());
    Tekst(maler, rod_plass.x(), rod_plass.y(), QCoreApplication::translate("Hjelpebilde", "Utetemp."));
    Tekst_Med_Grader(maler, rod_plass.x(), rod_plass.y() + linje, QStringLiteral("+5"), QStringLiteral("C"));
    maler.setPen(Bla());
    const QPointF bla_plass(0.39 * Loeft_Storrelse.width(), 0.21 * Loeft_Storrelse.height());
    Tekst(maler, bla_plass.x(), bla_plass.y(), QCoreApplication::translate("Hjelpebilde", "Utetemp."));
    Tekst_Med_Grader(maler, bla_plass.x(), bla_plass.y() + linje, QStringLiteral("-10"), QStringLiteral("C"));

    // The worked example: across from 400 kg to the red curve, then down to
    // the temperature that carries it.
    const double t_eksempel = Loftetemperatur(Eksempel_Bakketemp, Eksempel_Totalvekt) - 273;
    // The horizontal leg starts on the plot's left edge at 400 kg (y 109); the vertical leg ends
    // on the bottom axis under the same temperature.
    const QPointF start(p.left(), akser.Y(Eksempel_Totalvekt));
    const QPointF kurvepunkt(akser.X(t_eksempel), akser.Y(Eksempel_Totalvekt));
    const QPointF aksepunkt(akser.X(t_eksempel), p.bottom());
    const QColor eksempel = Programfarge(Fargerolle::Eksempellinje);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(QPen(eksempel, 2, Qt::SolidLine, Qt::FlatCap));
    // Each line stops 6 px short of its end, so the flat-capped 2 px stroke stays under the 8 px
    // arrowhead drawn there.
    maler.drawLine(start, kurvepunkt - QPointF(6, 0));
    maler.drawLine(kurvepunkt, aksepunkt - QPointF(0, 6));
    maler.setRenderHint(QPainter::Antialiasing, true);
    Pilspiss(maler, start, kurvepunkt, 8, eksempel);
    Pilspiss(maler, kurvepunkt, aksepunkt, 8, eksempel);

    // The frame of the plot.
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(QPen(Svart(), 1));
    maler.setBrush(Qt::NoBrush);
    // The frame is drawn last so that no curve or arrow covers its edges.
    maler.drawRect(p);
    return bilde;
}

// ---------------------------------------------------------------------------
// The phases drawing.

Faseforlop Beregn_Faseforlop() {
    // The plan is fixed: Bakketemp_Hoy on the ground, the Vindprofil_Jevn wind, 80 kg of load, 50
    // °C held for 180 s, then 35 °C for 300 s. Temperatures go in as kelvin.
    Flytur_Data data;
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    data.Last = 80;
    data.Temp_Fase1 = 50 + 273.0f;
    data.Tid_Fase1 = 3 * 60.0f;
    data.Temp_Fase2 = 35 + 273.0f;
    data.Tid_Fase2 = 5 * 60.0f;

    Faseforlop forlop;
    // Baneberegning is built on `data`, and its phase calls leave points in data.Bane. The three
    // phases run in order here, with a copy taken after each one.
    Baneberegning bane(data);
    auto ta_med = [&](int fase) {
        auto& punkter = forlop.Fase[fase - 1];
        // Copies data.Bane from its first point through index Siste_Punkt(); the + 1 turns that
        // last index into an end iterator.
        punkter.assign(data.Bane.begin(), data.Bane.begin() + bane.Siste_Punkt() + 1);
    };
    bane.Beregn_Fase1();
    // The envelope stands at the phase-1 temperature from lift-off.
    data.Bane[0].Temp = data.Temp_Fase1 - 273;
    ta_med(1);
    bane.Beregn_Fase2();
    ta_med(2);
    bane.Beregn_Fase3();
    ta_med(3);
    return forlop;
}

namespace {

// Index 0 is red, 1 is green and any other index is blue, so the indices are the phase numbers
// minus one.
QColor Fasefarge(int fase) { return fase == 0 ? Rod() : fase == 1 ? Gronn() : Bla(); }

// Upper drawing: envelope temperature against time.
void Tegn_Temperaturforlop(QPainter& maler, const QRectF& felt, const Faseforlop& forlop) {
    maler.fillRect(felt, Qt::white);
    // The plot leaves 50 px on the left for the scale and title and 26 px below for the minute
    // labels. In the 518 × 140 upper field it spans 452 × 94 px starting at (50, 20).
    const QRectF p(felt.left() + 50, felt.top() + 20, felt.width() - 66, felt.height() - 46);
    const double t_maks = 900;  // s
    const double temp_min = 10, temp_maks = 60;
    // The time axis covers 900 s (15 min); a point at 300 s lands at 50 + 300/900·452 ≈ 201 px.
    auto X = [&](double t) { return p.left() + t / t_maks * p.width(); };
    // The temperature axis runs from 10 to 60 °C, so 35 °C lands halfway up, at y 114 − 47 = 67.
    auto Y = [&](double temp) { return p.bottom() - (temp - temp_min) / (temp_maks - temp_min) * p.height(); };

    // Light grid and the scales.
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setFont(Skrift(6.75));
    const QFontMetricsF tall(maler.font());
    // Light grid lines are drawn only at 20, 30, 40 and 50 °C, each labelled 5 px left of the
    // plot.
    for (int temp = 20; temp <= 50; temp += 10) {
        const double y = std::round(Y(temp));
        maler.setPen(QPen(QColor(215, 215, 215), 1));
        maler.drawLine(QPointF(p.left(), y), QPointF(p.right(), y));
        maler.setPen(Svart());
        const QString tekst = QString::number(temp);
        Tekst(maler, p.left() - 5 - tall.horizontalAdvance(tekst), y - tall.height() / 2, tekst);
    }
    // Short ticks every 5 minutes below the axis, each labelled with the minute count.
    for (int min = 0; min <= 15; min += 5) {
        const double x = std::round(X(min * 60));
        maler.setPen(Svart());
        maler.drawLine(QPointF(x, p.bottom()), QPointF(x, p.bottom() + 3));
        const QString tekst = QString::number(min);
        Tekst(maler, x - tall.horizontalAdvance(tekst) / 2, p.bottom() + 4, tekst);
    }
    maler.setPen(QPen(Svart(), 1));
    maler.drawLine(p.bottomLeft(), p.bottomRight());
    maler.drawLine(p.bottomLeft(), p.topLeft());
    maler.setRenderHint(QPainter::Antialiasing, true);
    // The arrowheads sit 8 px beyond the axis ends, so they extend the axes instead of covering
    // their last part.
    Pilspiss(maler, p.bottomLeft(), p.bottomRight() + QPointF(8, 0), 7, Svart());
    Pilspiss(maler, p.bottomLeft(), p.topLeft() - QPointF(0, 8), 7, Svart());

    maler.setFont(Skrift(7.5, true));
    const QFontMetricsF titler(maler.font());
    const QString tid = QCoreApplication::translate("Hjelpebilde", "Tid (min)");
    // The time title is right-aligned with the plot and sits above the time axis, 3 px clear of
    // it.
    Tekst(maler, p.right() - titler.horizontalAdvance(tid), p.bottom() - titler.height() - 3, tid);
    {
        const QString tittel = QCoreApplication::translate("Hjelpebilde", "Temperatur");
        maler.save();
        maler.translate(felt.left() + 6, p.center().y() + titler.horizontalAdvance(tittel) / 2);
        maler.rotate(-90);
        Tekst(maler, 0, 0, tittel);
        maler.restore();
    }
    // With nothing before it, this writes only the degree sign and C, as the unit above the
    // temperature axis.
    Tekst_Med_Grader(maler, p.left() + 6, felt.top() + 4, QString(), QStringLiteral("C"));

    // The three segments, each named in its colour.
    const QString navn[3] = {QCoreApplication::translate("Hjelpebilde", "Fase 1"), QCoreApplication::translate("Hjelpebilde", "Fase 2"),
                             QCoreApplication::translate("Hjelpebilde", "Fase 3")};
    for (int f = 0; f < 3; ++f) {
        const auto& punkter = forlop.Fase[f];
        QPolygonF linje;
        for (const Banepunkt& punkt : punkter) linje << QPointF(X(punkt.Tid_Total), Y(punkt.Temp));
        maler.setPen(QPen(Fasefarge(f), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler.drawPolyline(linje);

        maler.setPen(Fasefarge(f));
        const double bredde = titler.horizontalAdvance(navn[f]);
        // The labels are placed by hand for this flight. Phase 1's is centred over its segment, 17
        // px above its first point. Phase 2's is centred between its end and the point 190 s after
        // its start. Phase 3's sits beside its middle point. All three read the first, last or
        // middle element, so each phase needs at least one point.
        if (f == 0) {
            Tekst(maler, (linje.first().x() + linje.last().x() - bredde) / 2, linje.first().y() - 17, navn[f]);
        } else if (f == 1) {
            // Over the flat, burning part.
            Tekst(maler, (X(punkter.back().Tid_Total) + X(punkter.front().Tid_Total + 190) - bredde) / 2,
                  linje.last().y() - 17, navn[f]);
        } else {
            const QPointF midt = linje[linje.size() / 2];
            Tekst(maler, midt.x() + 6, midt.y() - 16, navn[f]);
        }
    }
}

// A small balloon standing with its basket's bottom centre at `kurv`.
void Tegn_Liten_Ballong(QPainter& maler, QPointF kurv) {
    // The envelope's centre is 20 px above the basket's bottom. The outline runs from two neck
    // points 2.5 px either side and 8 px up, over cubic curves, to a top 33 px above the basket.
    const QPointF senter = kurv - QPointF(0, 20);
    // The gradient's centre is shifted 3 px left and 4 px up, which gives the envelope a lit side.
    QRadialGradient hylster(senter - QPointF(3, 4), 12);
    hylster.setColorAt(0, QColor(255, 220, 120));
    hylster.setColorAt(1, QColor(226, 80, 40));
    QPainterPath form;
    form.moveTo(kurv + QPointF(-2.5, -8));
    form.cubicTo(senter + QPointF(-13, 4), senter + QPointF(-10, -13), senter + QPointF(0, -13));
    form.cubicTo(senter + QPointF(10, -13), senter + QPointF(13, 4), kurv + QPointF(2.5, -8));
    form.closeSubpath();
    maler.setPen(QPen(QColor(120, 40, 20), 1));
    maler.setBrush(hylster);
    maler.drawPath(form);
    maler.setPen(QPen(QColor(90, 60, 30), 0.8));
    // Two ropes run from the neck down to the top of the basket, which is a 5 × 4 px box.
    maler.drawLine(kurv + QPointF(-2.5, -8), kurv + QPointF(-2, -4));
    maler.drawLine(kurv + QPointF(2.5, -8), kurv + QPointF(2, -4));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(150, 100, 50));
    maler.drawRect(QRectF(kurv + QPointF(-2.5, -4), QSizeF(5, 4)));
}

// Lower drawing: the landscape along the flight line, the wind and the track.
void Tegn_Landskap(QPainter& maler, const QRectF& felt, const Faseforlop& forlop) {
    // Sea level sits 16 px above the field's bottom, leaving a band of water below it.
    const double hav_y = felt.bottom() - 16;
    const double x0 = felt.left() + 24;
    // Distance 0 sits 24 px in from the left and 11 000 lands at the right edge; in the 518 px
    // wide field, 5 500 lands at 24 + 0.5·494 = 271.
    auto X = [&](double d) { return x0 + d / 11000 * (felt.right() - x0); };
    // Height 0 is sea level and 1 500 lands 8 px below the field's top. With the field starting at
    // y 146 and sea level at 302, Y(1500) = 302 − 148 = 154.
    auto Y = [&](double h) { return hav_y - h / 1500 * (hav_y - felt.top() - 8); };

    // save/restore around the clip keeps the sky, sun and clouds inside the field and returns the
    // painter unclipped to Tegn_Faser.
    maler.save();
    maler.setClipRect(felt);
    maler.setRenderHint(QPainter::Antialiasing, true);

    // Sky and sun.
    QLinearGradient himmel(felt.topLeft(), QPointF(felt.left(), hav_y));
    himmel.setColorAt(0, QColor(120, 180, 235));
    himmel.setColorAt(1, QColor(214, 236, 252));
    maler.fillRect(felt, himmel);
    QRadialGradient sol(QPointF(felt.right() - 40, felt.top() + 28), 22);
    sol.setColorAt(0, QColor(255, 248, 170));
    sol.setColorAt(0.55, QColor(255, 214, 60));
    sol.setColorAt(1, QColor(255, 214, 60, 0));
    maler.setPen(Qt::NoPen);
    maler.setBrush(sol);
    maler.drawEllipse(QPointF(felt.right() - 40, felt.top() + 28), 22, 22);
    maler.setBrush(QColor(255, 255, 255, 215));
    // Two clouds of three overlapping ellipses each, placed over distances 2 200 and 6 400.
    for (const QPointF& sky : {QPointF(X(2200), felt.top() + 24), QPointF(X(6400), felt.top() + 16)}) {
        maler.drawEllipse(sky, 22, 8);
        maler.drawEllipse(sky + QPointF(-14, 3), 13, 7);
        maler.drawEllipse(sky + QPointF(15, 2), 15, 7);
    }

    // The sea from the shore on, with the passenger ship.
    const double fjaere = X(Fjaere_Slutt);
    QLinearGradient hav(QPointF(0, hav_y), QPointF(0, felt.bottom()));
    hav.setColorAt(0, QColor(40, 110, 190));
    hav.setColorAt(1, QColor(20, 70, 140));
    // The sea is filled from the landing field's far end to the right edge; the shore strip and
    // land polygon drawn after it cover what lies before Fjaere_Slutt.
    maler.fillRect(QRectF(QPointF(X(Maal_Slutt), hav_y), felt.bottomRight()), hav);
    {
        // The hull spans Skip_Start to Skip_Slutt, from 7 px above sea level to 2 px below, with a
        // deckhouse and a red funnel on top.
        const double a = X(Skip_Start), b = X(Skip_Slutt);
        QPolygonF skrog;
        skrog << QPointF(a - 3, hav_y - 7) << QPointF(b + 4, hav_y - 7) << QPointF(b - 2, hav_y + 2)
              << QPointF(a + 2, hav_y + 2);
        maler.setBrush(QColor(250, 250, 250));
        maler.setPen(QPen(QColor(40, 40, 60), 1));
        maler.drawPolygon(skrog);
        maler.setBrush(QColor(235, 235, 235));
        maler.drawRect(QRectF(a + 5, hav_y - 13, b - a - 12, 6));
        maler.setBrush(QColor(200, 40, 40));
        maler.drawRect(QRectF(a + (b - a) / 2 - 2, hav_y - 19, 5, 6));
    }

    // The ridge, from the terrain profile the track is checked against.
    const Terrengprofil_Type profil = Terrengprofil();
    QPolygonF land;
    land << QPointF(felt.left(), felt.bottom()) << QPointF(felt.left(), hav_y);
    // Only profile points before Fjaere_Slutt are used. The polygon starts and ends on the field's
    // bottom, so the fill closes under the ridge and drops to sea level at the shore.
    for (const Terrengpunkt& punkt : profil)
        if (punkt.Avstand < Fjaere_Slutt) land << QPointF(X(punkt.Avstand), Y(punkt.Hoyde));
    land << QPointF(fjaere, hav_y) << QPointF(fjaere, felt.bottom());
    QLinearGradient gress(QPointF(0, Y(1000)), QPointF(0, felt.bottom()));
    gress.setColorAt(0, QColor(92, 160, 70));
    gress.setColorAt(1, QColor(48, 110, 45));
    maler.setBrush(gress);
    maler.setPen(QPen(QColor(36, 86, 34), 1));
    maler.drawPolygon(land);
    // The shore.
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(226, 204, 140));
    maler.drawRect(QRectF(QPointF(X(Maal_Slutt), hav_y - 2), QPointF(fjaere, felt.bottom())));

    // The landing field between the two flags.
    maler.setBrush(QColor(176, 214, 110));
    // The field runs from 1 px below the terrain line at Maal_Start down to 1 px below sea level.
    maler.drawRect(QRectF(QPointF(X(Maal_Start), Y(Terreng_Hoyde(Maal_Start)) + 1),
                          QPointF(X(Maal_Slutt), hav_y + 1)));
    for (const float d : {Maal_Start, Maal_Slutt}) {
        const double x = X(d);
        // The flag at Maal_Start stands 1 px below the terrain line and the one at Maal_Slutt
        // right on it; each pole is 20 px tall with a 10 px pennant.
        const double bunn = Y(Terreng_Hoyde(d)) + (d == Maal_Slutt ? 0 : 1);
        maler.setPen(QPen(QColor(70, 50, 30), 1.5));
        maler.drawLine(QPointF(x, bunn), QPointF(x, bunn - 20));
        QPolygonF flagg;
        flagg << QPointF(x, bunn - 20) << QPointF(x + 10, bunn - 16.5) << QPointF(x, bunn - 13);
        maler.setPen(Qt::NoPen);
        maler.setBrush(Rod());
        maler.drawPolygon(flagg);
    }

    // The wind of the profile the example flew in, at four heights.
    Flytur_Data vaer;
    vaer.Vindprofil = Vindprofil_Jevn;
    maler.setPen(QPen(QColor(60, 60, 60), 1.5));
    for (const double d : {300.0, 4000.0}) {
        for (const double h : {400.0, 700.0, 1000.0, 1300.0}) {
            // An arrow is skipped when its base would lie within 12 px of the terrain at that
            // distance, or below it; y grows downward, so larger means lower.
            if (Y(h) > Y(Terreng_Hoyde(static_cast<float>(d))) - 12) continue;
            const QPointF fra(X(d), Y(h));
            // Each arrow is 4 px long per unit of wind strength and points right; its line ends 3
            // px short of the 6 px head.
            const QPointF til = fra + QPointF(4 * Vindstyrke(vaer, static_cast<float>(h)), 0);
            maler.setPen(QPen(QColor(60, 60, 60), 1.5));
            maler.drawLine(fra, til - QPointF(3, 0));
            Pilspiss(maler, fra, til, 6, QColor(60, 60, 60));
        }
    }
    maler.setFont(Skrift(6.75, true));
    maler.setPen(QColor(60, 60, 60));
    Tekst(maler, X(300), Y(1300) - 16, QCoreApplication::translate("Hjelpebilde", "Vind"));

    // The track, phase by phase, each phase starting where the last ended.
    for (int f = 0; f < 3; ++f) {
        QPolygonF linje;
        // Every point goes through the same scales as the ridge, so the track and the terrain line
        // up.
        for (const Banepunkt& punkt : forlop.Fase[f]) linje << QPointF(X(punkt.Avstand), Y(punkt.Hoyde));
        maler.setPen(QPen(Fasefarge(f), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler.drawPolyline(linje);
    }

    // The balloon, landed between the flags.
    {
        // The basket is set on the terrain under the last point of phase 3, 3 px up, rather than
        // at that point's own height; this needs Fase[2] to hold at least one point.
        const Banepunkt& slutt = forlop.Fase[2].back();
        const QPointF kurv(X(slutt.Avstand), Y(Terreng_Hoyde(slutt.Avstand)) - 3);
        Tegn_Liten_Ballong(maler, kurv);
    }

    // Names of the launch site and the landing field.
    maler.setFont(Skrift(7.5, true));
    maler.setPen(Programfarge(Fargerolle::Rod_Over_Himmel));
    Tekst(maler, felt.left() + 3, hav_y - 28, QStringLiteral("Lyfjord"));
    const QFontMetricsF mal(maler.font());
    const QString maal = QStringLiteral("Eidkjosen");
    // The landing field's name is right-aligned 4 px left of its first flag.
    Tekst(maler, X(Maal_Start) - mal.horizontalAdvance(maal) - 4, hav_y - 22, maal);
    maler.restore();
}

}  // namespace

QImage Tegn_Faser(qreal forhold) {
    // The track is recomputed on every call. The upper field is 140 px high and the lower one
    // starts at 146, so a 6 px strip of the white background separates them.
    QImage bilde = Nytt_Bilde(Faser_Storrelse, forhold, QImage::Format_RGB32, Qt::white);
    const Faseforlop forlop = Beregn_Faseforlop();
    QPainter maler(&bilde);
    const QRectF ovre(0, 0, Faser_Storrelse.width(), 140);
    const QRectF nedre(0, 146, Faser_Storrelse.width(), Faser_Storrelse.height() - 146);
    Tegn_Temperaturforlop(maler, ovre, forlop);
    Tegn_Landskap(maler, nedre, forlop);
    return bilde;
}

// ---------------------------------------------------------------------------

QImage Tegn_Instrumenter(qreal forhold) {
    QImage bilde = Nytt_Bilde(Instrumenter_Storrelse, forhold, QImage::Format_RGB32, Qt::white);
    // The SVG's texts are replaced by their translations before rendering. The drawing is then
    // scaled to the picture's logical size, since the painter works in logical pixels on an image
    // that carries its ratio.
    QSvgRenderer tegning(Svg_Med_Oversatte_Tekster(QStringLiteral(":/hjelp/instrumenter.svg")));
    QPainter maler(&bilde);
    tegning.render(&maler, QRectF(QPointF(0, 0), QSizeF(Instrumenter_Storrelse)));
    return bilde;
}

}  // namespace svevelab
