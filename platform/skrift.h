// Fonts in one place. The windows name the classic desktop fonts ("MS Sans
// Serif", "Arial", "Times New Roman", "Courier New", ...); here they are mapped
// to the metric-compatible fonts this system has, and point sizes are turned
// into pixel sizes as on a 96-dpi screen, so that text has the same size
// whatever dpi the window system reports.
#pragma once

#include <QFont>
#include <QString>

namespace svevelab {

// Installs the font substitutions and the program's default font ("MS Sans
// Serif" 8.25 pt). Called once at start-up, after the QApplication exists.
void Installer_Skrifter();

// Pixel size of a point size on a 96-dpi screen, rounded to nearest.
int Punkt_Til_Piksler(double punkt);

// A font of the given family and point size; its pixel size is fixed.
QFont Lag_Skrift(const QString& familie, double punkt, bool fet = false, bool kursiv = false);

}  // namespace svevelab
