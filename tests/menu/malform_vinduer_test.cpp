// The menu's windows in both written standards: the "Målform" menu switches
// every open window at once and is remembered, the texts come back exactly
// as they were, and in either form every text fits its control (run at
// screen scales 1, 1.5 and 2, see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QStandardPaths>

#include "menu/dokumenter.h"
#include "menu/frm_Aapning.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "platform/malform.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/tekst_passer.h"

namespace svevelab {
namespace {

// Fixture for the written-standard tests: each test starts in Bokmål with no stored choice, and
// the destructor puts both back for the next test.
class Malform_Vinduer : public Programfixtur {
protected:
    // The stored settings file is removed before the form is set, so a choice left by an earlier
    // test can never be read back as this test's saved form.
    Malform_Vinduer() {
        QFile::remove(Malform_Innstillingsfil());
        Sett_Malform(Malform::Bokmal);
    }
    ~Malform_Vinduer() override {
        Sett_Malform(Malform::Bokmal);
        QFile::remove(Malform_Innstillingsfil());
    }

    // Fetches the main menu from the context and shows it, since Alle_Tekster only gathers texts
    // from visible top-level windows.
    frm_Bakgr_Innles& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return meny;
    }

    // Everything a pupil reads in the open windows, one text per line.
    QStringList Alle_Tekster() {
        QStringList tekster;
        for (QWidget* vindu : QApplication::topLevelWidgets()) {
            if (!vindu->isVisible()) continue;
            tekster << vindu->windowTitle();
            // Tooltips are gathered along with texts, so a tooltip that keeps its old form shows
            // up when whole lists are compared.
            for (QAction* valg : vindu->findChildren<QAction*>()) tekster << valg->text() << valg->toolTip();
            for (QAbstractButton* k : vindu->findChildren<QAbstractButton*>()) tekster << k->text() << k->toolTip();
            for (QLabel* e : vindu->findChildren<QLabel*>()) tekster << e->text();
            for (QGroupBox* g : vindu->findChildren<QGroupBox*>()) tekster << g->title();
            // Each text area is repainted before its text is taken, the same order the fit check
            // further down keeps.
            for (Tekstflate* f : vindu->findChildren<Tekstflate*>()) {
                f->repaint();
                tekster << f->Tekst();
            }
        }
        return tekster;
    }

    // Renders the teacher button's icon at its own icon size, converted to one fixed 32-bit format
    // so that Storste_Forskjell can read every pixel as a QRgb straight from the scan lines.
    static QImage Knappebilde(frm_Bakgr_Innles& meny) {
        return meny.cmd_Laerer->icon().pixmap(meny.cmd_Laerer->iconSize()).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }

    // The largest difference of one colour channel between two pictures of
    // one size: a picture drawn afresh and one read back from the kept
    // copies may differ by rounding, never by a word.
    static int Storste_Forskjell(const QImage& a, const QImage& b) {
        // Pictures of different sizes count as wholly different: 255 is the largest channel
        // difference there can be, so the "> 64" check passes and the "<= 8" check fails.
        if (a.size() != b.size()) return 255;
        int storst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = reinterpret_cast<const QRgb*>(a.constScanLine(y))[x];
                const QRgb q = reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
                // Example: p = (200, 10, 10, 255) and q = (190, 12, 10, 255) give differences 10,
                // -2, 0 and 0, so storst becomes 10 unless an earlier pixel was larger.
                for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                    storst = std::max(storst, std::abs(d));
            }
        return storst;
    }

    // The event loop runs after the trigger, so the switch has reached every open window before
    // the test reads any of them.
    void Velg(QAction* valg) {
        valg->trigger();
        Behandle_Hendelser();
    }
};

