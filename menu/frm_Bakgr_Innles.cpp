/*
 * The main menu window, with the picture of the route, the map and a painted welcome text beside a
 * column of eight picture buttons, under a menu bar. The constructor builds the menu first and the
 * surface second, then sets every text, connects the handlers and centres the window. Sett_Tekster
 * runs again on each LanguageChange, redrawing tooltips, button pictures, check marks and the text
 * panel. The buttons and menu items hand off to the documents, the video, the task choice, the
 * diagrams, the results and the flight start. Closing the window by any route ends the program.
 */
#include "menu/frm_Bakgr_Innles.h"

#include <QCloseEvent>
#include <QActionGroup>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>

#include "diagrams/frm_Diagram.h"
#include "menu/bildebeskrivelser.h"
#include "menu/dokumenter.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "menu/hjelpekobling.h"
#include "menu/storrelsesmeny.h"
#include "ui/ressursbilde.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "ui/tilgjengelig_navn.h"
#include "results/resultater.h"
#include "platform/farger.h"
#include "platform/malform.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "prep/flytur_start.h"

namespace svevelab {

namespace {

// The column of buttons: each button 1875 × 755 twips.
constexpr double Knappebredde = 1875;
constexpr double Knappehoyde = 755;

}  // namespace

// The order matters: the buttons exist only after Lag_Flate, and Sett_Tekster dereferences every
// one of them, so it cannot come earlier.
frm_Bakgr_Innles::frm_Bakgr_Innles(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowIcon(Programikon());
    // Fixed single border with a close box, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // Creates every menu action with empty text; the following call fills them in.
    Lag_Meny();
    // The menu bar's height counts in the window's size: its texts first.
    Sett_Menytekster();
    // Builds the pictures and the eight buttons, then fixes the window's size, which is why the
    // menu texts must already be set.
    Lag_Flate();
    // Sets the menu texts a second time, harmlessly, along with the tooltips and the button
    // pictures.
    Sett_Tekster();
    Koble_Handlinger();
    // Centres the window on the screen.
    Form_Load();
}

// Touches only the menu actions, so it can run before the buttons exist. The size menu sets its
// own texts.
void frm_Bakgr_Innles::Sett_Menytekster() {
    mnu_Fil->setText(tr("&Fil"));
    mnu_Avslutt->setText(tr("&Avslutt"));
    mnu_Vis->setText(tr("&Vis"));
    mnu_Loft_Diagram->setText(tr("&Løft-diagram"));
    mnu_Resultater->setText(tr("&Resultater"));
    mnu_Mine_Flyturer->setText(tr("&Mine flyturer"));
    mnu_Klasseoversikt->setText(tr("&Klasseoversikt"));
    mnu_Vaer->setText(tr("V&ær"));
    mnu_Temp->setText(tr("&Temperatur"));
    mnu_Trykk->setText(tr("T&rykk"));
    mnu_Vind->setText(tr("&Vind"));
    // Named the same in both forms, so a pupil finds it whichever is shown.
    mnu_Malform->setText(tr("&Målform"));
    mnu_Bokmal->setText(tr("&Bokmål"));
    mnu_Nynorsk->setText(tr("&Nynorsk"));
    mnu_Kontrast->setText(tr("&Kontrast"));
    mnu_Hoy_Kontrast->setText(tr("&Høy kontrast"));
    mnu_Hjelp->setText(tr("&Hjelp"));
    mnu_Help_Loft->setText(tr("&Bruk av løft-diagram"));
    mnu_Faser->setText(tr("&Flyturens Faser"));
    Mnu_Instrumenter->setText(tr("&Instrumenter"));
    mnu_Om->setText(tr("&Om programmet"));
}

// Runs at construction and at every LanguageChange; tr() is called here each time so each text
// follows the written standard now in use.
void frm_Bakgr_Innles::Sett_Tekster() {
    setWindowTitle(tr("Ballongferd"));
    Sett_Menytekster();

    // Each button paired with its tooltip, so one loop sets tooltips and pictures alike.
    const std::pair<QPushButton*, QString> tips[] = {
        {cmd_Instruksjon, tr("Lære om ballongflyging i virkeligheten")},
        {cmd_Laere_Prog, tr("Lære å bruke dataprogrammet")},
        {cmd_Video, tr("Video om ballongflyging")},
        {cmd_Starte, tr("Starte selve flyturen")},
        {cmd_Oppgaver, tr("Oppgaver om ballongflyging")},
        {cmd_Bygge, tr("Lære å bygge ballong av silkepapir")},
        {cmd_Laerer, tr("Bakgrunnsstoff for lærere")},
        {cmd_Avslutt, tr("Avslutte programmet")},
    };
    for (const auto& [knapp, tips_tekst] : tips) {
        knapp->setToolTip(tips_tekst);
        // The label is drawn in the picture, in the form shown.
        const QSize ikon = knapp->size() - QSize(4, 4);
        // The picture is rendered again from the file name stored in the button's "bilde"
        // property, because the label lives in the picture and not in the button's text.
        knapp->setIcon(QIcon(Ressursbilde(knapp->property("bilde").toString(), ikon, knapp)));
    }
    // Both check marks are set explicitly so the menu is right even when the form was switched
    // without a click in this menu.
    const bool nynorsk = Aktiv_Malform() == Malform::Nynorsk;
    mnu_Nynorsk->setChecked(nynorsk);
    mnu_Bokmal->setChecked(!nynorsk);
    // The text panel is painted with tr() texts, so it must be repainted after a switch.
    pic_Tekst->update();
}

// The texts are reset before the base class handles the event.
void frm_Bakgr_Innles::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QMainWindow::changeEvent(hendelse);
}

