// The flight window as a real widget: layout, stacking, menus, the load and
// repaint sequences, the end buttons.
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/twips.h"
#include "tests/flight/flyvindu.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

using FlyvinduOppsett = Flyvindu;

TEST_F(FlyvinduOppsett, Tittel_ramme_og_sentrert_plass) {
    frm_Anim& f = Apne();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Ballongferd"));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are how the fixed border shows up here: the window cannot be
    // resized, and no frame flag beyond the two button hints is checked.
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "fixed border";
    // The client area under the menu bar holds the twips layout.
    EXPECT_EQ(f.Flate->size(), QSize(625, 409));
    // Centring means the outer frame's left edge is half the spare screen width, e.g. a 1920-pixel
    // screen and a 640-pixel outer width need Left = 640; the 1e-6 tolerance allows only rounding
    // in the twips arithmetic.
    const twips::Vindusplass ytre = twips::Ytre(f);
    EXPECT_NEAR(ytre.Left, (twips::Skjermbredde() - ytre.Width) / 2, 1e-6);
    EXPECT_NEAR(ytre.Top, (twips::Skjermhoyde() - ytre.Height) / 2, 1e-6);
    EXPECT_FALSE(f.tmr_Main->isActive());
    // The interval is compared with what the test platform makes of 200 ms, not with 200 itself,
    // so the platform's clock scaling applies.
    EXPECT_EQ(f.tmr_Main->interval(), testplattform().Intervall_ms(200));
    // After load the curve's time axis is shifted by 60; the whole-flight test sees this drop to
    // 24 once phase 1's heating has run.
    EXPECT_FLOAT_EQ(f.Tidsforskyvning, 60);
    EXPECT_TRUE(data.Ikke_Startet);
}

