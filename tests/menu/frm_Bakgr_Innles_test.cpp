// The main menu as a real widget: layout, buttons and menus, the
// introduction text, ending the program and the results list box.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>

#include "menu/dokumenter.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "menu/storrelsesmeny.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/resultater.h"
#include "platform/skrift.h"
#include "score/poeng.h"
#include "text/profilfil.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

class Hovedmeny : public Programfixtur {
protected:
    // Hent reuses an already loaded menu, as the hidden-then-fetched check in the centring test
    // shows. Showing it each time means a menu hidden by an earlier step is visible again for the
    // next one.
    frm_Bakgr_Innles& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return meny;
    }
};

// A minimum size equal to the maximum size means the window cannot be resized, and only the close
// button is in the title bar. The grey is the face colour of the inner surface, Flate.
TEST_F(Hovedmeny, VinduetOgKnappene) {
    frm_Bakgr_Innles& meny = Meny();
    EXPECT_EQ(meny.windowTitle(), QStringLiteral("Ballongferd"));
    EXPECT_TRUE(meny.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(meny.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(meny.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(meny.minimumSize(), meny.maximumSize());
    EXPECT_FALSE(meny.windowIcon().isNull());
    EXPECT_EQ(meny.Flate->palette().color(QPalette::Window), QColor(192, 192, 192));

    struct Knapp {
        QPushButton* knapp;
        const char* tips;
        double venstre, topp;
    };
    // Each row is a button's tooltip and its top-left corner in twips inside Picture3. Every
    // button is 1875 × 755 twips. Only cmd_Oppgaver starts at 30 instead of 15.
    const Knapp knapper[] = {
        {meny.cmd_Instruksjon, "Lære om ballongflyging i virkeligheten", 15, 30},
        {meny.cmd_Laere_Prog, "Lære å bruke dataprogrammet", 15, 750},
        {meny.cmd_Video, "Video om ballongflyging", 15, 1515},
        {meny.cmd_Starte, "Starte selve flyturen", 15, 2250},
        {meny.cmd_Oppgaver, "Oppgaver om ballongflyging", 30, 3018},
        {meny.cmd_Bygge, "Lære å bygge ballong av silkepapir", 15, 3795},
        {meny.cmd_Laerer, "Bakgrunnsstoff for lærere", 15, 4560},
        {meny.cmd_Avslutt, "Avslutte programmet", 15, 5310},
    };
    for (const Knapp& k : knapper) {
        SCOPED_TRACE(k.tips);
        EXPECT_EQ(k.knapp->toolTip(), QString::fromUtf8(k.tips));
        EXPECT_EQ(k.knapp->parentWidget(), meny.Picture3);
        // twips::Rekt turns twips into the pixel rectangle the widget's geometry is compared with.
        EXPECT_EQ(k.knapp->geometry(), twips::Rekt(k.venstre, k.topp, 1875, 755));
        EXPECT_FALSE(k.knapp->icon().isNull());
        // The picture shows: the button is in front of the column.
        EXPECT_TRUE(meny.Picture3->rect().contains(k.knapp->geometry()));
    }
    EXPECT_EQ(meny.pic_Tekst->geometry(), twips::Rekt(4710, 45, 2730, 3240));
    // Picture3 spans 7425 to 9375 twips across. The text picture spans 4710 + 2730 = 7440, so the
    // two overlap by 15 twips.
    EXPECT_EQ(meny.Picture3->geometry(), twips::Rekt(7425, 45, 1950, 6105));
    // Every button shows whole; only the two pictures reach out over the
    // left edge.
    EXPECT_EQ(Utenfor(*meny.Flate, {meny.Image1, meny.Image2}), QStringList());
    // The two pictures lie under everything else, and the introduction text
    // covers the cartoon's upper right corner.
    const QPoint hjorne = twips::Rekt(7000, 3000, 1, 1).topLeft();
    // The point (7000, 3000) twips lies inside pic_Tekst, which covers 4710–7440 across and
    // 45–3285 down. childAt returns the topmost child there, so pic_Tekst must be stacked above
    // the pictures.
    EXPECT_EQ(meny.Flate->childAt(hjorne), meny.pic_Tekst);
}

// Each action creates its window on first use and shows it. Neither may raise a message box on the
// way.
TEST_F(Hovedmeny, MineFlyturerOgKlasseoversiktenApnesFraVisMenyen) {
    frm_Bakgr_Innles& meny = Meny();
    EXPECT_EQ(kontekst.Lastet<frm_Mine_Flyturer>(), nullptr);
    meny.mnu_Mine_Flyturer->trigger();
    ASSERT_NE(kontekst.Lastet<frm_Mine_Flyturer>(), nullptr);
    EXPECT_TRUE(kontekst.Lastet<frm_Mine_Flyturer>()->isVisible());
    meny.mnu_Klasseoversikt->trigger();
    ASSERT_NE(kontekst.Lastet<frm_Klasseoversikt>(), nullptr);
    EXPECT_TRUE(kontekst.Lastet<frm_Klasseoversikt>()->isVisible());
    // Meldinger holds the message boxes the platform was asked to show. It is empty only if
    // neither window complained.
    EXPECT_TRUE(testplattform().Meldinger().empty());
}

// The & marks each entry's keyboard mnemonic, so the expected texts keep it where it stands.
TEST_F(Hovedmeny, MenylinjenMedTeksterIRekkefolge) {
    frm_Bakgr_Innles& meny = Meny();
    struct Meny_Ventet {
        QAction* meny;
        const char* tekst;
        std::vector<std::pair<QAction*, const char*>> punkter;
    };
    const Meny_Ventet ventet[] = {
        {meny.mnu_Fil, "&Fil", {{meny.mnu_Avslutt, "&Avslutt"}}},
        {meny.mnu_Vis,
         "&Vis",
         {{meny.mnu_Loft_Diagram, "&Løft-diagram"},
          {meny.mnu_Resultater, "&Resultater"},
          {meny.mnu_Mine_Flyturer, "&Mine flyturer"},
          {meny.mnu_Klasseoversikt, "&Klasseoversikt"}}},
        {meny.mnu_Vaer, "V&ær", {{meny.mnu_Temp, "&Temperatur"}, {meny.mnu_Trykk, "T&rykk"}, {meny.mnu_Vind, "&Vind"}}},
        {meny.mnu_Malform, "&Målform", {{meny.mnu_Bokmal, "&Bokmål"}, {meny.mnu_Nynorsk, "&Nynorsk"}}},
        {meny.mnu_Kontrast, "&Kontrast", {{meny.mnu_Hoy_Kontrast, "&Høy kontrast"}}},
        {meny.mnu_Storrelse->mnu_Storrelse,
         "&Størrelse",
         {{meny.mnu_Storrelse->mnu_100, "&100 %"},
          {meny.mnu_Storrelse->mnu_125, "12&5 %"},
          {meny.mnu_Storrelse->mnu_150, "15&0 %"},
          {meny.mnu_Storrelse->mnu_200, "&200 %"},
          {meny.mnu_Storrelse->mnu_Tilpass, "&Tilpass skjermen"}}},
        {meny.mnu_Hjelp,
         "&Hjelp",
         {{meny.mnu_Help_Loft, "&Bruk av løft-diagram"},
          {meny.mnu_Faser, "&Flyturens Faser"},
          {meny.Mnu_Instrumenter, "&Instrumenter"},
          {meny.Strek, ""},
          {meny.mnu_Om, "&Om programmet"}}},
    };
    const QList<QAction*> linje = meny.menuBar()->actions();
    // The menu bar must hold exactly the seven menus listed, so an extra or missing menu fails
    // here, before any indexing.
    ASSERT_EQ(linje.size(), static_cast<qsizetype>(std::size(ventet)));
    for (std::size_t i = 0; i < std::size(ventet); ++i) {
        const Meny_Ventet& m = ventet[i];
        SCOPED_TRACE(m.tekst);
        // Menus and their items are compared as the same QAction objects, in order, not just by
        // text.
        EXPECT_EQ(linje[static_cast<qsizetype>(i)], m.meny);
        EXPECT_EQ(m.meny->text(), QString::fromUtf8(m.tekst));
        const QList<QAction*> punkter = m.meny->menu()->actions();
        ASSERT_EQ(punkter.size(), static_cast<int>(m.punkter.size()));
        for (std::size_t j = 0; j < m.punkter.size(); ++j) {
            EXPECT_EQ(punkter[static_cast<int>(j)], m.punkter[j].first);
            EXPECT_EQ(m.punkter[j].first->text(), QString::fromUtf8(m.punkter[j].second));
        }
    }
    // Strek is the one item with empty text, and it must be a separator line.
    EXPECT_TRUE(meny.Strek->isSeparator());
}

TEST_F(Hovedmeny, SentrertVedLastingOgPaaNyttEtterLukking) {
    frm_Bakgr_Innles& meny = Meny();
    // Integer division drops the half twip, as with the splash.
    Forvent_Plass(meny, (15360 - frm_Bakgr_Innles::Bredde) / 2, (11520 - frm_Bakgr_Innles::Hoyde) / 2);
    // The outer size measured in twips matches the Bredde and Hoyde constants used for centring.
    const twips::Vindusplass ytre = twips::Ytre(meny);
    EXPECT_EQ(ytre.Width, frm_Bakgr_Innles::Bredde);
    EXPECT_EQ(ytre.Height, frm_Bakgr_Innles::Hoyde);

    // Moved and only hidden: it stays where it was put.
    twips::Flytt_Vindu(meny, 150, 300);
    meny.hide();
    // Only hidden, the same object comes back from Meny, so the place set by Flytt_Vindu is kept.
    EXPECT_EQ(&Meny(), &meny);
    Forvent_Plass(meny, 150, 300);
    // While the menu is loaded, Plass reports its current position.
    EXPECT_EQ(frm_Bakgr_Innles::Plass(kontekst).Left, 150);

    // Closed: created afresh, centred again.
    kontekst.Lukk<frm_Bakgr_Innles>();
    // Pending events are handled so the close has finished before the menu is checked as unloaded.
    Behandle_Hendelser();
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);
    // With no menu loaded, Plass falls back to Startplass.
    EXPECT_EQ(frm_Bakgr_Innles::Plass(kontekst).Left, frm_Bakgr_Innles::Startplass().Left);
    frm_Bakgr_Innles& ny = Meny();
    Forvent_Plass(ny, (15360 - frm_Bakgr_Innles::Bredde) / 2, (11520 - frm_Bakgr_Innles::Hoyde) / 2);
}

// Each of the five ways must call the platform's exit exactly once.
TEST_F(Hovedmeny, AvslutningFraKnappEscMenyOgLukkeboks) {
    struct Tilfelle {
        const char* navn;
        std::function<void(frm_Bakgr_Innles&)> gjor;
    };
    const Tilfelle tilfeller[] = {
        {"Avslutt", [](frm_Bakgr_Innles& m) { Klikk(m.cmd_Avslutt); }},
        {"Esc", [](frm_Bakgr_Innles& m) { QTest::keyClick(&m, Qt::Key_Escape); }},
        {"Esc with the focus on a button", [](frm_Bakgr_Innles& m) {
             // With a button focused, Esc must still end the program and not be taken by the
             // button.
             m.cmd_Starte->setFocus();
             QTest::keyClick(m.cmd_Starte, Qt::Key_Escape);
         }},
        {"&Avslutt", [](frm_Bakgr_Innles& m) { m.mnu_Avslutt->trigger(); }},
        {"close box", [](frm_Bakgr_Innles& m) { m.close(); }},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        // Meny is fetched and shown again for each case, since the previous case closed the
        // window.
        frm_Bakgr_Innles& meny = Meny();
        meny.activateWindow();
        // Key clicks go to the active window, so activation is awaited; a failure stops this case.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&meny));
        // The count is compared with its value before the action, because every earlier case has
        // already added one.
        const int foer = tp.Antall_Avslutt();
        t.gjor(meny);
        EXPECT_EQ(tp.Antall_Avslutt(), foer + 1);
        // Nothing else: no box, no prompt.
        EXPECT_TRUE(tp.Meldinger().empty());
        EXPECT_TRUE(tp.Inndatabokser().empty());
    }
}

TEST_F(Hovedmeny, DokumentknappeneApnerHvertSittDokument) {
    const Egne_Brukermapper mapper;
    frm_Bakgr_Innles& meny = Meny();
    const std::pair<QPushButton*, Dokument> knapper[] = {{meny.cmd_Laere_Prog, Dokument::Laere_Prog},
                                                         {meny.cmd_Bygge, Dokument::Bygge},
                                                         {meny.cmd_Laerer, Dokument::Laerer}};
    for (const auto& [knapp, dokument] : knapper) {
        SCOPED_TRACE(Dokument_Filnavn(dokument).toStdString());
        Klikk(knapp);
        // The list is checked for emptiness first, as last() needs at least one entry.
        ASSERT_FALSE(tp.Apnede_Dokumenter().isEmpty());
        EXPECT_TRUE(tp.Apnede_Dokumenter().last().endsWith(Dokument_Filnavn(dokument)));
    }
    // A total of three shows each click opened exactly one document.
    EXPECT_EQ(tp.Apnede_Dokumenter().size(), 3);
    EXPECT_TRUE(tp.Meldinger().empty());
}

// Enter on a focused picture button must act as a click. Each Enter below adds one opened
// document.
TEST_F(Hovedmeny, EnterPaBildeknappenMedFokusTrykkerDen) {
    const Egne_Brukermapper mapper;
    frm_Bakgr_Innles& meny = Meny();
    const std::pair<QPushButton*, Dokument> knapper[] = {{meny.cmd_Laerer, Dokument::Laerer},
                                                         {meny.cmd_Bygge, Dokument::Bygge}};
    for (const auto& [knapp, dokument] : knapper) {
        SCOPED_TRACE(Dokument_Filnavn(dokument).toStdString());
        knapp->setFocus();
        QTest::keyClick(knapp, Qt::Key_Return);
        ASSERT_FALSE(tp.Apnede_Dokumenter().isEmpty());
        EXPECT_TRUE(tp.Apnede_Dokumenter().last().endsWith(Dokument_Filnavn(dokument)));
    }
    EXPECT_EQ(tp.Apnede_Dokumenter().size(), 2);
    // The task dialog from its picture button, cancelled with Enter on
    // "Avbryt".
    tp.Ved_Modal([](QWidget* vindu) {
        // The first direct child button is the fallback. Any button anywhere in the dialog
        // labelled "Avbryt" replaces it.
        auto* avbryt = vindu->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton* knapp : vindu->findChildren<QPushButton*>())
            if (knapp->text() == QStringLiteral("Avbryt")) avbryt = knapp;
        ASSERT_NE(avbryt, nullptr);
        avbryt->setFocus();
        QTest::keyClick(avbryt, Qt::Key_Return);
    });
    meny.cmd_Oppgaver->setFocus();
    QTest::keyClick(meny.cmd_Oppgaver, Qt::Key_Return);
    // Exactly one modal window was recorded: the task dialog.
    EXPECT_EQ(tp.Modale_Vinduer().size(), 1u);
    EXPECT_EQ(tp.Apnede_Dokumenter().size(), 2) << "cancelled: no task document";
}

TEST_F(Hovedmeny, OppgaverOgVideoApnerSineVinduer) {
    frm_Bakgr_Innles& meny = Meny();
    twips::Flytt_Vindu(meny, 600, 300);
    // The task dialog is modal over the main menu; the pupil cancels it.
    tp.Ved_Modal([](QWidget* vindu) { QTest::keyClick(vindu, Qt::Key_Escape); });
    Klikk(meny.cmd_Oppgaver);
    ASSERT_EQ(tp.Modale_Vinduer().size(), 1u);
    // Modal windows are recorded by their full class name, namespace included.
    EXPECT_EQ(tp.Modale_Vinduer()[0].klasse, QStringLiteral("svevelab::frm_Oppgave_Valg"));
    EXPECT_TRUE(tp.Apnede_Dokumenter().isEmpty());

    // The video window is not modal. It appears beside the main menu, which stays visible.
    Klikk(meny.cmd_Video);
    auto* video = kontekst.Lastet<frm_Video>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isVisible());
    EXPECT_TRUE(meny.isVisible());
}

