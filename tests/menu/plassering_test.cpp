// Every window of the program opens whole on the screen's free area, opened
// the way the pupil opens it. The test program runs this on Qt's offscreen
// screen at 100 %; tests/menu/CMakeLists.txt runs it again on a screen of
// 1280 × 720 at 150 % and one of 1600 × 1000 at 200 %.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "flight/frm_Ny_Plask.h"
#include "flight/frm_oksygen.h"
#include "menu/frm_Aapning.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Video.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "menu/storrelsesmeny.h"
#include "platform/qt_plattform.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_Diplom.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/frm_grid.h"
#include "tests/menu/programfixtur.h"
#include "ui/vis_vindu.h"

namespace svevelab {
namespace {

// The frame a window manager draws round a window with a title bar, in
// pixels: the room the program's outer sizes leave for it (platform/twips.h).
constexpr int Kant = twips::Kantbredde_Px;
constexpr int Tittellinje = twips::Tittelhoyde_Px;

QString Beskriv(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class Plassering : public Programfixtur {
protected:
    Plassering() {
        QScreen* skjerm = QGuiApplication::primaryScreen();
        tp.Sett_Skjerm(skjerm->geometry(), skjerm->availableGeometry());
    }

    static QRect Ledig() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The window is shown, its frame lies on the free area, and it would
    // still fit with a window manager's title bar and borders round it.
    static void Forvent_Hel(QWidget* vindu, const char* hva) {
        SCOPED_TRACE(hva);
        ASSERT_NE(vindu, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(vindu->isVisible());
        const QRect ramme = vindu->frameGeometry();
        EXPECT_TRUE(Ledig().contains(ramme))
            << "frame " << Beskriv(ramme).toStdString() << " on " << Beskriv(Ledig()).toStdString();
        // A window of fixed size cannot give way to a frame bigger than the
        // offscreen one; one the pupil may resize is fitted to the real frame.
        if (vindu->minimumSize() != vindu->maximumSize()) return;
        const bool med_ramme = !(vindu->windowFlags() & Qt::FramelessWindowHint);
        const QSize med_tittel = vindu->size() + (med_ramme ? QSize(2 * Kant, Tittellinje + 2 * Kant) : QSize());
        EXPECT_LE(med_tittel.width(), Ledig().width());
        EXPECT_LE(med_tittel.height(), Ledig().height());
        // "Fit the screen" sizes the program for its largest window.
        EXPECT_LE(med_tittel.width(), std::ceil(Storste_Vindu().width()));
        EXPECT_LE(med_tittel.height(), std::ceil(Storste_Vindu().height()));
    }

    frm_Bakgr_Innles& Meny() {
        kontekst.veier.Vis_Hovedmeny();
        return kontekst.Hent<frm_Bakgr_Innles>();
    }

    // A modal window is checked while it is up, then closed.
    void Ved_Modal_Sjekk(const char* hva) {
        tp.Ved_Modal([hva](QWidget* vindu) {
            Forvent_Hel(vindu, hva);
            vindu->hide();
        });
    }

    // Lays the start sequence as far as the load window, checking each
    // window on the way; the pilot-name box's place is in tp.
    void Til_Lastvinduet(frm_Bakgr_Innles& meny) {
        tp.Svar_Inndata(QStringLiteral("Kari Nordmann"));
        tp.Ved_Modal([](QWidget* vindu) {
            Forvent_Hel(vindu, "checklist");
            auto* liste = qobject_cast<frm_Sjekkliste*>(vindu);
            ASSERT_NE(liste, nullptr);
            for (QCheckBox* boks : liste->chk_Sjekk)
                if (!boks->isChecked()) Klikk(boks);
            Klikk(liste->cmd_OK);
        });
        Klikk(meny.cmd_Starte);
        auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
        Forvent_Hel(vaer, "weather");
        ASSERT_NE(vaer, nullptr);
        Klikk(vaer->cmd_OK);
        auto* diagram = kontekst.Lastet<frm_Diagram>();
        Forvent_Hel(diagram, "wind diagram");
        ASSERT_NE(diagram, nullptr);
        Klikk(diagram->cmd_lukk);
        Forvent_Hel(kontekst.Lastet<frm_LesMasse>(), "load");
    }
};

TEST_F(Plassering, StartsekvensensVinduerOgFlyvinduetLiggerHeltPaaSkjermen) {
    frm_Bakgr_Innles& meny = Meny();
    Forvent_Hel(&meny, "main menu");
    ASSERT_NO_FATAL_FAILURE(Til_Lastvinduet(meny));

    auto* last = kontekst.Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    Skriv(last->txt_Masse, QStringLiteral("150"));
    tp.Svar_Melding(Meldingssvar::OK);
    Klikk(last->cmd_OK);
    auto* anim = kontekst.Lastet<frm_Anim>();
    Forvent_Hel(anim, "flight window");

    Vis_Logg(kontekst);
    Forvent_Hel(kontekst.Lastet<frm_grid>(), "flight log");

    Ved_Modal_Sjekk("oxygen warning");
    Vis_Oksygen_Advarsel(kontekst);

    // The crash window lies over the flight window; the certificate is
    // shown as a target landing shows it.
    auto& plask = kontekst.Hent<frm_Ny_Plask>();
    plask.show();
    Forvent_Hel(&plask, "crash window");
    plask.hide();
    auto& diplom = kontekst.Hent<frm_Diplom>();
    Vis_Vindu(diplom);
    Forvent_Hel(&diplom, "certificate");
}

TEST_F(Plassering, NavneboksenLiggerHeltPaaSkjermen) {
    // Where the start button asks for the name...
    frm_Bakgr_Innles& meny = Meny();
    tp.Svar_Inndata(QString());
    Klikk(meny.cmd_Starte);
    ASSERT_EQ(tp.Inndatabokser().size(), 1u);
    const QPoint plass = tp.Inndatabokser()[0].plass;

    // ...the real box, looked at while it waits for the pupil.
    Qt_Plattform qt;
    QRect ramme;
    bool sett = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* boks = QApplication::activeModalWidget()) {
            Forvent_Hel(boks, "pilot-name box");
            ramme = boks->frameGeometry();
            sett = true;
            boks->close();
        }
    });
    qt.Inndata(QStringLiteral("Oppgi pilotens navn:"), QStringLiteral("Pilot-data"), QString(), plass);
    EXPECT_TRUE(sett);
}

TEST_F(Plassering, HovedmenyensVinduerLiggerHeltPaaSkjermen) {
    frm_Bakgr_Innles& meny = Meny();

    Klikk(meny.cmd_Instruksjon);
    Forvent_Hel(kontekst.Lastet<frm_Vis_Instr>(), "slide show");

    const std::pair<QAction*, const char*> hjelp[] = {
        {meny.mnu_Help_Loft, "help: lift diagram"},
        {meny.mnu_Faser, "help: phases"},
        {meny.Mnu_Instrumenter, "help: instruments"},
    };
    for (const auto& [valg, hva] : hjelp) {
        valg->trigger();
        Forvent_Hel(kontekst.Lastet<frm_Vis_Hjelp>(), hva);
    }

    const std::pair<QAction*, const char*> diagrammer[] = {
        {meny.mnu_Loft_Diagram, "lift diagram"},
        {meny.mnu_Temp, "temperature diagram"},
        {meny.mnu_Trykk, "pressure diagram"},
        {meny.mnu_Vind, "wind diagram"},
    };
    for (const auto& [valg, hva] : diagrammer) {
        valg->trigger();
        Forvent_Hel(kontekst.Lastet<frm_Diagram>(), hva);
    }

    meny.mnu_Mine_Flyturer->trigger();
    Forvent_Hel(kontekst.Lastet<frm_Mine_Flyturer>(), "my flights");
    meny.mnu_Klasseoversikt->trigger();
    Forvent_Hel(kontekst.Lastet<frm_Klasseoversikt>(), "class view");

    Ved_Modal_Sjekk("task choice");
    Klikk(meny.cmd_Oppgaver);
    Ved_Modal_Sjekk("about");
    meny.mnu_Om->trigger();
    EXPECT_EQ(tp.Modale_Vinduer().size(), 2u);

    Klikk(meny.cmd_Video);
    if (auto* video = kontekst.Lastet<frm_Video>()) Forvent_Hel(video, "video");
    else ADD_FAILURE() << "the video window did not open";
}

TEST_F(Plassering, ForsidenLiggerHeltPaaSkjermen) {
    auto& forside = kontekst.Hent<frm_Aapning>();
    forside.show();
    Forvent_Hel(&forside, "splash");
}

// A window the pupil must still answer stays above the main menu when the
// pupil clicks the main menu (a click on its map, say).
TEST_F(Plassering, LastvinduetLiggerOverHovedmenyenNaarMenyenKlikkes) {
    frm_Bakgr_Innles& meny = Meny();
    ASSERT_NO_FATAL_FAILURE(Til_Lastvinduet(meny));
    auto* last = kontekst.Lastet<frm_LesMasse>();
    ASSERT_NE(last, nullptr);
    auto* vaer = kontekst.Lastet<frm_Vaer_Valg>();
    ASSERT_NE(vaer, nullptr);

    meny.activateWindow();
    QTest::mouseClick(meny.Image2, Qt::LeftButton);
    QApplication::processEvents();

    ASSERT_NE(last->windowHandle(), nullptr);
    EXPECT_EQ(last->windowHandle()->transientParent(), meny.windowHandle());
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(vaer->windowHandle()->transientParent(), meny.windowHandle());

    // Opened again from the flight window's "&Last...", it stays above that.
    Skriv(last->txt_Masse, QStringLiteral("150"));
    tp.Svar_Melding(Meldingssvar::OK);
    Klikk(last->cmd_OK);
    Behandle_Hendelser();
    auto* anim = kontekst.Lastet<frm_Anim>();
    ASSERT_NE(anim, nullptr);
    anim->mnu_Last->trigger();
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->windowHandle()->transientParent(), anim->windowHandle());
}

}  // namespace
}  // namespace svevelab