// Each row is a control's left, top, width and height in twips; the window must place it exactly
// where twips::Rekt converts them, so position and size are checked together.
TEST_F(FlyvinduOppsett, Kontrollene_star_pa_sine_twipsplasser) {
    frm_Anim& f = Apne();
    struct Plass {
        QWidget* kontroll;
        double x, y, b, h;
    };
    // pic_Ocean starts at negative twips, so its top-left corner lies outside the client area.
    const Plass plasser[] = {
        {f.pic_Ocean, -30, -90, 9420, 4230},      {f.pic_Tank, 30, 4620, 345, 885},
        {f.Picture1, 2910, 4620, 645, 630},       {f.pic_Temp_Kurve, 450, 4290, 2460, 1290},
        {f.img_Brenner, 3930, 5430, 255, 465},    {f.img_Flamme_Box, 3870, 4770, 270, 720},
        {f.Frame2, 900, 4185, 1845, 1080},        {f.pic_Termometer_Skive, 510, 120, 1095, 1155},
        {f.pic_Kart, 4560, 4290, 2295, 1695},     {f.Frame1, 6870, 4230, 2475, 1815},
        {f.cmd_nyttForsok, 8190, 4290, 1245, 330}, {f.cmd_Start_Bilde, 8175, 4702, 1245, 330},
        {f.cmd_Grid, 8175, 5100, 1245, 330},      {f.cmd_Avslutt, 8175, 5670, 1245, 330},
        {f.Label4, 900, 240, 795, 315},           {f.Label5, 1560, 225, 855, 315},
        {f.lbl_Fase1, 60, 540, 915, 315},         {f.txt_Tg1, 840, 480, 675, 315},
        {f.txt_Tid1, 1635, 480, 675, 315},        {f.lbl_Fase2, 60, 1020, 735, 255},
        {f.txt_Tg2, 840, 930, 675, 315},          {f.txt_Tid2, 1635, 930, 675, 315},
        {f.cmd_OK1, 1050, 1365, 1050, 345},       {f.cmd_OK2, 1140, 1395, 1050, 345},
        {f.lbl_Fase3, 75, 1470, 750, 315},        {f.txt_Tg3, 840, 1410, 675, 300},
    };
    for (const Plass& p : plasser) {
        // The message names the control and its twips origin, so a failing row can be found in the
        // table.
        EXPECT_EQ(p.kontroll->geometry(), twips::Rekt(p.x, p.y, p.b, p.h)) << p.kontroll->objectName().toStdString()
                                                                           << " at " << p.x << "," << p.y;
    }
    // Sizes that follow from the pictures.
    EXPECT_EQ(f.pic_Ocean->Indre(), QSize(626, 280));
    // These pixel sizes come from the pictures rather than the twips table; pic_Ocean's inner area
    // is 626 wide, one pixel wider than the 625-pixel client area.
    EXPECT_EQ(f.Pic_Ec->size(), QSize(217, 23));
    EXPECT_EQ(f.Pic_Ec->geometry().topLeft(), QPoint(6, 376));
    EXPECT_EQ(f.pic_Temp_Kurve->Indre(), QSize(160, 82));
    // pic_Temp_Kurve is 4 pixels taller than its 82-pixel inner picture.
    EXPECT_EQ(f.pic_Temp_Kurve->height(), 86);
    // Nothing of the layout hangs below the client area.
    for (QWidget* kontroll : f.Flate->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(kontroll->geometry().bottom(), f.Flate->height() - 1) << kontroll->metaObject()->className();
}

// Qt keeps a parent's children in stacking order, back to front, and raising a widget moves it to
// the end, so a larger index means nearer the front.
TEST_F(FlyvinduOppsett, Stablingsrekkefolge) {
    frm_Anim& f = Apne();
    // Front to back, as the window lays them out.
    const QWidget* fram_til_bak[] = {f.pic_Tank,       f.Picture1,    f.pic_Temp_Kurve, f.Pic_Ec,
                                     f.cmd_Grid,       f.cmd_Avslutt, f.cmd_nyttForsok, f.cmd_Start_Bilde,
                                     f.Frame2,         f.pic_Kart,    f.Frame1,         f.pic_Save,
                                     f.pic_Ocean,      f.pic_Mask,    f.pic_Fish,       f.img_Flamme_Box,
                                     f.img_Brenner};
    const QObjectList& barn = f.Flate->children();  // back to front
    // indexOf returns -1 for a widget that is not a direct child of Flate.
    auto plass = [&](const QWidget* w) { return barn.indexOf(const_cast<QWidget*>(w)); };
    for (std::size_t i = 0; i + 1 < std::size(fram_til_bak); ++i) {
        // Stops the test before a missing widget's -1 is compared as if it were a stacking
        // position.
        ASSERT_GE(plass(fram_til_bak[i]), 0);
        // Each entry must stack in front of the one listed after it, so the checks chain from
        // pic_Tank down to img_Brenner.
        EXPECT_GT(plass(fram_til_bak[i]), plass(fram_til_bak[i + 1])) << "position " << i;
    }
    // The curve covers the dial: what is seen there is the curve picture.
    EXPECT_EQ(f.Flate->childAt(f.pic_Termometer_Skive->mapTo(f.Flate, QPoint(36, 38))), f.pic_Temp_Kurve);
    // Inside Frame1, OK1 must stack in front of OK2; their rectangles overlap (OK1 spans 1365 to
    // 1710 twips down, OK2 1395 to 1740), so this decides which one a click hits.
    const QObjectList& ramme = f.Frame1->children();
    EXPECT_GT(ramme.indexOf(f.cmd_OK1), ramme.indexOf(f.cmd_OK2));
}

// Each row is a menu-bar entry, its text with the & accelerator, whether it is enabled after load,
// and its items in order; a null item stands for a separator.
TEST_F(FlyvinduOppsett, Menyene_etter_lasting) {
    frm_Anim& f = Apne();
    struct Meny {
        QAction* meny;
        const char* tekst;
        bool aktiv;
        std::vector<std::pair<QAction*, const char*>> valg;
    };
    const Meny menyer[] = {
        {f.mnu_Fil, "&Fil", true, {{f.mnu_Avslutt, "&Avslutt"}}},
        {f.mnu_Vis, "&Vis", true, {{f.mnu_Loft_diagram, "&Løft-diagram"}, {f.mnu_Resultater, "&Resultater"}}},
        {f.mnu_Vaer, "V&ær", true, {{f.mnu_Temp, "&Temperatur"}, {f.mnu_Trykk, "T&rykk"}, {f.mnu_Vind, "&Vind"}}},
        {f.mnu_Endre, "&Endre", false,
         {{f.mnu_Last, "&Last..."}, {f.mnu_Endre_Vaer, "&Værsituasjon..."}, {f.mnu_Pilot, "&Pilot..."}}},
        {f.mnu_Verktoy, "Ver&ktøy", true, {{f.mnu_Vindpiler, "&Vindpiler"}, {f.mnu_Variometer, "Variometer&tone"}}},
        {f.mnu_Hjelp, "&Hjelp", true,
         {{f.mnu_Help_Loft, "&Bruk av løft-diagram"}, {f.mnu_Faser, "&Flyturens faser"},
          {f.mnu_Instrumenter, "&Instrumenter"}, {nullptr, ""}, {f.mnu_Om, "&Om programmet"}}},
    };
    const QList<QAction*> linje = f.menuBar()->actions();
    // Asserted rather than expected, so the indexing of linje below stays within the list.
    ASSERT_EQ(linje.size(), static_cast<int>(std::size(menyer)));
    for (std::size_t m = 0; m < std::size(menyer); ++m) {
        const Meny& meny = menyer[m];
        EXPECT_EQ(linje[static_cast<int>(m)], meny.meny);
        EXPECT_EQ(meny.meny->text(), QString::fromUtf8(meny.tekst));
        EXPECT_EQ(meny.meny->isEnabled(), meny.aktiv) << meny.tekst;
        const QList<QAction*> valg = meny.meny->menu()->actions();
        // Same guard for the item list of each menu.
        ASSERT_EQ(valg.size(), static_cast<int>(meny.valg.size())) << meny.tekst;
        for (std::size_t v = 0; v < meny.valg.size(); ++v) {
            // For a separator only isSeparator is checked; its text in the table is ignored.
            if (!meny.valg[v].first) {
                EXPECT_TRUE(valg[static_cast<int>(v)]->isSeparator());
                continue;
            }
            EXPECT_EQ(valg[static_cast<int>(v)], meny.valg[v].first);
            EXPECT_EQ(meny.valg[v].first->text(), QString::fromUtf8(meny.valg[v].second));
            // Items are checked enabled on their own, even under the disabled Endre menu.
            EXPECT_TRUE(meny.valg[v].first->isEnabled());
        }
    }
    // Vindpiler is a toggle that starts switched on after load.
    EXPECT_TRUE(f.mnu_Vindpiler->isCheckable());
    EXPECT_TRUE(f.mnu_Vindpiler->isChecked());
}

// Texts are compared character for character, including leading and trailing spaces such as in "
// Kjøre-data " and "OK ".
TEST_F(FlyvinduOppsett, Tekster_og_verktoytips) {
    frm_Anim& f = Apne();
    struct Tekst {
        QString faktisk;
        const char* forventet;
    };
    const Tekst tekster[] = {
        {f.Frame1->title(), " Kjøre-data "},
        {f.Label4->text(), "Temp."},
        {f.Label5->text(), "Tid (min)"},
        {f.lbl_Fase1->text(), "Fase 1 :"},
        {f.lbl_Fase2->text(), "Fase 2 :"},
        {f.lbl_Fase3->text(), "Fase 3:"},
        {f.cmd_OK1->text(), "OK "},
        {f.cmd_OK2->text(), "OK "},
        {f.cmd_nyttForsok->text(), "&Prøv igjen"},
        {f.cmd_Start_Bilde->text(), "&Til Startmeny"},
        {f.cmd_Grid->text(), "&Logg"},
        {f.cmd_Avslutt->text(), "&Avslutt"},
        {f.lbl_New_Clock->text(), "00:00"},
        {f.Label9->text(), "g/kg"},
        {f.lbl_VindStyrke_4->text(), "4 m/s"},
        {f.lbl_VindStyrke_9->text(), "9 m/s"},
        {f.lbl_VindStyrke_16->text(), "16 m/s"},
        {f.lbl_Kart_Lyfjord->text(), "Lyfjord"},
        {f.lbl_Kart_Eidkjosen->text(), "Eidkjosen"},
        {f.lbl_Kart_Havnby->text(), "HAVNBY"},
        {f.lbl_Kart_8km->text(), "8 km"},
        {f.llbl_Termometer_Tekst->text(), "Temperature "},
        {f.pic_Temp_Kurve->toolTip(), "Termometer og temperaturkurve"},
        {f.pic_Tank->toolTip(), "Propantank. Viser  hvor mye propan igjen."},
        {f.Pic_Ec->toolTip(), "Forbruksmåler. Propanforbruk i fohold til last"},
        {f.Picture1->toolTip(), "Klokke. Viser tid fra \"Lift-off\"."},
        {f.lbl_New_Clock->toolTip(), "Klokke. Viser tid fra \"Lift-off\""},
        {f.img_Brenner->toolTip(), "Brenner. Flamme viser om den er i bruk"},
        {f.img_Flamme_Box->toolTip(), "Brenner. Flamme viser om den er i bruk"},
    };
    // fromUtf8 because the expected literals hold Norwegian letters.
    for (const Tekst& t : tekster) EXPECT_EQ(t.faktisk, QString::fromUtf8(t.forventet));
    const char* skive[] = {"40", "60", "80", "100", "120"};
    // The five dial labels run from 40 to 120 in steps of 20.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.lbl_Skive[i]->text(), QString::fromUtf8(skive[i]));
}

// Apne shows the window and processes events first, so a child that reports not visible here was
// hidden explicitly.
TEST_F(FlyvinduOppsett, Synlighet_nar_vinduet_apnes) {
    frm_Anim& f = Apne();
    for (QWidget* skjult : {static_cast<QWidget*>(f.cmd_nyttForsok), static_cast<QWidget*>(f.cmd_Start_Bilde),
                            static_cast<QWidget*>(f.cmd_Grid), static_cast<QWidget*>(f.cmd_Avslutt),
                            static_cast<QWidget*>(f.img_Brenner), static_cast<QWidget*>(f.img_Flamme_Box),
                            static_cast<QWidget*>(f.lbl_Fase3), static_cast<QWidget*>(f.txt_Tg3),
                            static_cast<QWidget*>(f.pic_Fase3), static_cast<QWidget*>(f.pic_Mask),
                            static_cast<QWidget*>(f.pic_Fish), static_cast<QWidget*>(f.pic_Save)})
        EXPECT_FALSE(skjult->isVisible()) << skjult->metaObject()->className();
    for (Bildekontroll* flamme : f.img_Fire) EXPECT_FALSE(flamme->isVisible());
    for (QWidget* synlig : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.txt_Tg1),
                            static_cast<QWidget*>(f.txt_Tid1), static_cast<QWidget*>(f.cmd_OK1),
                            static_cast<QWidget*>(f.pic_Ocean), static_cast<QWidget*>(f.pic_Kart)})
        EXPECT_TRUE(synlig->isVisible());
    EXPECT_FALSE(f.txt_Tg3->isEnabled());
    EXPECT_TRUE(f.txt_Tg3->isReadOnly());
    // The mask drops the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(f.txt_Tg1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Both the window's own record of the default button and Qt's default flag must point at OK1.
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK1);
    EXPECT_TRUE(f.cmd_OK1->isDefault());
    // The repaint before any plan gives the phase-1 temperature the focus.
    EXPECT_EQ(f.focusWidget(), f.txt_Tg1);
}

