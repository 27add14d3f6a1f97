#include "flight/kontroller.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

// The line between the centres of the pixels the two points fall in, so
// that a one-pixel line covers whole pixels.
QLineF Pikselstrek(QPointF a, QPointF b) {
    return QLineF(QPointF(std::floor(a.x()) + 0.5, std::floor(a.y()) + 0.5),
                  QPointF(std::floor(b.x()) + 0.5, std::floor(b.y()) + 0.5));
}

// What a line can touch: its box, `rom` wider on every side.
QRectF Strekomfang(const QLineF& strek, double rom) {
    return QRectF(strek.p1(), strek.p2()).normalized().adjusted(-rom, -rom, rom, rom);
}

QPen Strekpenn(const QColor& farge, int bredde, Strekstil stil) {
    QPen penn(farge, bredde);
    penn.setCapStyle(Qt::FlatCap);
    if (stil == Strekstil::Prikket) {
        penn.setStyle(Qt::CustomDashLine);
        penn.setDashPattern({1.0, 2.0});
    }
    return penn;
}

}  // namespace

// ---------------------------------------------------------------------------
// Linjekontroll and Figurkontroll

void Linjekontroll::setVisible(bool synlig) {
    if (synlig_ == synlig) return;
    synlig_ = synlig;
    eier_->update();
}

void Linjekontroll::Sett(float x1, float y1, float x2, float y2) {
    if (x1 == X1 && y1 == Y1 && x2 == X2 && y2 == Y2) return;
    const QRectF for_(QPointF(X1, Y1), QPointF(X2, Y2));
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    if (synlig_) eier_->Oppdater_Skala(for_.normalized(), QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized());
}

void Figurkontroll::setVisible(bool synlig) {
    if (synlig_ == synlig) return;
    synlig_ = synlig;
    eier_->Oppdater_Skala(Rekt());
}

void Figurkontroll::Plasser(float left, float top, float width, float height) {
    QRectF for_ = Rekt();
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    if (synlig_ && Rekt() != for_) eier_->Oppdater_Skala(for_, Rekt());
}

// ---------------------------------------------------------------------------
// Bildeboks

Bildeboks::Bildeboks(QWidget* forelder, Kantstil kant) : QWidget(forelder), kant_(kant) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Bildeboks::~Bildeboks() {
    for (Linjekontroll* linje : linjer_) delete linje;
    for (Figurkontroll* figur : figurer_) delete figur;
}

int Bildeboks::Kantbredde() const {
    switch (kant_) {
        case Kantstil::Ingen: return 0;
        case Kantstil::Enkel: return 1;
        case Kantstil::Senket: return 2;
    }
    return 0;
}

QSize Bildeboks::Indre() const {
    int k = Kantbredde();
    return QSize(std::max(width() - 2 * k, 0), std::max(height() - 2 * k, 0));
}

void Bildeboks::Sett_Bilde(const QImage& bilde) {
    bilde_ = bilde;
    update();
}

void Bildeboks::Sett_Skala(float bredde, float hoyde) {
    skala_b_ = bredde;
    skala_h_ = hoyde;
    pikselskala_ = false;
}

void Bildeboks::Pikselskala() {
    pikselskala_ = true;
    skala_b_ = static_cast<float>(Indre().width());
    skala_h_ = static_cast<float>(Indre().height());
}

float Bildeboks::Piksler_X(float x) const {
    return skala_b_ == 0 ? 0 : x * static_cast<float>(Indre().width()) / skala_b_;
}

float Bildeboks::Piksler_Y(float y) const {
    return skala_h_ == 0 ? 0 : y * static_cast<float>(Indre().height()) / skala_h_;
}

QPointF Bildeboks::Til_Piksler(float x, float y) const {
    return QPointF(Piksler_X(x), Piksler_Y(y));
}

