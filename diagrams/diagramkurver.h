// The numbers the diagrams draw, taken from the atmosphere and the lift of
// the balloon, so a picture can never disagree with the model the flight
// uses. Plain code: no drawing here.
#pragma once

#include <vector>

#include "platform/kontrastforhold.h"

namespace svevelab {

struct Kurvepunkt {
    double x = 0;
    double y = 0;
};

// Outside temperature (°C, x) against height (km, y) for a ground temperature
// in kelvin: a point every 0.5 °C from the ground up to 20 °C colder.
std::vector<Kurvepunkt> Temperaturkurve(float bakketemp);

// Height (km, y) at which the pressure has fallen to p percent of the ground
// pressure (x), for p = 100, 99, ..., 67.
std::vector<Kurvepunkt> Trykkurve();

// Wind speed (m/s, x) at the heights of the wind diagram's 30 arrows (km, y),
// from 0.1 km to 2.95 km, for a wind profile.
std::vector<Kurvepunkt> Vindpiler(int vindprofil);

// Lift (kg, y) against envelope temperature (°C, x) for T = 40, 41, ..., 100
// at a ground temperature in kelvin.
std::vector<Kurvepunkt> Loftkurve(float bakketemp);

// How a curve's line is drawn. Curves that share a picture differ in style
// as well as in colour, so a pupil who cannot tell the colours apart can
// still tell the curves apart.
enum class Linjestil { Hel, Stiplet, Prikket };

// A column of a diagram's value table: its heading with the unit (Bokmål,
// context "Diagramkurver") and how many decimals its numbers carry.
struct Tabellkolonne {
    const char* tittel;
    int desimaler;
};

// One curve of a diagram: what the picture draws and the table lists.
struct Diagramkurve {
    std::vector<Kurvepunkt> punkter;
    Tabellkolonne kolonne;  // the curve's own values
    Rgb farge;
    Linjestil stil;
};

enum class Diagramslag { Temperatur, Trykk, Vind, Loft };

// Everything a diagram shows as values. All its curves are sampled at the
// same values of one coordinate (`felles_er_y`: the height up the picture;
// otherwise the value across), which is the table's first column; each
// curve adds a column of its other coordinate.
struct Diagramverdier {
    Diagramslag slag;
    float bakketemp = 0;  // temperature diagram
    int vindprofil = 0;   // wind diagram
    bool felles_er_y = true;
    Tabellkolonne felles;
    Rgb bakgrunn;  // what the curves are drawn on
    std::vector<Diagramkurve> kurver;
};

Diagramverdier Temperaturverdier(float bakketemp);
Diagramverdier Trykkverdier();
Diagramverdier Vindverdier(int vindprofil);
// Both ground temperatures: 5 °C solid, −10 °C dashed.
Diagramverdier Loftverdier();

}  // namespace svevelab
