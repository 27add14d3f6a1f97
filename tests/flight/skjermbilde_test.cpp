// What the window shows after each tick is what a full redraw of it gives:
// the ticks repaint only what they change, and these tests fail when a
// change is left unrepainted or a repaint leaves something out.
//
// "Shown" is the window system's copy of the window (the backing store, as
// the screen grabs it), which only the partial repaints have drawn; the
// full redraw renders every widget of the window anew. The tests run at the
// screen's scale: at 1, and once more at 2 and at 1.5 (see CMakeLists.txt).
#include <QBackingStore>
#include <QPaintDevice>

#include <climits>
#include <cstdlib>
#include <sstream>

#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

// The window system's copy of the window: under the offscreen platform the
// backing store is a picture in memory, the one every partial repaint has
// drawn on and flushed. (The screen's grab of a window is cut to its
// logical size there, a quarter of it at a scale of 2.)
QImage Vist(frm_Anim& f) {
    // Every repaint asked for so far is done first: on a busy machine some
    // may still wait as posted events.
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    QBackingStore* lager = f.backingStore();
    if (!lager || !lager->paintDevice() || lager->paintDevice()->devType() != QInternal::Image) return {};
    return static_cast<const QImage*>(lager->paintDevice())->convertToFormat(QImage::Format_RGB32);
}

