// The checklist as a real widget: the boxes are ticked with the mouse.
#include "menu/frm_Bakgr_Innles.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

// Fixture for the checklist tests. The kontekst, tp, Klikk and Behandle_Hendelser used below come
// from Programfixtur.
class Sjekkliste : public Programfixtur {
protected:
    // Fetches the checklist through kontekst.Hent and shows it.
    // AvbrytSkjulerOgKrysseneStarVedNesteApning expects a second call after Avbryt to return the
    // same object with its ticks, and the other tests rely on that reuse as well.
    frm_Sjekkliste& Vindu() {
        auto& liste = kontekst.Hent<frm_Sjekkliste>();
        liste.show();
        return liste;
    }
    // Clicks each listed box with the mouse and asserts after every click that the box changed
    // state. ASSERT_NE returns from this void helper at the first box that did not react, so later
    // boxes are not clicked. For example, Kryss(liste, {0, 2}) on a fresh list leaves boxes 0 and
    // 2 ticked and 1, 3 and 4 unticked.
    static void Kryss(frm_Sjekkliste& liste, std::initializer_list<int> punkter) {
        for (int i : punkter) {
            // The state before the click is read here, so the check works whether the box started
            // ticked or not. A repeated index would untick the box again and still pass.
            const bool foer = liste.chk_Sjekk[static_cast<std::size_t>(i)]->isChecked();
            Klikk(liste.chk_Sjekk[static_cast<std::size_t>(i)]);
            ASSERT_NE(liste.chk_Sjekk[static_cast<std::size_t>(i)]->isChecked(), foer) << "box " << i;
        }
    }
};

// The boxes carry no text of their own; each item's text is a separate Punkt label beside its box.
TEST_F(Sjekkliste, PunkteneStarITekstene) {
    frm_Sjekkliste& liste = Vindu();
    EXPECT_EQ(liste.Label8->text(), QStringLiteral("SJEKKLISTE"));
    EXPECT_EQ(liste.Label2->text(), QStringLiteral("Kryss av etter hvert som punktene sjekkes !"));
    const char* punkter[] = {"Duk, wire og koplinger inspisert", "Brenner-system inspisert. Ingen propanlekasjer",
                             "Nødvendig utstyr medbrakt: Fyrstikker, kart, hansker, hjelm etc.",
                             "Vektberegning foretatt. Løftdiagram tilgjengelig",
                             "Kjent med grunnreglene i ballongflyging"};
    // The bound 5 matches the five strings in punkter, and Punkt[i] must hold punkter[i] in the
    // same order.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(liste.Punkt[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(punkter[i]));
        EXPECT_TRUE(liste.chk_Sjekk[static_cast<std::size_t>(i)]->text().isEmpty());
        // Every box starts unticked on the window as first fetched.
        EXPECT_FALSE(liste.chk_Sjekk[static_cast<std::size_t>(i)]->isChecked());
        // Each item stands to the right of its box.
        EXPECT_GT(liste.Punkt[static_cast<std::size_t>(i)]->x(), liste.chk_Sjekk[static_cast<std::size_t>(i)]->geometry().right());
    }
    // The & with FramelessWindowHint is non-zero only when that flag is set on the window.
    EXPECT_TRUE(liste.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(liste.cmd_OK->isDefault());
}

// Leaves each of the five items unticked in turn and presses OK. Every round must give exactly one
// beep, keep the checklist shown and leave the weather window unloaded.
TEST_F(Sjekkliste, OKMedEttPunktUkryssetBarePiper) {
    for (int mangler = 0; mangler < 5; ++mangler) {
        SCOPED_TRACE(mangler);
        frm_Sjekkliste& liste = Vindu();
        // setChecked writes all five boxes directly, without clicks, so no tick from the previous
        // round leaks in. For example, mangler = 2 ticks boxes 0, 1, 3 and 4 and leaves box 2
        // unticked.
        for (int i = 0; i < 5; ++i) liste.chk_Sjekk[static_cast<std::size_t>(i)]->setChecked(i != mangler);
        // The beep count is taken before the click, so the check measures the increase and not an
        // absolute total.
        const int pip = tp.Antall_Pip();
        Klikk(liste.cmd_OK);
        EXPECT_EQ(tp.Antall_Pip(), pip + 1);
        EXPECT_TRUE(liste.isVisible());
        // Lastet gives nullptr when frm_Vaer_Valg has not been loaded, which shows that OK did not
        // go on.
        EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
    }
}

