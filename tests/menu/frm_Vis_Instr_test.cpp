// The slide show through its real widgets: opened from the main menu's
// button, paged with "Neste >" and "< Forrige", the captions with their two
// prefixes, the buttons' states, where each slide puts its picture and its
// text, every slide's text as printed, and closing with "Avbryt" or
// "Startmeny".
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <string>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "tests/menu/hjelpefixtur.h"

namespace svevelab {
namespace {

// Window width in twips; the opening test checks the show's outer width against it and derives the
// expected left edge from it.
constexpr double W = 8340;
// Window height in twips; the right-hand box's geometry is taken as fractions of it (0.154 and
// 0.51).
constexpr double H = 6870;

// Under selects pic_Tekst_H and Hoyre selects pic_Tekst_V, through Tekstboks and Andre_Boks.
enum class Boks { Under, Hoyre };

// One row per slide, read by the placement test and the descender test in slide order, so row k
// must describe slide k.
struct Lysbildefall {
    int nr;  // as the pupil counts
    // The stored picture (twips), where the frame goes, which text box and
    // where: the box below starts at `tekst_venstre`; the gap separates box
    // and frame.
    double bilde_bredde, bilde_hoyde;
    // Expected frame position in twips, converted with twips::Piksler and compared to the frame's
    // pos().
    double ramme_topp, ramme_venstre;
    Boks boks;
    // Used only for Boks::Under rows; the Hoyre rows hold 0 because that box's left edge follows
    // the frame instead.
    double tekst_venstre;
    // Added after the frame's height (Under) or width (Hoyre). Slide 1: 4590 twips is 306 px, the
    // frame is (306 + 2) × 15 = 4620 twips, so the box is expected at 114 + 4620 + 68.7 = 4802.7
    // twips.
    double mellomrom;
};

// The layout's table worked out for the 8340 × 6870 window (H div 60 = 114,
// H div 25 = 274).
const Lysbildefall lysbilder[] = {
    {1, 4635, 4590, 114, 1668, Boks::Under, 834, 68.7},
    {2, 5925, 3630, 229, 834, Boks::Under, 834, 68.7},
    {3, 3465, 5625, 343.5, 926.666666, Boks::Hoyre, 0, 278},
    {4, 5775, 4335, 274, 834, Boks::Under, 834, 68.7},
    {5, 5670, 4260, 274, 834, Boks::Under, 834, 68.7},
    {6, 6240, 4215, 274, 641.538461, Boks::Under, 641.538461, 68.7},
    {7, 4620, 5760, 343.5, 208.5, Boks::Hoyre, 0, 151.636363},
    {8, 4275, 5745, 343.5, 278, Boks::Hoyre, 0, 151.636363},
    {9, 4110, 5775, 343.5, 417, Boks::Hoyre, 0, 208.5},
    {10, 6720, 4260, 274, 362.608695, Boks::Under, 362.608695, 68.7},
    {11, 3600, 5460, 343.5, 417, Boks::Hoyre, 0, 208.5},
    {12, 6135, 3900, 34.35, 556, Boks::Under, 556, 137.4},
    {13, 6435, 3765, 274.8, 490.588235, Boks::Under, 490.588235, 68.7},
    {14, 7770, 4770, 17.175, 208.5, Boks::Under, 208.5, 6.87},
};

// Expected printed text of slide nr at index nr - 1, compared through Tekst_Av. The last three
// entries are the help panels' texts, which is what the help-panel test relies on.
const std::string lysbildetekster[14] = {
    "Den første bemannede ballongen\n"
    "Her letter de to første aeronautene fra slottet La Muette utenfor\n"
    "Paris i 1783. Brødrene Montgolfier hadde bygd ballongen.\n"
    "Fra før hadde ei and, en hane og en sau vært sendt opp, og nå var\n"
    "det klart for de første menneskene. Kongen syntes dette så for farlig\n"
    "ut og ville først sende opp to dødsdømte fanger...\n"
    "\n",

    "Vår ballong\n"
    "I dette programmet skal vi simulere flyging med en varmluft-\n"
    "ballong som passer for 2-3 personer. Den er klassifisert som AX-6 \n"
    "og har et volum på 1590m3. \n"
    "\n"
    "Den moderne varmluftballongen er ikke så veldig forskjellig fra \n"
    "den som brødrene Montgolfier bygde.\n"
    "Men moderne brennerne har gjort det hele mye enklere. Duken\n"
    "er lett og rivesterk, og tåler en temperatur på inntil 110oC.\n",

    "Kurv og brenner\n"
    " Propanbrenneren er svært kraftig\n"
    "- men så er det da også et volum\n"
    "større enn et vanlig bolighus som\n"
    "skal varmes opp til nærmere 100oC.\n"
    "\n"
    "Ballongduken tåler en temperatur \n"
    "på inntil 110oC.\n"
    "Kurven lages fortsatt av rotting\n"
    "(flettverk). Rotting er et suverent\n"
    "materiale for å ta av for støt \n"
    "ved landing.\n",

    "Oppblåsing\n"
    "Her har ballongflygerne akkurat begynt å fylle ballongen med luft.\n"
    "Ballonghylsteret blåses gjerne først opp ved hjelp av ei kaldlufts-\n"
    "vifte. Da holder ballongen seg åpen, og en unngår lettere \n"
    "brannskader på duken når brenneren skrus på.\n",

    "Ballongen tar form\n"
    "Ballongen begynner nå å ta form.\n"
    "Ballongflyging krever et trenet bakkemannskap på 4-5 personer.\n"
    " \n"
    "Piloten må ha et spesielt sertifikat for ballongflyging.\n"
    "Opplæringa omfatter meteorologi, navigasjon, regler for luftfart,\n"
    "ballonglære og 12-20 flytimer\n",

    "Kraftig stormkjøkken!\n"
    "Propanbrenneren kan typisk ha en effekt på 2000 kW. (Ei vanlig \n"
    "kokeplate er kanskje på 2 kW)\n"
    "Under flyginga kan piloten åpne eller stenge propan-tilførselen\n"
    "slik at brenneren altså enten er på eller av. Men ved å bruke\n"
    "brenneren jevnlig kan ballongen holde ganske stabil temperatur.\n",

    "\n"
    "\n"
    "Vinden bestemmer\n"
    "Fra nå av er det vinden som \n"
    "avgjør hvor vi havner.\n"
    "Bakkemannskapets oppgave er \n"
    "å prøve å følge med på bakken \n"
    "under oss.\n"
    "\n"
    "Det faste utstyret som skal løftes er:\n"
    "kurv, hylster, brenner og propan-\n"
    "tank. Det utgjør for vår ballong ei\n"
    "vekt på 140 kg.\n",

    "\n\n\n\n\n"
    "God reklame\n"
    "Som du har sett  f eks på sports-\n"
    "sendinger på TV, så brukes ballonger \n"
    "mye i reklame. Nesten alle ballong- \n"
    "klubber har en sponsor.\n"
    "\n"
    "Ballonger lages i alle mulige - og \n"
    "umulige - fasonger.\n",

    "\n\n"
    "Gassballong\n"
    "Gassballonger er i dag gjerne \n"
    "fylt med helium. Gassballonger\n"
    "er mye sjeldnere enn varmluft-\n"
    "ballonger, og de krever en helt \n"
    "annen  flygeteknikk.\n"
    "\n"
    "Vurder størrelsen av de to\n"
    "ballongtypene ved f eks å  \n"
    "sammenligne med størrelsen av  \n"
    "mennesker på bakken.\n",

    "Luftskip\n"
    "Luftskip fungerer som gassballonger, men i tillegg så har de \n"
    "propell og ror slik at de kan styres.\n"
    "\n"
    "Det er planer om å ta luftskip mer i bruk i løpet av de \n"
    "nærmeste årene.\n",

    "\n"
    "Breitling Orbiter 3\n"
    "Her ser du ei skisse av den første\n"
    "ballongen som fløy jorda rundt.\n"
    "\n"
    "Dette er en kombinasjonsballong.\n"
    "Den inneholder en  pose med helium\n"
    "øverst og varmluft under.\n"
    "\n"
    "Sveitseren Bertrand Piccard og\n"
    "engelskmannen Brian Jones klarte\n"
    "dette i mars i 1999.\n"
    "De brukte litt over 15 døgn på selve\n"
    "jordomseilingen.\n",

    Instrumenter_Tekst,
    Loeft_Tekst,
    Faser_Tekst,
};

// The words each slide prints in bold italic, and its title.
struct Skriftfall {
    // Slide number; rows are listed in slide order because the test clicks "Neste >" once per row
    // after the first.
    int nr;
    // Every piece that is both bold and italic, in print order and with trailing spaces as
    // printed, compared as a whole list.
    QStringList fet_kursiv;
    QString tittel;  // empty: no 11-pt title
};
// Slide 12 has an empty title, so for it no 11-pt piece at all is expected.
const Skriftfall skrifter[] = {
    {1, {"aeronautene ", "Montgolfier "}, "Den første bemannede ballongen"},
    {2, {}, "Vår ballong"},
    {3, {}, "Kurv og brenner"},
    {4, {}, "Oppblåsing"},
    {5, {}, "Ballongen tar form"},
    {6, {}, "Kraftig stormkjøkken!"},
    {7, {"140 kg."}, "Vinden bestemmer"},
    {8, {}, "God reklame"},
    {9, {}, "Gassballong"},
    {10, {"styres."}, "Luftskip"},
    {11, {"kombinasjonsballong."}, "Breitling Orbiter 3"},
    {12, {}, ""},
    {13, {}, "Løftdiagram"},
    {14, {}, "Flyturens faser"},
};

// Builds the expected caption. Tittel("Instruksjon - ", 5) gives "Instruksjon -  5 av  14"; the
// backward prefix gives "Instruksjon  -   1 av  14".
QString Tittel(const char* prefiks, int nr) {
    return QString::fromUtf8(prefiks) + QStringLiteral(" %1 av  14").arg(nr);
}

// Each test starts with the main menu shown at 1200, 900 twips, so the show's position can be
// checked against the menu's edges.
class LysbildeTest : public Hjelpefixtur {
protected:
    LysbildeTest() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        twips::Flytt_Vindu(meny, 1200, 900);
    }