void Bildeboks::resizeEvent(QResizeEvent*) {
    // The drawing has the screen's density: lines and the scene's sprite are
    // drawn on device pixels, not blown up from logical ones.
    const QSize indre = Indre();
    const qreal forhold = Skjermforhold(this);
    if (tegning_.isNull() || tegning_.size() != Enhetsstorrelse(QSizeF(indre), forhold) ||
        tegning_.devicePixelRatio() != forhold) {
        QImage ny = Nytt_Bilde(indre, forhold, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
        if (!tegning_.isNull()) {
            QPainter maler(&ny);
            maler.drawImage(0, 0, tegning_);
        }
        tegning_ = ny;
        ++revisjon_;
    }
    if (pikselskala_) Pikselskala();
}

QRect Bildeboks::Pikselrekt(const QRectF& skalarekt, int utvidelse) const {
    QPointF a = Til_Piksler(static_cast<float>(skalarekt.left()), static_cast<float>(skalarekt.top()));
    QPointF b = Til_Piksler(static_cast<float>(skalarekt.right()), static_cast<float>(skalarekt.bottom()));
    QRect r = QRectF(a, b).normalized().toAlignedRect();
    int k = Kantbredde();
    return r.adjusted(-utvidelse, -utvidelse, utvidelse, utvidelse).translated(k, k);
}

void Bildeboks::Oppdater_Skala(const QRectF& omrade) {
    update(Pikselrekt(omrade, 4));
}

void Bildeboks::Oppdater_Skala(const QRectF& for_, const QRectF& etter) {
    // A control moved a little: one rectangle over both places is about as
    // large as the two, and the window system gets one piece, not several.
    const QRect a = Pikselrekt(for_, 4), b = Pikselrekt(etter, 4);
    if (a.intersects(b))
        update(a.united(b));
    else {
        update(a);
        update(b);
    }
}

void Bildeboks::Oppdater_Enheter(const QRect& enhetsrekt) {
    if (enhetsrekt.isEmpty()) return;
    const qreal forhold = tegning_.devicePixelRatio();
    // Outwards to whole logical pixels, and one more on every side: at a
    // fractional ratio the repaint is rounded to device pixels again.
    const QRect logisk = QRectF(enhetsrekt.x() / forhold, enhetsrekt.y() / forhold, enhetsrekt.width() / forhold,
                                enhetsrekt.height() / forhold)
                             .toAlignedRect();
    const int k = Kantbredde();
    update(logisk.adjusted(-1, -1, 1, 1).translated(k, k));
}

void Bildeboks::PSet(float x, float y) {
    if (tegning_.isNull()) return;
    QPointF p = Til_Piksler(x, y);
    int b = std::max(DrawWidth, 1);
    // A dot of width b covers b × b pixels with the point at its centre.
    QRect rute(static_cast<int>(std::floor(p.x() - (b - 1) / 2.0)),
               static_cast<int>(std::floor(p.y() - (b - 1) / 2.0)), b, b);
    QPainter maler(&tegning_);
    maler.fillRect(rute, ForeColor);
    ++revisjon_;
    update(rute.translated(Kantbredde(), Kantbredde()));
}

void Bildeboks::Line(float x1, float y1, float x2, float y2) {
    if (tegning_.isNull()) return;
    QPainter maler(&tegning_);
    const QPen penn = Strekpenn(ForeColor, std::max(DrawWidth, 1), DrawStyle);
    maler.setPen(penn);
    const QLineF strek = Pikselstrek(Til_Piksler(x1, y1), Til_Piksler(x2, y2));
    // A line drawn again over itself, as the map's trail is on every tick,
    // changes only its new part: only that is repainted.
    const qreal forhold = tegning_.devicePixelRatio();
    const QRectF omfang = Strekomfang(strek, penn.widthF() + 2);
    for_linje_.Husk(tegning_, QRectF(omfang.topLeft() * forhold, omfang.size() * forhold).toAlignedRect());
    maler.drawLine(strek);
    maler.end();
    ++revisjon_;
    Oppdater_Enheter(for_linje_.Endret(tegning_));
}

void Bildeboks::Fyll(float x1, float y1, float x2, float y2, const QColor& farge) {
    if (tegning_.isNull()) return;
    QPointF a = Til_Piksler(x1, y1);
    QPointF b = Til_Piksler(x2, y2);
    QRect r(QPoint(static_cast<int>(std::lround(std::min(a.x(), b.x()))),
                   static_cast<int>(std::lround(std::min(a.y(), b.y())))),
            QPoint(static_cast<int>(std::lround(std::max(a.x(), b.x()))),
                   static_cast<int>(std::lround(std::max(a.y(), b.y())))));
    QPainter maler(&tegning_);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.fillRect(r, farge);
    ++revisjon_;
    update(r.translated(Kantbredde(), Kantbredde()));
}

void Bildeboks::Bue(float x, float y, float r, double vinkel1, double vinkel2, const QColor& farge) {
    if (tegning_.isNull()) return;
    QPointF m = Til_Piksler(x, y);
    double rp = Piksler_X(r);  // a round arc: the radius counts in horizontal units
    constexpr double grader_per_radian = 180.0 / 3.14159265358979;
    double start = vinkel1 * grader_per_radian;
    double spenn = std::fmod(vinkel2 * grader_per_radian - start, 360.0);
    if (spenn < 0) spenn += 360.0;
    QPainter maler(&tegning_);
    maler.setRenderHint(QPainter::Antialiasing);
    QPen penn(farge, std::max(DrawWidth, 1));
    penn.setCapStyle(Qt::FlatCap);
    maler.setPen(penn);
    const QRectF ramme(m.x() - rp, m.y() - rp, 2 * rp, 2 * rp);
    maler.drawArc(ramme, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(spenn * 16)));
    ++revisjon_;
    // The whole circle bounds the arc, pen and smoothing included.
    const int rom = std::max(DrawWidth, 1) + 2;
    update(ramme.toAlignedRect().adjusted(-rom, -rom, rom, rom).translated(Kantbredde(), Kantbredde()));
}