QImage Helt_Tegnet(frm_Anim& f) {
    return f.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Device pixels of the window under the scene's slanted, smoothed lines
// (the wind arrows' heads). Above a scale of 1 the smoothing of such a line
// comes out a few levels apart depending on how much of the scene a repaint
// covers, in the program before this work as well; there, and only there,
// a difference of at most `Glatting_Toleranse` levels per colour passes.
constexpr int Glatting_Toleranse = 4;

QRegion Glattede_Linjer(frm_Anim& f) {
    const qreal forhold = f.devicePixelRatioF();
    if (forhold == 1.0) return {};
    QRegion omrade;
    const Bildeboks& scene = *f.pic_Ocean;
    const QPoint origo = scene.mapTo(&f, QPoint(scene.Kantbredde(), scene.Kantbredde()));
    for (const Linjekontroll* linje : scene.Linjer()) {
        if (!linje->Visible() || linje->X1 == linje->X2 || linje->Y1 == linje->Y2) continue;
        const QRectF logisk = QRectF(scene.Til_Piksler(linje->X1, linje->Y1), scene.Til_Piksler(linje->X2, linje->Y2))
                                  .normalized()
                                  .adjusted(-2, -2, 2, 2)
                                  .translated(origo);
        omrade += QRectF(logisk.topLeft() * forhold, logisk.size() * forhold).toAlignedRect();
    }
    return omrade;
}

bool Naer(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= Glatting_Toleranse && std::abs(qGreen(a) - qGreen(b)) <= Glatting_Toleranse &&
           std::abs(qBlue(a) - qBlue(b)) <= Glatting_Toleranse;
}

// Empty when the two pictures agree, otherwise how many pixels differ, where
// and the first of them.
std::string Forskjell(const QImage& vist, const QImage& ventet, const QRegion& glattet = {}) {
    if (vist.size() != ventet.size()) {
        std::ostringstream ut;
        ut << "size " << vist.width() << "x" << vist.height() << ", full redraw " << ventet.width() << "x"
           << ventet.height();
        return ut.str();
    }
    int antall = 0;
    QRect omfang;
    QPoint forste;
    for (int y = 0; y < vist.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(vist.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(ventet.constScanLine(y));
        for (int x = 0; x < vist.width(); ++x) {
            if (a[x] == b[x]) continue;
            if (Naer(a[x], b[x]) && glattet.contains(QPoint(x, y))) continue;
            if (antall++ == 0) forste = QPoint(x, y);
            omfang |= QRect(x, y, 1, 1);
        }
    }
    if (antall == 0) return {};
    std::ostringstream ut;
    ut << antall << " device pixels differ within (" << omfang.x() << ", " << omfang.y() << ") " << omfang.width()
       << "x" << omfang.height() << "; first at (" << forste.x() << ", " << forste.y() << "): shown #" << std::hex
       << vist.pixel(forste) << ", full redraw #" << ventet.pixel(forste);
    return ut.str();
}

class Skjermbilde : public Flytur {
protected:
    int sjekket = 0;

    frm_Anim& Apne_For_Tikk() {
        // A text cursor that blinks is drawn or not depending on when the
        // picture is taken; a steady one is the same in both pictures.
        QApplication::setCursorFlashTime(0);
        frm_Anim& f = Apne_Som_Fra_Last();
        // The test gives the ticks itself, one at a time.
        f.tmr_Main->setInterval(INT_MAX);
        // The scale asked for is the one the window is shown at.
        const QByteArray skala = qgetenv("QT_SCALE_FACTOR");
        EXPECT_DOUBLE_EQ(f.devicePixelRatioF(), skala.isEmpty() ? 1.0 : skala.toDouble());
        return f;
    }

    void Sammenlign(const std::string& hvor) {
        const QImage vist = Vist(*vindu);
        ASSERT_FALSE(vist.isNull()) << "no backing store picture to compare";
        EXPECT_EQ(Forskjell(vist, Helt_Tegnet(*vindu), Glattede_Linjer(*vindu)), "") << hvor;
        ++sjekket;
    }

    // Plays the flight of the plan tick by tick, comparing after every
    // tick, until its end; the phase-2 plan is typed in when it is asked for.
    void Fly_Og_Sammenlign(const QString& temp1, const QString& tid1, const QString& temp2, const QString& tid2,
                           const std::string& navn) {
        Fase1(temp1, tid1);
        int n = 0;
        while (!vindu->cmd_nyttForsok->isVisible() && n < 600) {
            if (!vindu->tmr_Main->isActive()) {
                if (!vindu->cmd_OK2->isVisible()) break;  // the track ran out: the balloon stands
                Sammenlign(navn + ", phase 2 asked for");
                Fase2(temp2, tid2);
                continue;
            }
            vindu->tmr_Main_Timer();
            Sammenlign(navn + ", tick " + std::to_string(++n) + " in phase " + std::to_string(vindu->Fase));
        }
        ASSERT_GT(n, 20) << navn;
        Rydd();
        Sammenlign(navn + ", at the end");
    }
};

TEST_F(Skjermbilde, HeleReferanseflyturenMedVindpilerViserDetEnFullTegningGir) {
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Jevn;
    Apne_For_Tikk();
    Sammenlign("opened");
    Fly_Og_Sammenlign("50", "3", "35", "5", "reference flight");
    // It reached phase 3 and the target, past the banner and the phase-3 box.
    EXPECT_EQ(vindu->Fase, 3);
    EXPECT_TRUE(vindu->cmd_nyttForsok->isVisible());
    EXPECT_GT(sjekket, 60);
}

TEST_F(Skjermbilde, EtNyttForsokUtenVindpilerIEnAnnenVaersituasjonOgsa) {
    data.Bakketemp = Bakketemp_Hoy;
    data.Vindprofil = Vindprofil_Variabel;
    frm_Anim& f = Apne_For_Tikk();
    Fly_Og_Sammenlign("50", "3", "35", "5", "first flight");
    ASSERT_TRUE(f.cmd_nyttForsok->isVisible());
    Klikk(f.cmd_nyttForsok);
    Sammenlign("after \"Prøv igjen\"");
    f.mnu_Vindpiler->trigger();  // the arrows away
    ASSERT_FALSE(f.mnu_Vindpiler->isChecked());
    Sammenlign("arrows hidden");
    data.Vindprofil = Vindprofil_Okende;
    Fly_Og_Sammenlign("45", "4", "35", "4", "second flight, no arrows");
    EXPECT_TRUE(f.cmd_nyttForsok->isVisible());
    Klikk(f.cmd_nyttForsok);
    f.mnu_Vindpiler->trigger();  // and back
    Sammenlign("arrows shown again");
}

}  // namespace
}  // namespace svevelab