    frm_Bakgr_Innles& Meny() { return kontekst.Hent<frm_Bakgr_Innles>(); }
    // Null when no show is loaded; the closing tests use this to prove the window is gone.
    frm_Vis_Instr* Vis() const { return kontekst.Lastet<frm_Vis_Instr>(); }

    // Opens the show with the main menu's button and lets it paint.
    frm_Vis_Instr& Apne() {
        QTest::mouseClick(Meny().cmd_Instruksjon, Qt::LeftButton);
        frm_Vis_Instr* vis = Vis();
        EXPECT_NE(vis, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(vis));
        Behandle_Hendelser();
        return *vis;
    }

    // The ASSERTs return only from this helper, not from the test, but they report a click on a
    // hidden or disabled button, naming its text.
    static void Klikk(QPushButton* knapp) {
        ASSERT_TRUE(knapp->isVisible());
        ASSERT_TRUE(knapp->isEnabled()) << knapp->text().toStdString();
        QTest::mouseClick(knapp, Qt::LeftButton);
    }

    // The box a slide prints in, and the other one.
    static Tekstflate& Tekstboks(frm_Vis_Instr& vis, Boks boks) {
        return boks == Boks::Under ? *vis.pic_Tekst_H : *vis.pic_Tekst_V;
    }
    // The opposite box, which the placement test expects hidden and with no printed pieces.
    static Tekstflate& Andre_Boks(frm_Vis_Instr& vis, Boks boks) {
        return boks == Boks::Under ? *vis.pic_Tekst_V : *vis.pic_Tekst_H;
    }
};

TEST_F(LysbildeTest, AapnesMedTimeglassPaaLysbilde1ForskjoevetTilHovedmenyensHoyrekant) {
    frm_Vis_Instr& vis = Apne();
    EXPECT_EQ(tp.Opptatt_Kall(), std::vector<bool>({true, false}));
    EXPECT_FALSE(tp.Er_Opptatt());

    const twips::Vindusplass plass = twips::Ytre(vis);
    const twips::Vindusplass meny = twips::Ytre(Meny());
    EXPECT_DOUBLE_EQ(meny.Left, 1200);
    // Right edges line up: 1200 plus the menu's outer width minus 8340.
    EXPECT_DOUBLE_EQ(plass.Left, meny.Left + meny.Width - W);
    EXPECT_DOUBLE_EQ(plass.Top, 1485);
    EXPECT_DOUBLE_EQ(plass.Width, W);
    EXPECT_DOUBLE_EQ(plass.Height, H);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(vis.minimumSize(), vis.maximumSize());
    const Qt::WindowFlags flagg = vis.windowFlags();
    // With no close, minimize or maximize hints, the window is closed only through its Avbryt or
    // Startmeny button.
    EXPECT_FALSE(flagg & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flagg & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flagg & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(vis.windowModality(), Qt::NonModal);

    // Slides are counted from 100, so slide n has Bilde_Nr 99 + n.
    EXPECT_EQ(vis.Bilde_Nr, 100);
    EXPECT_EQ(vis.windowTitle(), "Instruksjon -  1 av  14");
    EXPECT_TRUE(vis.cmd_neste->isEnabled());
    EXPECT_FALSE(vis.cmd_Tilbake->isEnabled());
    EXPECT_EQ(vis.cmd_Avbryt->text(), "Avbryt");
    EXPECT_TRUE(vis.pic_Tekst_H->isVisible());
    EXPECT_FALSE(vis.pic_Tekst_V->isVisible());
    // The stored pictures stay hidden; the frame shows a copy of the current one.
    for (const QLabel* lager : vis.Img_Bilde) EXPECT_FALSE(lager->isVisible());

    // The buttons, in their place and font.
    struct {
        QPushButton* knapp;
        const char* tekst;
        double topp;
    } knapper[] = {{vis.cmd_neste, "Neste >", 4965}, {vis.cmd_Tilbake, "< Forrige", 5355}, {vis.cmd_Avbryt, "Avbryt", 5910}};
    for (const auto& k : knapper) {
        EXPECT_EQ(k.knapp->text(), QString::fromUtf8(k.tekst));
        EXPECT_EQ(k.knapp->geometry(), twips::Rekt(7080, k.topp, 1005, 345));
        EXPECT_TRUE(k.knapp->font().bold());
    }
}

// Clicks the button directly instead of calling Apne, to look at the window before its first
// paint.
TEST_F(LysbildeTest, ForsteLysbildetsTekstTegnesVedForsteMaling) {
    QTest::mouseClick(Meny().cmd_Instruksjon, Qt::LeftButton);
    frm_Vis_Instr* vis = Vis();
    ASSERT_NE(vis, nullptr);
    // Nothing is drawn before exposure; Tekst_Tegnet turns true only once the first paint has
    // printed slide 1.
    EXPECT_FALSE(vis->Tekst_Tegnet);
    EXPECT_TRUE(vis->pic_Tekst_H->Utskrifter().empty());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(vis));
    Behandle_Hendelser();
    EXPECT_TRUE(vis->Tekst_Tegnet);
    EXPECT_EQ(Tekst_Av(*vis->pic_Tekst_H), lysbildetekster[0]);

    // Later paints draw nothing more, and the drawing stays.
    const std::size_t stykker = vis->pic_Tekst_H->Utskrifter().size();
    const QImage for_ = vis->pic_Tekst_H->grab().toImage();
    vis->hide();
    Behandle_Hendelser();
    vis->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vis));
    vis->repaint();
    Behandle_Hendelser();
    EXPECT_EQ(vis->pic_Tekst_H->Utskrifter().size(), stykker);
    EXPECT_EQ(vis->pic_Tekst_H->grab().toImage(), for_);
}