// Three windows are opened in Bokmål and their texts and the button picture are captured. The form
// is then switched to Nynorsk, and then back, and the result is compared with that first capture.
TEST_F(Malform_Vinduer, Menyvalget_Bytter_Alle_Apne_Vinduer_Og_Huskes) {
    frm_Bakgr_Innles& meny = Meny();
    Vis_Instruksjon(kontekst);
    auto* instr = kontekst.Lastet<frm_Vis_Instr>();
    ASSERT_NE(instr, nullptr);
    instr->cmd_neste->click();  // slide 2: its text is written
    // Opens the help panel on the lift diagram, placed from the main menu's outer position.
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Loeftdiagram, twips::Ytre(meny));
    Behandle_Hendelser();

    EXPECT_TRUE(meny.mnu_Bokmal->isChecked());
    EXPECT_EQ(meny.mnu_Fil->text(), QStringLiteral("&Fil"));
    const QStringList bokmal = Alle_Tekster();
    const QString lysbilde_bokmal = instr->pic_Tekst_H->Tekst();
    const QString hjelp_bokmal = kontekst.Lastet<frm_Vis_Hjelp>()->pic_Tekst_H->Tekst();
    const QImage knapp_bokmal = Knappebilde(meny);

    Velg(meny.mnu_Nynorsk);
    EXPECT_EQ(Aktiv_Malform(), Malform::Nynorsk);
    EXPECT_TRUE(meny.mnu_Nynorsk->isChecked());
    EXPECT_FALSE(meny.mnu_Bokmal->isChecked());
    EXPECT_EQ(Lagret_Malform(), Malform::Nynorsk);
    EXPECT_EQ(meny.windowTitle(), QStringLiteral("Ballongferda"));
    EXPECT_EQ(meny.mnu_Resultater->text(), QStringLiteral("&Resultat"));
    EXPECT_EQ(meny.cmd_Oppgaver->toolTip(), QStringLiteral("Oppgåver om ballongflyging"));
    EXPECT_TRUE(meny.pic_Tekst->Tekst().contains(QStringLiteral("frå"))) << meny.pic_Tekst->Tekst().toStdString();
    EXPECT_EQ(instr->cmd_Tilbake->text(), QStringLiteral("< Førre"));
    EXPECT_TRUE(instr->pic_Tekst_H->Tekst().contains(QStringLiteral("ikkje"))) << instr->pic_Tekst_H->Tekst().toStdString();
    EXPECT_TRUE(kontekst.Lastet<frm_Vis_Hjelp>()->pic_Tekst_H->Tekst().contains(QStringLiteral("Hugs")));
    // The label drawn in the button's picture changed with the rest.
    EXPECT_GT(Storste_Forskjell(Knappebilde(meny), knapp_bokmal), 64);
    // Beyond the single checks above, the whole list must change, and no text may still read the
    // Bokmål "&Angre".
    const QStringList nynorsk = Alle_Tekster();
    EXPECT_NE(nynorsk, bokmal);
    for (const QString& tekst : nynorsk) EXPECT_NE(tekst, QStringLiteral("&Angre"));

    // Back to Bokmål: every text exactly as it was before.
    Velg(meny.mnu_Bokmal);
    EXPECT_EQ(Lagret_Malform(), Malform::Bokmal);
    // List equality also covers order and count, so a control that appeared or vanished during the
    // round trip fails here as well.
    EXPECT_EQ(Alle_Tekster(), bokmal);
    EXPECT_EQ(instr->pic_Tekst_H->Tekst(), lysbilde_bokmal);
    EXPECT_EQ(kontekst.Lastet<frm_Vis_Hjelp>()->pic_Tekst_H->Tekst(), hjelp_bokmal);
    // After the round trip only rounding may remain (at most 8 of 255 in any channel), while the
    // switch itself had to move some channel by more than 64.
    EXPECT_LE(Storste_Forskjell(Knappebilde(meny), knapp_bokmal), 8);
}

// Windows first fetched after the switch must come up in Nynorsk as well, not only the windows
// that were open when the switch was made.
TEST_F(Malform_Vinduer, Vinduer_Apnet_Etter_Byttet_Er_Pa_Nynorsk) {
    Velg(Meny().mnu_Nynorsk);
    auto& valg = kontekst.Hent<frm_Oppgave_Valg>();
    EXPECT_EQ(valg.opt_Videregaende->text(), QStringLiteral("Vidaregåande"));
    EXPECT_EQ(valg.windowTitle(), QStringLiteral("Oppgåver"));
    auto& om = kontekst.Hent<frm_Om_Prog>();
    EXPECT_EQ(om.Label3->text(), QStringLiteral("Utvikla av:"));
}

