#include "diagrams/diagrambilder.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <vector>

#include "diagrams/diagramkurver.h"
#include "diagrams/diagramtekst.h"
#include "physics/ballongmodell.h"
#include "physics/flytur_data.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

const QColor Rammegra(128, 128, 128);

QColor Farge(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }


// How the numbers of an axis are written.
enum class Tallform {
    Heltall,            // 40
    En_Desimal,         // 5,0
    En_Desimal_Null_0,  // 0 for zero, otherwise 0,5
    To_Desimaler,       // 0,50
    Kortest,            // 0,5 and 1
};

QString Tall(double verdi, Tallform form) {
    switch (form) {
    case Tallform::Heltall: return Med_Komma(verdi, 0);
    case Tallform::En_Desimal: return Med_Komma(verdi, 1);
    case Tallform::En_Desimal_Null_0: return verdi == 0 ? QStringLiteral("0") : Med_Komma(verdi, 1);
    case Tallform::To_Desimaler: return Med_Komma(verdi, 2);
    case Tallform::Kortest: {
        QString tekst = Med_Komma(verdi, 3);
        while (tekst.endsWith(QLatin1Char('0'))) tekst.chop(1);
        if (tekst.endsWith(QLatin1Char(','))) tekst.chop(1);
        return tekst;
    }
    }
    return QString();
}

// Values from `fra` to `til` (both included) in steps of `steg`, counted so
// that no rounding drift adds or loses the last one.
std::vector<double> Trinn(double fra, double til, double steg) {
    std::vector<double> verdier;
    const int antall = static_cast<int>(std::lround((til - fra) / steg));
    for (int i = 0; i <= antall; ++i) verdier.push_back(fra + i * steg);
    return verdier;
}

// A title piece: plain text, or the small raised "o" of the degree sign.
struct Tittelbit {
    QString tekst;
    bool hevet = false;
};

// One picture being drawn.
class Tegning {
public:
    Tegning(Diagrambilde& ut, QSize storrelse, const QColor& bakgrunn, const QString& familie)
        : ut_(ut), familie_(familie) {
        ut_.Bilde = QImage(storrelse, QImage::Format_RGB32);
        ut_.Bilde.fill(bakgrunn);
        maler_.begin(&ut_.Bilde);
        maler_.setRenderHint(QPainter::Antialiasing);
        maler_.setRenderHint(QPainter::TextAntialiasing);
        // Numbers and titles are about a twenty-eighth of the picture high.
        skrift_px_ = storrelse.height() / 28.0;
    }

    double B() const { return ut_.Bilde.width(); }
    double H() const { return ut_.Bilde.height(); }
    QPainter& Maler() { return maler_; }

    QFont Skrift(bool fet = false, double skala = 1) const {
        // Lag_Skrift takes points; the picture is measured in pixels.
        return Lag_Skrift(familie_, skrift_px_ * skala * 72.0 / 96.0, fet);
    }

    // The plot area as fractions of the picture, and its value ranges.
    void Sett_Plott(double venstre, double topp, double hoyre, double bunn, double x_fra,
                    double x_til, double y_fra, double y_til) {
        ut_.Plott = QRectF(QPointF(venstre * B(), topp * H()), QPointF(hoyre * B(), bunn * H()));
        ut_.X_Fra = x_fra;
        ut_.X_Til = x_til;
        ut_.Y_Fra = y_fra;
        ut_.Y_Til = y_til;
    }
    QPointF P(double x, double y) const { return ut_.Punkt(x, y); }
    // The value of the horizontal axis at a pixel column.
    double Fra_X(double x_px) const {
        return ut_.X_Fra + (x_px - Plott().left()) / Plott().width() * (ut_.X_Til - ut_.X_Fra);
    }
    const QRectF& Plott() const { return ut_.Plott; }

    void Akser() {
        maler_.setPen(QPen(Qt::black, 1.5));
        maler_.drawLine(Plott().bottomLeft(), Plott().topLeft());
        maler_.drawLine(Plott().bottomLeft(), Plott().bottomRight());
    }