// The choice is always saved; the standard is only switched when it differs from the one active
// now, so choosing the current one again does nothing visible.
void frm_Bakgr_Innles::Velg_Malform(Malform form) {
    Lagre_Malform(form);
    if (form != Aktiv_Malform()) Sett_Malform(form);
}

// The start place in twips, centred: on a screen 19200 twips wide, a window 9600 twips wide gets
// Left = (19200 − 9600) / 2 = 4800.
twips::Vindusplass frm_Bakgr_Innles::Startplass() {
    twips::Vindusplass plass;
    plass.Width = Bredde;
    plass.Height = Hoyde;
    plass.Left = (twips::Skjermbredde() - Bredde) / 2;
    plass.Top = (twips::Skjermhoyde() - Hoyde) / 2;
    return plass;
}

// Lets other windows take their place from the menu without creating it: the menu's actual outer
// place when it is loaded, otherwise where it would start.
twips::Vindusplass frm_Bakgr_Innles::Plass(const Programkontekst& kontekst) {
    if (const auto* meny = kontekst.Lastet<frm_Bakgr_Innles>()) return twips::Ytre(*meny);
    return Startplass();
}

// The bar's menus come in this order: Fil, Vis, Vær, Målform, Kontrast, the size menu, Hjelp.
void frm_Bakgr_Innles::Lag_Meny() {
    QMenuBar* linje = menuBar();

    // The texts come from Sett_Tekster.
    QMenu* fil = linje->addMenu(QString());
    mnu_Fil = fil->menuAction();
    mnu_Avslutt = fil->addAction(QString());

    QMenu* vis = linje->addMenu(QString());
    mnu_Vis = vis->menuAction();
    mnu_Loft_Diagram = vis->addAction(QString());
    mnu_Resultater = vis->addAction(QString());
    mnu_Mine_Flyturer = vis->addAction(QString());
    mnu_Klasseoversikt = vis->addAction(QString());

    QMenu* vaer = linje->addMenu(QString());
    mnu_Vaer = vaer->menuAction();
    mnu_Temp = vaer->addAction(QString());
    mnu_Trykk = vaer->addAction(QString());
    mnu_Vind = vaer->addAction(QString());

    // The written standard: one of the two, switched at once and remembered.
    QMenu* malform = linje->addMenu(QString());
    mnu_Malform = malform->menuAction();
    // Parented to the Målform menu, so it lives as long as the menu; being exclusive, checking one
    // form unchecks the other.
    auto* gruppe = new QActionGroup(malform);
    gruppe->setExclusive(true);
    mnu_Bokmal = malform->addAction(QString());
    mnu_Nynorsk = malform->addAction(QString());
    for (QAction* valg : {mnu_Bokmal, mnu_Nynorsk}) {
        valg->setCheckable(true);
        gruppe->addAction(valg);
    }
    // The contrast menu goes between Målform and the size menu.
    Lag_Kontrastmeny(*linje);

    // The size of every window; a menu of its own with its own texts.
    mnu_Storrelse = new Storrelsesmeny(kontekst, this);
    linje->addMenu(mnu_Storrelse);

    QMenu* hjelp = linje->addMenu(QString());
    mnu_Hjelp = hjelp->menuAction();
    mnu_Help_Loft = hjelp->addAction(QString());
    mnu_Faser = hjelp->addAction(QString());
    Mnu_Instrumenter = hjelp->addAction(QString());
    // Sets the About item apart from the help topics.
    Strek = hjelp->addSeparator();
    mnu_Om = hjelp->addAction(QString());
}

