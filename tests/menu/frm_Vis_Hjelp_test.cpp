// The help window through its real widgets: the three panels opened from the
// real menu entries of the main menu and the flight window, where the window
// stands, where its picture and text go, the frame line, the texts as
// printed, reuse of an open window and "Lukk".
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>

#include <string>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/hjelpebilder.h"
#include "platform/twips.h"
#include "tests/menu/hjelpefixtur.h"

namespace svevelab {
namespace {

// W and H are the help window's expected outer size in twips. The frame and text places in the
// table below are fractions of them: 8340 / 30 = 278, 6870 × 0.04 = 274.8 and 6870 × 0.6 = 4122.
constexpr double W = 8340;
constexpr double H = 6870;

// One row per panel: the frame's expected top-left corner and the text's top, in twips; whether
// the frame draws a line round its picture; and the exact text the box should print.
struct Panelfall {
    Hjelpepanel_Valg panel;
    const char* navn;
    double ramme_venstre;
    double ramme_topp;
    bool kant;
    double tekst_topp;
    const std::string* tekst;
};

// The places the layout gives for the 8340 × 6870 window.
const Panelfall paneler[] = {
    {Hjelpepanel_Valg::Faser, "faser", 278, 17.175, false, 4774.65, &Faser_Tekst},
    {Hjelpepanel_Valg::Loeftdiagram, "løftdiagram", 8340.0 / 17, 274.8, true, 4122, &Loeft_Tekst},
    {Hjelpepanel_Valg::Instrumenter, "instrumenter", 556, 68.7, true, 4025.82, &Instrumenter_Tekst},
};

// Returns the reference picture each panel should show. The final empty image is reached only for
// a value outside the three cases.
QImage Panelbilde(Hjelpepanel_Valg panel) {
    switch (panel) {
    case Hjelpepanel_Valg::Faser: return Tegn_Faser();
    case Hjelpepanel_Valg::Loeftdiagram: return Tegn_Loeftdiagram_Lite();
    case Hjelpepanel_Valg::Instrumenter: return Tegn_Instrumenter();
    }
    return {};
}

// Grabbed widgets and drawn pictures may use different pixel formats, so pixels are compared after
// converting both to RGB32.
QImage Som_Rgb(const QImage& bilde) { return bilde.convertToFormat(QImage::Format_RGB32); }

// Hjelp() gives the help window loaded in the context, or null when none is open. Several tests
// rely on that null after closing.
class HjelpevinduTest : public Hjelpefixtur {
protected:
    frm_Vis_Hjelp* Hjelp() const { return kontekst.Lastet<frm_Vis_Hjelp>(); }