    // Tick marks below the horizontal axis and left of the vertical one.
    void X_Merker(double steg, double lengde) {
        maler_.setPen(QPen(Qt::black, 1));
        for (double x : Trinn(ut_.X_Fra, ut_.X_Til, steg)) {
            const QPointF p = P(x, ut_.Y_Fra);
            maler_.drawLine(p, p + QPointF(0, lengde));
        }
    }
    void Y_Merker(double steg, double lengde) {
        maler_.setPen(QPen(Qt::black, 1));
        for (double y : Trinn(ut_.Y_Fra, ut_.Y_Til, steg)) {
            const QPointF p = P(ut_.X_Fra, y);
            maler_.drawLine(p, p - QPointF(lengde, 0));
        }
    }

    // Numbers centred under the horizontal axis.
    void X_Etiketter(const std::vector<double>& verdier, Tallform form, double avstand) {
        maler_.setFont(Skrift());
        maler_.setPen(Qt::black);
        const QFontMetricsF mal(Skrift());
        for (double x : verdier) {
            const QString tekst = Tall(x, form);
            const QPointF p = P(x, ut_.Y_Fra);
            const double bredde = mal.horizontalAdvance(tekst);
            maler_.drawText(QPointF(p.x() - bredde / 2, p.y() + avstand + mal.ascent()), tekst);
            ut_.X_Etiketter << tekst;
        }
        x_etiketter_bunn_ = Plott().bottom() + avstand + mal.height();
    }

    // Numbers beside the vertical axis: to its right (inside the plot) or,
    // centred on their heights, to its left.
    void Y_Etiketter(const std::vector<double>& verdier, Tallform form, bool hoyre,
                     double avstand) {
        maler_.setFont(Skrift());
        maler_.setPen(Qt::black);
        const QFontMetricsF mal(Skrift());
        double bredest = 0;
        for (double y : verdier) {
            const QString tekst = Tall(y, form);
            const QPointF p = P(ut_.X_Fra, y);
            const double bredde = mal.horizontalAdvance(tekst);
            bredest = std::max(bredest, bredde);
            // Inside the plot a number stands just above its height, so the
            // one at 0 stays clear of the horizontal axis.
            const double x = hoyre ? p.x() + avstand : p.x() - avstand - bredde;
            const double grunnlinje =
                hoyre ? p.y() - mal.descent() - 1 : p.y() - mal.height() / 2 + mal.ascent();
            maler_.drawText(QPointF(x, grunnlinje), tekst);
            ut_.Y_Etiketter << tekst;
        }
        y_etiketter_venstre_ = hoyre ? Plott().left() : Plott().left() - avstand - bredest;
    }

    // A bold title centred under the axis numbers.
    void X_Tittel(const std::vector<Tittelbit>& biter) {
        const QFont vanlig = Skrift(true);
        const QFont liten = Skrift(true, 2.0 / 3.0);
        const QFontMetricsF mal(vanlig);
        const QFontMetricsF mal_liten(liten);
        double bredde = 0;
        QString lest;
        for (const auto& bit : biter) {
            bredde += bit.hevet ? mal_liten.horizontalAdvance(bit.tekst)
                                : mal.horizontalAdvance(bit.tekst);
            lest += bit.tekst;
        }
        const double x = Plott().center().x() - bredde / 2;
        const double grunnlinje = x_etiketter_bunn_ + mal.height() * 0.35 + mal.ascent();
        Skriv_Biter(biter, x, grunnlinje);
        ut_.X_Tittel = lest;
    }