TEST_F(Hovedmeny, OmProgrammetVisesModalt) {
    frm_Bakgr_Innles& meny = Meny();
    // The handler checks that the modal window really is frm_Om_Prog before pressing its OK
    // button.
    tp.Ved_Modal([](QWidget* vindu) {
        auto* om = qobject_cast<frm_Om_Prog*>(vindu);
        ASSERT_NE(om, nullptr);
        Klikk(om->cmd_OK);
    });
    meny.mnu_Om->trigger();
    ASSERT_EQ(tp.Modale_Vinduer().size(), 1u);
    EXPECT_EQ(tp.Modale_Vinduer()[0].klasse, QStringLiteral("svevelab::frm_Om_Prog"));
    // Zero unused handlers means the registered handler was taken by the dialog.
    EXPECT_EQ(tp.Ubrukte_Modalbehandlere(), 0);
}

// --- The introduction text ---

const char* const Innledning[] = {
    "",
    "         FLYTUREN",
    "",
    "  Flyturen skal gå fra Lyfjord til",
    "  Eidkjosen med landing mellom ",
    "  flaggene. Avstanden er ca 8 km.",
    "  Du skal fly over et vanskelig",
    "  terreng med høye fjell slik at",
    "  det ikke er landingsmuligheter",
    "  underveis.",
    "  Derfor må flyturen være godt",
    "  planlagt på forhånd.",
    "",
    "  I menyen til høyre kan du lære ",
    "  det du trenger for å fly ...",
    "",
};

