// The About window, the oxygen warning and the crash window as real widgets:
// their contents, where they open, and how they close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>

#include "flight/frm_Anim.h"
#include "flight/frm_Ny_Plask.h"
#include "menu/frm_Om_Prog.h"
#include "flight/frm_oksygen.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "tests/flight/flyvindu.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// Every test runs the base fixture's SetUp and then Apne before its first line, so the flight
// window and the context are there when a test starts.
class Informasjonsvindu : public Flyvindu {
protected:
    void SetUp() override {
        Flyvindu::SetUp();
        Apne();
    }

    // Processes pending events, delivers the deferred deletions of closed windows, then processes
    // again for whatever those deletions posted. Only after this does kontekst->Lastet report a
    // closed window as gone.
    static void Rydd() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

TEST_F(Informasjonsvindu, Om_programmet_fra_flyvinduet_er_modalt_og_sentrert_pa_skjermen) {
    // Wherever the flight window stands, the About window stands in the
    // middle of the screen (1024 × 768 pixels here: 15360 × 11520 twips).
    for (const QPointF& anim_plass : {QPointF(0, 0), QPointF(4500, 3000)}) {
        twips::Flytt_Vindu(*vindu, anim_plass.x(), anim_plass.y());
        bool sett = false;
        // The handler runs while the About window is open as a modal. It checks that window and
        // clicks OK to close it, so the trigger below returns and sett shows the handler ran.
        testplattform().Ved_Modal([&](QWidget* w) {
            sett = true;
            auto* om = qobject_cast<frm_Om_Prog*>(w);
            // An ASSERT inside the lambda only leaves the lambda, not the test. sett is already
            // true, so a wrong window still fails here and not as "never shown".
            ASSERT_NE(om, nullptr);
            EXPECT_TRUE(om->isVisible());
            EXPECT_EQ(om->windowTitle(), QStringLiteral("Om Svevelab"));
            EXPECT_FALSE(om->windowFlags() & Qt::WindowCloseButtonHint);
            const twips::Vindusplass p = twips::Ytre(*om);
            EXPECT_DOUBLE_EQ(p.Width, 7260);
            EXPECT_DOUBLE_EQ(p.Left, 4050);  // (15360 - 7260) / 2
            // As tall as the layout, or taller where "OK" needs it; centred
            // with the half of an odd remainder dropped.
            EXPECT_GE(p.Height, 5055);
            // The remainder is halved and floored. For a height of 5055: 11520 − 5055 = 6465,
            // halved gives 3232.5, and the top is 3232.
            EXPECT_DOUBLE_EQ(p.Top, std::floor(std::nearbyint(11520 - p.Height) / 2));
            // bottom() is the last row the button covers, so it must not pass the window's last
            // row, height − 1.
            EXPECT_LE(om->cmd_OK->geometry().bottom(), om->height() - 1) << "OK shows whole";
            QTest::mouseClick(om->cmd_OK, Qt::LeftButton);
        });
        vindu->mnu_Om->trigger();
        EXPECT_TRUE(sett);
        Rydd();
        // Each pass must start without a leftover About window, or the second pass would check the
        // first one.
        EXPECT_EQ(kontekst->Lastet<frm_Om_Prog>(), nullptr) << "gone once closed";
    }
    // Each of the two positions opened the window once, and the platform records every modal in
    // order.
    ASSERT_EQ(testplattform().Modale_Vinduer().size(), 2u);
    EXPECT_EQ(testplattform().Modale_Vinduer()[0].tittel, QStringLiteral("Om Svevelab"));
}

TEST_F(Informasjonsvindu, Om_programmet_har_tittel_versjon_og_rettigheter) {
    frm_Om_Prog& om = kontekst->Hent<frm_Om_Prog>();
    const struct {
        QLabel* etikett;
        const char* tekst;
        double punkt;
        bool fet;
    } etiketter[] = {
        {om.Label1, "Svevelab", 18, true},
        {om.Label2, "Versjon 2.00", 14.25, true},
        {om.Label3, "Utviklet av:", 12, true},
        {om.Label5, "Kartmateriale:", 12, true},
        {om.Label7, "Video:", 12, true},
    };
    for (const auto& e : etiketter) {
        EXPECT_EQ(e.etikett->text(), QString::fromUtf8(e.tekst));
        EXPECT_EQ(e.etikett->font().family(), QStringLiteral("Times New Roman"));
        // Fonts are compared as pixel sizes, so each point size, 14.25 among them, goes through
        // Punkt_Til_Piksler first.
        EXPECT_EQ(e.etikett->font().pixelSize(), Punkt_Til_Piksler(e.punkt));
        EXPECT_EQ(e.etikett->font().bold(), e.fet);
        EXPECT_TRUE(e.etikett->font().italic());
    }
    EXPECT_EQ(om.Label1->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(om.Label2->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // The credits name the maker; the notice its year.
    EXPECT_TRUE(om.Label4->text().contains(QStringLiteral("Nordvidd")));
    EXPECT_FALSE(om.Label6->text().isEmpty());
    EXPECT_FALSE(om.Label8->text().isEmpty());
    EXPECT_TRUE(om.lbl_Copyright->text().contains(QStringLiteral("2003")));
    EXPECT_TRUE(om.lbl_Copyright->text().contains(QStringLiteral("Nordvidd")));
    EXPECT_EQ(om.cmd_OK->text(), QStringLiteral("OK"));
    // twips::Rekt turns a rectangle given in twips into the pixel rectangle that the widget
    // geometry is compared with.
    EXPECT_EQ(om.cmd_OK->geometry(), twips::Rekt(5745, 4410, 1215, 390));
    EXPECT_EQ(om.Image1->geometry(), twips::Rekt(105, 360, 1710, 2445));
    EXPECT_FALSE(om.Image1->pixmap().isNull());
    // The credit lines wrap inside their boxes.
    for (QLabel* avsnitt : {om.Label4, om.Label6, om.Label8}) {
        EXPECT_TRUE(avsnitt->wordWrap());
        // heightForWidth at the label's own width is the height its wrapped text needs. A value
        // above the label's height would cut the last lines off.
        EXPECT_LE(avsnitt->heightForWidth(avsnitt->width()), avsnitt->height()) << avsnitt->text().toStdString();
    }
}

TEST_F(Informasjonsvindu, Oksygenadvarselen_ligger_midt_over_flyvinduet) {
    for (const QPointF& anim_plass : {QPointF(300, 150), QPointF(5000, 2500)}) {
        twips::Flytt_Vindu(*vindu, anim_plass.x(), anim_plass.y());
        frm_oksygen& o = kontekst->Hent<frm_oksygen>();
        const twips::Vindusplass a = twips::Ytre(*vindu);
        const twips::Vindusplass p = twips::Ytre(o);
        EXPECT_DOUBLE_EQ(p.Width, 5715);
        EXPECT_GE(p.Height, 4020);
        EXPECT_LE(o.Command1->geometry().bottom(), o.height() - 1) << "Lukk shows whole";
        // Centred across the flight window. If that window is 9000 twips wide, the warning's left
        // edge is a.Left + (9000 − 5715) / 2 = a.Left + 1642.5.
        EXPECT_DOUBLE_EQ(p.Left, a.Left + (a.Width - 5715) / 2);
        // A fiftieth of the flight window's width below its top.
        EXPECT_DOUBLE_EQ(p.Top, a.Top + a.Width / 50);
        // Closing and clearing up lets the next pass get the warning anew for the moved flight
        // window, instead of reusing the one already placed.
        kontekst->Lukk<frm_oksygen>();
        Rydd();
    }
}

TEST_F(Informasjonsvindu, Oksygenadvarselen_viser_advarselen_og_lukkes_med_Lukk) {
    bool sett = false;
    testplattform().Ved_Modal([&](QWidget* w) {
        sett = true;
        auto* o = qobject_cast<frm_oksygen*>(w);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->windowTitle(), QStringLiteral("Advarsel"));
        EXPECT_FALSE(o->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(o->Label1->text(), QString::fromUtf8("Det er uansvarlig å gå så høyt uten å ha med oksygen !"));
        EXPECT_EQ(o->Label1->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(o->Label1->font().pixelSize(), Punkt_Til_Piksler(18));
        EXPECT_TRUE(o->Label1->font().bold());
        EXPECT_LE(o->Label1->heightForWidth(o->Label1->width()), o->Label1->height()) << "the warning fits its box";
        EXPECT_LE(o->Label1->geometry().right(), o->rect().right()) << "and its box fits the window";
        EXPECT_EQ(o->Image1->geometry(), twips::Rekt(0, 0, 2115, 4035));
        EXPECT_EQ(o->Image2->geometry(), twips::Rekt(3120, 120, 1110, 930));
        EXPECT_FALSE(o->Image1->pixmap().isNull());
        EXPECT_EQ(o->Command1->text(), QStringLiteral("Lukk"));
        QTest::mouseClick(o->Command1, Qt::LeftButton);
    });
    // The handler above runs while the warning is open and closes it with Lukk, so this call
    // returns.
    Vis_Oksygen_Advarsel(*kontekst);
    EXPECT_TRUE(sett);
    Rydd();
    EXPECT_EQ(kontekst->Lastet<frm_oksygen>(), nullptr);
}

TEST_F(Informasjonsvindu, Havarivinduet_dekker_flyvinduet_og_tegner_i_200_ganger_200) {
    twips::Flytt_Vindu(*vindu, 1200, 750);
    frm_Ny_Plask& p = kontekst->Hent<frm_Ny_Plask>();
    p.show();
    QApplication::processEvents();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Havari"));
    EXPECT_FALSE(p.windowFlags() & Qt::WindowCloseButtonHint);
    // Both the client area and the frame match the flight window, so the crash window covers it
    // exactly, title bar included.
    EXPECT_EQ(p.geometry(), vindu->geometry());
    EXPECT_EQ(p.frameGeometry(), vindu->frameGeometry());
    EXPECT_TRUE(p.pic_Ball_Bilde->isVisible());
    EXPECT_EQ(p.pic_Ball_Bilde->geometry(), twips::Rekt(1770, -15, 5670, 4140));
    // The window works in its own units, 200 each way, whatever its size in pixels. Fyll therefore
    // takes those units.
    EXPECT_FLOAT_EQ(p.ScaleWidth(), 200);
    EXPECT_FLOAT_EQ(p.ScaleHeight(), 200);

    // The lower left quarter in blue, in the window's own units.
    p.Fyll(0, 100, 100, 200, QColor(0, 0, 255));
    const QImage t = p.Tegning();
    ASSERT_EQ(t.size(), p.size());
    const QRgb blaa = qRgb(0, 0, 255), hvit = qRgb(255, 255, 255);
    // Blue reaches from the bottom-left corner up to just left of and just below the centre. One
    // pixel right of the centre is white, and two pixels above the centre is white, which leaves
    // room for how the row at unit 100 rounds.
    EXPECT_EQ(t.pixel(0, t.height() - 1), blaa);
    EXPECT_EQ(t.pixel(t.width() / 2 - 1, t.height() / 2 + 1), blaa);
    EXPECT_EQ(t.pixel(t.width() / 2 + 1, t.height() / 2 + 1), hvit);
    EXPECT_EQ(t.pixel(t.width() / 2 - 1, t.height() / 2 - 2), hvit);
    // Neighbouring boxes meet without a gap.
    for (int i = 0; i < 200; ++i) p.Fyll(i, 0, i + 1.0f, 10, QColor(0, 0, 255));
    const QImage stripe = p.Tegning();
    for (int x = 0; x < stripe.width(); ++x) EXPECT_EQ(stripe.pixel(x, 2), blaa) << x;
}

}  // namespace
}  // namespace svevelab
