// The high-contrast palette from the main menu: the choice switches every
// open window at once, is stored beside the written standard and read back
// at the next start; a stored value the program does not know gives the
// normal palette. Every text printed on the open surfaces is measured against
// its ground in both palettes.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "platform/farger.h"
#include "platform/kontrastforhold.h"
#include "platform/malform.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

// Kontrastforhold takes plain red, green and blue values, so alpha is dropped here.
Rgb Som_Rgb(const QColor& farge) { return {farge.red(), farge.green(), farge.blue()}; }

// The settings file and the active palette are reset both before and after each test. Otherwise a
// stored high-contrast choice or a switched palette would carry over into the next test.
class Kontrast_Vinduer : public Programfixtur {
protected:
    Kontrast_Vinduer() {
        QFile::remove(Malform_Innstillingsfil());
        Sett_Palett(Palett::Normal);
    }
    ~Kontrast_Vinduer() override {
        Sett_Palett(Palett::Normal);
        QFile::remove(Malform_Innstillingsfil());
    }

    // Shows the main menu on every call, since the palette choice is its menu item and some checks
    // need it on screen.
    frm_Bakgr_Innles& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return meny;
    }

    // Events are processed after the toggle so that every open window has taken the new palette
    // before the checks.
    void Velg(QAction* valg) {
        valg->trigger();
        Behandle_Hendelser();
    }

    // Every piece of text on the open surfaces against the surface's ground.
    static void Alle_Tekster_Holder(double krav) {
        int stykker = 0;
        for (QWidget* vindu : QApplication::topLevelWidgets()) {
            if (!vindu->isVisible()) continue;
            for (Tekstflate* flate : vindu->findChildren<Tekstflate*>()) {
                if (!flate->isVisible()) continue;
                flate->repaint();
                for (const Tekstflate::Utskrift& stykke : flate->Utskrifter()) {
                    if (stykke.tekst.trimmed().isEmpty()) continue;
                    ++stykker;
                    const double forhold = Kontrastforhold(Som_Rgb(stykke.farge), Som_Rgb(flate->Bakgrunn()));
                    EXPECT_GE(forhold, krav) << vindu->metaObject()->className() << " / "
                                             << flate->objectName().toStdString() << ": \""
                                             << stykke.tekst.toStdString() << "\" " << forhold << ":1";
                }
            }
        }
        // Guards against passing by measuring nothing, for example when no surface was visible.
        EXPECT_GT(stykker, 0) << "no text was measured";
    }

    // Gives the colour of the first piece mentioning "Lyfjord". With none, it gives an invalid
    // QColor, which fails any comparison with a real colour.
    static QColor Rod_I(const Tekstflate& flate) {
        for (const Tekstflate::Utskrift& stykke : flate.Utskrifter())
            if (stykke.tekst.contains(QStringLiteral("Lyfjord"))) return stykke.farge;
        return {};
    }
};