// The initial check and a palette-change callback keep the one checkable item in step with the
// active palette.
void frm_Bakgr_Innles::Lag_Kontrastmeny(QMenuBar& linje) {
    // One choice that switches every window between the normal colours and
    // the high-contrast ones, remembered for the user.
    QMenu* kontrast = linje.addMenu(QString());
    mnu_Kontrast = kontrast->menuAction();
    mnu_Hoy_Kontrast = kontrast->addAction(QString());
    mnu_Hoy_Kontrast->setCheckable(true);
    mnu_Hoy_Kontrast->setChecked(Aktiv_Palett() == Palett::Hoy_Kontrast);
    // triggered carries the item's new checked state, which becomes the bool argument.
    connect(mnu_Hoy_Kontrast, &QAction::triggered, this, &frm_Bakgr_Innles::Velg_Hoy_Kontrast);
    // The callback re-reads the active palette whenever the colours change, so the mark stays
    // correct even when the palette was set by another route.
    Ved_Fargeskifte(this, [this] { mnu_Hoy_Kontrast->setChecked(Aktiv_Palett() == Palett::Hoy_Kontrast); });
}

// As with the written standard, the choice is always saved but only applied when it differs from
// the active palette.
void frm_Bakgr_Innles::Velg_Hoy_Kontrast(bool hoy) {
    const Palett palett = hoy ? Palett::Hoy_Kontrast : Palett::Normal;
    Lagre_Palett(palett);
    if (palett != Aktiv_Palett()) Sett_Palett(palett);
}

// Each button is a child of Picture3, so its twips position is measured from that frame's corner;
// Picture3 must exist before this is called.
QPushButton* frm_Bakgr_Innles::Lag_Bildeknapp(const char* navn, const QString& bilde,
                                              double venstre, double topp) {
    auto* knapp = new QPushButton(Picture3);
    // The object name is the member's name, so each button can be told apart by name.
    knapp->setObjectName(QString::fromLatin1(navn));
    twips::Plasser(*knapp, venstre, topp, Knappebredde, Knappehoyde);
    // The picture carries the button's label (drawn by Sett_Tekster); a
    // little of the button's own edge shows round it.
    knapp->setProperty("bilde", bilde);
    knapp->setIconSize(knapp->size() - QSize(4, 4));
    return knapp;
}

