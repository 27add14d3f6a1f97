// The words in the program's drawn pictures (SVG <text> and <tspan>) in the
// form in use: each element's text is looked up in the "Bilde" context of
// the catalogues (the Bokmål text as key) and put back translated, so the
// pictures need no copy per form. Texts without a translation (names,
// numbers, units) stay as drawn.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace svevelab {

// The picture's bytes with its texts translated; the bytes unchanged when
// no text has a translation.
QByteArray Oversett_Svg_Tekster(const QByteArray& svg);

// The same for a picture among the resources or on disk; empty when it
// cannot be read.
QByteArray Svg_Med_Oversatte_Tekster(const QString& fil);

// The texts of a picture's <text> and <tspan> elements, as the keys
// they are looked up by (blanks at the ends removed).
QStringList Svg_Tekster(const QByteArray& svg);

}  // namespace svevelab