// Goes forward through all fourteen slides, then back, checking the button states at each step.
TEST_F(LysbildeTest, TrettenGangerNesteNaarLysbilde14OgTilbakeTilLysbilde1) {
    frm_Vis_Instr& vis = Apne();
    for (int nr = 2; nr <= 14; ++nr) {
        SCOPED_TRACE(nr);
        Klikk(vis.cmd_neste);
        EXPECT_EQ(vis.Bilde_Nr, 99 + nr);
        EXPECT_EQ(vis.windowTitle(), Tittel("Instruksjon - ", nr));
        EXPECT_TRUE(vis.cmd_Tilbake->isEnabled());
        // "Neste >" is disabled only on slide 14.
        EXPECT_EQ(vis.cmd_neste->isEnabled(), nr < 14);
        // On the last slide the close button reads "Startmeny" instead of "Avbryt".
        EXPECT_EQ(vis.cmd_Avbryt->text(), nr < 14 ? "Avbryt" : "Startmeny");
        EXPECT_EQ(vis.img_Visn_Ramme->Har_Kant(), nr < 14);
    }
    // Slide 14's picture shows without a frame line.
    const QImage vist = vis.img_Visn_Ramme->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 518 × 318 is the size the phases picture test expects from Tegn_Faser, which slide 14 shows.
    EXPECT_EQ(vist.size(), QSize(518, 318));
    // A frame line would make the left column black; a non-black pixel at mid-height shows it is
    // off.
    EXPECT_NE(vist.pixel(0, vist.height() / 2), qRgb(0, 0, 0));

    // One step back from 14 restores "Avbryt" and the frame line, and the caption switches to the
    // backward prefix with its extra spaces.
    Klikk(vis.cmd_Tilbake);
    EXPECT_EQ(vis.Bilde_Nr, 112);
    EXPECT_EQ(vis.windowTitle(), Tittel("Instruksjon  -  ", 13));
    EXPECT_TRUE(vis.cmd_neste->isEnabled());
    EXPECT_EQ(vis.cmd_Avbryt->text(), "Avbryt");
    EXPECT_TRUE(vis.img_Visn_Ramme->Har_Kant());

    for (int nr = 12; nr >= 1; --nr) {
        SCOPED_TRACE(nr);
        Klikk(vis.cmd_Tilbake);
        EXPECT_EQ(vis.Bilde_Nr, 99 + nr);
        EXPECT_EQ(vis.windowTitle(), Tittel("Instruksjon  -  ", nr));
        EXPECT_EQ(vis.cmd_Tilbake->isEnabled(), nr > 1);
        EXPECT_TRUE(vis.cmd_neste->isEnabled());
        // Reads whichever box is visible, since slides 3, 7, 8, 9 and 11 print to the right of the
        // picture.
        EXPECT_EQ(Tekst_Av(vis.pic_Tekst_H->isVisible() ? *vis.pic_Tekst_H : *vis.pic_Tekst_V),
                  lysbildetekster[nr - 1]);
    }
    EXPECT_EQ(vis.windowTitle(), "Instruksjon  -   1 av  14");
}