// Later children lie above earlier ones, so the order of creation here sets what covers what.
void frm_Bakgr_Innles::Lag_Flate() {
    Flate = new QWidget(this);
    Flate->setAutoFillBackground(true);
    // The surface's colour follows the window-ground role, so it changes along with the palette.
    Folg_Farge(*Flate, QPalette::Window, Fargerolle::Vindusgrunn);
    setCentralWidget(Flate);

    // Created bottom first: the cartoon lies under the map, and both under
    // everything else.
    Image1 = new QLabel(Flate);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The negative left edge puts the picture's leftmost strip outside the surface, where it is
    // clipped.
    twips::Plasser(*Image1, -120, 2580, 7590, 3585);
    Image1->setPixmap(Ressursbilde(QStringLiteral("hovedmeny_tegning.svg"), Image1->size(), Image1));

    Image2 = new QLabel(Flate);
    Image2->setObjectName(QStringLiteral("Image2"));
    twips::Plasser(*Image2, -150, 15, 4830, 3570);
    Image2->setPixmap(Ressursbilde(QStringLiteral("hovedmeny_kart.svg"), Image2->size(), Image2));
    // What the two pictures show, for a screen reader.
    Sett_Tilgjengelig_Beskrivelse(*Image1, Bilde_Kontekst, Rutetegning_Beskrivelse());
    Sett_Tilgjengelig_Beskrivelse(*Image2, Bilde_Kontekst, Kart_Beskrivelse());

    // A surface that paints itself through pic_Tekst_Paint; it overlaps the map's right edge and
    // lies above it.
    pic_Tekst = new Tekstflate(Flate);
    twips::Plasser(*pic_Tekst, 4710, 45, 2730, 3240);
    pic_Tekst->Sett_Bakgrunn(Fargerolle::Meny_Tekstgrunn);
    pic_Tekst->Ved_Maling(&frm_Bakgr_Innles::pic_Tekst_Paint);

    // The button column is created last of the large areas, so it lies above both pictures.
    Picture3 = new QFrame(Flate);
    twips::Plasser(*Picture3, 7425, 45, 1950, 6105);
    Picture3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture3->setLineWidth(1);
    Picture3->setAutoFillBackground(true);
    // The buttons' own colour, in whichever palette is in use.
    Picture3->setBackgroundRole(QPalette::Button);

    // The buttons are stacked at roughly 750–770 twip steps; the tasks button alone sits 15 twips
    // further right.
    cmd_Instruksjon = Lag_Bildeknapp("cmd_Instruksjon", QStringLiteral("knapp_instruksjon.svg"), 15, 30);
    cmd_Laere_Prog = Lag_Bildeknapp("cmd_Laere_Prog", QStringLiteral("knapp_laere_prog.svg"), 15, 750);
    cmd_Video = Lag_Bildeknapp("cmd_Video", QStringLiteral("knapp_video.svg"), 15, 1515);
    cmd_Starte = Lag_Bildeknapp("cmd_Starte", QStringLiteral("knapp_starte.svg"), 15, 2250);
    cmd_Oppgaver = Lag_Bildeknapp("cmd_Oppgaver", QStringLiteral("knapp_oppgaver.svg"), 30, 3018);
    cmd_Bygge = Lag_Bildeknapp("cmd_Bygge", QStringLiteral("knapp_bygge.svg"), 15, 3795);
    cmd_Laerer = Lag_Bildeknapp("cmd_Laerer", QStringLiteral("knapp_laerer.svg"), 15, 4560);
    cmd_Avslutt = Lag_Bildeknapp("cmd_Avslutt", QStringLiteral("knapp_avslutt.svg"), 15, 5310);
    // Only the Avslutt, Starte and Video buttons get this font.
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
    // Locking the size matches the flags without a maximise box: the layout is absolute and does
    // not stretch.
    setFixedSize(size());
}

