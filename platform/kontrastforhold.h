// Contrast between two colours as the web accessibility guidelines (WCAG 2)
// measure it, so the program can be held to its own rule: every text at
// least 4.5:1 against its ground, lines and symbols that carry meaning at
// least 3:1. Plain arithmetic, no window code.
//
//   channel c in 0..255, s = c / 255
//   linear(s)  = s / 12.92                  if s <= 0.04045
//              = ((s + 0.055) / 1.055)^2.4  otherwise
//   L          = 0.2126 R + 0.7152 G + 0.0722 B   (linear channels)
//   ratio      = (L_lighter + 0.05) / (L_darker + 0.05),  1 .. 21
#pragma once

#include <algorithm>
#include <cmath>

namespace svevelab {

struct Rgb {
    int r, g, b;
};

inline constexpr double Tekstkontrast = 4.5;
inline constexpr double Symbolkontrast = 3.0;

inline double Lineaer_Kanal(int kanal) {
    const double s = std::clamp(kanal, 0, 255) / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline double Relativ_Luminans(Rgb farge) {
    return 0.2126 * Lineaer_Kanal(farge.r) + 0.7152 * Lineaer_Kanal(farge.g) + 0.0722 * Lineaer_Kanal(farge.b);
}

inline double Kontrastforhold(Rgb a, Rgb b) {
    const double la = Relativ_Luminans(a);
    const double lb = Relativ_Luminans(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace svevelab