// Vis_Paa_Nytt hides and re-shows the window with events processed in between, which runs the same
// repaint as a fresh show.
TEST_F(FlyvinduOppsett, Hver_gjentegning_for_forste_plan_flytter_fokus_til_temperaturen) {
    frm_Anim& f = Apne();
    f.txt_Tid1->setFocus();
    ASSERT_EQ(f.focusWidget(), f.txt_Tid1);
    Vis_Paa_Nytt();
    EXPECT_EQ(f.focusWidget(), f.txt_Tg1);

    // After a plan has been accepted, a repaint leaves the focus alone.
    data.Ikke_Startet = false;
    f.txt_Tid1->setFocus();
    Vis_Paa_Nytt();
    EXPECT_EQ(f.focusWidget(), f.txt_Tid1);
}

TEST_F(FlyvinduOppsett, Enter_trykker_standardknappen) {
    frm_Anim& f = Apne();
    QSignalSpy ok1(f.cmd_OK1, &QPushButton::clicked);
    QSignalSpy ok2(f.cmd_OK2, &QPushButton::clicked);
    QTest::keyClicks(f.txt_Tg1, "55");
    // Return in a line edit presses the default button: OK1 fires once and OK2 not at all.
    QTest::keyClick(f.txt_Tg1, Qt::Key_Return);
    EXPECT_EQ(ok1.count(), 1);
    EXPECT_EQ(ok2.count(), 0);

    // Once phase 2 is entered its button is the default one.
    f.cmd_OK1->hide();
    // Sett_Standardknapp moves the default to OK2, so the same key now reaches the phase-2 button.
    f.Sett_Standardknapp(f.cmd_OK2);
    // Key_Enter here, while Key_Return was used above; both must press the default button.
    QTest::keyClick(f.txt_Tid2, Qt::Key_Enter);
    EXPECT_EQ(ok1.count(), 1);
    EXPECT_EQ(ok2.count(), 1);
    // Making OK2 the default also clears OK1's default flag, so only one button answers Enter.
    EXPECT_FALSE(f.cmd_OK1->isDefault());
    EXPECT_TRUE(f.cmd_OK2->isDefault());
}

