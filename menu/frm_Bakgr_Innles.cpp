#include "menu/frm_Bakgr_Innles.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>

#include "diagrams/frm_Diagram.h"
#include "menu/dokumenter.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "menu/hjelpekobling.h"
#include "ui/ressursbilde.h"
#include "ui/tilgjengelig_navn.h"
#include "results/resultater.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "prep/flytur_start.h"

namespace svevelab {

namespace {

// The column of buttons: each button 1875 × 755 twips.
constexpr double Knappebredde = 1875;
constexpr double Knappehoyde = 755;

const QColor Lys_Gra(192, 192, 192);
const QColor Cyan(0, 255, 255);
// The place names: a red dark enough to read on cyan (5.2:1).
const QColor Rod(192, 0, 0);

}  // namespace

frm_Bakgr_Innles::frm_Bakgr_Innles(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowTitle(QStringLiteral("Ballongferd"));
    setWindowIcon(Programikon());
    // Fixed single border with a close box, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Lag_Meny();
    Lag_Flate();
    Koble_Handlinger();
    Form_Load();
}

twips::Vindusplass frm_Bakgr_Innles::Startplass() {
    twips::Vindusplass plass;
    plass.Width = Bredde;
    plass.Height = Hoyde;
    plass.Left = (twips::Skjermbredde() - Bredde) / 2;
    plass.Top = (twips::Skjermhoyde() - Hoyde) / 2;
    return plass;
}

twips::Vindusplass frm_Bakgr_Innles::Plass(const Programkontekst& kontekst) {
    if (const auto* meny = kontekst.Lastet<frm_Bakgr_Innles>()) return twips::Ytre(*meny);
    return Startplass();
}

void frm_Bakgr_Innles::Lag_Meny() {
    QMenuBar* linje = menuBar();

    QMenu* fil = linje->addMenu(QStringLiteral("&Fil"));
    mnu_Fil = fil->menuAction();
    mnu_Avslutt = fil->addAction(QStringLiteral("&Avslutt"));

    QMenu* vis = linje->addMenu(QStringLiteral("&Vis"));
    mnu_Vis = vis->menuAction();
    mnu_Loft_Diagram = vis->addAction(QStringLiteral("&Løft-diagram"));
    mnu_Resultater = vis->addAction(QStringLiteral("&Resultater"));

    QMenu* vaer = linje->addMenu(QStringLiteral("V&ær"));
    mnu_Vaer = vaer->menuAction();
    mnu_Temp = vaer->addAction(QStringLiteral("&Temperatur"));
    mnu_Trykk = vaer->addAction(QStringLiteral("T&rykk"));
    mnu_Vind = vaer->addAction(QStringLiteral("&Vind"));

    QMenu* hjelp = linje->addMenu(QStringLiteral("&Hjelp"));
    mnu_Hjelp = hjelp->menuAction();
    mnu_Help_Loft = hjelp->addAction(QStringLiteral("&Bruk av løft-diagram"));
    mnu_Faser = hjelp->addAction(QStringLiteral("&Flyturens Faser"));
    Mnu_Instrumenter = hjelp->addAction(QStringLiteral("&Instrumenter"));
    Strek = hjelp->addSeparator();
    mnu_Om = hjelp->addAction(QStringLiteral("&Om programmet"));
}

QPushButton* frm_Bakgr_Innles::Lag_Bildeknapp(const char* navn, const QString& bilde,
                                              const QString& tips, double venstre,
                                              double topp) {
    auto* knapp = new QPushButton(Picture3);
    knapp->setObjectName(QString::fromLatin1(navn));
    twips::Plasser(*knapp, venstre, topp, Knappebredde, Knappehoyde);
    // The picture carries the button's label; a little of the button's own
    // edge shows round it.
    const QSize ikon = knapp->size() - QSize(4, 4);
    knapp->setIcon(QIcon(Ressursbilde(bilde, ikon, knapp)));
    knapp->setIconSize(ikon);
    knapp->setToolTip(tips);
    return knapp;
}

void frm_Bakgr_Innles::Lag_Flate() {
    Flate = new QWidget(this);
    Flate->setAutoFillBackground(true);
    QPalette farger = Flate->palette();
    farger.setColor(QPalette::Window, Lys_Gra);
    Flate->setPalette(farger);
    setCentralWidget(Flate);

    // Created bottom first: the cartoon lies under the map, and both under
    // everything else.
    Image1 = new QLabel(Flate);
    twips::Plasser(*Image1, -120, 2580, 7590, 3585);
    Image1->setPixmap(Ressursbilde(QStringLiteral("hovedmeny_tegning.svg"), Image1->size(), Image1));

    Image2 = new QLabel(Flate);
    twips::Plasser(*Image2, -150, 15, 4830, 3570);
    Image2->setPixmap(Ressursbilde(QStringLiteral("hovedmeny_kart.svg"), Image2->size(), Image2));

    pic_Tekst = new Tekstflate(Flate);
    twips::Plasser(*pic_Tekst, 4710, 45, 2730, 3240);
    pic_Tekst->Sett_Bakgrunn(Cyan);
    pic_Tekst->Ved_Maling(&frm_Bakgr_Innles::pic_Tekst_Paint);

    Picture3 = new QFrame(Flate);
    twips::Plasser(*Picture3, 7425, 45, 1950, 6105);
    Picture3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture3->setLineWidth(1);
    Picture3->setAutoFillBackground(true);
    QPalette knappefarge = Picture3->palette();
    knappefarge.setColor(QPalette::Window, knappefarge.color(QPalette::Button));
    Picture3->setPalette(knappefarge);

    cmd_Instruksjon = Lag_Bildeknapp("cmd_Instruksjon", QStringLiteral("knapp_instruksjon.svg"),
                                     QStringLiteral("Lære om ballongflyging i virkeligheten"),
                                     15, 30);
    cmd_Laere_Prog = Lag_Bildeknapp("cmd_Laere_Prog", QStringLiteral("knapp_laere_prog.svg"),
                                    QStringLiteral("Lære å bruke dataprogrammet"), 15, 750);
    cmd_Video = Lag_Bildeknapp("cmd_Video", QStringLiteral("knapp_video.svg"),
                               QStringLiteral("Video om ballongflyging"), 15, 1515);
    cmd_Starte = Lag_Bildeknapp("cmd_Starte", QStringLiteral("knapp_starte.svg"),
                                QStringLiteral("Starte selve flyturen"), 15, 2250);
    cmd_Oppgaver = Lag_Bildeknapp("cmd_Oppgaver", QStringLiteral("knapp_oppgaver.svg"),
                                  QStringLiteral("Oppgaver om ballongflyging"), 30, 3018);
    cmd_Bygge = Lag_Bildeknapp("cmd_Bygge", QStringLiteral("knapp_bygge.svg"),
                               QStringLiteral("Lære å bygge ballong av silkepapir"), 15, 3795);
    cmd_Laerer = Lag_Bildeknapp("cmd_Laerer", QStringLiteral("knapp_laerer.svg"),
                                QStringLiteral("Bakgrunnsstoff for lærere"), 15, 4560);
    cmd_Avslutt = Lag_Bildeknapp("cmd_Avslutt", QStringLiteral("knapp_avslutt.svg"),
                                 QStringLiteral("Avslutte programmet"), 15, 5310);
    const QFont knappeskrift = Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (QPushButton* knapp : {cmd_Avslutt, cmd_Starte, cmd_Video}) knapp->setFont(knappeskrift);
    // The video button's picture has a white ground; so has the button.
    cmd_Video->setStyleSheet(QStringLiteral("background-color: white;"));
    // A screen reader speaks the label drawn in each picture; the tooltip
    // is the description.
    Sett_Tilgjengelig_Navn(*cmd_Instruksjon, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Lære ballongflyging"));
    Sett_Tilgjengelig_Navn(*cmd_Laere_Prog, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Lære programmet"));
    Sett_Tilgjengelig_Navn(*cmd_Video, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Video"));
    Sett_Tilgjengelig_Navn(*cmd_Starte, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Starte på flytur"));
    Sett_Tilgjengelig_Navn(*cmd_Oppgaver, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Oppgaver"));
    Sett_Tilgjengelig_Navn(*cmd_Bygge, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Bygge ballong"));
    Sett_Tilgjengelig_Navn(*cmd_Laerer, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Lærerveiledning"));
    Sett_Tilgjengelig_Navn(*cmd_Avslutt, "frm_Bakgr_Innles", QT_TRANSLATE_NOOP("frm_Bakgr_Innles", "Avslutt"));

    // The window's outer size includes the menu bar made above.
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel, true);
    setFixedSize(size());
}

void frm_Bakgr_Innles::Koble_Handlinger() {
    connect(cmd_Avslutt, &QPushButton::clicked, this, &frm_Bakgr_Innles::cmd_Avslutt_Click);
    connect(mnu_Avslutt, &QAction::triggered, this, &frm_Bakgr_Innles::cmd_Avslutt_Click);
    // Esc is the cancel key of the window: it presses "Avslutt".
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, cmd_Avslutt, &QPushButton::click);

    connect(cmd_Starte, &QPushButton::clicked, this, &frm_Bakgr_Innles::cmd_Starte_Click);
    connect(cmd_Laere_Prog, &QPushButton::clicked, this,
            [] { Apne_Innebygd_Dokument(Dokument::Laere_Prog); });
    connect(cmd_Bygge, &QPushButton::clicked, this, [] { Apne_Innebygd_Dokument(Dokument::Bygge); });
    connect(cmd_Laerer, &QPushButton::clicked, this,
            [] { Apne_Innebygd_Dokument(Dokument::Laerer); });
    connect(cmd_Video, &QPushButton::clicked, this, [this] { Vis_Video(kontekst); });
    connect(cmd_Oppgaver, &QPushButton::clicked, this,
            [this] { Vis_Oppgave_Valg(kontekst, twips::Ytre(*this)); });
    connect(mnu_Resultater, &QAction::triggered, this, [this] { Vis_Resultatliste(data); });
    connect(mnu_Loft_Diagram, &QAction::triggered, this,
            [this] { Vis_Diagram_Fra_Meny(kontekst, Diagramvalg::Loft, *this); });
    connect(mnu_Temp, &QAction::triggered, this,
            [this] { Vis_Diagram_Fra_Meny(kontekst, Diagramvalg::Temperatur, *this); });
    connect(mnu_Trykk, &QAction::triggered, this,
            [this] { Vis_Diagram_Fra_Meny(kontekst, Diagramvalg::Trykk, *this); });
    connect(mnu_Vind, &QAction::triggered, this,
            [this] { Vis_Diagram_Fra_Meny(kontekst, Diagramvalg::Vind, *this); });
    // The help menu and the slide-show button.
    Koble_Hjelp(*this);
    connect(mnu_Om, &QAction::triggered, this, [this] { Vis_Om_Prog(kontekst); });
}

void frm_Bakgr_Innles::Form_Load() {
    const twips::Vindusplass plass = Startplass();
    twips::Flytt_Vindu(*this, plass.Left, plass.Top);
}

void frm_Bakgr_Innles::pic_Tekst_Paint(Tekstflate& flate) {
    flate.Tom();
    flate.Sett_Skrifttype(QStringLiteral("Times New Roman"));
    flate.Sett_Fet(true);
    flate.Sett_Farge(Qt::black);

    flate.Sett_Storrelse(4);
    flate.Skriv_Linje();
    flate.Sett_Storrelse(12);
    flate.Skriv(QStringLiteral("         FLYTUREN"));
    flate.Sett_Storrelse(6);
    flate.Linjeslutt();
    flate.Skriv_Linje();

    flate.Sett_Storrelse(9);
    flate.Skriv(QStringLiteral("  Flyturen skal gå fra "));
    flate.Sett_Farge(Rod);
    flate.Skriv(QStringLiteral("Lyfjord "));
    flate.Sett_Farge(Qt::black);
    flate.Skriv_Linje(QStringLiteral("til"));

    flate.Sett_Farge(Rod);
    flate.Skriv(QStringLiteral("  Eidkjosen "));
    flate.Sett_Farge(Qt::black);
    flate.Skriv_Linje(QStringLiteral("med landing mellom "));

    for (const char* linje : {"  flaggene. Avstanden er ca 8 km.", "  Du skal fly over et vanskelig",
                              "  terreng med høye fjell slik at", "  det ikke er landingsmuligheter",
                              "  underveis.", "  Derfor må flyturen være godt",
                              "  planlagt på forhånd.", "", "  I menyen til høyre kan du lære ",
                              "  det du trenger for å fly ..."})
        flate.Skriv_Linje(QString::fromUtf8(linje));
}

void frm_Bakgr_Innles::cmd_Starte_Click() {
    Start_Flytur(kontekst);
}

void frm_Bakgr_Innles::cmd_Avslutt_Click() {
    plattform().Avslutt_Program();
}

void frm_Bakgr_Innles::closeEvent(QCloseEvent* hendelse) {
    // Only the pupil closes this window through its frame (the program closes
    // it with Programkontekst::Lukk): that ends the program, as "Avslutt" does.
    hendelse->ignore();
    cmd_Avslutt_Click();
}

}  // namespace svevelab
