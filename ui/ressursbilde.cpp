#include "ui/ressursbilde.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

#include "platform/skjermforhold.h"
#include "ui/bildelager.h"
#include "ui/svg_tekster.h"
#include "platform/malform.h"

namespace svevelab {

namespace {

QByteArray Kjennetegn(const QResource& kilde) {
    if (!kilde.isValid()) return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(kilde.data()), static_cast<qsizetype>(kilde.size()));
}

}  // namespace

QByteArray Ressursbilde_Kjennetegn(const QString& navn) {
    return Kjennetegn(QResource(QStringLiteral(":/bilder/") + navn));
}

QPixmap Ressursbilde(const QString& navn, QSize storrelse, qreal forhold) {
    const QSize logisk = storrelse.expandedTo(QSize(1, 1));
    // The picture's bytes as the program holds them (packed or not) tell one
    // version of it from another without unpacking it first.
    const QResource kilde(QStringLiteral(":/bilder/") + navn);
    QByteArray lagret_som = Kjennetegn(kilde);
    // In Bokmål the picture is drawn as it stands (its words are Bokmål);
    // in Nynorsk its words are translated, and the translated picture is
    // what the kept copy is known by.
    QByteArray svg;
    if (Aktiv_Malform() != Malform::Bokmal) {
        const QByteArray utpakket = kilde.uncompressedData();
        svg = Oversett_Svg_Tekster(utpakket);
        if (svg != utpakket) lagret_som = svg;
    }
    // Drawing an SVG costs more than reading its pixels back: the menu's
    // pictures alone were most of the start-up.
    if (std::optional<QImage> lagret = Hent_Lagret_Bilde(navn, logisk, forhold, lagret_som)) {
        // Kept with an alpha channel, as a freshly drawn picture has one; the
        // pixmap shares the pixels instead of scanning and converting them.
        QPixmap bilde = QPixmap::fromImage(std::move(*lagret), Qt::NoOpaqueDetection);
        bilde.setDevicePixelRatio(forhold);
        return bilde;
    }

    QPixmap bilde = Nytt_Pixmap(logisk, forhold, Qt::transparent);
    QSvgRenderer tegner(svg.isEmpty() ? kilde.uncompressedData() : svg);
    if (tegner.isValid()) {
        {
            // The painter works in logical pixels; the ratio maps them onto
            // the device pixels, so the picture is drawn at full density.
            QPainter maler(&bilde);
            tegner.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
        }
        Lagre_Bilde(navn, logisk, forhold, lagret_som, bilde.toImage());
    }
    return bilde;
}

QPixmap Ressursbilde(const QString& navn, QSize storrelse, const QWidget* for_widget) {
    return Ressursbilde(navn, storrelse, Skjermforhold(for_widget));
}

namespace {

// An icon drawn from one of the program's square pictures at whatever size
// it is asked for, as an SVG icon would be, but through Ressursbilde: the
// sizes drawn once are read back from the kept pictures, and no icon engine
// plugin has to be loaded for it.
class Ressursikon : public QIconEngine {
public:
    explicit Ressursikon(QString navn) : navn_(std::move(navn)) {}

    QSize actualSize(const QSize& storrelse, QIcon::Mode, QIcon::State) override {
        const int side = std::min(storrelse.width(), storrelse.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& storrelse, QIcon::Mode modus, QIcon::State tilstand) override {
        const QSize side = actualSize(storrelse, modus, tilstand);
        if (side.isEmpty()) return QPixmap();
        QPixmap bilde = Ressursbilde(navn_, side, 1.0);
        // Greyed and highlighted as the style does it for any icon.
        if (modus != QIcon::Normal && QApplication::style()) {
            QStyleOption valg;
            valg.palette = QGuiApplication::palette();
            bilde = QApplication::style()->generatedIconPixmap(modus, bilde, &valg);
        }
        return bilde;
    }

    void paint(QPainter* maler, const QRect& rute, QIcon::Mode modus, QIcon::State tilstand) override {
        const qreal forhold = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
        QPixmap bilde = pixmap(rute.size() * forhold, modus, tilstand);
        bilde.setDevicePixelRatio(forhold);
        // Centred in the rectangle, as Qt centres any icon.
        QRect plass(QPoint(0, 0), bilde.deviceIndependentSize().toSize());
        plass.moveCenter(rute.center());
        maler->drawPixmap(plass, bilde);
    }

    QIconEngine* clone() const override { return new Ressursikon(navn_); }
    QString key() const override { return QStringLiteral("svevelab-ressursikon"); }

private:
    QString navn_;
};

}  // namespace

QIcon Programikon() {
    return QIcon(new Ressursikon(QStringLiteral("ikon.svg")));
}

}  // namespace svevelab
