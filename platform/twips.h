// Geometry is laid out in twips (1/1440 inch) with 15 twips to the pixel.
// This is the one place where twips become pixels, and where a window's
// outer size (frame and title bar included, as the layouts give it) becomes
// the size of its client area.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace svevelab::twips {

inline constexpr double Per_Piksel = 15.0;

int Piksler(double twips);           // nearest pixel
double Fra_Piksler(double piksler);  // pixels to twips

// A control's rectangle: position and size in twips to pixels.
QRect Rekt(double x, double y, double bredde, double hoyde);
void Plasser(QWidget& kontroll, double x, double y, double bredde, double hoyde);
void Flytt(QWidget& kontroll, double x, double y);

// The frame a top-level window has around its client area.
enum class Ramme {
    Ingen,       // no border, no title bar
    Kant,        // a border but no title bar
    Med_Tittel,  // border and title bar
};

// Frame widths we assume for outer sizes (a classic desktop frame).
inline constexpr int Kantbredde_Px = 4;
inline constexpr int Tittelhoyde_Px = 22;
inline constexpr int Menyhoyde_Px = 20;

// The client size (pixels) that belongs to an outer size in twips.
QSize Klientstorrelse(double bredde, double hoyde, Ramme ramme, bool har_meny = false);

// Gives a top-level window the client size that belongs to the outer size
// (twips), with or without a menu bar, and remembers the outer size so that
// placement formulas can read it back with Ytre().
// The client area is where the controls lie. For a QMainWindow that is its
// central widget: the window gets the client size plus the height of its own
// menu bar, so the controls keep their twips positions below the menu.
void Sett_Ytre_Storrelse(QWidget& vindu, double bredde, double hoyde, Ramme ramme,
                         bool har_meny = false);

// A window's outer rectangle in twips: Left and Top of its frame on the
// screen, Width and Height as set by Sett_Ytre_Storrelse. After the user has
// moved or resized the window, what it has now.
struct Vindusplass {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};
Vindusplass Ytre(const QWidget& vindu);

// Moves a top-level window's frame to (left, top) in twips. Ytre() gives
// these exact values back for as long as the window stays where it was put.
void Flytt_Vindu(QWidget& vindu, double left, double top);

// The screen's size in twips.
double Skjermbredde();
double Skjermhoyde();

// Centres a top-level window on the screen the whole-twips way: the free
// width (or height) rounded to a whole twip, a half to the even neighbour,
// then halved with the remainder dropped.
void Sentrer_Pa_Skjermen(QWidget& vindu);

}  // namespace svevelab::twips