// Pixels of a label in the marking's yellow.
int Gule_Piksler(QLabel* etikett) {
    // grab() renders the label as it looks now, including any marking, and the count works on that
    // image.
    const QImage bilde = etikett->grab().toImage();
    int antall = 0;
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x) {
            const QColor c = bilde.pixelColor(x, y);
            // A pixel counts as the marking's yellow when red > 230, green > 210 and blue < 140,
            // and each match adds 1 through the bool. For example, (255, 220, 100) counts, while
            // white (255, 255, 255) does not because its blue is 255.
            antall += c.red() > 230 && c.green() > 210 && c.blue() < 140;
        }
    return antall;
}

TEST_F(Sjekkliste, AvvistOKMerkerDeUkryssedePunkteneEnStund) {
    // Sets the platform's time factor to 0.01 before the window is shown. The removal of the marks
    // awaited at the end must fit within the 2000 ms limit of qWaitFor.
    tp.Sett_Tidsfaktor(0.01);
    frm_Sjekkliste& liste = Vindu();
    // Pixel counts from grab() need a window that is actually exposed, and the ASSERT ends the
    // test if it never is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    Kryss(liste, {0, 2});
    // No label may show yellow before OK is pressed, so any yellow counted later comes from that
    // press.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Gule_Piksler(liste.Punkt[static_cast<std::size_t>(i)]), 0) << i;

    const int pip = tp.Antall_Pip();
    Klikk(liste.cmd_OK);
    EXPECT_EQ(tp.Antall_Pip(), pip + 1) << "the beep stays";
    for (int i = 0; i < 5; ++i) {
        // With boxes 0 and 2 ticked, items 1, 3 and 4 are the unticked ones that must be marked.
        const bool ukrysset = i != 0 && i != 2;
        EXPECT_EQ(liste.Er_Merket(i), ukrysset) << i;
        // A marked label must show more than 100 yellow pixels, and an unmarked one none at all.
        if (ukrysset)
            EXPECT_GT(Gule_Piksler(liste.Punkt[static_cast<std::size_t>(i)]), 100) << i;
        else
            EXPECT_EQ(Gule_Piksler(liste.Punkt[static_cast<std::size_t>(i)]), 0) << i;
    }

    // Ticking a marked item takes its mark away at once.
    Kryss(liste, {3});
    // Ticking box 3 clears only its own mark, while item 1, still unticked, keeps its mark until
    // the timed removal.
    EXPECT_FALSE(liste.Er_Merket(3));
    EXPECT_EQ(Gule_Piksler(liste.Punkt[3]), 0);
    EXPECT_TRUE(liste.Er_Merket(1));

    // After a moment the other marks go too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !liste.Er_Merket(1) && !liste.Er_Merket(4); }, 2000));
    // After the wait the mark must also be gone from the rendered label, not only from Er_Merket.
    EXPECT_EQ(Gule_Piksler(liste.Punkt[1]), 0);
    // The removal of the marks does not hide the checklist.
    EXPECT_TRUE(liste.isVisible());
}