// Walks every slide forward and checks the frame's picture and position, which box is used, where
// it stands and what it prints.
TEST_F(LysbildeTest, HvertLysbildeSittBildeOgSinTekstPaaSinPlass) {
    frm_Vis_Instr& vis = Apne();
    for (const Lysbildefall& fall : lysbilder) {
        SCOPED_TRACE(fall.nr);
        if (fall.nr > 1) Klikk(vis.cmd_neste);
        ASSERT_EQ(vis.Bilde_Nr, 99 + fall.nr);

        // The frame holds the slide's picture, at its size, at its place.
        Bilderamme* ramme = vis.img_Visn_Ramme;
        EXPECT_TRUE(ramme->isVisible());
        // Picture size in pixels from the table's twips; 4635 × 4590 becomes 309 × 306.
        const QSize bilde(twips::Piksler(fall.bilde_bredde), twips::Piksler(fall.bilde_hoyde));
        EXPECT_EQ(ramme->pixmap().size(), bilde);
        // The frame must show exactly the stored picture for slide nr, taken from index nr - 1.
        EXPECT_EQ(vis.Img_Bilde[static_cast<std::size_t>(fall.nr - 1)]->pixmap().toImage(),
                  ramme->pixmap().toImage());
        EXPECT_EQ(ramme->pos(), QPoint(twips::Piksler(fall.ramme_venstre), twips::Piksler(fall.ramme_topp)));
        // Placed while the frame still had its line (2 pixels taller).
        const double ramme_hoyde = (bilde.height() + 2) * 15.0;
        const double ramme_bredde = (bilde.width() + 2) * 15.0;

        Tekstflate& boks = Tekstboks(vis, fall.boks);
        EXPECT_TRUE(boks.isVisible());
        EXPECT_FALSE(Andre_Boks(vis, fall.boks).isVisible());
        EXPECT_TRUE(Andre_Boks(vis, fall.boks).Utskrifter().empty());
        if (fall.boks == Boks::Under) {
            // Under the frame; moved up (never onto the picture) only where
            // the text would otherwise run out of the window.
            const QPoint under(twips::Piksler(fall.tekst_venstre),
                               twips::Piksler(fall.ramme_topp + ramme_hoyde + fall.mellomrom));
            EXPECT_EQ(boks.x(), under.x());
            // The box may stand higher than computed, but never above the frame's bottom edge.
            EXPECT_LE(boks.y(), under.y());
            EXPECT_GT(boks.y(), ramme->geometry().bottom());
            if (boks.y() < under.y()) {
                EXPECT_EQ(fall.nr, 14) << "only the last slide's text needs the room";
            }
            // The lower box always has a height of 2415 twips, whatever the slide.
            EXPECT_EQ(boks.height(), twips::Piksler(2415));
            // Never under the buttons.
            EXPECT_LE(boks.geometry().right(), twips::Piksler(7080));
        } else {
            // The right box starts after the frame and its gap, at 0.154 H from the top, 0.42 W
            // wide and 0.51 H tall. Slide 3: 926.67 + 3495 + 278 = 4699.67 twips.
            EXPECT_EQ(boks.geometry(),
                      QRect(twips::Piksler(fall.ramme_venstre + ramme_bredde + fall.mellomrom),
                            twips::Piksler(H * 0.154), twips::Piksler(W * 0.42), twips::Piksler(H * 0.51)));
        }
        EXPECT_EQ(Tekst_Av(boks), lysbildetekster[fall.nr - 1]);
        // Every printed piece lies wholly inside its box.
        for (const auto& stykke : boks.Utskrifter())
            EXPECT_LE(stykke.plass.x() + stykke.bredde, boks.width() + 0.5) << stykke.tekst.toStdString();
    }
}

