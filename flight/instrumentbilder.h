// The pictures of the instruments below the scene. The ones with a scale are
// drawn from the same numbers the instruments use, so a mark and the value
// shown at it always agree.
// Each is drawn at a device pixel ratio: the image has its logical size
// times the ratio in pixels and carries the ratio.
#pragma once

#include <QImage>
#include <QSize>

namespace svevelab {

// Temperature curve: the thermometer on the left (its column at x = 8, the
// bulb under y = 0.85 of the outer height) and the framed diagram, labelled
// 40, 60, 80, 100, with 40 °C at 0.8354 and 100 °C at 0.143 of the height.
// The diagram's inside is the box from (0.23, 0.034) to (0.99, 0.964) of
// the size, which the diagram background covers.
QImage Tegn_Temperaturkurve(QSize indre, int ytre_hoyde, qreal forhold = 1.0);

// The y (pixels) of a temperature on the diagram, as the curve plots it.
double Temperaturkurve_Y(double temp, int skalahoyde);

// The temperature the thermometer's needle points at: it never goes below
// 20 °C. Only the needle is limited; the value shown with it stays as it is.
constexpr float Termometer_Viserverdi(float temp) {
    return temp < 20 ? 20.0f : temp;
}

// Propane tank: a gas bottle with a glass window where the columns stand
// (from 0.2 to 0.93 of the height, 0.15 of the width wide, centred).
QImage Tegn_Propantank(QSize storrelse, qreal forhold = 1.0);

// Consumption meter: a scale 10, 15, 20, 25, 30 g/kg with 10 at 0.175 and 30
// at 0.875 of the width; the bar runs along its top.
QImage Tegn_Forbruksmaler(QSize storrelse, qreal forhold = 1.0);
inline constexpr int Forbruk_Stolpe_Topp = 3;  // pixels
inline constexpr int Forbruk_Stolpe_Hoyde = 6;

// Clock face: a yellow octagon with three red dots.
QImage Tegn_Klokke(QSize storrelse, qreal forhold = 1.0);

// The burner under the flame.
QImage Tegn_Brenner(QSize storrelse, qreal forhold = 1.0);

}  // namespace svevelab