    // A bold title written bottom to top, left of the vertical axis and its
    // numbers.
    void Y_Tittel(const QString& tekst) {
        const QFont skrift = Skrift(true);
        const QFontMetricsF mal(skrift);
        const double bredde = mal.horizontalAdvance(tekst);
        const double midt_x = y_etiketter_venstre_ - mal.height() * 0.35 - mal.height() / 2;
        maler_.save();
        maler_.translate(midt_x, Plott().center().y());
        maler_.rotate(-90);
        maler_.setFont(skrift);
        maler_.setPen(Qt::black);
        maler_.drawText(QPointF(-bredde / 2, -mal.height() / 2 + mal.ascent()), tekst);
        maler_.restore();
        ut_.Y_Tittel = tekst;
    }

    // Text pieces on one line from x, the raised "o" lifted by about half
    // the height of the letters.
    void Skriv_Biter(const std::vector<Tittelbit>& biter, double x, double grunnlinje) {
        const QFont vanlig = Skrift(true);
        const QFont liten = Skrift(true, 2.0 / 3.0);
        const QFontMetricsF mal(vanlig);
        maler_.setPen(Qt::black);
        for (const auto& bit : biter) {
            const QFont& skrift = bit.hevet ? liten : vanlig;
            maler_.setFont(skrift);
            const double y = bit.hevet ? grunnlinje - mal.ascent() * 0.45 : grunnlinje;
            maler_.drawText(QPointF(x, y), bit.tekst);
            x += QFontMetricsF(skrift).horizontalAdvance(bit.tekst);
        }
    }

    void Kurve(const Diagramkurve& kurve, double bredde) {
        const std::vector<Kurvepunkt>& punkter = kurve.punkter;
        QPainterPath sti;
        for (std::size_t i = 0; i < punkter.size(); ++i) {
            const QPointF p = P(punkter[i].x, punkter[i].y);
            if (i == 0)
                sti.moveTo(p);
            else
                sti.lineTo(p);
        }
        // Flat ends keep the dashes and dots apart as their pattern says.
        const Qt::PenCapStyle ende = kurve.stil == Linjestil::Hel ? Qt::RoundCap : Qt::FlatCap;
        maler_.setPen(QPen(Farge(kurve.farge), bredde, Pennestil(kurve.stil), ende, Qt::RoundJoin));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawPath(sti);
    }

private:
    Diagrambilde& ut_;
    QString familie_;
    QPainter maler_;
    double skrift_px_ = 12;
    double x_etiketter_bunn_ = 0;
    double y_etiketter_venstre_ = 0;
};


}  // namespace

Qt::PenStyle Pennestil(Linjestil stil) {
    switch (stil) {
    case Linjestil::Hel: return Qt::SolidLine;
    case Linjestil::Stiplet: return Qt::DashLine;
    case Linjestil::Prikket: return Qt::DotLine;
    }
    return Qt::SolidLine;
}

QPointF Diagrambilde::Punkt(double x, double y) const {
    return QPointF(Plott.left() + (x - X_Fra) / (X_Til - X_Fra) * Plott.width(),
                   Plott.bottom() - (y - Y_Fra) / (Y_Til - Y_Fra) * Plott.height());
}

QSize Diagramstorrelse() {
    // The diagram window's picture, 6255 × 5535 twips.
    return twips::Rekt(0, 0, 6255, 5535).size();
}

Diagrambilde Tegn_Temperaturdiagram(float bakketemp, QSize storrelse) {
    Diagrambilde ut;
    const Diagramverdier verdier = Temperaturverdier(bakketemp);
    Tegning t(ut, storrelse, Farge(verdier.bakgrunn), QStringLiteral("MS Sans Serif"));
    const double tg = bakketemp - 273.0;
    t.Sett_Plott(0.15, 0.05, 0.92, 0.80, tg - 20, tg, 0, 3.5);
    t.Akser();
    t.X_Merker(1, 4);
    t.Y_Merker(0.5, 4);
    t.X_Etiketter(Trinn(tg - 20, tg, 5), Tallform::En_Desimal, 6);
    t.Y_Etiketter(Trinn(0, 3.5, 0.5), Tallform::To_Desimaler, true, 4);
    t.X_Tittel({{QCoreApplication::translate("Diagrambilder", "Temperatur (")},
                {QStringLiteral("o"), true},
                {QStringLiteral("C)")}});
    t.Y_Tittel(QCoreApplication::translate("Diagrambilder", "Høyde (km)"));
    for (const Diagramkurve& kurve : verdier.kurver) t.Kurve(kurve, 2);
    return ut;
}