// Measures every slide's lowest printed pixel, including descenders, against both the window and
// the box.
TEST_F(LysbildeTest, HvertLysbildesTekstMedNedstrekerHoldesInnenforVinduet) {
    frm_Vis_Instr& vis = Apne();
    for (const Lysbildefall& fall : lysbilder) {
        SCOPED_TRACE(fall.nr);
        if (fall.nr > 1) Klikk(vis.cmd_neste);
        Tekstflate& boks = Tekstboks(vis, fall.boks);
        // Takes each piece's y plus its font's ascent and descent, treating plass.y as the top of
        // the piece, and keeps the largest.
        double bunn = 0;
        for (const auto& stykke : boks.Utskrifter()) {
            const QFontMetricsF mal(Lag_Skrift(stykke.familie, stykke.punkt, stykke.fet, stykke.kursiv));
            bunn = std::max(bunn, stykke.plass.y() + mal.ascent() + mal.descent());
        }
        // The lowest descender ("g" of "Landing" on the last slide) inside
        // the window, and inside the box that prints it.
        EXPECT_LE(boks.y() + bunn, vis.height() - 1);
        EXPECT_LE(bunn, boks.height());
    }
}

// Checks, per slide, the bold-italic words, the single bold 11-pt title, the font family and that
// plain 10-pt text is not bold.
TEST_F(LysbildeTest, SkrifteneTittelFetKursivOgHevedeTegn) {
    frm_Vis_Instr& vis = Apne();
    for (const Skriftfall& fall : skrifter) {
        SCOPED_TRACE(fall.nr);
        if (fall.nr > 1) Klikk(vis.cmd_neste);
        const Tekstflate& boks = vis.pic_Tekst_H->isVisible() ? *vis.pic_Tekst_H : *vis.pic_Tekst_V;
        // Compares the whole ordered list, so an extra or a missing bold-italic piece fails as
        // well.
        EXPECT_EQ(Tekster(Stykker(boks, [](const auto& s) { return s.fet && s.kursiv; })), fall.fet_kursiv);
        const auto titler = Tekster(Stykker(boks, [](const auto& s) { return s.punkt == 11; }));
        if (fall.tittel.isEmpty()) {
            EXPECT_TRUE(titler.isEmpty());
        } else {
            EXPECT_EQ(titler, QStringList({fall.tittel}));
            EXPECT_TRUE(Stykker(boks, [](const auto& s) { return s.punkt == 11; }).front().fet);
        }
        for (const auto& stykke : boks.Utskrifter()) {
            EXPECT_EQ(stykke.familie, "MS Sans Serif");
            // Slide 12 is left out of this check, so upright 10-pt pieces there may be bold.
            if (stykke.punkt == 10 && !stykke.kursiv && fall.nr != 12) {
                EXPECT_FALSE(stykke.fet) << stykke.tekst.toStdString();
            }
        }
        // The box ends in plain text: bold and italic switched off.
        EXPECT_FALSE(boks.Kursiv());
    }
}