    // The window the help window aligns to. Its right edge is 1500 + 9390 = 10890, so a help
    // window of width 8340 should start at Left 2550, with Top 700.
    const twips::Vindusplass anker{1500, 700, 9390, 6210};
};

// Each pass starts by asserting that no window is loaded. The "Lukk" click at the end of a pass
// must therefore really destroy the window, or the next panel fails at once.
TEST_F(HjelpevinduTest, HvertPanelIEtFersktVindu) {
    for (const Panelfall& fall : paneler) {
        SCOPED_TRACE(fall.navn);
        ASSERT_EQ(Hjelp(), nullptr);
        Hjelpepanel(kontekst, fall.panel, anker);
        frm_Vis_Hjelp* hjelp = Hjelp();
        ASSERT_NE(hjelp, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hjelp));

        EXPECT_EQ(hjelp->windowTitle(), "Hjelp");
        const twips::Vindusplass plass = twips::Ytre(*hjelp);
        EXPECT_DOUBLE_EQ(plass.Width, W);
        EXPECT_DOUBLE_EQ(plass.Height, H);
        EXPECT_DOUBLE_EQ(plass.Left, anker.Left + anker.Width - W);
        EXPECT_DOUBLE_EQ(plass.Top, anker.Top);

        // The picture in its frame, at its place, sized to the picture.
        Bilderamme* ramme = hjelp->img_Visn_Ramme;
        EXPECT_TRUE(ramme->isVisible());
        // Twips positions are turned into whole pixels with twips::Piksler before they are
        // compared with the widget's pixel position.
        EXPECT_EQ(ramme->pos(), QPoint(twips::Piksler(fall.ramme_venstre), twips::Piksler(fall.ramme_topp)));
        const QImage bilde = Panelbilde(fall.panel);
        EXPECT_TRUE(Samme_Bilde(ramme->pixmap().toImage(), bilde));
        const QLabel* lager = fall.panel == Hjelpepanel_Valg::Faser          ? hjelp->img_Faser
                              : fall.panel == Hjelpepanel_Valg::Loeftdiagram ? hjelp->img_Loeft
                                                                             : hjelp->img_Instrumenter;
        // The frame shows the same pixmap that the hidden store label for that panel holds.
        EXPECT_EQ(ramme->pixmap().toImage(), lager->pixmap().toImage());
        const int kant = fall.kant ? 1 : 0;
        // The line takes one pixel on each side: a 400 × 300 picture with a line gives a 402 × 302
        // frame, and one without a line gives 400 × 300.
        EXPECT_EQ(ramme->size(), bilde.size() + QSize(2 * kant, 2 * kant));
        EXPECT_EQ(ramme->Har_Kant(), fall.kant);
        // The frame line, as drawn: black round the picture, or the picture
        // itself right to the edge.
        const QImage vist = Som_Rgb(ramme->grab().toImage());
        // With a line, the corner and the middle of the bottom row are black. Without one, the
        // corner pixel is the picture's own corner.
        if (fall.kant) {
            EXPECT_EQ(vist.pixel(0, 0), qRgb(0, 0, 0));
            EXPECT_EQ(vist.pixel(vist.width() / 2, vist.height() - 1), qRgb(0, 0, 0));
        } else {
            EXPECT_EQ(vist.pixel(0, 0), Som_Rgb(bilde).pixel(0, 0));
        }

        // The text below it, starting under the frame's left edge.
        EXPECT_EQ(hjelp->pic_Tekst_H->pos(),
                  QPoint(twips::Piksler(fall.ramme_venstre), twips::Piksler(fall.tekst_topp)));
        // The text box has the same pixel size for every panel. Only its position changes.
        EXPECT_EQ(hjelp->pic_Tekst_H->size(), QSize(429, 297));
        EXPECT_EQ(Tekst_Av(*hjelp->pic_Tekst_H), *fall.tekst);

        EXPECT_EQ(hjelp->Command1->text(), "Lukk");
        // The button's place is given in twips and converted by twips::Rekt into pixels.
        EXPECT_EQ(hjelp->Command1->geometry(), twips::Rekt(6780, 5460, 1215, 435));
        QTest::mouseClick(hjelp->Command1, Qt::LeftButton);
        // Runs pending events so the close, and the window's deletion, happen before the next pass
        // checks for null.
        Behandle_Hendelser();
    }
}

// There are no close, minimise or maximise buttons, but there is a title. The window is not modal,
// its minimum and maximum sizes differ so it can be resized, and its background is white.
TEST_F(HjelpevinduTest, VinduUtenTittellinjeknapperIkkeModaltOgMedKantSomKanDras) {
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Faser, anker);
    frm_Vis_Hjelp* hjelp = Hjelp();
    ASSERT_NE(hjelp, nullptr);
    const Qt::WindowFlags flagg = hjelp->windowFlags();
    EXPECT_FALSE(flagg & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flagg & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flagg & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flagg & Qt::WindowTitleHint);
    EXPECT_EQ(hjelp->windowModality(), Qt::NonModal);
    EXPECT_NE(hjelp->minimumSize(), hjelp->maximumSize());
    EXPECT_EQ(hjelp->palette().color(QPalette::Window), QColor(Qt::white));
    // The pictures in store stay hidden.
    for (const QLabel* lager : {hjelp->img_Faser, hjelp->img_Loeft, hjelp->img_Instrumenter})
        EXPECT_FALSE(lager->isVisible());
}

// The main menu is moved to (1200, 900) twips first, so the help window must follow the menu's own
// place and not the fixture's anchor.
TEST_F(HjelpevinduTest, HovedmenyensHjelpemenyJustererMotHovedmenyen) {
    auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.show();
    twips::Flytt_Vindu(meny, 1200, 900);
    const twips::Vindusplass meny_plass = twips::Ytre(meny);

    struct {
        QAction* meny_valg;
        const std::string* tekst;
    } valg[] = {
        {meny.mnu_Faser, &Faser_Tekst},
        {meny.mnu_Help_Loft, &Loeft_Tekst},
        {meny.Mnu_Instrumenter, &Instrumenter_Tekst},
    };
    // No window is closed between the three actions, so the second and third triggers go through
    // the path that reuses an open window.
    for (const auto& v : valg) {
        SCOPED_TRACE(v.meny_valg->text().toStdString());
        v.meny_valg->trigger();
        ASSERT_NE(Hjelp(), nullptr);
        EXPECT_TRUE(Hjelp()->isVisible());
        Forvent_Justert(*Hjelp(), meny_plass);
        EXPECT_EQ(Tekst_Av(*Hjelp()->pic_Tekst_H), *v.tekst);
    }
}

