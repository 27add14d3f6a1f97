// Pictures at the screen's density: the shared picture path, the picture
// frame, and the main menu, a slide and the certificate as shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Instr.h"
#include "menu/hjelpebilder.h"
#include "platform/skjermforhold.h"
#include "platform/tekstflate.h"
#include "results/frm_Diplom.h"
#include "tests/flight/flyvindu.h"
#include "tests/skarphet/skarphet.h"
#include "ui/bilderamme.h"
#include "tests/support/testkontekst.h"
#include "ui/ressursbilde.h"

namespace svevelab {
namespace {

TEST(Skjermforhold, TestenKjorerOverHundreProsent) {
    // Everything below means something only at a ratio above 1.
    ASSERT_GT(Testforhold(), 1.01);
    QWidget w;
    EXPECT_DOUBLE_EQ(Skjermforhold(&w), Testforhold());
}

TEST(Skjermforhold, EnhetsstorrelseDekkerDetLogiskeOmradet) {
    struct Tilfelle {
        QSizeF logisk;
        qreal forhold;
        QSize enhet;
    };
    const Tilfelle tilfeller[] = {
        {{626, 280}, 1.5, {939, 420}},  // whole device pixels: no extra one
        {{23, 25}, 1.5, {35, 38}},      // 34.5 and 37.5 round up
        {{23, 25}, 2, {46, 50}},
        {{58, 60}, 1.25, {73, 75}},
        {{0, 0}, 2, {1, 1}},            // never an empty picture
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(Enhetsstorrelse(t.logisk, t.forhold), t.enhet) << t.logisk.width() << " at " << t.forhold;
}

TEST(Ressursbilde, HarSkjermensTetthetOgLogiskStorrelse) {
    const qreal r = Testforhold();
    QLabel etikett;
    etikett.resize(40, 20);
    const QPixmap bilde = Ressursbilde(QStringLiteral("proeve_kant.svg"), etikett.size(), &etikett);
    EXPECT_EQ(bilde.size(), Enhetsstorrelse(QSizeF(40, 20), r));
    EXPECT_DOUBLE_EQ(bilde.devicePixelRatio(), r);
    EXPECT_NEAR(bilde.deviceIndependentSize().width(), 40, 1.0);
    EXPECT_NEAR(bilde.deviceIndependentSize().height(), 20, 1.0);

    // A missing picture: transparent, of the same size and ratio.
    const QPixmap mangler = Ressursbilde(QStringLiteral("finnes_ikke.svg"), QSize(12, 8), r);
    EXPECT_EQ(mangler.size(), Enhetsstorrelse(QSizeF(12, 8), r));
    EXPECT_EQ(qAlpha(mangler.toImage().pixel(0, 0)), 0);
}

TEST(Ressursbilde, EnKantSpennerOmtrentEnEnhetspiksel) {
    // The picture has a black band whose edges lie half way across a logical
    // pixel. At the device's density an edge has at most one grey pixel; made
    // at the logical size and blown up, the grey pixel of the edge doubles.
    const qreal r = Testforhold();
    const QImage skarp = Ressursbilde(QStringLiteral("proeve_kant.svg"), QSize(40, 20), r)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const int midt = skarp.height() / 2;
    EXPECT_LE(Mellomtoner(skarp, midt, 0, 255), 2) << "one edge pixel at most on each side";

    QImage logisk = Ressursbilde(QStringLiteral("proeve_kant.svg"), QSize(40, 20), 1.0)
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
    const QImage forstorret = logisk.scaled(skarp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_GE(Mellomtoner(forstorret, midt, 0, 255), 4) << "the measure sees the blown-up picture";
}

TEST(Bilderamme, HolderBildetsLogiskeStorrelse) {
    const qreal r = Testforhold();
    Bilderamme ramme;
    ramme.Sett_Bilde(Ressursbilde(QStringLiteral("proeve_kant.svg"), QSize(40, 20), r));
    EXPECT_EQ(ramme.size(), QSize(42, 22)) << "a one-pixel border round 40 x 20";
    ramme.Sett_Kant(false);
    EXPECT_EQ(ramme.size(), QSize(40, 20));
    ramme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ramme));
    // Shown without being scaled: its pixels are the picture's.
    const QImage vist = Vist(ramme);
    const QImage bilde = ramme.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vist.size(), bilde.size());
    EXPECT_EQ(Ulike_Piksler(vist, bilde), 0);
}

TEST(Tekstflate, SkriverMedSkjermensTetthetOgViserPikselForPiksel) {
    const qreal r = Testforhold();
    Tekstflate flate;
    flate.resize(200, 40);
    flate.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flate));
    flate.Sett_Skrift(QStringLiteral("MS Sans Serif"), 11, true);
    flate.Skriv_Linje(QStringLiteral("Flyturens faser"));
    QApplication::processEvents();
    EXPECT_EQ(flate.Bilde().size(), Enhetsstorrelse(QSizeF(200, 40), r));
    EXPECT_DOUBLE_EQ(flate.Bilde().devicePixelRatio(), r);
    // The text keeps its logical place and width.
    ASSERT_EQ(flate.Utskrifter().size(), 1u);
    EXPECT_EQ(flate.Utskrifter()[0].plass, QPointF(0, 0));
    const QImage vist = Vist(flate);
    const QImage bilde = flate.Bilde().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), vist.size()));
    EXPECT_EQ(Ulike_Piksler(vist, bilde), 0);
}