// Four windows are open before the switch: the main menu, the instruction window one slide on, the
// phases help panel anchored at the menu, and the weather choice. This proves the switch reaches
// windows that were already open.
TEST_F(Kontrast_Vinduer, Menyvalget_Bytter_Alle_Apne_Vinduer_Og_Huskes) {
    frm_Bakgr_Innles& meny = Meny();
    Vis_Instruksjon(kontekst);
    auto* instr = kontekst.Lastet<frm_Vis_Instr>();
    ASSERT_NE(instr, nullptr);
    instr->cmd_neste->click();
    Hjelpepanel(kontekst, Hjelpepanel_Valg::Faser, twips::Ytre(meny));
    auto* hjelp = kontekst.Lastet<frm_Vis_Hjelp>();
    ASSERT_NE(hjelp, nullptr);
    auto& vaer = kontekst.Hent<frm_Vaer_Valg>();
    vaer.show();
    Behandle_Hendelser();

    // The system palette and the help picture are kept so that switching back can be checked
    // against exactly what was there before.
    const QPalette systemets = QApplication::palette();
    const QImage hjelpebilde_normal = hjelp->img_Faser->pixmap().toImage();
    EXPECT_FALSE(meny.mnu_Hoy_Kontrast->isChecked());
    EXPECT_EQ(meny.pic_Tekst->Bakgrunn(), QColor(0, 255, 255));
    EXPECT_EQ(Rod_I(*meny.pic_Tekst), QColor(192, 0, 0));
    Alle_Tekster_Holder(Tekstkontrast);

    Velg(meny.mnu_Hoy_Kontrast);
    EXPECT_EQ(Aktiv_Palett(), Palett::Hoy_Kontrast);
    EXPECT_TRUE(meny.mnu_Hoy_Kontrast->isChecked());
    // The choice is stored at the moment of the toggle, not only when the program exits.
    EXPECT_EQ(Lagret_Palett(), Palett::Hoy_Kontrast);
    // The widgets of every open window: black on white, strong selection.
    for (QWidget* vindu : std::initializer_list<QWidget*>{&meny, instr, hjelp, &vaer}) {
        SCOPED_TRACE(vindu->metaObject()->className());
        EXPECT_EQ(vindu->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(vindu->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(vindu->palette().color(QPalette::Highlight), QColor(0, 0, 160));
        EXPECT_EQ(vindu->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    // The painted surfaces and the windows' own grounds switched too.
    EXPECT_EQ(meny.Flate->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(meny.pic_Tekst->Bakgrunn(), QColor(Qt::white));
    EXPECT_EQ(Rod_I(*meny.pic_Tekst), QColor(150, 0, 0));
    // The help picture is drawn again in high-contrast colours, not just re-tinted through the
    // widget palette.
    EXPECT_NE(hjelp->img_Faser->pixmap().toImage(), hjelpebilde_normal);
    EXPECT_TRUE(vaer.grp_Knapp1->styleSheet().contains(QStringLiteral("rgb(0, 0, 160)")))
        << vaer.grp_Knapp1->styleSheet().toStdString();
    // In high contrast every text must reach 7:1, stricter than the normal Tekstkontrast.
    Alle_Tekster_Holder(7.0);

    // And back: the system's own palette and the normal colours.
    Velg(meny.mnu_Hoy_Kontrast);
    EXPECT_EQ(Aktiv_Palett(), Palett::Normal);
    EXPECT_FALSE(meny.mnu_Hoy_Kontrast->isChecked());
    EXPECT_EQ(Lagret_Palett(), Palett::Normal);
    // Switching back restores the system's own palette exactly, not a copy of the normal colours.
    EXPECT_EQ(QApplication::palette(), systemets);
    EXPECT_EQ(meny.Flate->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(meny.pic_Tekst->Bakgrunn(), QColor(0, 255, 255));
    EXPECT_EQ(Rod_I(*meny.pic_Tekst), QColor(192, 0, 0));
    EXPECT_EQ(hjelp->img_Faser->pixmap().toImage(), hjelpebilde_normal);
    Alle_Tekster_Holder(Tekstkontrast);
}

// Nynorsk is stored before high contrast, so the check below shows that saving the palette keeps
// the written standard in the same file.
TEST_F(Kontrast_Vinduer, Valget_Leses_Ved_Neste_Start_Og_Lar_Malformen_Sta) {
    Lagre_Malform(Malform::Nynorsk);
    Velg(Meny().mnu_Hoy_Kontrast);
    kontekst.Lukk<frm_Bakgr_Innles>();
    Behandle_Hendelser();
    // The next start: the normal palette until the stored one is read.
    Sett_Palett(Palett::Normal);
    ASSERT_EQ(Palett_Ved_Start(), Palett::Hoy_Kontrast);
    EXPECT_EQ(Lagret_Malform(), Malform::Nynorsk);  // one file, both choices
    Sett_Palett(Palett_Ved_Start());

    frm_Bakgr_Innles& meny = Meny();
    Behandle_Hendelser();
    EXPECT_TRUE(meny.mnu_Hoy_Kontrast->isChecked());
    EXPECT_EQ(meny.pic_Tekst->Bakgrunn(), QColor(Qt::white));
    EXPECT_EQ(meny.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(Kontrast_Vinduer, Ukjent_Lagret_Verdi_Gir_Normal_Palett) {
    // None of these is a value the program knows: an empty value, other cases, a number, a boolean
    // and a spelling with a non-ASCII letter.
    const char* verdier[] = {"", "hoy", "HOY_KONTRAST", "1", "true", "høy_kontrast"};
    for (const char* verdi : verdier) {
        SCOPED_TRACE(verdi);
        {
            QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
            innstillinger.setValue(QStringLiteral("palett"), QString::fromUtf8(verdi));
        }
        // An unknown value reads as no stored choice at all, and the start then falls back to
        // Normal.
        EXPECT_EQ(Lagret_Palett(), std::nullopt);
        EXPECT_EQ(Palett_Ved_Start(), Palett::Normal);
    }
    // A file that is no settings file at all.
    QFile fil(Malform_Innstillingsfil());
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fil.write("\xff\xfe\x00palett\x00=\x01\x02\n[[[\n");
    fil.close();
    EXPECT_EQ(Palett_Ved_Start(), Palett::Normal);
    Sett_Palett(Palett_Ved_Start());
    frm_Bakgr_Innles& meny = Meny();
    EXPECT_FALSE(meny.mnu_Hoy_Kontrast->isChecked());
    EXPECT_EQ(meny.pic_Tekst->Bakgrunn(), QColor(0, 255, 255));
}

// The widgets' own colour pairs in both palettes: text on its ground and the
// selection's text on the selection.
TEST_F(Kontrast_Vinduer, Widgetpalettens_Par_Holder_Kravet) {
    const struct {
        const char* navn;
        QPalette::ColorRole tekst, grunn;
    } par[] = {
        {"vindustekst", QPalette::WindowText, QPalette::Window},
        {"felttekst", QPalette::Text, QPalette::Base},
        {"knappetekst", QPalette::ButtonText, QPalette::Button},
        {"valgt tekst", QPalette::HighlightedText, QPalette::Highlight},
        {"verktøytips", QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    // Each pair is measured in the Active colour group, in both palettes, against the same text
    // requirement.
    for (Palett palett : {Palett::Normal, Palett::Hoy_Kontrast}) {
        const QPalette farger = Widgetpalett(palett);
        for (const auto& p : par) {
            const double forhold =
                Kontrastforhold(Som_Rgb(farger.color(QPalette::Active, p.tekst)), Som_Rgb(farger.color(QPalette::Active, p.grunn)));
            EXPECT_GE(forhold, Tekstkontrast) << (palett == Palett::Normal ? "normal" : "høy kontrast") << ": "
                                              << p.navn << " " << forhold << ":1";
        }
    }
    // In high contrast also what is greyed out, the placeholder, the links,
    // and the frames (drawn in Dark and Shadow) against the grounds.
    const QPalette hoy = Widgetpalett(Palett::Hoy_Kontrast);
    const struct {
        const char* navn;
        QColor forgrunn, grunn;
        double krav;
    } hoye[] = {
        {"utgrået tekst", hoy.color(QPalette::Disabled, QPalette::ButtonText), hoy.color(QPalette::Disabled, QPalette::Button), Tekstkontrast},
        {"plassholder", hoy.color(QPalette::PlaceholderText), hoy.color(QPalette::Base), Tekstkontrast},
        {"lenke", hoy.color(QPalette::Link), hoy.color(QPalette::Base), Tekstkontrast},
        {"valgt tekst, 7:1", hoy.color(QPalette::HighlightedText), hoy.color(QPalette::Highlight), 7.0},
        {"utvalg mot grunnen", hoy.color(QPalette::Highlight), hoy.color(QPalette::Base), Symbolkontrast},
        {"ramme", hoy.color(QPalette::Dark), hoy.color(QPalette::Button), Symbolkontrast},
        {"skygge", hoy.color(QPalette::Shadow), hoy.color(QPalette::Window), Symbolkontrast},
    };
    for (const auto& p : hoye) {
        const double forhold = Kontrastforhold(Som_Rgb(p.forgrunn), Som_Rgb(p.grunn));
        EXPECT_GE(forhold, p.krav) << p.navn << " " << forhold << ":1";
    }
}

}  // namespace
}  // namespace svevelab
