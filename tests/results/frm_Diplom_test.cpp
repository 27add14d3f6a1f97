// The certificate as a real widget: what it shows of the flight, its fonts,
// where it opens, and "Lukk" and "Skriv ut".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "flight/frm_Anim.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "results/frm_Diplom.h"
#include "ui/fokusring.h"
#include "tests/flight/flyvindu.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

// Fixture on top of Flyvindu. SetUp opens the flight window with a wind profile and a pilot name,
// and shows cmd_nyttForsok, the button that focus must return to when the certificate closes.
class Sertifikat : public Flyvindu {
protected:
    void SetUp() override {
        // The base SetUp must run first, before data and Apne are used.
        Flyvindu::SetUp();
        data.Vindprofil = Vindprofil_Jevn;
        data.Pilot_Navn = "Kari Nordmann";
        Apne();
        // cmd_nyttForsok must be visible before it can take focus in the closing test.
        vindu->cmd_nyttForsok->show();
        QApplication::processEvents();
    }

    // Fetches the certificate and fills the propane and time labels with fixed texts. It then
    // shows the window and processes events, so the layout is settled before any measuring.
    frm_Diplom& Vis() {
        frm_Diplom& d = kontekst->Hent<frm_Diplom>();
        d.lbl_Propan_Verdi->setText(QStringLiteral("36,776"));
        d.lbl_Tid->setText(QStringLiteral(" 14min  20s"));
        d.show();
        QApplication::processEvents();
        return d;
    }

