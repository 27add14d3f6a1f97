#include "platform/tekstflate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/farger.h"
#include "platform/skjermforhold.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

Tekstflate::Tekstflate(QWidget* forelder)
    : QWidget(forelder), bakgrunn_(Programfarge(Fargerolle::Side)), farge_(Programfarge(Fargerolle::Tekst)) {
    // The kept image covers the whole surface, so nothing shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A ground given by its role follows the palette; a surface that prints
    // afresh at every paint then prints in the new colours at once (owners
    // that print only once print again themselves).
    Ved_Fargeskifte(this, [this] {
        if (bakgrunnsrolle_) Sett_Bakgrunn(*bakgrunnsrolle_);
        update();
    });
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

double Tekstflate::Ombrekksbredde() const {
    return ombrekk_ > 0 ? ombrekk_ : twips::Fra_Piksler(width());
}

void Tekstflate::Skriv(const QString& tekst) {
    QString rest = tekst;
    if (linjestart_) {
        // The blanks that begin a line are its indent for any wrapped line.
        qsizetype blanke = 0;
        while (blanke < rest.size() && rest[blanke] == QLatin1Char(' ')) ++blanke;
        if (blanke < rest.size()) {
            innrykk_ = x_ + Tekstbredde(rest.left(blanke));
            linjestart_ = false;
        }
    }
    const double grense = Ombrekksbredde();
    // Blanks at the end may run past the edge: nobody sees them.
    const auto bredde = [this](const QString& t, qsizetype n) {
        while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
        return Tekstbredde(t.left(n));
    };
    while (x_ + bredde(rest, rest.size()) > grense) {
        // The longest part up to a space that fits; a word longer than any
        // line stays whole on a line of its own. A longer part is never
        // narrower, so the spaces are halved rather than tried one by one
        // from the end: a long paragraph (a Nynorsk one wraps more often)
        // costs a few measurements per line instead of one per word.
        std::vector<qsizetype> mellomrom;
        for (qsizetype i = rest.indexOf(QLatin1Char(' '), 1); i > 0; i = rest.indexOf(QLatin1Char(' '), i + 1))
            mellomrom.push_back(i);
        const auto forbi = std::partition_point(mellomrom.begin(), mellomrom.end(),
                                                [&](qsizetype i) { return x_ + bredde(rest, i) <= grense; });
        qsizetype brudd = -1;
        if (forbi != mellomrom.begin() && !QStringView(rest).left(*std::prev(forbi)).trimmed().isEmpty())
            brudd = *std::prev(forbi);
        if (brudd < 0 && x_ <= innrykk_) {
            // Already as far left as the line starts: the word is wider than
            // any line. It stands alone, and the words after it wrap below.
            qsizetype ord = 0;
            while (ord < rest.size() && rest[ord] == QLatin1Char(' ')) ++ord;
            brudd = rest.indexOf(QLatin1Char(' '), ord);
            if (brudd < 0) break;
        }
        if (brudd < 0) {
            // Nothing fits here: go on below.
            if (rest.trimmed().isEmpty()) break;
            const double innrykk = innrykk_;
            Linjeslutt();
            x_ = innrykk;
            innrykk_ = innrykk;
            linjestart_ = false;
            while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
            continue;
        }
        Skriv_Stykke(rest.left(brudd));
        rest = rest.mid(brudd);
        while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
        const double innrykk = innrykk_;
        Linjeslutt();
        x_ = innrykk;
        innrykk_ = innrykk;
        linjestart_ = false;
    }
    Skriv_Stykke(rest);
}

void Tekstflate::Skriv_Avsnitt(const QString& merket_tekst) {
    const QColor grunnfarge = farge_;
    const bool grunn_fet = fet_;
    const bool grunn_kursiv = kursiv_;
    double heving = 0;
    QString stykke;
    auto skriv_ut = [&] {
        if (stykke.isEmpty()) return;
        if (heving > 0)
            Skriv_Hevet(heving, stykke);
        else
            Skriv(stykke);
        stykke.clear();
    };
    for (qsizetype i = 0; i < merket_tekst.size(); ++i) {
        const QChar tegn = merket_tekst[i];
        if (tegn == QLatin1Char('\n')) {
            skriv_ut();
            Linjeslutt();
            continue;
        }
        if (tegn == QLatin1Char('<')) {
            const qsizetype slutt = merket_tekst.indexOf(QLatin1Char('>'), i);
            const QString merke = slutt > i ? merket_tekst.mid(i + 1, slutt - i - 1) : QString();
            static const QStringList kjente{QStringLiteral("b"), QStringLiteral("/b"), QStringLiteral("i"),
                                            QStringLiteral("/i"), QStringLiteral("bi"), QStringLiteral("/bi"),
                                            QStringLiteral("rod"), QStringLiteral("/rod"), QStringLiteral("sup"),
                                            QStringLiteral("/sup"), QStringLiteral("sup6"), QStringLiteral("/sup6")};
            if (kjente.contains(merke)) {
                skriv_ut();
                if (merke == QLatin1String("b")) fet_ = true;
                else if (merke == QLatin1String("/b")) fet_ = grunn_fet;
                else if (merke == QLatin1String("i")) kursiv_ = true;
                else if (merke == QLatin1String("/i")) kursiv_ = grunn_kursiv;
                else if (merke == QLatin1String("bi")) fet_ = kursiv_ = true;
                else if (merke == QLatin1String("/bi")) { fet_ = grunn_fet; kursiv_ = grunn_kursiv; }
                else if (merke == QLatin1String("rod")) farge_ = Programfarge(Fargerolle::Rod_Tekst);
                else if (merke == QLatin1String("/rod")) farge_ = grunnfarge;
                else if (merke == QLatin1String("sup")) heving = 7;
                else if (merke == QLatin1String("sup6")) heving = 6;
                else heving = 0;
                i = slutt;
                continue;
            }
        }
        stykke += tegn;
    }
    skriv_ut();
}

void Tekstflate::Skriv_Stykke(const QString& tekst) {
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
    innrykk_ = 0;
    linjestart_ = true;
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
    Skriv_Stykke(tegn);
    y_ += hevet;
}

void Tekstflate::Tom() {
    Tilpass_Bilde();
    bilde_.fill(bakgrunn_);
    x_ = 0;
    y_ = 0;
    innrykk_ = 0;
    linjestart_ = true;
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
    bakgrunnsrolle_.reset();
    bakgrunn_ = farge;
    Tom();
}

void Tekstflate::Sett_Bakgrunn(Fargerolle rolle) {
    Sett_Bakgrunn(Programfarge(rolle));
    bakgrunnsrolle_ = rolle;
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
