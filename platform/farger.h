// The colours of the program, in one place: every text colour and the ground
// it stands on, and the lines and marks whose colour tells something, each in
// the normal palette and in the high-contrast one (for projectors and low
// vision). Windows ask here for a colour by its role and never keep a copy,
// so a switch of palette reaches every open window at once, and the contrast
// of every pair can be checked against the table itself.
// The high-contrast palette is light: pure white grounds, black text, darker
// reds, greens and blues (7:1 or more on white), black frames and a strong
// dark-blue selection. The pictures of the landscape stay as they are.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

#include <functional>
#include <optional>

#include "platform/kontrastforhold.h"

class QWidget;

namespace svevelab {

enum class Palett { Normal, Hoy_Kontrast };

enum class Fargerolle {
    // Text.
    Tekst,             // ordinary text
    Rod_Tekst,         // place names, phase 1, the checklist, the score
    Gronn_Tekst,       // phase 2 (as its curve)
    Bla_Tekst,         // phase 3 (as its curve)
    Kart_Vanntekst,    // names on the map's water
    Kart_Landtekst,    // names and distances on the map's land
    Skivetekst,        // the dial's numbers, on the dial
    Skivetekst_Gronn,  // the dial's caption, on the dial
    Rod_Over_Himmel,   // red text over a pictured sky (splash, help)
    // Grounds.
    Side,              // a page: help, slides, certificate, information
    Papir,             // the checklist's sheet
    Merket_Grunn,      // a ticked checklist item
    Meny_Tekstgrunn,   // the main menu's introduction box
    Vindusgrunn,       // the grey ground of the main menu, weather and results
    Klokkegrunn,       // the flight clock's face
    Skive,             // the thermometer dial
    Kart_Vann,         // water on the map (picture)
    Kart_Land,         // land on the map (picture): the landing field
    Kart_Lavland,      // the lowland round it (picture)
    Kart_Fjell,        // the darkest relief the flight line crosses (picture)
    Himmel,            // the darkest pictured sky any text stands on
    Hjelpediagram_Grunn,  // the small lift diagram of the help
    // Lines and marks that carry meaning.
    Kant,              // frames round boxes and labels
    Diplomkant,        // the certificate's border
    Profilkant,        // the wind-profile buttons' frame and ground
    Profilgrunn,
    Valgt_Profil,      // the frame of the chosen wind profile
    Valgt_Profil_Grunn,
    Kartpunkt_Kant,    // the balloon's point on the map
    Kartspor,          // the dotted track behind it, over land, relief and water
    Eksempellinje,     // the worked example in the help's lift diagram
    Fase1_Kurve,       // the flight's temperature curve, phase by phase
    Fase2_Kurve,
    Fase3_Kurve,
    Kurvegrunn,        // the ground of that curve
    Fokus_Lys,         // the focus ring's two rings
    Fokus_Mork,
};

// The colour of a role in a palette (pure data, no window needed).
Rgb Fargeverdi(Fargerolle rolle, Palett palett);

// The colour of a role in the palette in use.
QColor Programfarge(Fargerolle rolle);
// The same as a style-sheet colour, "rgb(r, g, b)".
QString Stilfarge(Fargerolle rolle);

Palett Aktiv_Palett();

// The palette of the widgets themselves: the system's own for Normal (as it
// was before the first switch) with any text pair that reads at less than
// 4.5:1 darkened until it does, black on white with black frames and a
// strong selection for Hoy_Kontrast.
QPalette Widgetpalett(Palett palett);

// Makes the palette the one in use: the widgets' palette of the whole
// program, and every window that follows the switches (Ved_Fargeskifte)
// sets its own colours again, at once.
void Sett_Palett(Palett palett);

// Runs gjor at every switch of palette for as long as eier lives.
void Ved_Fargeskifte(QObject* eier, std::function<void()> gjor);
// Sets one colour role of a widget's palette from a role of the program's,
// now and at every switch.
void Folg_Farge(QWidget& kontroll, QPalette::ColorRole qt_rolle, Fargerolle rolle);

// The choice stored in the user's own configuration, beside the written
// standard; empty when never chosen or unreadable.
std::optional<Palett> Lagret_Palett();
void Lagre_Palett(Palett palett);
// The palette at start-up: the stored choice, else the normal one.
Palett Palett_Ved_Start();

// Carries the switches to the windows (Ved_Fargeskifte).
class Fargevarsler : public QObject {
    Q_OBJECT
signals:
    void Byttet();
};

}  // namespace svevelab