// Each raised character must be the piece right after its leading text, lifted by the given twips,
// with the text after it back on the line.
TEST_F(LysbildeTest, HevedeTegnMedSinFaktor) {
    frm_Vis_Instr& vis = Apne();
    struct {
        int nr;
        QString foran, tegn;
        // Lift in twips; divided by 15 it gives pixels, so 70 is about 4.67 px and 60 is 4 px.
        double twips_opp;
    } hevet[] = {
        {2, "og har et volum på 1590m", "3", 70},
        {2, "er lett og rivesterk, og tåler en temperatur på inntil 110", "o", 70},
        {3, "skal varmes opp til nærmere 100", "o", 70},
        {3, "på inntil 110", "o", 60},
    };
    for (const auto& h : hevet) {
        SCOPED_TRACE(h.foran.toStdString());
        while (vis.Bilde_Nr < 99 + h.nr) Klikk(vis.cmd_neste);
        const Tekstflate& boks = vis.pic_Tekst_H->isVisible() ? *vis.pic_Tekst_H : *vis.pic_Tekst_V;
        const auto& stykker = boks.Utskrifter();
        bool funnet = false;
        // The i + 2 bound guarantees that both the raised piece and the piece after it exist.
        for (std::size_t i = 0; i + 2 < stykker.size(); ++i) {
            if (stykker[i].tekst != h.foran) continue;
            funnet = true;
            EXPECT_EQ(stykker[i + 1].tekst, h.tegn);
            EXPECT_NEAR(stykker[i + 1].plass.y(), stykker[i].plass.y() - h.twips_opp / 15, 1e-9);
            EXPECT_NEAR(stykker[i + 2].plass.y(), stykker[i].plass.y(), 1e-9);
        }
        EXPECT_TRUE(funnet);
    }
}