// The same picture as a label at the logical size showed it before: made
// at the logical size, blown up by Qt.
QImage Vist_Fra_Logisk(const QPixmap& logisk, QSize storrelse) {
    QLabel gammel;
    gammel.resize(storrelse);
    gammel.setPixmap(logisk);
    gammel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&gammel));
    return Vist(gammel);
}

// A picture label of a window: it shows its pixmap at the device's density,
// and what it shows is sharper than the same picture blown up.
void Forvent_Skarpt_Bilde(QLabel* etikett, const char* svg) {
    ASSERT_NE(etikett, nullptr) << svg;
    const qreal r = Testforhold();
    const QPixmap bilde = etikett->pixmap();
    EXPECT_DOUBLE_EQ(bilde.devicePixelRatio(), r) << svg;
    EXPECT_EQ(bilde.size(), Enhetsstorrelse(QSizeF(etikett->size()), r)) << svg;
    const QImage gammel =
        Vist_Fra_Logisk(Ressursbilde(QString::fromLatin1(svg), etikett->size(), 1.0), etikett->size());
    Forvent_Skarpere(Vist(*etikett), gammel, svg);
}

class Vinduer : public ::testing::Test {
protected:
    Flytur_Data data;
    Testkontekst kontekst{data};

    void SetUp() override {
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Variabel;
        data.Pilot_Navn = "Kari Nordmann";
    }

    template <class Vindu>
    Vindu& Vis() {
        Vindu& v = kontekst.Hent<Vindu>();
        v.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        QApplication::processEvents();
        return v;
    }
};

TEST_F(Vinduer, HovedmenyensKartTegningOgKnapperErSkarpe) {
    frm_Bakgr_Innles& meny = Vis<frm_Bakgr_Innles>();
    Forvent_Skarpt_Bilde(meny.Image1, "hovedmeny_tegning.svg");
    Forvent_Skarpt_Bilde(meny.Image2, "hovedmeny_kart.svg");
    // A button's picture is an icon with a pixmap at the device's density.
    const QIcon ikon = meny.cmd_Instruksjon->icon();
    const QPixmap knappebilde = ikon.pixmap(meny.cmd_Instruksjon->iconSize(), Testforhold());
    EXPECT_EQ(knappebilde.size(), Enhetsstorrelse(QSizeF(meny.cmd_Instruksjon->iconSize()), Testforhold()));
}

TEST_F(Vinduer, LysbildeneErSkarpeOgRammenHarLogiskStorrelse) {
    frm_Vis_Instr& vis = Vis<frm_Vis_Instr>();
    for (int n = 0; n < frm_Vis_Instr::Antall_Lysbilder; ++n) {
        SCOPED_TRACE(n + 1);
        QLabel* lager = vis.Img_Bilde[static_cast<std::size_t>(n)];
        const QPixmap bilde = lager->pixmap();
        EXPECT_DOUBLE_EQ(bilde.devicePixelRatio(), Testforhold());
        if (n > 0) vis.cmd_neste->click();
        QApplication::processEvents();
        // The frame is the picture's logical size plus its border (none on
        // the last slide).
        const int kant = vis.img_Visn_Ramme->Har_Kant() ? 2 : 0;
        EXPECT_NEAR(vis.img_Visn_Ramme->width(), bilde.deviceIndependentSize().width() + kant, 1.0);
        EXPECT_NEAR(vis.img_Visn_Ramme->height(), bilde.deviceIndependentSize().height() + kant, 1.0);
    }
    // The last slide, the phases drawn by the program, as shown (it has no
    // border), against the same drawing made at the logical size.
    ASSERT_FALSE(vis.img_Visn_Ramme->Har_Kant());
    const QImage gammel =
        Vist_Fra_Logisk(QPixmap::fromImage(Tegn_Faser(1.0)), vis.img_Visn_Ramme->size());
    Forvent_Skarpere(Vist(*vis.img_Visn_Ramme), gammel, "lysbilde 14");
}

TEST_F(Vinduer, SertifikatetsOrnamenterErSkarpe) {
    frm_Diplom& diplom = Vis<frm_Diplom>();
    Forvent_Skarpt_Bilde(diplom.Image3, "diplom_hjorne_ov.svg");
    Forvent_Skarpt_Bilde(diplom.Image1, "diplom_hjorne_oh.svg");
    Forvent_Skarpt_Bilde(diplom.Image4, "diplom_hjorne_nv.svg");
    Forvent_Skarpt_Bilde(diplom.Image2, "diplom_hjorne_nh.svg");
    Forvent_Skarpt_Bilde(diplom.Bakgrunn, "diplom_bakgrunn.svg");
}

}  // namespace
}  // namespace svevelab