Diagrambilde Tegn_Trykkdiagram(QSize storrelse) {
    Diagrambilde ut;
    const Diagramverdier verdier = Trykkverdier();
    Tegning t(ut, storrelse, Farge(verdier.bakgrunn), QStringLiteral("MS Sans Serif"));
    t.Sett_Plott(0.15, 0.05, 0.92, 0.80, 60, 100, 0, 3.5);
    t.Akser();
    t.X_Merker(2, 4);
    t.Y_Merker(0.5, 4);
    t.X_Etiketter(Trinn(70, 100, 10), Tallform::En_Desimal, 6);
    t.Y_Etiketter(Trinn(0, 3.5, 0.5), Tallform::To_Desimaler, true, 4);
    t.X_Tittel({{QCoreApplication::translate("Diagrambilder", "Trykk  (%)")}});
    t.Y_Tittel(QCoreApplication::translate("Diagrambilder", "Høyde (km)"));
    for (const Diagramkurve& kurve : verdier.kurver) t.Kurve(kurve, 2);
    return ut;
}

Diagrambilde Tegn_Vinddiagram(int vindprofil, QSize storrelse) {
    // The scale and the writing of the numbers differ a little between the
    // three pictures.
    struct Oppsett {
        double fart_til;
        Tallform x_form;
        Tallform y_form;
    };
    const Oppsett oppsett = vindprofil == 1   ? Oppsett{20, Tallform::En_Desimal, Tallform::En_Desimal_Null_0}
                            : vindprofil == 2 ? Oppsett{15, Tallform::En_Desimal, Tallform::En_Desimal}
                                              : Oppsett{15, Tallform::Kortest, Tallform::Kortest};

    Diagrambilde ut;
    const Diagramverdier verdier = Vindverdier(vindprofil);
    Tegning t(ut, storrelse, Qt::white, QStringLiteral("Arial"));
    t.Sett_Plott(0.17, 0.05, 0.93, 0.80, 0, oppsett.fart_til, 0, 3);

    QPainter& maler = t.Maler();
    maler.setPen(QPen(Rammegra, 1));
    maler.setBrush(Farge(verdier.bakgrunn));
    maler.drawRect(t.Plott());

    t.Akser();
    t.X_Merker(5, 4);
    t.Y_Merker(0.5, 4);
    t.X_Etiketter(Trinn(0, oppsett.fart_til, 5), oppsett.x_form, 6);
    t.Y_Etiketter(Trinn(0, 3, 0.5), oppsett.y_form, false, 6);
    t.X_Tittel({{QCoreApplication::translate("Diagrambilder", "Vindhastighet (m/s)")}});
    t.Y_Tittel(QCoreApplication::translate("Diagrambilder", "Høyde (km)"));

    // Each arrow runs from the height axis to the wind speed; its head is 6
    // by 6 units of a 387 × 372 picture.
    const double hode_lengde = 6 * t.B() / 387;
    const double hode_halv = 3 * t.H() / 372;
    const Diagramkurve& kurve = verdier.kurver.front();
    const QColor pilfarge = Farge(kurve.farge);
    maler.setBrush(pilfarge);
    for (const Kurvepunkt& pil : kurve.punkter) {
        const QPointF start = t.P(0, pil.y);
        const QPointF spiss = t.P(pil.x, pil.y);
        const double hode_x = std::max(start.x(), spiss.x() - hode_lengde);
        maler.setPen(QPen(pilfarge, 1.2));
        maler.drawLine(start, QPointF(hode_x, spiss.y()));
        maler.setPen(Qt::NoPen);
        const QPointF hode[] = {spiss, QPointF(hode_x, spiss.y() - hode_halv),
                                QPointF(hode_x, spiss.y() + hode_halv)};
        maler.drawPolygon(hode, 3);
    }
    return ut;
}

