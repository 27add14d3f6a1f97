// The outer size (twips) of a window whose client area must hold a layout
// of the given size: the frame, the title bar and a menu bar come on top, as
// platform/twips.h assumes them.
#pragma once

#include <Qt>

#include "platform/twips.h"

namespace svevelab {

// A fixed dialog frame with a title but no control box (no close, minimise
// or maximise button).
inline constexpr Qt::WindowFlags Fast_Dialogramme =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

constexpr double Ytre_Bredde(double klientbredde) {
    return klientbredde + 2 * twips::Kantbredde_Px * twips::Per_Piksel;
}

constexpr double Ytre_Hoyde(double klienthoyde, bool har_meny = false) {
    return klienthoyde +
           (2 * twips::Kantbredde_Px + twips::Tittelhoyde_Px + (har_meny ? twips::Menyhoyde_Px : 0)) *
               twips::Per_Piksel;
}

// The outer height (twips) of a window with a title bar whose lowest button
// ends at knapp_bunn (twips, client area), with a little room below it.
constexpr double Hoyde_For_Knapp(double knapp_bunn) {
    return Ytre_Hoyde(knapp_bunn + 4 * twips::Per_Piksel);
}

}  // namespace svevelab
