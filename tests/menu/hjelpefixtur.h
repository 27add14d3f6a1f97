// What the tests of the help window and the slide show share: the program
// fixture, and reading what a text surface holds.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QEvent>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "ui/programkontekst.h"
#include "physics/flytur_data.h"
#include "platform/tekstflate.h"
#include "platform/twips.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/test_plattform.h"

namespace svevelab {

// The program fixture, for the help window and the slide show.
class Hjelpefixtur : public Programfixtur {};

// The help window's right edge and top on an anchor's (twips).
inline void Forvent_Justert(const QWidget& hjelp, const twips::Vindusplass& anker) {
    const twips::Vindusplass plass = twips::Ytre(hjelp);
    EXPECT_NEAR(plass.Left + plass.Width, anker.Left + anker.Width, 1e-6);
    EXPECT_NEAR(plass.Top, anker.Top, 1e-6);
}

// The pieces printed on a surface that pass a test.
inline std::vector<Tekstflate::Utskrift> Stykker(const Tekstflate& flate,
                                                 const std::function<bool(const Tekstflate::Utskrift&)>& test) {
    std::vector<Tekstflate::Utskrift> funnet;
    for (const auto& stykke : flate.Utskrifter())
        if (test(stykke)) funnet.push_back(stykke);
    return funnet;
}

inline QStringList Tekster(const std::vector<Tekstflate::Utskrift>& stykker) {
    QStringList tekster;
    for (const auto& stykke : stykker) tekster << stykke.tekst;
    return tekster;
}

// Whether two pictures show the same: equal size, and all but a few pixels
// equal (text in an SVG may be smoothed a shade differently from one
// drawing to the next).
inline bool Samme_Bilde(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long ulike = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j)) ++ulike;
    return ulike * 100 < static_cast<long>(x.width()) * x.height();
}

// The surface's text as one string, lines joined by '\n'.
inline std::string Tekst_Av(const Tekstflate& flate) {
    return flate.Tekst().toStdString();
}

// The panels' texts as the pupil reads them, line by line.
inline std::string Mellomrom(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline const std::string Faser_Tekst =
    "Flyturens faser\n"
    "Fase 1:  Stigefasen. Konstant temperatur. Det gjelder å unngå fjellene.\n"
    "\n"
    "Fase 2:  Svevefasen. Velg lavere temperatur. Når tempraturen har \n" +
    Mellomrom(42) + "sunket til denne verdien, så tennes brenneren.\n"
    "\n"
    "Fase 3:  Landing.        Brenneren slås av og ballongen synker.\n";

inline const std::string Loeft_Tekst =
    "Løftdiagram\n"
    "Løftdiagrammet forteller oss hvor høy temperatur lufta i ballongen\n"
    "må ha for å løfte en viss vekt. Husk at de 140 kg som kurv, hylster,\n"
    "brenner og propanflaske utgjør, også skal løftes.\n"
    "\n"
    "På figuren er vist hvordan vi leser av for å finne nødvendig \n"
    "temperatur for akkurat å sveve over bakken med 260 kg last når\n"
    "ute-temperaturen er 5oC.\n"
    "Totalvekta er 400 kg, og nødvendig temperatur blir ca. 73oC.\n"
    "\n";

inline const std::string Instrumenter_Tekst =
    "Temp.-kurve:   Hvordan temperaturen i ballongen varierer med tida.\n"
    "\n"
    "Propantank:     Søylen viser hvor mye propan som er igjen.\n" +
    Mellomrom(33) + "Når vi fyrer opp, så er det 20 kg på tanken.\n"
    "\n"
    "Brenner:" + Mellomrom(13) + "Flammen indikerer om brenneren er på.\n"
    "\n"
    "Forbruksmåler:Propanforbruk i gram propan pr. kg last.\n"
    "\n"
    "Klokke:" + Mellomrom(16) + "Viser tida fra  Lift off. \n";

}  // namespace svevelab