    // Processes pending events, then delivers DeferredDelete so that a window closed through
    // deleteLater is actually destroyed, and processes again for events the destruction posted.
    // After this, Lastet can report nullptr.
    static void Rydd() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

// One label's expected font: its size in points, and whether it is bold and italic.
struct Skriftstorrelse {
    const char* navn;
    double punkt;
    bool fet, kursiv;
};

// The 17 labels in the order the font change takes them, with the sizes and
// styles they keep.
const Skriftstorrelse skrifter[17] = {
    {"lbl_PilotNavn", 14.25, true, true}, {"lbl_Masse", 9.75, true, true},   {"lbl_kg", 9.75, true, true},
    {"lbl_Ute_Temp", 9.75, true, true},   {"lbl_VindProfil", 9.75, true, true}, {"lbl_Tid", 9.75, true, true},
    {"lbl_Propan_Verdi", 9.75, true, true}, {"Label1", 18, true, true},     {"Label2", 12, true, true},
    {"Label3", 9.75, true, true},         {"Label4", 8.25, false, false},   {"Label5", 9.75, true, true},
    {"Label6", 9.75, true, true},         {"Label7", 9.75, true, true},     {"Label8", 9.75, true, true},
    {"Label9", 9.75, true, true},         {"Label10", 9.75, true, true},
};

// Covers the choice of font family. The first case lists only part of the script family's name and
// gets the serif fallback. The second lists the script family in other letter case and gets it
// under its proper spelling. An empty list also gets the fallback.
TEST_F(Sertifikat, Uten_Monotype_Corsiva_far_17_etiketter_Times_New_Roman) {
    struct Tilfelle {
        QStringList familier;
        const char* forventet;
    };
    const Tilfelle tilfeller[] = {
        {{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Corsiva")}, "Times New Roman"},
        {{QStringLiteral("Arial"), QStringLiteral("MONOTYPE corsiva"), QStringLiteral("Times New Roman")},
         "Monotype Corsiva"},
        {{}, "Times New Roman"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.forventet);
        // The family list is set before Hent, so the window is built with that list.
        testplattform().Sett_Skriftfamilier(t.familier);
        frm_Diplom& d = kontekst->Hent<frm_Diplom>();
        // Skriftetiketter returns the labels in the same order as skrifter, so index i pairs each
        // label with its expected font.
        const auto etiketter = d.Skriftetiketter();
        for (std::size_t i = 0; i < etiketter.size(); ++i) {
            SCOPED_TRACE(skrifter[i].navn);
            const QFont f = etiketter[i]->font();
            // Label4 is the window's own Arial until the font is changed.
            const QString familie = (i == 10 && QString::fromLatin1(t.forventet) != QStringLiteral("Times New Roman"))
                                        ? QStringLiteral("Arial")
                                        : QString::fromLatin1(t.forventet);
            // Index 10 is Label4. When the script family is found, Label4 keeps the window's own
            // family, and only on the fallback does it take the serif family like the others.
            EXPECT_EQ(f.family(), familie);
            // Sizes go through Punkt_Til_Piksler, so the check follows the same point-to-pixel
            // conversion as the window.
            EXPECT_EQ(f.pixelSize(), Punkt_Til_Piksler(skrifter[i].punkt));
            EXPECT_EQ(f.bold(), skrifter[i].fet);
            EXPECT_EQ(f.italic(), skrifter[i].kursiv);
        }
        // Closing the window and running Rydd makes the next case build a new certificate with its
        // own family list.
        kontekst->Lukk<frm_Diplom>();
        Rydd();
    }
}

TEST_F(Sertifikat, Hele_navnet_og_gradtegnet_etter_temperaturen_i_begge_skrifter) {
    // ø is one QChar, so the name has 25 characters, which the ASSERT checks.
    const QString navn = QString::fromUtf8("Margrethe Wilhelmsen Møll");  // 25 characters
    ASSERT_EQ(navn.size(), 25);
    const QStringList skrifter_sett[] = {{QStringLiteral("Monotype Corsiva")}, {QStringLiteral("Arial")}};
    for (const QStringList& familier : skrifter_sett) {
        for (const float bakketemp : {Bakketemp_Hoy, Bakketemp_Lav}) {
            SCOPED_TRACE(familier.front().toStdString() + " at " + std::to_string(bakketemp));
            testplattform().Sett_Skriftfamilier(familier);
            data.Pilot_Navn = navn.toStdString();
            data.Bakketemp = bakketemp;
            frm_Diplom& d = Vis();

            EXPECT_EQ(d.lbl_PilotNavn->text(), navn);
            const QFontMetrics navnemal(d.lbl_PilotNavn->font());
            const int bredde = d.lbl_PilotNavn->contentsRect().width();
            // Both the advance and the ink's right edge must fit. Italic glyphs can reach past the
            // advance, and the + 1 turns the inclusive right() into an end coordinate.
            EXPECT_LE(navnemal.horizontalAdvance(navn), bredde);
            EXPECT_LE(navnemal.boundingRect(navn).right() + 1, bredde);
            // Fitting the name by shrinking its font may not go below a pixel size of 10.
            EXPECT_GE(d.lbl_PilotNavn->font().pixelSize(), 10) << "still a name to read";

            // The number, then the raised "o", then "C", none over another.
            const QLabel& tall = *d.lbl_Ute_Temp;
            const QFontMetrics tallmal(tall.font());
            // The number ends at its x plus the larger of its advance and its ink extent, and the
            // degree label must start at or after that point. For example, "-10" reaches further
            // right than " 5".
            const int tall_slutt =
                tall.x() + std::max(tallmal.horizontalAdvance(tall.text()), tallmal.boundingRect(tall.text()).right() + 1);
            EXPECT_GE(d.Label4->x(), tall_slutt) << tall.text().toStdString();
            // "C" keeps its place beside the degree sign.
            EXPECT_EQ(d.Label5->x() - d.Label4->x(), twips::Piksler(1770) - twips::Piksler(1695));
            // The degree sign's vertical place stays fixed at 3420 twips.
            EXPECT_EQ(d.Label4->y(), twips::Piksler(3420));
            kontekst->Lukk<frm_Diplom>();
            Rydd();
        }
    }
}

// Mass is shown without decimals when it is whole (80) and with a point otherwise (62.5), and 5 °C
// gets a leading space. Profile 0 leaves the wind label empty.
TEST_F(Sertifikat, Viser_pilot_last_temperatur_og_vind) {
    struct Tilfelle {
        float last;
        float bakketemp;
        std::int16_t vind;
        const char* masse;
        const char* temp;
        const char* vindnavn;
    };
    const Tilfelle tilfeller[] = {
        {80, Bakketemp_Hoy, Vindprofil_Jevn, "80", " 5", "Jevn"},
        {250, Bakketemp_Lav, Vindprofil_Okende, "250", "-10", "Økende"},
        {62.5f, Bakketemp_Hoy, Vindprofil_Variabel, "62.5", " 5", "Variabel"},
        {80, Bakketemp_Hoy, 0, "80", " 5", ""},  // no profile: the label is left as it is
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.masse);
        // These values are set before Vis, so the new certificate is shown with them.
        data.Last = t.last;
        data.Bakketemp = t.bakketemp;
        data.Vindprofil = t.vind;
        frm_Diplom& d = Vis();
        EXPECT_EQ(d.lbl_PilotNavn->text(), QStringLiteral("Kari Nordmann"));
        EXPECT_EQ(d.lbl_Masse->text(), QString::fromUtf8(t.masse));
        EXPECT_EQ(d.lbl_Ute_Temp->text(), QString::fromUtf8(t.temp));
        EXPECT_EQ(d.lbl_VindProfil->text(), QString::fromUtf8(t.vindnavn));
        kontekst->Lukk<frm_Diplom>();
        Rydd();
    }
}

TEST_F(Sertifikat, Faste_tekster_og_plass_nede_til_hoyre_pa_flyvinduet) {
    // The flight window is moved first, because the certificate is placed against its bottom-right
    // corner.
    twips::Flytt_Vindu(*vindu, 1800, 600);
    frm_Diplom& d = Vis();
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    const twips::Vindusplass a = twips::Ytre(*vindu);
    const twips::Vindusplass p = twips::Ytre(d);
    EXPECT_DOUBLE_EQ(p.Width, 4815);
    EXPECT_DOUBLE_EQ(p.Height, 6750);
    // The certificate is 4815 x 6750 twips, so its left edge is the flight window's right edge
    // minus 4815, and its top is the flight window's bottom minus 6750.
    EXPECT_DOUBLE_EQ(p.Left, a.Left + a.Width - 4815);
    EXPECT_DOUBLE_EQ(p.Top, a.Top + a.Height - 6750);

    const struct {
        QLabel* etikett;
        const char* tekst;
    } faste[] = {{d.Label1, "Ballongsertifikat"},
                 {d.Label2, "Har gjennomført en vellykket ballongferd over Kvaløya."},
                 {d.Label3, "Last:"},
                 {d.lbl_kg, "kg"},
                 {d.Label9, "Ute-temperatur:"},
                 {d.Label4, "o"},
                 {d.Label5, "C"},
                 {d.Label6, "Vindprofil:"},
                 {d.Label8, "Tid:"},
                 {d.Label10, "Propanforbruk:"},
                 {d.Label7, "gram/kg "}};
    for (const auto& f : faste) EXPECT_EQ(f.etikett->text(), QString::fromUtf8(f.tekst));
    EXPECT_EQ(d.Command1->text(), QStringLiteral("Lukk"));
    EXPECT_EQ(d.Command2->text(), QStringLiteral("Skriv ut"));
    EXPECT_EQ(d.lbl_Propan_Verdi->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // The border starts 3 twips from the left and 2 from the top, and is 2 twips smaller than the
    // window each way.
    EXPECT_EQ(d.Kantlinje->geometry(), twips::Rekt(3, 2, 4815 - 2, 6750 - 2));
    EXPECT_EQ(d.Command1->geometry(), twips::Rekt(2490, 5925, 1080, 345));
    EXPECT_EQ(d.Command2->geometry(), twips::Rekt(2490, 6315, 1080, 345));
    // Every label and ornament lies inside the certificate.
    for (QLabel* e : d.findChildren<QLabel*>()) {
        // The four Image labels are left out of the containment check.
        if (e == d.Image3 || e == d.Image1 || e == d.Image4 || e == d.Image2) continue;
        EXPECT_TRUE(d.rect().contains(e->geometry())) << e->text().toStdString();
    }
}

TEST_F(Sertifikat, Lukk_og_Esc_lukker_og_gir_fokus_til_prov_igjen) {
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Lukk");
        frm_Diplom& d = Vis();
        // Focus is first moved to txt_Tg1, so the final check shows that closing the certificate
        // moved focus to cmd_nyttForsok.
        vindu->txt_Tg1->setFocus();
        if (esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Command1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        // Rydd must run before Lastet, because a closed certificate is only destroyed by the
        // deferred delete.
        Rydd();
        EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), nullptr) << "closed for good";
        EXPECT_EQ(vindu->focusWidget(), vindu->cmd_nyttForsok);
    }
}

TEST_F(Sertifikat, Skriv_ut_skriver_bildet_uten_knappene) {
    frm_Diplom& d = Vis();
    // The on-screen picture is grabbed before printing, while all three buttons are visible.
    const QImage med_knapper = d.grab().toImage();
    QTest::mouseClick(d.Command2, Qt::LeftButton);

    ASSERT_EQ(testplattform().Utskrifter().size(), 1u);
    // The print is converted to the grabbed image's format, so pixel() values compare like for
    // like.
    const QImage utskrift = testplattform().Utskrifter()[0].convertToFormat(med_knapper.format());
    ASSERT_EQ(utskrift.size(), med_knapper.size());
    // The buttons' places differ (with the focus ring round the focused one
    // on screen), the rest is the same picture.
    const QRect knapper = d.Command1->geometry()
                              .united(d.Command2->geometry())
                              .united(d.cmd_Pdf->geometry())
                              .adjusted(-Fokusring::Bredde, -Fokusring::Bredde, Fokusring::Bredde, Fokusring::Bredde);
    // Every pixel difference is counted, inside or outside the three buttons' rectangle widened by
    // Fokusring::Bredde on each side. Nothing may differ outside it, and more than a quarter of
    // the rectangle must differ inside, which shows the buttons were left out of the print.
    int ulike_utenfor = 0, ulike_innenfor = 0;
    for (int y = 0; y < utskrift.height(); ++y)
        for (int x = 0; x < utskrift.width(); ++x)
            if (utskrift.pixel(x, y) != med_knapper.pixel(x, y)) (knapper.contains(x, y) ? ulike_innenfor : ulike_utenfor)++;
    EXPECT_EQ(ulike_utenfor, 0);
    EXPECT_GT(ulike_innenfor, knapper.width() * knapper.height() / 4);

    // After printing, all three buttons are visible again.
    EXPECT_TRUE(d.Command1->isVisible());
    EXPECT_TRUE(d.Command2->isVisible());
    EXPECT_TRUE(d.cmd_Pdf->isVisible());
    // A successful print shows no message.
    EXPECT_TRUE(testplattform().Meldinger().empty());
}

TEST_F(Sertifikat, Skriverfeil_gir_melding_og_sertifikatet_blir_staende) {
    // The test platform is set to fail the print before the certificate is shown.
    testplattform().Sett_Utskrift_Lykkes(false);
    frm_Diplom& d = Vis();
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    const auto& boks = testplattform().Meldinger()[0];
    EXPECT_EQ(boks.tekst, QStringLiteral("Feil med skriver eller skrivertilknytning."));
    EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
    EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
    EXPECT_EQ(boks.tittel, QStringLiteral("Svevelab"));
    // Rydd runs before Lastet, so a deferred close of the certificate would show up here.
    Rydd();
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), &d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Command1->isVisible());
    EXPECT_TRUE(d.Command2->isVisible());
}

// A printing module that is missing is told as what it is, not as the
// printer's fault.
TEST_F(Sertifikat, Manglende_utskriftsdel_sies_som_det_er) {
    // The outcome Mangler_Utskriftsdel gives its own text and an exclamation icon instead of the
    // printer-failure message.
    testplattform().Sett_Utskriftsutfall(Utskriftsutfall::Mangler_Utskriftsdel);
    frm_Diplom& d = Vis();
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    const auto& boks = testplattform().Meldinger()[0];
    EXPECT_EQ(boks.tekst, QStringLiteral("Kan ikke skrive ut: programdelen for utskrift mangler eller er skadet. "
                                         "Programmet må installeres på nytt."));
    EXPECT_EQ(boks.ikon, Meldingsikon::Utrop);
    EXPECT_TRUE(d.isVisible());
}

}  // namespace
}  // namespace svevelab