// Every Bokmål name is the base name plus ".fodt". The Nynorsk name takes "_nn.fodt" only where
// that resource exists. Whichever name is chosen must exist among the resources.
TEST_F(Malform_Vinduer, Dokumentene_Apnes_I_Valgt_Form_Eller_Pa_Bokmal) {
    for (Dokument dokument : Alle_Dokumenter) {
        const QString grunnavn = Dokument_Grunnavn(dokument);
        EXPECT_EQ(Dokument_Filnavn(dokument, Malform::Bokmal), grunnavn + QStringLiteral(".fodt"));
        const QString nynorsk = Dokument_Filnavn(dokument, Malform::Nynorsk);
        // The Nynorsk edition where the program holds it, else Bokmål.
        const bool finnes = QFile::exists(QStringLiteral(":/dokumenter/") + grunnavn + QStringLiteral("_nn.fodt"));
        EXPECT_EQ(nynorsk, grunnavn + (finnes ? QStringLiteral("_nn.fodt") : QStringLiteral(".fodt")));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/dokumenter/") + nynorsk)) << nynorsk.toStdString();
    }
    // With Nynorsk active, the teacher document's resource path must be built from its Nynorsk
    // file name.
    Sett_Malform(Malform::Nynorsk);
    EXPECT_EQ(Dokument_Ressurs(Dokument::Laerer),
              QStringLiteral(":/dokumenter/") + Dokument_Filnavn(Dokument::Laerer, Malform::Nynorsk));
}

// Every window of the menu, in both forms, at the scale this run has.
TEST_F(Malform_Vinduer, All_Tekst_Passer_I_Begge_Former) {
    // Each pass sets one form, checks every window in it, and closes those windows before the next
    // form is set.
    for (Malform form : {Malform::Bokmal, Malform::Nynorsk}) {
        Sett_Malform(form);
        const char* navn = form == Malform::Bokmal ? "bokmål" : "nynorsk";
        Behandle_Hendelser();
        // Shows the window, lets events run and repaints its text areas. It then reports each text
        // that does not fit, tagged with the form and the window's label.
        auto sjekk = [&](QWidget& vindu, const QString& hva) {
            vindu.show();
            Behandle_Hendelser();
            for (Tekstflate* f : vindu.findChildren<Tekstflate*>()) f->repaint();
            const QStringList feil = Tekst_Som_Ikke_Passer(vindu);
            EXPECT_TRUE(feil.isEmpty()) << navn << ", " << hva.toStdString() << ":\n"
                                        << feil.join(QLatin1Char('\n')).toStdString();
        };
        frm_Bakgr_Innles& meny = Meny();
        sjekk(meny, QStringLiteral("hovedmenyen"));
        // The splash's own timer would hand over to the menu and close it.
        auto& apning = kontekst.Hent<frm_Aapning>();
        // Stopping the timer keeps the splash open long enough to be checked.
        apning.tmr_Pause->stop();
        sjekk(apning, QStringLiteral("åpningsbildet"));
        sjekk(kontekst.Hent<frm_Om_Prog>(), QStringLiteral("Om"));
        sjekk(kontekst.Hent<frm_Oppgave_Valg>(), QStringLiteral("oppgavevalget"));
        sjekk(kontekst.Hent<frm_Video>(), QStringLiteral("videovinduet"));
        for (Hjelpepanel_Valg panel : {Hjelpepanel_Valg::Faser, Hjelpepanel_Valg::Loeftdiagram,
                                       Hjelpepanel_Valg::Instrumenter}) {
            Hjelpepanel(kontekst, panel, twips::Ytre(meny));
            // The panel's enum value numbers it in the message, so a failure says which of the
            // three panels did not fit.
            sjekk(*kontekst.Lastet<frm_Vis_Hjelp>(), QStringLiteral("hjelpepanel %1").arg(int(panel)));
        }
        Vis_Instruksjon(kontekst);
        auto* instr = kontekst.Lastet<frm_Vis_Instr>();
        ASSERT_NE(instr, nullptr);
        // Every slide is checked, and the next button is clicked only while it is enabled, so the
        // last slide ends the loop without a failed click.
        for (int n = 0; n < frm_Vis_Instr::Antall_Lysbilder; ++n) {
            sjekk(*instr, QStringLiteral("lysbilde %1").arg(n + 1));
            if (instr->cmd_neste->isEnabled()) instr->cmd_neste->click();
        }
        // Closes each window of this pass through member pointers to the context's Lukk.
        // Behandle_Hendelser then runs the deferred deletes, so the next form's pass opens these
        // windows again.
        for (auto lukk : {&Programkontekst::Lukk<frm_Vis_Instr>, &Programkontekst::Lukk<frm_Vis_Hjelp>,
                          &Programkontekst::Lukk<frm_Video>, &Programkontekst::Lukk<frm_Oppgave_Valg>,
                          &Programkontekst::Lukk<frm_Om_Prog>, &Programkontekst::Lukk<frm_Aapning>})
            (kontekst.*lukk)();
        Behandle_Hendelser();
    }
}

}  // namespace
}  // namespace svevelab