// Slides 12 to 14 share their text and picture with the three help panels but place them
// differently.
TEST_F(LysbildeTest, DeSisteTreLysbildeneHarHjelpepanelenesTeksterPaaEgnePlasser) {
    frm_Vis_Instr& vis = Apne();
    const Hjelpepanel_Valg paneler[] = {Hjelpepanel_Valg::Instrumenter, Hjelpepanel_Valg::Loeftdiagram,
                                        Hjelpepanel_Valg::Faser};
    // The main menu's outer place is passed as the anchor for every help panel.
    const twips::Vindusplass anker = twips::Ytre(Meny());
    while (vis.Bilde_Nr < 111) Klikk(vis.cmd_neste);
    for (const Hjelpepanel_Valg panel : paneler) {
        SCOPED_TRACE(vis.Bilde_Nr);
        Hjelpepanel(kontekst, panel, anker);
        const frm_Vis_Hjelp* hjelp = kontekst.Lastet<frm_Vis_Hjelp>();
        ASSERT_NE(hjelp, nullptr);
        EXPECT_EQ(vis.pic_Tekst_H->Tekst(), hjelp->pic_Tekst_H->Tekst());
        EXPECT_TRUE(Samme_Bilde(vis.img_Visn_Ramme->pixmap().toImage(), hjelp->img_Visn_Ramme->pixmap().toImage()));
        // The text stands elsewhere than in the help window (the lift
        // diagram's picture alone has the same place in both).
        EXPECT_NE(vis.pic_Tekst_H->pos(), hjelp->pic_Tekst_H->pos());
        // Bilde_Nr 112 is the lift diagram, whose picture has the same position in both windows.
        if (vis.Bilde_Nr != 112) {
            EXPECT_NE(vis.img_Visn_Ramme->pos(), hjelp->img_Visn_Ramme->pos());
        }
        // Stops at 113 because "Neste >" is disabled on slide 14, and Klikk would fail there.
        if (vis.Bilde_Nr < 113) Klikk(vis.cmd_neste);
    }
}