TEST_F(Hovedmeny, InnledningenSkrivesMedTekstmarkoren) {
    frm_Bakgr_Innles& meny = Meny();
    // grab renders the widget, so its paint code runs and the printed pieces are recorded before
    // they are inspected.
    meny.pic_Tekst->grab();
    Tekstflate& flate = *meny.pic_Tekst;
    EXPECT_EQ(flate.Bakgrunn(), QColor(0, 255, 255));

    QStringList ventet;
    for (const char* linje : Innledning) ventet << QString::fromUtf8(linje);
    // The joined text must match the table line by line, including the empty first and last lines.
    EXPECT_EQ(flate.Tekst(), ventet.join(QLatin1Char('\n')));

    // Utskrifter lists the pieces in printing order. At least the heading, the first line's three
    // pieces and "  Eidkjosen " are needed for the index checks below.
    const auto& biter = flate.Utskrifter();
    ASSERT_GE(biter.size(), 6u);
    for (const auto& bit : biter) {
        EXPECT_EQ(bit.familie, QStringLiteral("Times New Roman"));
        EXPECT_TRUE(bit.fet);
        // Only the two place names are red. "  Flyturen skal gå fra Lyfjord til" splits into "
        // Flyturen skal gå fra ", "Lyfjord " and "til", and the next line starts with the red "
        // Eidkjosen ".
        const bool rod = bit.tekst == QStringLiteral("Lyfjord ") || bit.tekst == QStringLiteral("  Eidkjosen ");
        EXPECT_EQ(bit.farge, rod ? QColor(192, 0, 0) : QColor(Qt::black)) << bit.tekst.toStdString();
        EXPECT_EQ(bit.punkt, bit.tekst.contains(QStringLiteral("FLYTUREN")) ? 12 : 9) << bit.tekst.toStdString();
    }
    // The heading stands one 4-point line down; the text begins two 6-point
    // lines below the heading's top, and the red names go on in mid-line.
    auto linjehoyde = [](double punkt) {
        // Line height here is the line spacing of bold Times New Roman at the given point size,
        // built with the program's own Lag_Skrift.
        return QFontMetrics(Lag_Skrift(QStringLiteral("Times New Roman"), punkt, true)).lineSpacing();
    };
    EXPECT_EQ(biter[0].tekst, QStringLiteral("         FLYTUREN"));
    // biter[0] is the heading, printed one 4-point line down from the top.
    EXPECT_DOUBLE_EQ(biter[0].plass.y(), linjehoyde(4));
    EXPECT_EQ(biter[1].tekst, QStringLiteral("  Flyturen skal gå fra "));
    EXPECT_DOUBLE_EQ(biter[1].plass.y(), linjehoyde(4) + 2 * linjehoyde(6));
    EXPECT_DOUBLE_EQ(biter[2].plass.y(), biter[1].plass.y());
    // biter[2], "Lyfjord ", starts exactly where the black piece before it ends.
    EXPECT_DOUBLE_EQ(biter[2].plass.x(), biter[1].plass.x() + biter[1].bredde);
    // biter[3] is "til", so biter[4], "  Eidkjosen ", is one 9-point line below the first text
    // line.
    EXPECT_DOUBLE_EQ(biter[4].plass.y(), biter[1].plass.y() + linjehoyde(9));
}

