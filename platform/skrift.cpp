/*
 * Maps classic desktop font names to Liberation fonts, sets the application's default font, and
 * builds fonts whose pixel size is fixed as on a 96-dpi screen.
 */
#include "platform/skrift.h"

#include <QApplication>

#include <cmath>

namespace svevelab {

void Installer_Skrifter() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    // "Monotype Corsiva" has no metric twin here; a serif italic keeps the
    // certificate's look closest.
    QFont::insertSubstitution("Monotype Corsiva", "Liberation Serif");
    QApplication::setFont(Lag_Skrift("MS Sans Serif", 8.25));
}

int Punkt_Til_Piksler(double punkt) {
    // 8.25 pt × 96/72 gives 11 px; a size that rounds below 1, such as 0.3 pt, still gives 1.
    return std::max(1, static_cast<int>(std::lround(punkt * 96.0 / 72.0)));
}

QFont Lag_Skrift(const QString& familie, double punkt, bool fet, bool kursiv) {
    QFont skrift(familie);
    skrift.setPixelSize(Punkt_Til_Piksler(punkt));
    skrift.setBold(fet);
    skrift.setItalic(kursiv);
    return skrift;
}

}  // namespace svevelab
