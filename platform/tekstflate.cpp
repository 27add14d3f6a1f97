#include "platform/tekstflate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

#include "platform/skjermforhold.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

Tekstflate::Tekstflate(QWidget* forelder) : QWidget(forelder) {
    // The kept image covers the whole surface, so nothing shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont Tekstflate::Skrift() const {
    return Lag_Skrift(familie_, punkt_, fet_, kursiv_);
}

void Tekstflate::Tilpass_Bilde() {
    // Grow only: a surface made smaller and then larger again still has its
    // drawing. The image has the screen's density, so the text on it is as
    // sharp as the text of the controls around it.
    const qreal forhold = Skjermforhold(this);
    const QSize har = bilde_.isNull() ? QSize(0, 0) : bilde_.deviceIndependentSize().toSize();
    const QSize onsket(std::max(width(), har.width()), std::max(height(), har.height()));
    if (!bilde_.isNull() && onsket == har && bilde_.devicePixelRatio() == forhold) return;
    QImage nytt = Nytt_Bilde(onsket.expandedTo(QSize(1, 1)), forhold, QImage::Format_RGB32, bakgrunn_);
    if (!bilde_.isNull()) {
        QPainter maler(&nytt);
        maler.drawImage(0, 0, bilde_);
    }
    bilde_ = std::move(nytt);
}

void Tekstflate::Oppdater() {
    // Drawing from the paint step itself must not ask for another paint.
    if (!maler_) update();
}

void Tekstflate::Skriv(const QString& tekst) {
    Tilpass_Bilde();
    const QFont skrift = Skrift();
    const QFontMetrics mal(skrift);
    const QPointF plass(x_ / twips::Per_Piksel, y_ / twips::Per_Piksel);
    const int bredde = mal.horizontalAdvance(tekst);
    if (!tekst.isEmpty()) {
        QPainter maler(&bilde_);
        maler.setFont(skrift);
        maler.setPen(farge_);
        maler.drawText(QPointF(plass.x(), plass.y() + mal.ascent()), tekst);
        utskrifter_.push_back({tekst, plass, static_cast<double>(bredde), familie_, punkt_, fet_,
                               kursiv_, farge_});
        linjer_.back() += tekst;
        Oppdater();
    }
    x_ += twips::Fra_Piksler(bredde);
}

void Tekstflate::Linjeslutt() {
    x_ = 0;
    y_ += Linjehoyde();
    linjer_.append(QString());
}

void Tekstflate::Skriv_Linje(const QString& tekst) {
    Skriv(tekst);
    Linjeslutt();
}

void Tekstflate::Skriv_Hevet(double k, const QString& tegn) {
    const double hevet = k * punkt_;
    y_ -= hevet;
    Skriv(tegn);
    y_ += hevet;
}

void Tekstflate::Tom() {
    Tilpass_Bilde();
    bilde_.fill(bakgrunn_);
    x_ = 0;
    y_ = 0;
    utskrifter_.clear();
    linjer_ = QStringList{QString()};
    Oppdater();
}

void Tekstflate::Sett_Skrift(const QString& familie, double punkt, bool fet, bool kursiv) {
    familie_ = familie;
    punkt_ = punkt;
    fet_ = fet;
    kursiv_ = kursiv;
}

void Tekstflate::Sett_Skrifttype(const QString& familie) { familie_ = familie; }
void Tekstflate::Sett_Storrelse(double punkt) { punkt_ = punkt; }
void Tekstflate::Sett_Fet(bool fet) { fet_ = fet; }
void Tekstflate::Sett_Kursiv(bool kursiv) { kursiv_ = kursiv; }
void Tekstflate::Sett_Farge(const QColor& farge) { farge_ = farge; }

void Tekstflate::Sett_Bakgrunn(const QColor& farge) {
    bakgrunn_ = farge;
    Tom();
}

double Tekstflate::Tekstbredde(const QString& tekst) const {
    return twips::Fra_Piksler(QFontMetrics(Skrift()).horizontalAdvance(tekst));
}

double Tekstflate::Linjehoyde() const {
    return twips::Fra_Piksler(QFontMetrics(Skrift()).lineSpacing());
}

void Tekstflate::Ved_Maling(std::function<void(Tekstflate&)> tegning) {
    tegning_ = std::move(tegning);
    update();
}

void Tekstflate::paintEvent(QPaintEvent* hendelse) {
    Tilpass_Bilde();
    if (tegning_) {
        maler_ = true;
        tegning_(*this);
        maler_ = false;
    }
    QPainter maler(this);
    // The source rectangle counts the image's own (device) pixels.
    const QRectF omrade(hendelse->rect());
    const qreal forhold = bilde_.devicePixelRatio();
    maler.drawImage(omrade, bilde_,
                    QRectF(omrade.topLeft() * forhold, omrade.size() * forhold));
}

void Tekstflate::resizeEvent(QResizeEvent* hendelse) {
    QWidget::resizeEvent(hendelse);
    Tilpass_Bilde();
}

}  // namespace svevelab
