// The drawings of the film "Ballongflyging": a title, part one (a balloon
// on a field lights its burner and takes off) and part two (looking down on
// a balloon floating over a car park). Every frame is a pure function of the
// time, so the film comes out the same on every build.
#pragma once

#include <QImage>

namespace svevelab::video {

inline constexpr int Bredde = 320;
inline constexpr int Hoyde = 240;
inline constexpr int Bilder_Per_Sekund = 15;

inline constexpr double Tittel_Sek = 2.5;
inline constexpr double Del1_Sek = 16.0;
inline constexpr double Del2_Sek = 14.0;
inline constexpr double Lengde_Sek = Tittel_Sek + Del1_Sek + Del2_Sek;

// Number of frames in the film.
int Antall_Bilder();

// The frame at `sekund` seconds from the start of the film.
QImage Tegn_Bilde(double sekund);

}  // namespace svevelab::video
