/*
 * Tests Tekstflate, a widget that draws text into a kept image and tracks a pen position. CurrentX
 * and CurrentY are in twips, 15 to a pixel, while each recorded piece in Utskrifter has its
 * position and width in pixels, along with its font, size, colour and style. Tekst() returns the
 * plain text, with a newline for each line end. The helpers at the top count pixels in the image,
 * which lets a test check what was drawn as well as what was recorded.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "platform/skrift.h"
#include "platform/tekstflate.h"
#include "platform/twips.h"

namespace svevelab {
namespace {

// The fixture's background, chosen to differ from both the black text and the red text; the pixel
// counters compare against it.
constexpr QRgb Cyan = qRgb(0, 255, 255);

// Pixels within `omrade` that differ from `bakgrunn`.
int Tegnede_Piksler(const QImage& bilde, const QRect& omrade, QRgb bakgrunn) {
    int antall = 0;
    const QRect innenfor = omrade.intersected(bilde.rect());
    for (int y = innenfor.top(); y <= innenfor.bottom(); ++y)
        for (int x = innenfor.left(); x <= innenfor.right(); ++x)
            if ((bilde.pixel(x, y) & 0xffffff) != (bakgrunn & 0xffffff)) ++antall;
    return antall;
}

// Pixels within `omrade` that are clearly red (the red runs of the text).
int Rode_Piksler(const QImage& bilde, const QRect& omrade) {
    int antall = 0;
    const QRect innenfor = omrade.intersected(bilde.rect());
    for (int y = innenfor.top(); y <= innenfor.bottom(); ++y)
        for (int x = innenfor.left(); x <= innenfor.right(); ++x) {
            const QColor c(bilde.pixel(x, y));
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++antall;
        }
    return antall;
}

// Line spacing in pixels from Qt's metrics for the same font Lag_Skrift builds. Tests multiply it
// by 15 to get the expected line height in twips.
int Linjehoyde_Px(const QString& familie, double punkt, bool fet = false) {
    return QFontMetrics(Lag_Skrift(familie, punkt, fet)).lineSpacing();
}

class TekstflateTest : public ::testing::Test {
protected:
    TekstflateTest() {
        // Sized and styled so every test starts with bold 9 pt Times New Roman on cyan.
        flate.resize(182, 216);
        flate.Sett_Bakgrunn(QColor(Cyan));
        flate.Sett_Skrift("Times New Roman", 9, true);
    }
    Tekstflate flate;
};

// Each Skriv call adds one piece and moves CurrentX right by Tekstbredde of its text in twips,
// leaving CurrentY unchanged.
TEST_F(TekstflateTest, SkrivFlytterTilHoyreMedTekstensBredde) {
    const double bredde_a = flate.Tekstbredde("  Flyturen skal gå fra ");
    ASSERT_GT(bredde_a, 0);
    flate.Skriv("  Flyturen skal gå fra ");
    EXPECT_DOUBLE_EQ(flate.CurrentX(), bredde_a);
    EXPECT_DOUBLE_EQ(flate.CurrentY(), 0.0);
    flate.Skriv("Lyfjord ");
    EXPECT_DOUBLE_EQ(flate.CurrentX(), bredde_a + flate.Tekstbredde("Lyfjord "));

    ASSERT_EQ(flate.Utskrifter().size(), 2u);
    const auto& forste = flate.Utskrifter()[0];
    const auto& andre = flate.Utskrifter()[1];
    EXPECT_EQ(forste.plass, QPointF(0, 0));
    // The second piece begins where the first ended, on the same line.
    EXPECT_DOUBLE_EQ(andre.plass.x(), forste.bredde);
    EXPECT_DOUBLE_EQ(andre.plass.y(), 0.0);
    EXPECT_EQ(flate.Tekst(), "  Flyturen skal gå fra Lyfjord ");
}

TEST_F(TekstflateTest, LinjesluttGarNedEnLinjehoydeForSkriftenSomGjelder) {
    // Printed in 12 pt, ended in 6 pt: the line height is that of 6 pt, as
    // the main menu's heading needs.
    flate.Sett_Storrelse(12);
    flate.Skriv("         FLYTUREN");
    flate.Sett_Storrelse(6);
    flate.Linjeslutt();
    EXPECT_DOUBLE_EQ(flate.CurrentX(), 0.0);
    // 15 twips per pixel times the 6 pt line spacing in pixels, so the font current at the line
    // end decides the height, not the one the text was printed in.
    EXPECT_DOUBLE_EQ(flate.CurrentY(), 15.0 * Linjehoyde_Px("Times New Roman", 6, true));
    EXPECT_DOUBLE_EQ(flate.Linjehoyde(), 15.0 * Linjehoyde_Px("Times New Roman", 6, true));

    // Larger fonts give taller lines.
    double forrige = 0;
    // Each larger size must give a strictly taller line than the one before.
    for (double punkt : {4.0, 6.0, 9.0, 12.0, 24.0}) {
        flate.Sett_Storrelse(punkt);
        EXPECT_GT(flate.Linjehoyde(), forrige) << punkt;
        forrige = flate.Linjehoyde();
    }
}

TEST_F(TekstflateTest, TomLinjeGarBareNed) {
    flate.Sett_Storrelse(4);
    // With no text, Skriv_Linje moves down a line but records no piece; Tekst() still gets its
    // newline.
    flate.Skriv_Linje();
    EXPECT_DOUBLE_EQ(flate.CurrentY(), flate.Linjehoyde());
    EXPECT_TRUE(flate.Utskrifter().empty());
    flate.Sett_Storrelse(9);
    flate.Skriv_Linje("  underveis.");
    // The next line starts one 4 pt line down, in pixels, because the 9 pt font was set only after
    // the line ended.
    EXPECT_EQ(flate.Utskrifter().at(0).plass.y(), Linjehoyde_Px("Times New Roman", 4, true));
    EXPECT_EQ(flate.Tekst(), "\n  underveis.\n");
}

TEST_F(TekstflateTest, FargeOgStilSkifterMidtILinjen) {
    flate.Skriv("  Flyturen skal gå fra ");
    flate.Sett_Farge(QColor(255, 0, 0));
    flate.Skriv("Lyfjord ");
    flate.Sett_Farge(Qt::black);
    flate.Sett_Fet(false);
    flate.Sett_Kursiv(true);
    flate.Skriv("til");
    flate.Linjeslutt();

    // Each change of colour or style between Skriv calls starts a new piece, giving three pieces
    // on one line.
    ASSERT_EQ(flate.Utskrifter().size(), 3u);
    const auto& a = flate.Utskrifter()[0];
    const auto& b = flate.Utskrifter()[1];
    const auto& c = flate.Utskrifter()[2];
    EXPECT_EQ(a.plass.y(), b.plass.y());
    EXPECT_EQ(b.plass.y(), c.plass.y());
    EXPECT_DOUBLE_EQ(c.plass.x(), a.bredde + b.bredde);
    EXPECT_EQ(b.farge, QColor(255, 0, 0));
    EXPECT_EQ(c.farge, QColor(Qt::black));
    EXPECT_TRUE(a.fet);
    EXPECT_FALSE(c.fet);
    EXPECT_TRUE(c.kursiv);
    EXPECT_EQ(a.familie, "Times New Roman");
    EXPECT_DOUBLE_EQ(a.punkt, 9.0);

    // The red word is red on the surface and the black ones are not.
    const QImage& bilde = flate.Bilde();
    const int hoyde = Linjehoyde_Px("Times New Roman", 9, true);
    // The red word's box must hold clearly red pixels, more than ten of them.
    EXPECT_GT(Rode_Piksler(bilde, QRect(int(b.plass.x()), 0, int(b.bredde), hoyde)), 10);
    // The box stops short of where the red word begins, so none of its edge pixels are counted
    // with the black text.
    EXPECT_EQ(Rode_Piksler(bilde, QRect(0, 0, int(a.bredde) - 1, hoyde)), 0);
    // The black run must have drawn something, more than twenty pixels differing from the
    // background.
    EXPECT_GT(Tegnede_Piksler(bilde, QRect(0, 0, int(a.bredde), hoyde), Cyan), 20);
}

TEST_F(TekstflateTest, FetSkriftErBredere) {
    const QString tekst = "Flyturens faser";
    // The third argument sets bold, so Sett_Fet(false) then changes only the weight of the same
    // family and size.
    flate.Sett_Skrift("MS Sans Serif", 11, true);
    const double fet = flate.Tekstbredde(tekst);
    flate.Sett_Fet(false);
    EXPECT_LT(flate.Tekstbredde(tekst), fet);
}

TEST_F(TekstflateTest, TomBlankerOgGarTilOvreVenstreHjorne) {
    flate.Skriv_Linje("  Eidkjosen ");
    flate.Skriv("med landing");
    ASSERT_GT(Tegnede_Piksler(flate.Bilde(), flate.rect(), Cyan), 0);
    // Tom clears the image to the background, the pieces and the text, and puts the pen back at 0,
    // 0.
    flate.Tom();
    EXPECT_DOUBLE_EQ(flate.CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(flate.CurrentY(), 0.0);
    EXPECT_TRUE(flate.Utskrifter().empty());
    EXPECT_EQ(flate.Tekst(), "");
    EXPECT_EQ(Tegnede_Piksler(flate.Bilde(), flate.rect(), Cyan), 0);
}

TEST_F(TekstflateTest, HevetTegnGarOppOgNedIgjenPaSammeLinje) {
    flate.Sett_Skrift("MS Sans Serif", 10);
    flate.Skriv_Linje("Løftdiagram");
    const double y = flate.CurrentY();
    flate.Skriv("ute-temperaturen er 5");
    const double x_for = flate.CurrentX();
    // Skriv_Hevet(7, "o") raises the pen by factor × point size in twips, prints and returns to
    // the line's Y, while X advances as for plain text.
    flate.Skriv_Hevet(7, "o");
    // Up by 7 × 10 pt = 70 twips, and back down.
    EXPECT_DOUBLE_EQ(flate.CurrentY(), y);
    EXPECT_DOUBLE_EQ(flate.CurrentX(), x_for + flate.Tekstbredde("o"));
    flate.Skriv("C.");
    flate.Linjeslutt();

    ASSERT_EQ(flate.Utskrifter().size(), 4u);
    const auto& hevet = flate.Utskrifter()[2];
    EXPECT_EQ(hevet.tekst, "o");
    // The raised piece sits 70 twips above the line, which becomes pixels after dividing by 15.
    EXPECT_DOUBLE_EQ(hevet.plass.y(), (y - 70.0) / 15.0);
    EXPECT_DOUBLE_EQ(hevet.plass.x(), x_for / 15.0);
    EXPECT_DOUBLE_EQ(flate.Utskrifter()[3].plass.y(), y / 15.0);
    // The raised character goes into the plain text inline, with nothing to mark it.
    EXPECT_EQ(flate.Tekst(), "Løftdiagram\nute-temperaturen er 5oC.\n");

    // The factor scales with the font size: 6 × 11 pt = 66 twips.
    flate.Sett_Storrelse(11);
    const double y2 = flate.CurrentY();
    flate.Skriv_Hevet(6, "o");
    EXPECT_DOUBLE_EQ(flate.Utskrifter().back().plass.y(), (y2 - 66.0) / 15.0);
}

TEST_F(TekstflateTest, PosisjonenKanSettes) {
    // Twips turn into pixels by dividing by 15, so 300 and 450 give 20 and 30.
    flate.Sett_CurrentX(300);
    flate.Sett_CurrentY(450);
    flate.Skriv("x");
    EXPECT_EQ(flate.Utskrifter().at(0).plass, QPointF(20, 30));
    flate.Linjeslutt();
    // A line end always returns X to 0, even after an explicit position.
    EXPECT_DOUBLE_EQ(flate.CurrentX(), 0.0);
}

TEST_F(TekstflateTest, TegningenOverleverSkjulingOgTildekking) {
    QWidget vindu;
    vindu.resize(300, 260);
    // Placed in a real shown window so hiding, covering and exposing go through Qt's real paint
    // path.
    flate.setParent(&vindu);
    flate.move(10, 10);
    vindu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindu));

    flate.Skriv_Linje("  flaggene. Avstanden er ca 8 km.");
    flate.Skriv_Linje("  Du skal fly over et vanskelig");
    const QImage for_ = flate.grab().toImage();
    ASSERT_GT(Tegnede_Piksler(for_, for_.rect(), Cyan), 50);

    flate.hide();
    flate.show();
    EXPECT_EQ(flate.grab().toImage(), for_);

    // A window laid over it and taken away again.
    auto dekke = std::make_unique<QWidget>(&vindu);
    dekke->setAutoFillBackground(true);
    dekke->setGeometry(0, 0, 300, 260);
    dekke->show();
    dekke->raise();
    QCoreApplication::processEvents();
    // Deleting the cover and processing events makes the surface repaint the area it had hidden.
    dekke.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(flate.grab().toImage(), for_);

    // What the window shows is the kept drawing.
    const QImage vist = vindu.grab(QRect(10, 10, flate.width(), flate.height())).toImage();
    // Converted to one format so the comparison tests the pixels, not the format of the two grabs.
    EXPECT_EQ(vist.convertToFormat(QImage::Format_RGB32), for_.convertToFormat(QImage::Format_RGB32));
    // The surface is a fixture member, so it is taken out of the local window before that window's
    // destructor would delete it.
    flate.setParent(nullptr);
}

TEST_F(TekstflateTest, StorreFlateBeholderTegningen) {
    flate.show();
    flate.Skriv("FLYTUREN");
    const QRect tekst(0, 0, int(flate.Utskrifter().at(0).bredde), 12);
    const int for_ = Tegnede_Piksler(flate.grab().toImage(), tekst, Cyan);
    ASSERT_GT(for_, 0);
    // Shrinking first must not cut the kept drawing before the surface grows again.
    flate.resize(100, 100);
    flate.resize(400, 300);
    const QImage vist = flate.grab().toImage();
    ASSERT_EQ(vist.size(), QSize(400, 300));
    EXPECT_EQ(Tegnede_Piksler(vist, tekst, Cyan), for_);
    // The new part has the background colour.
    EXPECT_EQ(Tegnede_Piksler(vist, QRect(200, 220, 200, 80), Cyan), 0);
}

TEST_F(TekstflateTest, MalingPaNyttTegnerDetSammeUtenAaHopeOpp) {
    int malinger = 0;
    // The callback runs on every paint, and grab() paints, so two grabs give two calls.
    flate.Ved_Maling([&](Tekstflate& f) {
        ++malinger;
        // Starting with Tom() keeps the repaints from adding pieces, so one piece remains after
        // two paints; the line end adds none.
        f.Tom();
        f.Sett_Skrift("Times New Roman", 12, true);
        f.Skriv("         FLYTUREN");
        f.Sett_Storrelse(6);
        f.Linjeslutt();
    });
    const QImage forste = flate.grab().toImage();
    const QImage andre = flate.grab().toImage();
    EXPECT_EQ(malinger, 2);
    EXPECT_EQ(forste, andre);
    EXPECT_EQ(flate.Utskrifter().size(), 1u);
    EXPECT_GT(Tegnede_Piksler(forste, forste.rect(), Cyan), 20);
}

TEST_F(TekstflateTest, NyBakgrunnBlankerFlaten) {
    flate.Skriv("tekst");
    // A new background clears the pieces and fills the whole image with the new colour.
    flate.Sett_Bakgrunn(Qt::white);
    EXPECT_TRUE(flate.Utskrifter().empty());
    EXPECT_EQ(Tegnede_Piksler(flate.Bilde(), flate.rect(), qRgb(255, 255, 255)), 0);
}

// A text wider than the surface wraps at spaces, each line as long as it
// can be: it fits the width (blanks at its end aside), and the next line's
// first word would not have fitted after it. Lines after the first start at
// the blanks that began the text; a word wider than a line stands alone.
// Every word comes out once, in order.
TEST_F(TekstflateTest, LangTekstBrytesVedMellomromSaLangtDetFarPlass) {
    const struct {
        const char* hva;
        QString tekst;
        double bredde;  // twips
    } tilfeller[] = {
        {"a paragraph", QStringLiteral("Når lufta i ballongen blir varmare, vert ho lettare enn lufta rundt, og "
                                       "ballongen stig. Kor fort han stig, kjem an på kor mykje varmare ho er."),
         2200},
        {"indented", QStringLiteral("    Ein ballongferd tek til på bakken med brennaren på full styrke medan "
                                    "mannskapet held korga nede."),
         1800},
        {"a long word", QStringLiteral("kort Oppvarmingsfasetemperaturkurvediagrammet kort ord igjen"), 1000},
        {"narrow", QStringLiteral("a bb ccc dddd eeeee ffffff"), 300},
        {"fits at once", QStringLiteral("Fase 1"), 3000},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        flate.Tom();
        flate.Sett_Ombrekksbredde(t.bredde);
        flate.Skriv(t.tekst);
        const QStringList linjer = flate.Tekst().split(QLatin1Char('\n'));
        // Counts the blanks that start the text; continuation lines are expected to begin at their
        // width.
        qsizetype innrykk = 0;
        while (innrykk < t.tekst.size() && t.tekst[innrykk] == QLatin1Char(' ')) ++innrykk;
        const double innrykk_twips = flate.Tekstbredde(t.tekst.left(innrykk));
        QStringList ord;
        for (int i = 0; i < linjer.size(); ++i) {
            const QString linje = linjer[i];
            const QString synlig = linje.trimmed();
            // Continuation lines start at the indent width, while the first starts at the left
            // edge with its indent inside the text.
            const double start = i == 0 ? 0 : innrykk_twips;
            const QStringList linjens_ord = synlig.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Only a line of more than one word must fit, since a single word wider than a line
            // stands alone and may run past the edge.
            if (linjens_ord.size() > 1) {
                // The first line keeps its leading blanks and loses only its trailing ones; other
                // lines are trimmed.
                EXPECT_LE(start + flate.Tekstbredde(i == 0 ? QString(linje).remove(QRegularExpression(QStringLiteral(" +$"))) : synlig),
                          t.bredde)
                    << "line runs past the edge: " << linje.toStdString();
            }
            // The maximality check: adding a space and the next line's first word must exceed the
            // width.
            if (i + 1 < linjer.size()) {
                const QString neste = linjer[i + 1].trimmed().section(QLatin1Char(' '), 0, 0);
                const QString lengre = (i == 0 ? QString(linje).remove(QRegularExpression(QStringLiteral(" +$"))) : synlig) +
                                       QLatin1Char(' ') + neste;
                EXPECT_GT(start + flate.Tekstbredde(lengre), t.bredde)
                    << "the next word would have fitted: " << lengre.toStdString();
            }
            ord += linjens_ord;
        }
        // Joining the words of all lines must give back the text's words, in order, none lost or
        // repeated.
        EXPECT_EQ(ord, t.tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        for (const auto& stykke : flate.Utskrifter())
            if (stykke.plass.y() > 0) EXPECT_NEAR(stykke.plass.x() * twips::Per_Piksel, innrykk_twips, twips::Per_Piksel) << "continued at the indent";
    }
}

TEST(Tekstflate, StandardVerdier) {
    // A fresh surface, not the fixture's one, so the defaults are seen without the fixture's font
    // and background.
    Tekstflate flate;
    EXPECT_EQ(flate.Skrifttype(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(flate.Storrelse(), 8.25);
    EXPECT_FALSE(flate.Fet());
    EXPECT_FALSE(flate.Kursiv());
    EXPECT_EQ(flate.Farge(), QColor(Qt::black));
    EXPECT_EQ(flate.Bakgrunn(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(flate.CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(flate.CurrentY(), 0.0);
}

}  // namespace
}  // namespace svevelab
