// Reading and drawing a compiled-in SVG picture the way the windows do, for
// the picture tests.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QtGlobal>

#include <vector>

namespace svevelab {

// What reading a picture gave: the warnings QtSvg printed while it read it
// (unknown elements, links it cannot follow — a picture that needs them does
// not look as drawn), and its size and view box.
struct Svg_Lest {
    bool gyldig = false;
    std::vector<QString> advarsler;
    QSize storrelse;
    QRectF boks;
};

inline std::vector<QString>& Svg_Advarsler() {
    static std::vector<QString> advarsler;
    return advarsler;
}

inline void Samle_Svg_Advarsler(QtMsgType, const QMessageLogContext& kontekst, const QString& tekst) {
    if (kontekst.category && QByteArray(kontekst.category).startsWith("qt.svg"))
        Svg_Advarsler().push_back(tekst);
}

inline Svg_Lest Les_Svg(const QString& sti) {
    Svg_Advarsler().clear();
    const QtMessageHandler forrige = qInstallMessageHandler(Samle_Svg_Advarsler);
    QSvgRenderer gjengiver(sti);
    qInstallMessageHandler(forrige);
    return {gjengiver.isValid(), Svg_Advarsler(), gjengiver.defaultSize(), gjengiver.viewBoxF()};
}

// The picture drawn at its own size times skala onto the given background.
inline QImage Tegn_Svg(const QString& sti, double skala = 1.0, QColor bakgrunn = Qt::transparent) {
    QSvgRenderer gjengiver(sti);
    QImage bilde(gjengiver.defaultSize() * skala, QImage::Format_ARGB32);
    bilde.fill(bakgrunn);
    QPainter maler(&bilde);
    maler.setRenderHint(QPainter::Antialiasing);
    gjengiver.render(&maler);
    maler.end();
    return bilde;
}

}  // namespace svevelab