// The lift text holds no degree sign character. Each degree is printed as a separate raised "o"
// piece between a number and "C.".
TEST_F(HjelpevinduTest, GradtegnetErEtHevetOPaaSammeLinje) {
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Loeftdiagram, anker);
    const Tekstflate& boks = *Hjelp()->pic_Tekst_H;
    EXPECT_FALSE(boks.Tekst().contains(QChar(0x00B0)));
    const auto& stykker = boks.Utskrifter();
    int hevede = 0;
    for (std::size_t i = 0; i < stykker.size(); ++i) {
        if (stykker[i].tekst != "o") continue;
        ++hevede;
        // A raised "o" needs a piece before and a piece after it. These asserts stop the neighbour
        // lookups from leaving the vector.
        ASSERT_GT(i, 0u);
        ASSERT_LT(i + 1, stykker.size());
        const auto& foran = stykker[i - 1];
        const auto& etter = stykker[i + 1];
        // 7 × 10 pt = 70 twips up, straight after the number, and back down.
        EXPECT_NEAR(stykker[i].plass.y(), foran.plass.y() - 70.0 / 15, 1e-9);
        EXPECT_NEAR(stykker[i].plass.x(), foran.plass.x() + foran.bredde, 1e-9);
        EXPECT_EQ(etter.tekst, "C.");
        EXPECT_NEAR(etter.plass.y(), foran.plass.y(), 1e-9);
        EXPECT_NEAR(etter.plass.x(), stykker[i].plass.x() + stykker[i].bredde, 1e-9);
        EXPECT_TRUE(foran.tekst.endsWith("5") || foran.tekst.endsWith("73")) << foran.tekst.toStdString();
    }
    // Exactly two degrees are printed in this text.
    EXPECT_EQ(hevede, 2);
}

// Faser and Løftdiagram start with a single 11 pt bold heading, and every other piece is plain 10
// pt. All pieces use "MS Sans Serif".
TEST_F(HjelpevinduTest, SkrifteneIPanelene) {
    auto er_overskrift = [](const Tekstflate::Utskrift& s) { return s.punkt == 11 && s.fet && !s.kursiv; };
    auto er_vanlig = [](const Tekstflate::Utskrift& s) { return s.punkt == 10 && !s.fet && !s.kursiv; };
    struct {
        Hjelpepanel_Valg panel;
        const char* overskrift;
    } med_overskrift[] = {
        {Hjelpepanel_Valg::Faser, "Flyturens faser"},
        {Hjelpepanel_Valg::Loeftdiagram, "Løftdiagram"},
    };
    for (const auto& fall : med_overskrift) {
        SCOPED_TRACE(fall.overskrift);
        Hjelpepanel(kontekst, fall.panel, anker);
        const Tekstflate& boks = *Hjelp()->pic_Tekst_H;
        ASSERT_FALSE(boks.Utskrifter().empty());
        EXPECT_EQ(boks.Utskrifter().front().tekst, QString::fromUtf8(fall.overskrift));
        EXPECT_TRUE(er_overskrift(boks.Utskrifter().front()));
        EXPECT_EQ(Stykker(boks, er_overskrift).size(), 1u);
        // Every piece except the heading matches the plain 10 pt style.
        EXPECT_EQ(Stykker(boks, er_vanlig).size(), boks.Utskrifter().size() - 1);
        for (const auto& stykke : boks.Utskrifter()) EXPECT_EQ(stykke.familie, "MS Sans Serif");
    }

    // The window from the loop is still open here, so this panel is printed into a reused box.
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Instrumenter, anker);
    const Tekstflate& boks = *Hjelp()->pic_Tekst_H;
    for (const auto& stykke : boks.Utskrifter()) {
        EXPECT_EQ(stykke.punkt, 10) << stykke.tekst.toStdString();
        EXPECT_EQ(stykke.familie, "MS Sans Serif");
    }
    // Instrumenter has no heading. Its bold pieces are the five labels in print order, and it has
    // one italic piece.
    EXPECT_EQ(Tekster(Stykker(boks, [](const auto& s) { return s.fet; })),
              QStringList({"Temp.-kurve:", "Propantank:", "Brenner:", "Forbruksmåler:", "Klokke:"}));
    EXPECT_EQ(Tekster(Stykker(boks, [](const auto& s) { return s.kursiv; })), QStringList({" Lift off. "}));
    // After the italic piece the box's own italic setting ends off again.
    EXPECT_FALSE(boks.Kursiv());
}