// The Avslutt button and the Fil menu's Avslutt item share one handler.
void frm_Bakgr_Innles::Koble_Handlinger() {
    connect(cmd_Avslutt, &QPushButton::clicked, this, &frm_Bakgr_Innles::cmd_Avslutt_Click);
    connect(mnu_Avslutt, &QAction::triggered, this, &frm_Bakgr_Innles::cmd_Avslutt_Click);
    // Esc is the cancel key of the window: it presses "Avslutt".
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc clicks the button, so it ends the program by the same path as a mouse click.
    connect(esc, &QShortcut::activated, cmd_Avslutt, &QPushButton::click);

    connect(cmd_Starte, &QPushButton::clicked, this, &frm_Bakgr_Innles::cmd_Starte_Click);
    // The three guide buttons each open their own built-in document; Apne_Innebygd_Dokument shows
    // the busy pointer and, on failure, the "Finner ikke Word" message.
    connect(cmd_Laere_Prog, &QPushButton::clicked, this,
            [] { Apne_Innebygd_Dokument(Dokument::Laere_Prog); });
    connect(cmd_Bygge, &QPushButton::clicked, this, [] { Apne_Innebygd_Dokument(Dokument::Bygge); });
    connect(cmd_Laerer, &QPushButton::clicked, this,
            [] { Apne_Innebygd_Dokument(Dokument::Laerer); });
    connect(cmd_Video, &QPushButton::clicked, this, [this] { Vis_Video(kontekst); });
    // The task choice gets this window's outer place to place itself by.
    connect(cmd_Oppgaver, &QPushButton::clicked, this,
            [this] { Vis_Oppgave_Valg(kontekst, twips::Ytre(*this)); });
    connect(mnu_Resultater, &QAction::triggered, this, [this] { Vis_Resultatliste(data); });
    connect(mnu_Mine_Flyturer, &QAction::triggered, this, [this] { Vis_Mine_Flyturer(kontekst); });
    connect(mnu_Klasseoversikt, &QAction::triggered, this, [this] { Vis_Klasseoversikt(kontekst); });
    // Each of the four diagram items opens its own diagram through the same function, with this
    // window passed along.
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
    connect(mnu_Bokmal, &QAction::triggered, this, [this] { Velg_Malform(Malform::Bokmal); });
    connect(mnu_Nynorsk, &QAction::triggered, this, [this] { Velg_Malform(Malform::Nynorsk); });
}

// Left and Top are in twips, the same units as Startplass gives.
void frm_Bakgr_Innles::Form_Load() {
    const twips::Vindusplass plass = Startplass();
    twips::Flytt_Vindu(*this, plass.Left, plass.Top);
}

// Paints from a blank surface each time, so every repaint after a form switch starts clean.
void frm_Bakgr_Innles::pic_Tekst_Paint(Tekstflate& flate) {
    flate.Tom();
    flate.Sett_Skrifttype(QStringLiteral("Times New Roman"));
    flate.Sett_Fet(true);
    flate.Sett_Farge(Programfarge(Fargerolle::Tekst));

    flate.Sett_Storrelse(4);
    flate.Skriv_Linje();
    flate.Sett_Storrelse(12);
    // The indent stays outside tr(), so translations need not carry the spaces.
    flate.Skriv(QStringLiteral("         ") + tr("FLYTUREN"));
    flate.Sett_Storrelse(6);
    flate.Linjeslutt();
    flate.Skriv_Linje();

    // Two blanks begin every line, and a line that wraps keeps them.
    flate.Sett_Storrelse(9);
    // The <rod> markup and the line breaks are part of the source text, so each translation must
    // carry them in the same places.
    flate.Skriv_Avsnitt(tr(
        "  Flyturen skal gå fra <rod>Lyfjord </rod>til\n"
        "<rod>  Eidkjosen </rod>med landing mellom \n"
        "  flaggene. Avstanden er ca 8 km.\n"
        "  Du skal fly over et vanskelig\n"
        "  terreng med høye fjell slik at\n"
        "  det ikke er landingsmuligheter\n"
        "  underveis.\n"
        "  Derfor må flyturen være godt\n"
        "  planlagt på forhånd.\n"
        "\n"
        "  I menyen til høyre kan du lære \n"
        "  det du trenger for å fly ...\n"));
}

// Leaves starting the flight to Start_Flytur with the shared program context.
void frm_Bakgr_Innles::cmd_Starte_Click() {
    Start_Flytur(kontekst);
}

// Quitting goes through the platform layer and not through closing this window, which the close
// event below would turn back into this same call.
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