// The test platform counts exit requests instead of ending the process, so each of the three
// routes adds one: 1, 2, 3.
TEST_F(FlyvinduOppsett, Avslutt_fra_knapp_meny_og_lukkeboks_avslutter_programmet) {
    frm_Anim& f = Apne();
    // The end buttons are hidden after load, so this one is shown before it is clicked.
    f.cmd_Avslutt->show();
    QTest::mouseClick(f.cmd_Avslutt, Qt::LeftButton);
    EXPECT_EQ(testplattform().Antall_Avslutt(), 1);
    f.mnu_Avslutt->trigger();
    EXPECT_EQ(testplattform().Antall_Avslutt(), 2);
    // The close box too: the window itself stays loaded, so no hidden flight
    // goes on without a window.
    f.close();
    EXPECT_EQ(testplattform().Antall_Avslutt(), 3);
    // The window is still visible after close(), so the close request was turned into an exit
    // request rather than closing it.
    EXPECT_TRUE(f.isVisible());
    // Nothing was asked on the way out.
    EXPECT_TRUE(testplattform().Meldinger().empty());
}

TEST_F(FlyvinduOppsett, Til_startmeny_skjuler_vinduet_som_beholder_tilstanden) {
    frm_Anim& f = Apne();
    data.Ikke_Startet = false;
    // Moving the balloon and typing into a field give the window state that must survive the hide
    // and show below.
    f.Flytt_Ballong(2500, 800);
    f.txt_Tg1->setText("60");
    f.cmd_Start_Bilde->show();
    QTest::mouseClick(f.cmd_Start_Bilde, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // Lastet returns the loaded instance; getting the same pointer back shows the window object
    // was not destroyed.
    EXPECT_EQ(kontekst->Lastet<frm_Anim>(), &f) << "hidden, not closed";

    const QImage for_ = Scene();
    f.show();
    QApplication::processEvents();
    // Zero differing pixels: showing again redraws the scene exactly as it was while hidden,
    // balloon in its moved place.
    EXPECT_EQ(Ulike_Piksler(Scene(), for_), 0);
    EXPECT_EQ(f.txt_Tg1->text(), QString("60"));
    EXPECT_TRUE(f.cmd_Start_Bilde->isVisible());
}

TEST_F(FlyvinduOppsett, Rammen_vises_og_skjules_med_feltene) {
    frm_Anim& f = Apne();
    f.Skjul_KjoreData_Ramme();
    EXPECT_FALSE(f.Frame1->isVisible());
    // isHidden reads each widget's own hidden flag, while isVisible also depends on its parents;
    // fields checked with isHidden here were hidden one by one, not just through Frame1.
    for (QWidget* w : {static_cast<QWidget*>(f.txt_Tg1), static_cast<QWidget*>(f.txt_Tid1),
                       static_cast<QWidget*>(f.txt_Tg2), static_cast<QWidget*>(f.txt_Tid2),
                       static_cast<QWidget*>(f.txt_Tg3), static_cast<QWidget*>(f.lbl_Fase1),
                       static_cast<QWidget*>(f.lbl_Fase2), static_cast<QWidget*>(f.Label4),
                       static_cast<QWidget*>(f.Label5)})
        EXPECT_TRUE(w->isHidden());
    // The OK buttons keep their own state.
    EXPECT_FALSE(f.cmd_OK1->isHidden());

    // Showing the frame brings back the same fields and labels; the loop checks isVisible, so each
    // one is really on screen.
    f.Vis_KjoreData_Ramme();
    for (QWidget* w : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.txt_Tg1),
                       static_cast<QWidget*>(f.txt_Tid1), static_cast<QWidget*>(f.txt_Tg2),
                       static_cast<QWidget*>(f.txt_Tid2), static_cast<QWidget*>(f.lbl_Fase1),
                       static_cast<QWidget*>(f.lbl_Fase2), static_cast<QWidget*>(f.Label4),
                       static_cast<QWidget*>(f.Label5)})
        EXPECT_TRUE(w->isVisible());
    // txt_Tg3 stays hidden, as it was after load, when the frame is shown again.
    EXPECT_TRUE(f.txt_Tg3->isHidden());
}

}  // namespace
}  // namespace svevelab