// A second call while the window is open keeps the same object, as the QPointer would be null if
// it had been deleted. The window then takes the new anchor, text and frame.
TEST_F(HjelpevinduTest, EtAapentVinduBrukesIgjenMedTomTekstboks) {
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Faser, anker);
    QPointer<frm_Vis_Hjelp> forste = Hjelp();
    ASSERT_FALSE(forste->img_Visn_Ramme->Har_Kant());

    const twips::Vindusplass annet_anker{400, 1100, 12000, 9000};
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Loeftdiagram, annet_anker);
    ASSERT_EQ(Hjelp(), forste.data());
    Forvent_Justert(*forste, annet_anker);
    // The text box was cleared: the new text alone, from the top-left corner.
    EXPECT_EQ(Tekst_Av(*forste->pic_Tekst_H), Loeft_Tekst);
    // The first piece of the new text starts at (0, 0), so nothing from the earlier Faser text is
    // left in the box.
    EXPECT_EQ(forste->pic_Tekst_H->Utskrifter().front().plass, QPointF(0, 0));
    // The frame as in a fresh window: the lift diagram with its line.
    EXPECT_TRUE(forste->img_Visn_Ramme->Har_Kant());
    EXPECT_EQ(forste->img_Visn_Ramme->pos(), QPoint(twips::Piksler(W / 17), twips::Piksler(H * 0.04)));
    EXPECT_TRUE(Samme_Bilde(forste->img_Visn_Ramme->pixmap().toImage(), Tegn_Loeftdiagram_Lite()));
    EXPECT_EQ(forste->pic_Tekst_H->pos(), QPoint(twips::Piksler(W / 17), twips::Piksler(H * 0.6)));
}

// "Lukk" destroys the window, and the next request builds a new one with the new panel's text and
// frame line.
TEST_F(HjelpevinduTest, LukkGirEtFersktVinduNesteGang) {
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Faser, anker);
    QPointer<frm_Vis_Hjelp> forste = Hjelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(forste));
    QTest::mouseClick(forste->Command1, Qt::LeftButton);
    Behandle_Hendelser();
    EXPECT_TRUE(forste.isNull());
    EXPECT_EQ(Hjelp(), nullptr);

    Hjelpepanel(kontekst, Hjelpepanel_Valg::Instrumenter, anker);
    ASSERT_NE(Hjelp(), nullptr);
    EXPECT_EQ(Tekst_Av(*Hjelp()->pic_Tekst_H), Instrumenter_Tekst);
    EXPECT_TRUE(Hjelp()->img_Visn_Ramme->Har_Kant());
}

// Both Enter and Esc press "Lukk".
TEST_F(HjelpevinduTest, EnterOgEscLukker) {
    // Return presses "Lukk" because it is the default button, and Escape closes the window as
    // well. Each pass opens a new window, because the last one was destroyed.
    for (const Qt::Key tast : {Qt::Key_Return, Qt::Key_Escape}) {
        Hjelpepanel(kontekst, Hjelpepanel_Valg::Loeftdiagram, anker);
        QPointer<frm_Vis_Hjelp> hjelp = Hjelp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hjelp));
        EXPECT_TRUE(hjelp->Command1->isDefault());

        QTest::keyClick(hjelp, tast);
        Behandle_Hendelser();
        EXPECT_TRUE(hjelp.isNull()) << tast;
        EXPECT_EQ(Hjelp(), nullptr);
    }
}

// After the window is hidden, shown and repainted, the box draws the same pixels. Its list of
// printed pieces does not grow, so a repaint does not print the text again.
TEST_F(HjelpevinduTest, TekstenBestaarNaarVinduetDekkesOgAvdekkes) {
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Instrumenter, anker);
    frm_Vis_Hjelp* hjelp = Hjelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hjelp));
    const QImage for_ = hjelp->pic_Tekst_H->grab().toImage();
    const std::size_t stykker = hjelp->pic_Tekst_H->Utskrifter().size();

    hjelp->hide();
    Behandle_Hendelser();
    hjelp->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hjelp));
    hjelp->pic_Tekst_H->repaint();

    EXPECT_EQ(hjelp->pic_Tekst_H->grab().toImage(), for_);
    EXPECT_EQ(hjelp->pic_Tekst_H->Utskrifter().size(), stykker);
    // And it is the text, not a blank box.
    int tegnet = 0;
    // Counts pixels that are not white, with the alpha byte masked off. More than 500 shows the
    // earlier grab held drawn text.
    for (int y = 0; y < for_.height(); ++y)
        for (int x = 0; x < for_.width(); ++x)
            if ((for_.pixel(x, y) & 0xffffff) != 0xffffff) ++tegnet;
    EXPECT_GT(tegnet, 500);
}

}  // namespace
}  // namespace svevelab
