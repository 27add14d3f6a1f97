// The log window as a real widget: where it opens, what it holds, how lines
// are added, and how "Lukk" hands the focus back to the flight window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include <memory>

#include "flight/frm_Anim.h"
#include "platform/twips.h"
#include "results/frm_grid.h"
#include "tests/flight/flyvindu.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// The fixture opens the flight window through Flyvindu and shows the four end-of-flight buttons.
// The tests then reach the frm_grid log window through kontekst and check several things: where it
// is placed and how large it is in twips relative to the flight window, that it starts with just
// the header line, that lines added while it is hidden are kept, and that Lukk (or Enter) hides it
// and moves focus to cmd_nyttForsok. The tests rely on kontekst handing back the same frm_grid
// object every time, so the log survives hiding and showing.
class Loggvindu : public Flyvindu {
protected:
    void SetUp() override {
        Flyvindu::SetUp();
        Apne();
        // As after a flight: the end buttons are out.
        for (QPushButton* k : {vindu->cmd_nyttForsok, vindu->cmd_Start_Bilde, vindu->cmd_Grid, vindu->cmd_Avslutt})
            k->show();
        // Lets the show() calls take effect before any test clicks one of these buttons.
        QApplication::processEvents();
    }

    // Splits the plain text on '\n', so a log holding only the header gives one entry, and a
    // trailing newline would show up as an extra empty entry.
    QStringList Linjer() const {
        return kontekst->Hent<frm_grid>().txt_Resultat->toPlainText().split(QLatin1Char('\n'));
    }
};

// The exact header line; tests compare the first line against it character for character, so its
// spacing is part of what is checked.
const char* Overskrift = "PILOT      TEMP.     VIND    LAST   TEMP.1  TID 1   TEMP.2  TID 2  RESULTAT   PROPAN";

TEST_F(Loggvindu, Logg_knappen_viser_vinduet_med_overskriften_midt_over_flyvinduet) {
    // Moves the flight window away from the origin, so the centring checks below really depend on
    // the flight window's position.
    twips::Flytt_Vindu(*vindu, 2400, 1200);
    QTest::mouseClick(vindu->cmd_Grid, Qt::LeftButton);
    frm_grid* logg = kontekst->Lastet<frm_grid>();
    ASSERT_NE(logg, nullptr);
    EXPECT_TRUE(logg->isVisible());
    EXPECT_FALSE(logg->isModal());
    EXPECT_EQ(logg->windowModality(), Qt::NonModal);
    EXPECT_EQ(logg->windowTitle(), QStringLiteral("Logg"));
    // Without a close button in the title bar, Lukk is the only way the user can hide the log.
    EXPECT_FALSE(logg->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(logg->minimumSize(), logg->maximumSize()) << "fixed border";

    const twips::Vindusplass a = twips::Ytre(*vindu);
    const twips::Vindusplass l = twips::Ytre(*logg);
    // Outer width is fixed at 9225 twips; if the flight window were 10000 wide, the log's left
    // edge would sit (10000 - 9225) / 2 = 387.5 twips inside it.
    EXPECT_DOUBLE_EQ(l.Width, 9225);
    EXPECT_DOUBLE_EQ(l.Left, a.Left + (a.Width - 9225) / 2);
    // The top edge sits a tenth of the flight window's height below that window's top.
    EXPECT_DOUBLE_EQ(l.Top, a.Top + 0.1 * a.Height);

    EXPECT_EQ(Linjer(), QStringList{QString::fromLatin1(Overskrift)});
    EXPECT_TRUE(logg->txt_Resultat->isReadOnly());
    EXPECT_TRUE(QFontInfo(logg->txt_Resultat->font()).fixedPitch()) << "the columns must line up";
    // At its place, as wide as the window lets it be: its scroll bar shows.
    EXPECT_EQ(logg->txt_Resultat->pos(), QPoint(0, 0));
    // 2895 twips is converted to pixels, so the height check holds at any screen resolution.
    EXPECT_EQ(logg->txt_Resultat->height(), twips::Piksler(2895));
    EXPECT_LE(logg->txt_Resultat->geometry().right(), logg->width() - 1);
    // Together with the previous check: the text box spans the full width, minus at most one
    // pixel, without overflowing.
    EXPECT_GE(logg->txt_Resultat->width(), logg->width() - 1);
    // The Lukk button's top at 2970 twips lies just below the text box, which ends at 2895.
    EXPECT_EQ(logg->cmd_Lukk->geometry(), twips::Rekt(7290, 2970, 1095, 345));
    EXPECT_EQ(logg->cmd_Lukk->text(), QStringLiteral("Lukk"));
}

TEST_F(Loggvindu, Linjer_legges_under_hverandre_og_bevares_mens_vinduet_er_skjult) {
    frm_grid& logg = kontekst->Hent<frm_grid>();
    // Hent creates the form if needed but does not show it.
    EXPECT_FALSE(logg.isVisible()) << "writing to the log does not show it";
    logg.Legg_Til_Linje("Kari          5  Variabel      80     50,0                                  Fjell         ");
    logg.Legg_Til_Linje("Ola          -10      Jevn      80     50,0    3,0     35,0    5,0      Mål!   36,776");
    EXPECT_FALSE(logg.isVisible());
    // The header plus the two added lines.
    ASSERT_EQ(Linjer().size(), 3);
    EXPECT_EQ(Linjer()[0], QString::fromLatin1(Overskrift));
    EXPECT_TRUE(Linjer()[1].endsWith(QStringLiteral("Fjell         ")));
    EXPECT_TRUE(Linjer()[2].endsWith(QString::fromUtf8("Mål!   36,776")));
    // Lines are joined with separators rather than each ending in '\n', which keeps Linjer free of
    // an empty last entry.
    EXPECT_FALSE(logg.txt_Resultat->toPlainText().endsWith(QLatin1Char('\n')));

    // Shown, closed and shown again: the same window, the same lines.
    QTest::mouseClick(vindu->cmd_Grid, Qt::LeftButton);
    // Lukk hides the window; the next cmd_Grid click must show the same object again.
    QTest::mouseClick(logg.cmd_Lukk, Qt::LeftButton);
    QTest::mouseClick(vindu->cmd_Grid, Qt::LeftButton);
    // Getting the same pointer back proves the form was not destroyed and rebuilt.
    EXPECT_EQ(kontekst->Lastet<frm_grid>(), &logg);
    EXPECT_EQ(Linjer().size(), 3);
}

TEST_F(Loggvindu, Lukk_skjuler_og_gir_fokus_til_prov_igjen) {
    QTest::mouseClick(vindu->cmd_Grid, Qt::LeftButton);
    frm_grid& logg = *kontekst->Lastet<frm_grid>();
    // Focus is put somewhere else first, so the final check proves that Lukk is what moves it.
    vindu->cmd_Avslutt->setFocus();
    // Enter is "Lukk".
    QTest::keyClick(logg.txt_Resultat, Qt::Key_Return);
    // Enter in the text box behaves like clicking Lukk.
    EXPECT_FALSE(logg.isVisible());
    EXPECT_EQ(kontekst->Lastet<frm_grid>(), &logg) << "hidden, not closed";
    // Focus goes to the "new attempt" button, not back to the button that had it before.
    EXPECT_EQ(vindu->focusWidget(), vindu->cmd_nyttForsok);
}

}  // namespace
}  // namespace svevelab