// A click on an item's text label toggles that item's own box, just as a click on the box does.
TEST_F(Sjekkliste, KlikkPaaEtPunktsTekstKrysserAvBoksen) {
    frm_Sjekkliste& liste = Vindu();
    for (int i = 0; i < 5; ++i) {
        QLabel* tekst = liste.Punkt[static_cast<std::size_t>(i)];
        QCheckBox* boks = liste.chk_Sjekk[static_cast<std::size_t>(i)];
        Klikk(tekst);
        EXPECT_TRUE(boks->isChecked()) << i;
        // Only its own box.
        for (int j = i + 1; j < 5; ++j) EXPECT_FALSE(liste.chk_Sjekk[static_cast<std::size_t>(j)]->isChecked()) << j;
        // A second click takes the tick away again, as a click on the box does.
        Klikk(tekst);
        EXPECT_FALSE(boks->isChecked()) << i;
        // The third click ticks the box again, so all five boxes are ticked when the loop ends,
        // which the OK press below needs.
        Klikk(tekst);
    }
    // Ticked by their texts, the five let the weather window open.
    Klikk(liste.cmd_OK);
    // With all five boxes ticked by their texts, OK loads the weather window.
    EXPECT_NE(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
}

// Places the main menu at 750, 600 first, because the weather window's place is computed from it.
// Its left edge should be 750 plus 0.98 of the difference between Bredde and its own outer width.
// For example, with a difference of 1000, the left edge is at 1730.
TEST_F(Sjekkliste, AlleFemKryssetApnerVaervalgetVedHovedmenyen) {
    frm_Bakgr_Innles& meny = kontekst.Hent<frm_Bakgr_Innles>();
    meny.show();
    twips::Flytt_Vindu(meny, 750, 600);
    frm_Sjekkliste& liste = Vindu();
    Kryss(liste, {0, 1, 2, 3, 4});
    Klikk(liste.cmd_OK);
    // The beep count starts at zero in this test, so 0 means no beep at all along this path.
    EXPECT_EQ(tp.Antall_Pip(), 0);
    // OK hides the checklist once it goes on to the weather window.
    EXPECT_FALSE(liste.isVisible());
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);
    EXPECT_TRUE(vaer->isVisible());
    const twips::Vindusplass selv = twips::Ytre(*vaer);
    Forvent_Plass(*vaer, 750 + 0.98 * (frm_Bakgr_Innles::Bredde - selv.Width),
                  600 + 0.97 * (frm_Bakgr_Innles::Hoyde - selv.Height));
    // The weather window opens with focus on its own OK button.
    EXPECT_EQ(vaer->focusWidget(), vaer->cmd_OK);
}

TEST_F(Sjekkliste, EnterTrykkerKnappenSomHarFokus) {
    frm_Sjekkliste& liste = Vindu();
    Kryss(liste, {0, 1, 2, 3, 4});
    // On "Avbryt", Enter cancels even with every box ticked.
    liste.cmd_Avbryt->setFocus();
    QTest::keyClick(liste.cmd_Avbryt, Qt::Key_Return);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
    // On "OK" it goes on to the weather.
    frm_Sjekkliste& igjen = Vindu();
    igjen.cmd_OK->setFocus();
    QTest::keyClick(igjen.cmd_OK, Qt::Key_Return);
    // Pending events are processed before checking for the weather window.
    Behandle_Hendelser();
    EXPECT_NE(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
}

// Avbryt hides the checklist instead of closing it. The same object comes back with boxes 0, 2 and
// 3 still ticked, and Escape hides it too.
TEST_F(Sjekkliste, AvbrytSkjulerOgKrysseneStarVedNesteApning) {
    frm_Sjekkliste& liste = Vindu();
    Kryss(liste, {0, 2, 3});
    Klikk(liste.cmd_Avbryt);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Vaer_Valg>(), nullptr);
    frm_Sjekkliste& igjen = Vindu();
    // The same address shows that the window was hidden and reused, not built again.
    EXPECT_EQ(&igjen, &liste);
    // ventet mirrors the earlier Kryss(liste, {0, 2, 3}).
    const bool ventet[] = {true, false, true, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(igjen.chk_Sjekk[static_cast<std::size_t>(i)]->isChecked(), ventet[i]) << i;
    // Esc is Avbryt too.
    QTest::keyClick(&igjen, Qt::Key_Escape);
    EXPECT_FALSE(igjen.isVisible());
}

}  // namespace
}  // namespace svevelab