void Bildeboks::Tom_Tegning() {
    tegning_.fill(Qt::transparent);
    ++revisjon_;
    update();
}

Linjekontroll& Bildeboks::Ny_Linje() {
    linjer_.push_back(new Linjekontroll(this));
    return *linjer_.back();
}

Figurkontroll& Bildeboks::Ny_Figur() {
    figurer_.push_back(new Figurkontroll(this));
    return *figurer_.back();
}

void Bildeboks::Tegn_Figur(QPainter& maler, const Figurkontroll& figur) const {
    if (!figur.Visible()) return;
    QPointF a = Til_Piksler(figur.Left, figur.Top);
    QPointF b = Til_Piksler(figur.Left + figur.Width, figur.Top + figur.Height);
    QRectF r = QRectF(a, b).normalized();
    if (r.width() <= 0 || r.height() <= 0) return;
    if (figur.Kantlinje) {
        QPen penn(figur.BorderColor, figur.BorderWidth);
        penn.setJoinStyle(Qt::MiterJoin);
        maler.setPen(penn);
        double halv = figur.BorderWidth / 2.0;
        r.adjust(halv, halv, -halv, -halv);
    } else {
        maler.setPen(Qt::NoPen);
    }
    maler.setBrush(figur.Fylt ? QBrush(figur.FillColor) : QBrush(Qt::NoBrush));
    if (figur.Shape == Figurform::Sirkel) {
        double d = std::min(r.width(), r.height());
        QRectF sirkel(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        maler.setRenderHint(QPainter::Antialiasing, true);
        maler.drawEllipse(sirkel);
        maler.setRenderHint(QPainter::Antialiasing, false);
    } else {
        maler.drawRect(r);
    }
}

void Bildeboks::paintEvent(QPaintEvent* hendelse) {
    // The painter of a paint event is already limited to the exposed region:
    // everything below may draw the whole box, and only that region changes.
    const QRegion& utsatt = hendelse->region();
    QPainter maler(this);
    QRect ute = rect();
    int k = Kantbredde();
    QRect indre(k, k, Indre().width(), Indre().height());
    // The edge only when the region reaches it; inside, the region alone
    // keeps the drawing off the edge.
    const bool kant_utsatt = !indre.contains(utsatt.boundingRect());
    if (kant_utsatt && kant_ == Kantstil::Enkel) {
        maler.fillRect(ute, Qt::black);
    } else if (kant_utsatt && kant_ == Kantstil::Senket) {
        // A sunken edge: dark above and to the left, light below and right.
        maler.fillRect(ute, QColor(255, 255, 255));
        maler.fillRect(QRect(0, 0, ute.width() - 1, 1), QColor(128, 128, 128));
        maler.fillRect(QRect(0, 0, 1, ute.height() - 1), QColor(128, 128, 128));
        maler.fillRect(QRect(1, 1, ute.width() - 3, 1), QColor(64, 64, 64));
        maler.fillRect(QRect(1, 1, 1, ute.height() - 3), QColor(64, 64, 64));
        maler.fillRect(QRect(1, ute.height() - 2, ute.width() - 2, 1), QColor(212, 208, 200));
        maler.fillRect(QRect(ute.width() - 2, 1, 1, ute.height() - 2), QColor(212, 208, 200));
    }
    if (k > 0 && kant_utsatt) maler.setClipRect(indre, Qt::IntersectClip);
    maler.translate(k, k);
    maler.fillRect(QRect(QPoint(0, 0), indre.size()), BackColor);
    if (!bilde_.isNull()) maler.drawImage(0, 0, bilde_);
    // A shape, like a line below, only where it reaches into the region.
    const QRectF utsatt_omfang = QRectF(utsatt.boundingRect()).translated(-k, -k);
    auto utenfor = [&](const Figurkontroll& figur) {
        const QRectF omfang = QRectF(Til_Piksler(figur.Left, figur.Top),
                                     Til_Piksler(figur.Left + figur.Width, figur.Top + figur.Height))
                                  .normalized()
                                  .adjusted(-2, -2, 2, 2);
        return !omfang.intersects(utsatt_omfang);
    };
    for (const Figurkontroll* figur : figurer_)
        if (figur->Under_Tegning && !utenfor(*figur)) Tegn_Figur(maler, *figur);
    maler.drawImage(0, 0, tegning_);
    for (const Figurkontroll* figur : figurer_)
        if (!figur->Under_Tegning && !utenfor(*figur)) Tegn_Figur(maler, *figur);
    // Only the lines that reach into the exposed region: when the balloon
    // moves, one small patch of the scene is repainted under sixty arrows.
    bool kantutjevning = false;
    for (const Linjekontroll* linje : linjer_) {
        if (!linje->Visible()) continue;
        const QLineF strek = Pikselstrek(Til_Piksler(linje->X1, linje->Y1), Til_Piksler(linje->X2, linje->Y2));
        // The pen's half width and the smoothing's pixel on every side.
        const QRectF omfang = Strekomfang(strek, linje->BorderWidth + 2);
        if (!omfang.intersects(utsatt_omfang) || !utsatt.intersects(omfang.toAlignedRect().translated(k, k)))
            continue;
        maler.setPen(Strekpenn(linje->BorderColor, linje->BorderWidth, linje->BorderStyle));
        // Smoothing only for slanted lines; switching it costs, so only on a
        // change.
        const bool skra = linje->X1 != linje->X2 && linje->Y1 != linje->Y2;
        if (skra != kantutjevning) {
            maler.setRenderHint(QPainter::Antialiasing, skra);
            kantutjevning = skra;
        }
        maler.drawLine(strek);
    }
}

// ---------------------------------------------------------------------------
// Bildekontroll

Bildekontroll::Bildekontroll(QWidget* forelder, bool strekk) : QWidget(forelder), strekk_(strekk) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bildekontroll::Sett_Bilde(const QImage& bilde) {
    bilde_ = bilde;
    // Its logical size: a picture of a higher density is no larger.
    if (!strekk_ && !bilde.isNull()) resize(bilde.deviceIndependentSize().toSize());
    update();
}

void Bildekontroll::paintEvent(QPaintEvent*) {
    if (bilde_.isNull()) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, strekk_);
    if (strekk_)
        maler.drawImage(rect(), bilde_);
    else
        maler.drawImage(0, 0, bilde_);
}

}  // namespace svevelab