TEST_F(Hovedmeny, InnledningenTegnesLiktVedHverOppfrisking) {
    frm_Bakgr_Innles& meny = Meny();
    const QImage forste = meny.pic_Tekst->grab().toImage();
    const std::size_t biter = meny.pic_Tekst->Utskrifter().size();
    // update schedules a repaint, and the second grab paints the text again.
    meny.pic_Tekst->update();
    const QImage andre = meny.pic_Tekst->grab().toImage();
    // An equal count shows each paint replaces the recorded pieces rather than adding to them.
    EXPECT_EQ(meny.pic_Tekst->Utskrifter().size(), biter) << "text never accumulates";
    EXPECT_EQ(forste, andre);
    // Something is drawn on the cyan ground, in red among the black.
    int rode = 0;
    // Pixels counted as red must have red above 170 and green and blue below 80. The drawn colour
    // (192, 0, 0) passes, and the margins allow for smoothed edges.
    for (int y = 0; y < andre.height(); ++y)
        for (int x = 0; x < andre.width(); ++x) {
            const QColor c = andre.pixelColor(x, y);
            if (c.red() > 170 && c.green() < 80 && c.blue() < 80) ++rode;
        }
    EXPECT_GT(rode, 20);
}

// --- The results list box ---

class Resultatliste : public Hovedmeny {
protected:
    // mapper is a member, so it is constructed with the fixture, before SetUp reads the
    // application data folder.
    void SetUp() override {
        mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

    // Lagre writes three entries into Score_Seksjon of the score file. They go under the keys
    // Resultat_Nokler gives for the current wind profile and ground temperature. A combination
    // with no keys fails the test, and a zero return from the write counts as failure.
    void Lagre(const std::array<std::string, 3>& verdier) {
        const auto nokler = Resultat_Nokler(data.Vindprofil, data.Bakketemp);
        ASSERT_TRUE(nokler);
        std::vector<Ini_Oppforing> oppforinger;
        for (int i = 0; i < 3; ++i) oppforinger.push_back({(*nokler)[i], verdier[i]});
        ASSERT_NE(Skriv_Ini_Verdier(Poengfil_Sti(), Score_Seksjon, oppforinger), 0);
    }

    // The menu item must raise exactly one box. The helper returns its text without the closing
    // sentence about the user's own list. If no box appeared, it returns an empty string.
    QString Vis_Liste() {
        Meny().mnu_Resultater->trigger();
        EXPECT_EQ(tp.Meldinger().size(), 1u);
        if (tp.Meldinger().empty()) return QString();
        const auto& boks = tp.Meldinger().back();
        EXPECT_EQ(boks.tittel, QStringLiteral("Tidligere resultater"));
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
        EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
        EXPECT_EQ(boks.skrift, Meldingsskrift::Fast) << "columns of spaces need a fixed-pitch face";
        // Run from the build tree, the box ends by saying the board is the
        // user's own.
        const QString egen = QStringLiteral("\r\nResultatlista er bare din (den ligger i din egen mappe).");
        EXPECT_TRUE(boks.tekst.endsWith(egen)) << boks.tekst.toStdString();
        // If the closing sentence is missing, the whole text is returned, so the caller's
        // comparison shows what was there instead.
        return boks.tekst.endsWith(egen) ? boks.tekst.chopped(egen.size()) : boks.tekst;
    }

    const Egne_Brukermapper mapper;
    QString mappe;
};

// This header is expected for the fixture's unchanged weather data. Each heading is followed by an
// empty line.
const QString Hode_Variabel_5C =
    QStringLiteral("VINDPROFIL: Variabel\r\n\r\nBAKKE-TEMPERATUR: 5C\r\n\r\nDe beste:\r\n\r\n");

TEST_F(Resultatliste, PoengfilenLiggerIBrukerensDatamappeSomLagesNaarDenMangler) {
    // The folder must not exist yet. Poengfil_Sti creates it, as the next two checks show.
    ASSERT_FALSE(QDir(mappe).exists());
    const QString sti = QFile::decodeName(QByteArray::fromStdString(Poengfil_Sti()));
    EXPECT_EQ(sti, QDir(mappe).filePath(QStringLiteral("ZOZEDAD.INI")));
    EXPECT_TRUE(QDir(mappe).exists());
}

TEST_F(Resultatliste, TomFilGirBareOverskriftene) {
    EXPECT_EQ(Vis_Liste(), Hode_Variabel_5C);
    // Showing an empty list never creates the score file.
    EXPECT_FALSE(QFile::exists(QDir(mappe).filePath(QStringLiteral("ZOZEDAD.INI")))) << "nothing is written";
}

TEST_F(Resultatliste, EnLagretFlyturOgToPlassholdereGirEnLinje) {
    // Placeholders take up their slots but are not listed, so only Kari's entry gives a line.
    Lagre({Resultatpost("12.345", "Kari", "12.12.2026"), Plassholder(2), Plassholder(3)});
    const std::string post = Resultatpost("12.345", "Kari", "12.12.2026");
    // A listed line is the score part, four spaces, then the pilot part.
    EXPECT_EQ(Vis_Liste(), Hode_Variabel_5C + QString::fromStdString(Poeng_Del(post) + "    " + Pilot_Del(post)) +
                               QStringLiteral("\r\n"));
}

TEST_F(Resultatliste, NavnOgDatoStarIEnKolonneUansettPoengenesBredde) {
    struct Tilfelle {
        std::array<const char*, 3> poeng;
    };
    const Tilfelle tilfeller[] = {
        {{"8.5", "47.25", "123.456"}},      // three widths, the widest last
        {{"999.999", "12.345", "9.125"}},   // the widest first
        {{"12.345", "36.775", "47.125"}},   // one width: nothing to move
    };
    // Every case writes the same three keys again, so each case replaces the previous case's
    // entries.
    for (const Tilfelle& t : tilfeller) {
        std::array<std::string, 3> poster;
        const char* navn[] = {"Kari", "Ola", "Per"};
        for (int i = 0; i < 3; ++i) poster[i] = Resultatpost(t.poeng[i], navn[i], "11.12.2026");
        Lagre(poster);
        Meny().mnu_Resultater->trigger();
        ASSERT_FALSE(tp.Meldinger().empty());
        EXPECT_EQ(tp.Meldinger().back().skrift, Meldingsskrift::Fast);
        const QStringList linjer = tp.Meldinger().back().tekst.split(QStringLiteral("\r\n"));
        ASSERT_GE(linjer.size(), 10) << t.poeng[0];
        int navnekolonne = -1, datokolonne = -1;
        for (int i = 0; i < 3; ++i) {
            const QString& linje = linjer[6 + i];
            // The line's text is kept; only spaces in front set the column.
            EXPECT_EQ(linje.trimmed(), QString::fromStdString(Poeng_Del(poster[i]) + "    " + Pilot_Del(poster[i])).trimmed());
            const int n = static_cast<int>(linje.indexOf(QString::fromUtf8(navn[i])));
            const int d = static_cast<int>(linje.indexOf(QStringLiteral("Dato:")));
            // The first result line sets the columns the other two must match.
            if (i == 0) {
                navnekolonne = n;
                datokolonne = d;
            }
            EXPECT_EQ(n, navnekolonne) << t.poeng[i];
            EXPECT_EQ(d, datokolonne) << t.poeng[i];
        }
    }
}

// With the rising profile and the low temperature, the entries for 1000 and 1500.25 are left out,
// and only the 8.5 entry is listed.
TEST_F(Resultatliste, PoengPaaTusenEllerMerListesIkke) {
    data.Vindprofil = Vindprofil_Okende;
    data.Bakketemp = Bakketemp_Lav;
    const std::string post = Resultatpost("8.5", "Ola", "11.12.2026");
    Lagre({post, Resultatpost("1000", "Per", "11.12.2026"), Resultatpost("1500.25", "Liv", "10.12.2026")});
    EXPECT_EQ(Vis_Liste(),
              QString::fromUtf8("VINDPROFIL: Økende\r\n\r\nBAKKE-TEMPERATUR: -10C\r\n\r\nDe beste:\r\n\r\n") +
                  QString::fromStdString(Poeng_Del(post) + "    " + Pilot_Del(post)) + QStringLiteral("\r\n"));
}

}  // namespace
}  // namespace svevelab
