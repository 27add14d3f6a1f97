/*
 * Finds the character data right after each <text> or <tspan> opening tag with one regular
 * expression, and either lists those texts or rebuilds the SVG with translated ones. Both paths
 * decode the XML entities and trim the blanks the same way, so the keys Svg_Tekster lists are the
 * ones the translation looks up. The rebuild copies the unchanged stretches between matches and
 * splices in each escaped translation.
 */
#include "ui/svg_tekster.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace svevelab {

namespace {

// An element's own text: from the end of a <text ...> or <tspan ...> tag to
// the next tag.
const QRegularExpression& Tekstelement() {
    // Group 1 is the opening tag and group 2 the text up to the next '<', so text that follows a
    // child's closing tag is never matched.
    static const QRegularExpression uttrykk(QStringLiteral("(<(?:text|tspan)\\b[^>]*>)([^<]*)(<)"));
    return uttrykk;
}

QString Fra_Xml(QString tekst) {
    tekst.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    tekst.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    tekst.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    tekst.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // &amp; goes last, so "&amp;lt;" becomes "&lt;" and not "<".
    tekst.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return tekst;
}

}  // namespace

QStringList Svg_Tekster(const QByteArray& svg) {
    QStringList tekster;
    const QString innhold = QString::fromUtf8(svg);
    for (auto treff = Tekstelement().globalMatch(innhold); treff.hasNext();) {
        const QString tekst = Fra_Xml(treff.next().captured(2)).trimmed();
        if (!tekst.isEmpty()) tekster << tekst;
    }
    return tekster;
}

QByteArray Oversett_Svg_Tekster(const QByteArray& svg) {
    const QString innhold = QString::fromUtf8(svg);
    QString resultat;
    resultat.reserve(innhold.size());
    qsizetype forrige = 0;
    bool endret = false;
    for (auto treff = Tekstelement().globalMatch(innhold); treff.hasNext();) {
        const auto funn = treff.next();
        const QString tekst = Fra_Xml(funn.captured(2)).trimmed();
        if (tekst.isEmpty()) continue;
        const QByteArray nokkel = tekst.toUtf8();
        const QString oversatt = QCoreApplication::translate("Bilde", nokkel.constData());
        // A text without a translation keeps its original bytes, surrounding blanks and entities
        // included.
        if (oversatt == tekst) continue;
        // Copies everything from the end of the last splice up to this text: with forrige 0 and
        // the text starting at 40, characters 0 to 39.
        resultat += QStringView(innhold).mid(forrige, funn.capturedStart(2) - forrige);
        // Escaped again, since the translation goes back into XML.
        resultat += oversatt.toHtmlEscaped();
        // The whole raw span is replaced, so its blanks at the ends are dropped along with the old
        // text.
        forrige = funn.capturedEnd(2);
        endret = true;
    }
    // The input bytes as given, so a picture with nothing translated compares equal to its
    // unpacked source.
    if (!endret) return svg;
    resultat += QStringView(innhold).mid(forrige);
    return resultat.toUtf8();
}

QByteArray Svg_Med_Oversatte_Tekster(const QString& fil) {
    QFile kilde(fil);
    // An unreadable file gives empty bytes, not the untranslated picture.
    if (!kilde.open(QIODevice::ReadOnly)) return {};
    return Oversett_Svg_Tekster(kilde.readAll());
}

}  // namespace svevelab