TEST_F(LysbildeTest, StartmenyLukkerOgNesteAapningBegynnerPaaLysbilde1) {
    // The QPointer turns null once the widget is deleted, so isNull shows that the window was
    // destroyed and not just hidden.
    QPointer<frm_Vis_Instr> vis = &Apne();
    for (int i = 0; i < 13; ++i) Klikk(vis->cmd_neste);
    ASSERT_EQ(vis->cmd_Avbryt->text(), "Startmeny");
    Klikk(vis->cmd_Avbryt);
    Behandle_Hendelser();
    EXPECT_TRUE(vis.isNull());
    EXPECT_EQ(Vis(), nullptr);
    // The main menu is there as before.
    EXPECT_TRUE(Meny().isVisible());

    // A new instance starts at slide 1 with "Avbryt", the forward caption, its frame line, and
    // text not yet drawn.
    QTest::mouseClick(Meny().cmd_Instruksjon, Qt::LeftButton);
    frm_Vis_Instr* ny = Vis();
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->Bilde_Nr, 100);
    EXPECT_FALSE(ny->Tekst_Tegnet);
    EXPECT_EQ(ny->cmd_Avbryt->text(), "Avbryt");
    EXPECT_EQ(ny->windowTitle(), "Instruksjon -  1 av  14");
    EXPECT_TRUE(ny->img_Visn_Ramme->Har_Kant());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ny));
    Behandle_Hendelser();
    EXPECT_EQ(Tekst_Av(*ny->pic_Tekst_H), lysbildetekster[0]);
}

// Closing partway through also deletes the window.
TEST_F(LysbildeTest, AvbrytMidtILysbildeneLukker) {
    QPointer<frm_Vis_Instr> vis = &Apne();
    Klikk(vis->cmd_neste);
    Klikk(vis->cmd_neste);
    Klikk(vis->cmd_Avbryt);
    Behandle_Hendelser();
    EXPECT_TRUE(vis.isNull());
    EXPECT_EQ(Vis(), nullptr);
}

// Hiding keeps the show loaded, so the button brings back the same object on slide 5 with its text
// unchanged.
TEST_F(LysbildeTest, KnappenIgjenHenterFramDetAapneLysbildeshowetUtenAaBegynnePaaNytt) {
    QPointer<frm_Vis_Instr> vis = &Apne();
    for (int i = 0; i < 4; ++i) Klikk(vis->cmd_neste);
    const std::string tekst = Tekst_Av(*vis->pic_Tekst_H);
    vis->hide();

    QTest::mouseClick(Meny().cmd_Instruksjon, Qt::LeftButton);
    Behandle_Hendelser();
    ASSERT_EQ(Vis(), vis.data());
    EXPECT_TRUE(vis->isVisible());
    EXPECT_EQ(vis->Bilde_Nr, 104);
    EXPECT_EQ(vis->windowTitle(), "Instruksjon -  5 av  14");
    EXPECT_EQ(Tekst_Av(*vis->pic_Tekst_H), tekst);
    EXPECT_EQ(tp.Opptatt_Kall(), std::vector<bool>({true, false, true, false}));
}

// Calls the click handler directly before exposure; after the first paint, slide 2's text must be
// the one shown, not slide 1's.
TEST_F(LysbildeTest, EtBladFoerForsteMalingFaarBeholdeSinTekst) {
    QTest::mouseClick(Meny().cmd_Instruksjon, Qt::LeftButton);
    frm_Vis_Instr* vis = Vis();
    ASSERT_NE(vis, nullptr);
    vis->cmd_neste_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vis));
    Behandle_Hendelser();
    EXPECT_EQ(vis->Bilde_Nr, 101);
    EXPECT_EQ(Tekst_Av(*vis->pic_Tekst_H), lysbildetekster[1]);
}

}  // namespace
}  // namespace svevelab