Diagrambilde Tegn_Loftdiagram(QSize storrelse) {
    Diagrambilde ut;
    const Diagramverdier verdier = Loftverdier();
    Tegning t(ut, storrelse, Farge(verdier.bakgrunn), QStringLiteral("MS Sans Serif"));
    t.Sett_Plott(0.15, 0.12, 0.95, 0.80, 40, 100, 200, 600);

    // The grid: a line every 5 °C and every 50 kg across the whole plot.
    QPainter& maler = t.Maler();
    maler.setPen(QPen(Qt::black, 1));
    for (double x : Trinn(40, 100, 5)) maler.drawLine(t.P(x, 200), t.P(x, 600));
    for (double y : Trinn(200, 600, 50)) maler.drawLine(t.P(40, y), t.P(100, y));

    t.X_Etiketter(Trinn(40, 100, 5), Tallform::Heltall, 4);
    t.Y_Etiketter(Trinn(200, 600, 50), Tallform::Heltall, false, 4);
    t.X_Tittel({{QCoreApplication::translate("Diagrambilder", "Temperatur i ballongen  (")},
                {QStringLiteral("o"), true},
                {QStringLiteral("C)")}});
    t.Y_Tittel(QCoreApplication::translate("Diagrambilder", "Løfte-evne (kg)"));

    // Above 600 kg the cold-day curve runs on over the top line.
    for (const Diagramkurve& kurve : verdier.kurver) t.Kurve(kurve, 2);

    // Each legend stands beside its curve, clear of it along its whole
    // width: the warm day's just below the red curve near 82 °C, the cold
    // day's just above the blue one near 57 °C. Both curves rise to the
    // right.
    const QFontMetricsF mal(t.Skrift(true));
    const double linje = mal.height();
    const double bredde = mal.horizontalAdvance(QStringLiteral("Utetemp."));
    auto kurve_y = [&](float bakketemp, double x_px) {
        const double grader = t.Fra_X(x_px);
        return t.P(grader, Loefteevne(bakketemp, grader + 273.0)).y();
    };
    const double varm_x = 0.71 * t.B();
    const QPointF varm_plass(varm_x, kurve_y(Bakketemp_Hoy, varm_x) + 0.35 * linje);
    const double kald_x = 0.39 * t.B();
    const QPointF kald_plass(kald_x, kurve_y(Bakketemp_Lav, kald_x + bredde) - 2.3 * linje);

    // Beside the words, a short piece of the curve's own line, so the legend
    // names its curve by style as well as by place.
    auto forklaring = [&](QPointF plass, const QString& linje1, const QString& grader,
                          const Diagramkurve& kurve) {
        t.Skriv_Biter({{linje1}}, plass.x(), plass.y() + mal.ascent());
        t.Skriv_Biter({{grader}, {QStringLiteral("o"), true}, {QStringLiteral("C")}}, plass.x(),
                      plass.y() + linje + mal.ascent());
        // Left of the words, where both rising curves run lower.
        const double midt = plass.y() + 1.5 * linje;
        const double til = plass.x() - 0.3 * linje;
        t.Maler().save();
        t.Maler().setPen(QPen(Farge(kurve.farge), 2, Pennestil(kurve.stil), Qt::FlatCap));
        t.Maler().drawLine(QPointF(til - 2.3 * linje, midt), QPointF(til, midt));
        t.Maler().restore();
        ut.Forklaringer << linje1 << grader + QStringLiteral("oC");
    };
    forklaring(varm_plass, QStringLiteral("Utetemp.  "), QStringLiteral("+5"), verdier.kurver.at(0));
    forklaring(kald_plass, QStringLiteral("Utetemp.         "), QStringLiteral("-10"), verdier.kurver.at(1));
    return ut;
}

}  // namespace svevelab
