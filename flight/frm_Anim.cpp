/*
 * Builds and runs the flight window: a fixed-size main window whose central surface holds the
 * scene, the map, the instruments, the plan frame and the end buttons, each placed in twips. The
 * constructor builds these in an order with dependencies: the burner's flame takes a picture made
 * by the scene, the stacking and the readouts need every control, and the accessible names need
 * the texts. Last_Inn then sets the starting state through the shared flight data (origin, balloon
 * place, not-started flag). The show, paint and key handlers redraw and route Enter. The end
 * buttons either reset the window for a new attempt or leave it.
 */
#include "flight/frm_Anim.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QHideEvent>
#include <QShowEvent>

#include <cmath>

#include "flight/fast_bakgrunn.h"
#include "flight/instrumentbilder.h"
#include "flight/kartbilde.h"
#include "flight/landskap.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skjermforhold.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "platform/variometervalg.h"
#include "ui/tilgjengelig_navn.h"

namespace svevelab {

namespace {

// The client area the layout is made for, in twips. The controls reach down
// to 6045 twips and right to 9435, so the window's frame, title and menu bar
// come on top of this.
constexpr double Klientbredde = 9375;
constexpr double Klienthoyde = 6135;

// Converts UTF-8 literals, so texts with non-ASCII letters such as "°" or "å" come through
// unchanged.
QString U(const char* tekst) { return QString::fromUtf8(tekst); }

// The background follows the page colour role; autofill is needed, or the parent would show
// through instead of that colour.
void Hvit_Bakgrunn(QWidget& kontroll) {
    Folg_Farge(kontroll, QPalette::Window, Fargerolle::Side);
    kontroll.setAutoFillBackground(true);
}

// The label is a Qt child of forelder, which owns and deletes it; x, y, b and h are twips.
QLabel* Lag_Etikett(QWidget* forelder, const QString& tekst, double x, double y, double b, double h) {
    auto* etikett = new QLabel(tekst, forelder);
    twips::Plasser(*etikett, x, y, b, h);
    return etikett;
}

// Right-aligned, as the fields hold numbers.
QLineEdit* Lag_Tekstboks(QWidget* forelder, double x, double y, double b, double h) {
    auto* boks = new QLineEdit(forelder);
    boks->setAlignment(Qt::AlignRight);
    twips::Plasser(*boks, x, y, b, h);
    return boks;
}

// Not auto-default, so focus alone never makes a button the default; Enter is routed by
// keyPressEvent to standardknapp_ instead.
QPushButton* Lag_Knapp(QWidget* forelder, const QString& tekst, double x, double y, double b, double h) {
    auto* knapp = new QPushButton(tekst, forelder);
    knapp->setAutoDefault(false);
    twips::Plasser(*knapp, x, y, b, h);
    return knapp;
}

}  // namespace

// A window with only a title, a system menu and a close button: CustomizeWindowHint drops the
// minimize and maximize buttons, which suits the fixed size set below.
frm_Anim::frm_Anim(Programkontekst& kontekst_)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      kontekst(kontekst_), data(kontekst_.data), Beregning(kontekst_.data), Fase(Beregning.Fase),
      Antall_Steg_Fase1(Beregning.Antall_Steg_Fase1), Antall_Steg_Fase2(Beregning.Antall_Steg_Fase2) {
    setFont(Lag_Skrift(U("MS Sans Serif"), 8.25, true));

    // The central surface has exactly the client area's size in pixels; everything else is placed
    // on it.
    Flate = new QWidget(this);
    Hvit_Bakgrunn(*Flate);
    setCentralWidget(Flate);
    Flate->setFixedSize(twips::Piksler(Klientbredde), twips::Piksler(Klienthoyde));

    // Order matters: Lag_Instrumenter reads img_Fire[1], made in Lag_Scene, and Sett_Stabling
    // raises controls from every builder, so it comes last.
    Lag_Meny();
    Lag_Scene();
    Lag_Kart();
    Lag_Instrumenter();
    Lag_Ramme();
    Lag_Sluttknapper();
    Sett_Stabling();

    tmr_Main = new QTimer(this);
    // The tick interval is asked of the platform layer for a 200 ms tick rather than set directly.
    tmr_Main->setInterval(plattform().Intervall_ms(200));

    // A fixed border: the outer size is the client area plus the frame, the
    // title bar and the menu bar.
    const double ramme_b = 2 * twips::Kantbredde_Px * twips::Per_Piksel;
    // The width adds one border on each side; the height adds both borders, the title bar and the
    // menu bar, all converted from pixels to twips with Per_Piksel before the client size is
    // added.
    const double ramme_h = (2 * twips::Kantbredde_Px + twips::Tittelhoyde_Px + twips::Menyhoyde_Px) * twips::Per_Piksel;
    twips::Sett_Ytre_Storrelse(*this, Klientbredde + ramme_b, Klienthoyde + ramme_h, twips::Ramme::Med_Tittel, true);
    // Freezes whatever size the outer sizing produced, so the user cannot resize the window.
    setFixedSize(size());
    // Must follow the instrument builders, as it attaches readouts to the dial, the tank, the
    // meter and the balloon sprite box.
    Opplesning = new Flygingsopplesning(*this, *pic_Termometer_Skive, *pic_Tank, *Pic_Ec, *pic_Fish);
    // The status line tells the starting state at once, before Last_Inn sets the planning state.
    Opplesning->Meld_Tilstand(tilstand_, Fase);

    Last_Inn();
    Koble();
    Sett_Tekster();
    // Each field is named by its row and its column, once the labels have
    // their texts.
    Navn_Fra_Etiketter(*txt_Tg1, {lbl_Fase1, Label4});
    Navn_Fra_Etiketter(*txt_Tid1, {lbl_Fase1, Label5});
    Navn_Fra_Etiketter(*txt_Tg2, {lbl_Fase2, Label4});
    Navn_Fra_Etiketter(*txt_Tid2, {lbl_Fase2, Label5});
    Navn_Fra_Etiketter(*txt_Tg3, {lbl_Fase3, Label4});
}

frm_Anim::~frm_Anim() = default;

// ---------------------------------------------------------------------------
// Building the window

void frm_Anim::Lag_Meny() {
    // The menu font is not bold, unlike the window's; a non-native menu bar stays inside the
    // window, where its height is counted in the frame above.
    QMenuBar* linje = menuBar();
    linje->setFont(Lag_Skrift(U("MS Sans Serif"), 8.25, false));
    linje->setNativeMenuBar(false);

    // Every menu and item starts with an empty text; Sett_Tekster fills them in, and fills them
    // again on a language change.
    QMenu* fil = linje->addMenu(QString());
    mnu_Fil = fil->menuAction();
    mnu_Avslutt = fil->addAction(QString());

    QMenu* vis = linje->addMenu(QString());
    mnu_Vis = vis->menuAction();
    mnu_Loft_diagram = vis->addAction(QString());
    mnu_Resultater = vis->addAction(QString());

    QMenu* vaer = linje->addMenu(QString());
    mnu_Vaer = vaer->menuAction();
    mnu_Temp = vaer->addAction(QString());
    mnu_Trykk = vaer->addAction(QString());
    mnu_Vind = vaer->addAction(QString());

    QMenu* endre = linje->addMenu(QString());
    mnu_Endre = endre->menuAction();
    mnu_Last = endre->addAction(QString());
    mnu_Endre_Vaer = endre->addAction(QString());
    mnu_Pilot = endre->addAction(QString());

    QMenu* verktoy = linje->addMenu(QString());
    mnu_Verktoy = verktoy->menuAction();
    mnu_Vindpiler = verktoy->addAction(QString());
    // Checked by default: Form_Paint and changeEvent draw the arrows only while this is checked.
    mnu_Vindpiler->setCheckable(true);
    mnu_Vindpiler->setChecked(true);
    mnu_Variometer = verktoy->addAction(QString());
    mnu_Variometer->setCheckable(true);
    // The tone's setting is kept in variometer_pa_ as well as in the check mark, starting from the
    // stored choice.
    variometer_pa_ = Lagret_Variometertone();
    mnu_Variometer->setChecked(variometer_pa_);

    QMenu* hjelp = linje->addMenu(QString());
    mnu_Hjelp = hjelp->menuAction();
    mnu_Help_Loft = hjelp->addAction(QString());
    mnu_Faser = hjelp->addAction(QString());
    mnu_Instrumenter = hjelp->addAction(QString());
    hjelp->addSeparator();
    mnu_Om = hjelp->addAction(QString());
}

void frm_Anim::Lag_Scene() {
    // The scene: 626 × 280 inside a one-pixel border, partly under the menu.
    pic_Ocean = new Bildeboks(Flate, Kantstil::Enkel);
    // Negative twips put the bordered scene partly above and left of the surface's origin, so its
    // top edge hides under the menu bar.
    twips::Plasser(*pic_Ocean, -30, -90, 9420, 4230);
    pic_Ocean->Pikselskala();

    // Every picture of the scene at the screen's density.
    const qreal forhold = Skjermforhold(pic_Ocean);
    // The balloon pictures are kept in sprite_; the mask and sprite boxes are sized by constants
    // and stay hidden, only stores for drawing.
    sprite_ = Lag_Ballongsprite(forhold);
    pic_Mask = new Bildeboks(Flate);
    pic_Mask->setGeometry(0, 0, Sprite_Bredde, Sprite_Hoyde);
    pic_Mask->Sett_Bilde(sprite_.Maske);
    pic_Mask->hide();
    pic_Fish = new Bildeboks(Flate);
    pic_Fish->setGeometry(0, 0, Ankerboks_Bredde, Ankerboks_Hoyde);
    pic_Fish->Sett_Bilde(sprite_.Sprite);
    pic_Fish->hide();
    pic_Save = new Bildeboks(Flate);
    pic_Save->setGeometry(0, 0, Lagring_Bredde, Lagring_Hoyde);
    pic_Save->hide();

    // Wind arrows: five columns of twelve, each a shaft and two head strokes.
    static constexpr int kolonne_x[] = {56, 176, 296, 416, 528};
    const QColor pilfarge(16, 24, 72);
    for (int i = 0; i < Antall_Vindpiler; ++i) {
        Linje[i] = &pic_Ocean->Ny_Linje();
        Spiss_Ovre[i] = &pic_Ocean->Ny_Linje();
        Spiss_Nedre[i] = &pic_Ocean->Ny_Linje();
        // i / 12 picks the column, i % 12 the row from the bottom: i = 13 gives x = 176 and y =
        // 192 − 16 = 176. So Antall_Vindpiler must not exceed the 60 arrows the five columns hold.
        const float x = static_cast<float>(kolonne_x[i / 12]);
        const float y = static_cast<float>(192 - 16 * (i % 12));
        // All three strokes start as one hidden point; they get length and visibility only when
        // the arrows are drawn.
        for (Linjekontroll* del : {Linje[i], Spiss_Ovre[i], Spiss_Nedre[i]}) {
            del->BorderColor = pilfarge;
            del->X1 = x;
            del->Y1 = y;
            del->X2 = x;
            del->Y2 = y;
            del->setVisible(false);
        }
    }

    const QFont liten = Lag_Skrift(U("Small Fonts"), 6, true);
    auto vindetikett = [&](const char* tekst, int y) {
        auto* etikett = new QLabel(U(tekst), pic_Ocean);
        // Offsets add the scene's border width, so the given coordinates are measured inside its
        // frame.
        etikett->setGeometry(pic_Ocean->Kantbredde() + 17, pic_Ocean->Kantbredde() + y, 38, 12);
        // Boxed and transparent over the sky.
        etikett->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; background: transparent; padding-right: 2px; }"));
        etikett->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etikett->setFont(liten);
        etikett->hide();
        return etikett;
    };
    lbl_VindStyrke_4 = vindetikett("4 m/s", 42);
    lbl_VindStyrke_9 = vindetikett("9 m/s", 90);
    lbl_VindStyrke_16 = vindetikett("16 m/s", 137);

    // The flame pictures are only a store: hidden on the scene.
    const auto flammer = Lag_Flammer(forhold);
    // Flame i sits 22 px right of flame i − 1, starting at x = 300 inside the border; all stay
    // hidden.
    for (int i = 0; i < Antall_Flammer; ++i) {
        img_Fire[i] = new Bildekontroll(pic_Ocean);
        img_Fire[i]->Sett_Bilde(flammer[i]);
        img_Fire[i]->move(pic_Ocean->Kantbredde() + 300 + 22 * i, pic_Ocean->Kantbredde() + 230);
        img_Fire[i]->hide();
    }

    pic_Fase3 = new Bildekontroll(pic_Ocean);
    pic_Fase3->move(pic_Ocean->Kantbredde() + 249, pic_Ocean->Kantbredde() + 197);
    pic_Fase3->hide();
}

void frm_Anim::Lag_Kart() {
    pic_Kart = new Bildeboks(Flate);
    twips::Plasser(*pic_Kart, 4560, 4290, 2295, 1695);
    // The map picture is drawn at the box's pixel size and screen density; Sett_Skala then gives
    // the box a 2295 × 1695 coordinate space for the shapes.
    pic_Kart->Sett_Bilde(Tegn_Kart(pic_Kart->size(), Skjermforhold(pic_Kart)));
    pic_Kart->Sett_Skala(2295, 1695);

    shp_Maalestokk = &pic_Kart->Ny_Figur();
    shp_Maalestokk->Plasser(2175, 200, 60, 1150);
    shp_Maalestokk->FillColor = QColor(255, 221, 0);
    shp_Maalestokk->Kantlinje = true;
    shp_Maalestokk->BorderColor = QColor(110, 90, 0);

    shp_KartPunkt = &pic_Kart->Ny_Figur();
    shp_KartPunkt->Shape = Figurform::Sirkel;
    shp_KartPunkt->Plasser(655, 0, 135, 100);
    shp_KartPunkt->FillColor = QColor(255, 0, 0);
    shp_KartPunkt->Kantlinje = true;
    shp_KartPunkt->BorderColor = Programfarge(Fargerolle::Kartpunkt_Kant);

    const QFont skrift = Lag_Skrift(U("Small Fonts"), 6, true);
    // Each map text is a 165-twip high label, centred vertically and aligned left or right as
    // asked, with its colour following a program colour role.
    auto karttekst = [&](const char* tekst, double x, double y, double b, Fargerolle farge, Qt::Alignment retning) {
        auto* etikett = Lag_Etikett(pic_Kart, U(tekst), x, y, b, 165);
        etikett->setFont(skrift);
        etikett->setAlignment(retning | Qt::AlignVCenter);
        Folg_Farge(*etikett, QPalette::WindowText, farge);
        return etikett;
    };
    lbl_Kart_Lyfjord = karttekst("Lyfjord", 900, 15, 900, Fargerolle::Kart_Vanntekst, Qt::AlignLeft);
    lbl_Kart_Eidkjosen = karttekst("Eidkjosen", 60, 1515, 1000, Fargerolle::Kart_Vanntekst, Qt::AlignLeft);
    lbl_Kart_Havnby = karttekst("HAVNBY", 1230, 1290, 750, Fargerolle::Kart_Landtekst, Qt::AlignLeft);
    lbl_Kart_8km = karttekst("8 km", 1650, 690, 500, Fargerolle::Kart_Landtekst, Qt::AlignRight);
}

void frm_Anim::Lag_Instrumenter() {
    // Temperature curve with the thermometer column.
    pic_Temp_Kurve = new Bildeboks(Flate, Kantstil::Senket);
    twips::Plasser(*pic_Temp_Kurve, 450, 4290, 2460, 1290);
    pic_Temp_Kurve->Pikselskala();
    // The curve is drawn at the box's inner size, its full height and the screen density.
    pic_Temp_Kurve->Sett_Bilde(Tegn_Temperaturkurve(pic_Temp_Kurve->Indre(), pic_Temp_Kurve->height(),
                                                      Skjermforhold(pic_Temp_Kurve)));
    shp_Bakgr_Temp_diagr = &pic_Temp_Kurve->Ny_Figur();
    shp_Bakgr_Temp_diagr->FillColor = Programfarge(Fargerolle::Kurvegrunn);
    // This background shape is flagged to be drawn under the curve picture, not over it.
    shp_Bakgr_Temp_diagr->Under_Tegning = true;
    Lin_Soyle = &pic_Temp_Kurve->Ny_Linje();
    Lin_Soyle->BorderWidth = 2;
    Lin_Soyle->BorderColor = QColor(255, 0, 0);

    // Propane tank.
    pic_Tank = new Bildeboks(Flate);
    twips::Plasser(*pic_Tank, 30, 4620, 345, 885);
    pic_Tank->Sett_Bilde(Tegn_Propantank(pic_Tank->Indre(), Skjermforhold(pic_Tank)));
    // The tank's coordinates are 1.725 × 4.425 units, so its level shapes are placed in those
    // units.
    pic_Tank->Sett_Skala(1.725f, 4.425f);
    shp_Wh = &pic_Tank->Ny_Figur();
    shp_Wh->FillColor = QColor(224, 224, 224);
    Shp_Ro = &pic_Tank->Ny_Figur();
    Shp_Ro->FillColor = QColor(255, 0, 0);

    // Consumption meter, sized to its picture.
    Pic_Ec = new Bildeboks(Flate);
    // The meter's size is given in pixels (217 × 23) converted to twips, so it matches its picture
    // exactly.
    twips::Plasser(*Pic_Ec, 90, 5640, 217 * twips::Per_Piksel, 23 * twips::Per_Piksel);
    Pic_Ec->Pikselskala();
    Pic_Ec->Sett_Bilde(Tegn_Forbruksmaler(Pic_Ec->Indre(), Skjermforhold(Pic_Ec)));
    Shp_Ec = &Pic_Ec->Ny_Figur();
    Shp_Ec->FillColor = QColor(255, 0, 0);
    Label9 = new QLabel(U("g/kg"), Pic_Ec);
    Label9->setGeometry(194, 0, 23, 12);
    Label9->setFont(Lag_Skrift(U("Small Fonts"), 6, true));
    Label9->setAlignment(Qt::AlignCenter);

    // The clock.
    Picture1 = new Bildeboks(Flate);
    twips::Plasser(*Picture1, 2910, 4620, 645, 630);
    Picture1->Sett_Bilde(Tegn_Klokke(Picture1->Indre(), Skjermforhold(Picture1)));
    lbl_New_Clock = new QLabel(U("00:00"), Picture1);
    // Room for the widest reading, " 59: 59", inside the box's frame, on
    // the dial's centre line.
    lbl_New_Clock->setGeometry(4, 15, 35, 12);
    lbl_New_Clock->setFrameShape(QFrame::Box);
    lbl_New_Clock->setLineWidth(1);
    lbl_New_Clock->setAlignment(Qt::AlignCenter);
    lbl_New_Clock->setFont(Lag_Skrift(U("Small Fonts"), 6, true));
    lbl_New_Clock->setAutoFillBackground(true);
    Folg_Farge(*lbl_New_Clock, QPalette::Window, Fargerolle::Klokkegrunn);

    // Burner and flame, hidden until a plan is accepted.
    img_Brenner = new Bildekontroll(Flate, true);
    twips::Plasser(*img_Brenner, 3930, 5430, 255, 465);
    img_Brenner->Sett_Bilde(Tegn_Brenner(img_Brenner->size(), Skjermforhold(img_Brenner)));
    img_Brenner->hide();
    img_Flamme_Box = new Bildekontroll(Flate, true);
    twips::Plasser(*img_Flamme_Box, 3870, 4770, 270, 720);
    // Shows the second flame picture made by Lag_Scene, which is why the scene is built first.
    img_Flamme_Box->Sett_Bilde(img_Fire[1]->Bilde());
    img_Flamme_Box->hide();

    // The dial in its white frame, behind the temperature curve.
    Frame2 = new QFrame(Flate);
    Frame2->setFrameShape(QFrame::NoFrame);
    Hvit_Bakgrunn(*Frame2);
    twips::Plasser(*Frame2, 900, 4185, 1845, 1080);
    pic_Termometer_Skive = new Bildeboks(Frame2);
    pic_Termometer_Skive->BackColor = Programfarge(Fargerolle::Skive);
    twips::Plasser(*pic_Termometer_Skive, 510, 120, 1095, 1155);
    // A 200 × 200 scale makes the dial's centre (100, 100), where the 14-unit centre circle sits
    // at 93 to 107.
    pic_Termometer_Skive->Sett_Skala(200, 200);
    shp_Senter_Sirkel = &pic_Termometer_Skive->Ny_Figur();
    shp_Senter_Sirkel->Shape = Figurform::Sirkel;
    shp_Senter_Sirkel->Plasser(93, 93, 14, 14);
    shp_Senter_Sirkel->FillColor = QColor(0, 160, 0);
    shp_Senter_Sirkel->Kantlinje = true;
    lin_Viser = &pic_Termometer_Skive->Ny_Linje();
    lin_Viser->BorderColor = QColor(0, 255, 0);
    lin_Viser->BorderWidth = 2;
    const char* skivetall[] = {"40", "60", "80", "100", "120"};
    const QFont fem = Lag_Skrift(U("Small Fonts"), 5, true);
    for (int i = 0; i < 5; ++i) {
        // At the angle of the value, just outside the rim.
        const double grader = 210.0 - 60.0 * i;
        const double v = grader * 3.14159265358979 / 180.0;
        const QPointF p = pic_Termometer_Skive->Til_Piksler(static_cast<float>(100 + 82 * std::cos(v)),
                                                            static_cast<float>(100 - 82 * std::sin(v)));
        lbl_Skive[i] = new QLabel(U(skivetall[i]), pic_Termometer_Skive);
        lbl_Skive[i]->setFont(fem);
        lbl_Skive[i]->setAlignment(Qt::AlignCenter);
        // An 18 × 8 label centred on the computed pixel point.
        lbl_Skive[i]->setGeometry(static_cast<int>(p.x()) - 9, static_cast<int>(p.y()) - 4, 18, 8);
        Folg_Farge(*lbl_Skive[i], QPalette::WindowText, Fargerolle::Skivetekst);
    }
    llbl_Termometer_Tekst = new QLabel(pic_Termometer_Skive);
    {
        QFont kursiv = Lag_Skrift(U("Small Fonts"), 5, false, true);
        llbl_Termometer_Tekst->setFont(kursiv);
        Folg_Farge(*llbl_Termometer_Tekst, QPalette::WindowText, Fargerolle::Skivetekst_Gronn);
        llbl_Termometer_Tekst->setAlignment(Qt::AlignCenter);
        // In the open bottom of the scale, above where Frame2 cuts the dial off.
        llbl_Termometer_Tekst->setGeometry(0, 55, pic_Termometer_Skive->width(), 8);
    }
}

void frm_Anim::Lag_Ramme() {
    Frame1 = new QGroupBox(Flate);
    Hvit_Bakgrunn(*Frame1);
    twips::Plasser(*Frame1, 6870, 4230, 2475, 1815);

    // Label4 and Label5 head the two columns; lbl_Fase1, lbl_Fase2 and lbl_Fase3 head the rows of
    // the fields beside them.
    Label4 = Lag_Etikett(Frame1, QString(), 900, 240, 795, 315);
    Label5 = Lag_Etikett(Frame1, QString(), 1560, 225, 855, 315);
    lbl_Fase1 = Lag_Etikett(Frame1, QString(), 60, 540, 915, 315);
    txt_Tg1 = Lag_Tekstboks(Frame1, 840, 480, 675, 315);
    txt_Tid1 = Lag_Tekstboks(Frame1, 1635, 480, 675, 315);
    lbl_Fase2 = Lag_Etikett(Frame1, QString(), 60, 1020, 735, 255);
    txt_Tg2 = Lag_Tekstboks(Frame1, 840, 930, 675, 315);
    txt_Tid2 = Lag_Tekstboks(Frame1, 1635, 930, 675, 315);
    cmd_OK2 = Lag_Knapp(Frame1, QString(), 1140, 1395, 1050, 345);
    // The two OK buttons overlap almost exactly; which one shows depends on the phase.
    cmd_OK1 = Lag_Knapp(Frame1, QString(), 1050, 1365, 1050, 345);
    lbl_Fase3 = Lag_Etikett(Frame1, QString(), 75, 1470, 750, 315);
    lbl_Fase3->hide();
    txt_Tg3 = Lag_Tekstboks(Frame1, 840, 1410, 675, 300);
    txt_Tg3->setReadOnly(true);
    txt_Tg3->setEnabled(false);
    txt_Tg3->hide();
    // Written on every tick in phase 3: it repaints alone, not the frame.
    new Fast_Bakgrunn(*txt_Tg3);
    // The phase-1 button lies over the phase-2 one.
    cmd_OK1->raise();
}

void frm_Anim::Lag_Sluttknapper() {
    cmd_nyttForsok = Lag_Knapp(Flate, QString(), 8190, 4290, 1245, 330);
    cmd_Start_Bilde = Lag_Knapp(Flate, QString(), 8175, 4702, 1245, 330);
    cmd_Grid = Lag_Knapp(Flate, QString(), 8175, 5100, 1245, 330);
    cmd_Avslutt = Lag_Knapp(Flate, QString(), 8175, 5670, 1245, 330);
    // The end buttons stay hidden until the flight ends.
    for (QPushButton* knapp : {cmd_nyttForsok, cmd_Start_Bilde, cmd_Grid, cmd_Avslutt}) knapp->hide();
}

void frm_Anim::Sett_Stabling() {
    // Back to front: each raise() puts a control in front of those before it.
    QWidget* bak_til_fram[] = {img_Brenner, img_Flamme_Box, pic_Fish,       pic_Mask,     pic_Ocean,
                               pic_Save,    Frame1,         pic_Kart,       Frame2,       cmd_Start_Bilde,
                               cmd_nyttForsok, cmd_Avslutt, cmd_Grid,       Pic_Ec,       pic_Temp_Kurve,
                               Picture1,    pic_Tank};
    // Raising in array order leaves pic_Tank in front of all others and img_Brenner behind them.
    for (QWidget* kontroll : bak_til_fram) kontroll->raise();
}

// ---------------------------------------------------------------------------
// Load, repaint

void frm_Anim::Last_Inn() {
    // 1. Centred on the screen.
    const twips::Vindusplass ytre = twips::Ytre(*this);
    // Both offsets are half the space left between the screen and the outer window.
    twips::Flytt_Vindu(*this, (twips::Skjermbredde() - ytre.Width) / 2, (twips::Skjermhoyde() - ytre.Height) / 2);

    // 2.
    Tidsforskyvning = 60;

    // 3. An empty thermometer column and the diagram's background.
    Lin_Soyle->Sett(8, 74, 8, 74);
    const float sw = pic_Temp_Kurve->ScaleWidth();
    const float sh = pic_Temp_Kurve->ScaleHeight();
    // The background rectangle is given as fractions of the curve's scale: with a width of 100 it
    // starts at 23 and is 76 wide.
    shp_Bakgr_Temp_diagr->Plasser(0.23f * sw, 0.034f * sh, 0.76f * sw, 0.93f * sh);

    // 4. The scene's origin.
    data.Origo_X = Beregn_Origo_X(pic_Ocean->ScaleWidth());
    data.Origo_Y = Beregn_Origo_Y(pic_Ocean->ScaleHeight());

    // 5. Full tank, the needle at rest, an empty meter.
    PropanFlaske_Verdi(20);
    Merk_Termometer_Verdi(0);
    Forbruk_Verdi(0);

    // 6. The launch point; the first repaint of the scene places the sprite.
    data.Ballong_X = Runde16(Skjerm_X(0));
    data.Ballong_Y = Runde16(Skjerm_Y(0));

    // 7.
    shp_KartPunkt->setVisible(true);
    // The map point keeps its left, width and height; only its top moves to the map distance for
    // zero.
    shp_KartPunkt->Plasser(shp_KartPunkt->Left, KartAvstand(0), shp_KartPunkt->Width, shp_KartPunkt->Height);

    // 8.
    data.Ikke_Startet = true;

    // 9. The terrain, and the landscape painted from it.
    landskap_ = Tegn_Landskap(Skala(), Skjermforhold(pic_Ocean));
    pic_Ocean->Tegning() = landskap_.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // 10.
    Sett_Standardknapp(cmd_OK1);
    // OK1 becomes the Enter button, and the window enters its planning state.
    Sett_Tilstand(Flyvindustilstand::Planlegging);
}

void frm_Anim::Form_Paint() {
    // Arrows are drawn first in any state; before the start, only the focus goes to the first plan
    // field and no balloon is drawn.
    if (mnu_Vindpiler->isChecked()) Vis_Vindpiler();
    if (data.Ikke_Startet) {
        txt_Tg1->setFocus();
        return;
    }
    Tegn_Ballong();
}

void frm_Anim::showEvent(QShowEvent* hendelse) {
    QMainWindow::showEvent(hendelse);
    // Spontaneous shows come from the window system (for example, restoring after minimizing), and
    // redraw nothing here; only a show by the program repaints scene, dial and window.
    if (hendelse->spontaneous()) return;
    pic_Ocean_Paint();
    pic_Termometer_Skive_Paint();
    Form_Paint();
}

void frm_Anim::hideEvent(QHideEvent* hendelse) {
    QMainWindow::hideEvent(hendelse);
    // Only a hide by the program, as in cmd_Start_Bilde_Click, stops the variometer tone;
    // minimizing does not.
    if (!hendelse->spontaneous()) Stopp_Variometer();
}

void frm_Anim::changeEvent(QEvent* hendelse) {
    QMainWindow::changeEvent(hendelse);
    // All menu, label and button texts are reset when the language changes.
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    // Back in front after another window (the weather window, a message
    // box): the arrows follow a weather change made meanwhile. The focus is
    // left alone here, where a refused entry has just put it.
    if (hendelse->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        mnu_Vindpiler->isChecked())
        Vis_Vindpiler();
}

void frm_Anim::keyPressEvent(QKeyEvent* hendelse) {
    const bool enter = hendelse->key() == Qt::Key_Return || hendelse->key() == Qt::Key_Enter;
    // Enter or Return without modifiers clicks the standard button only if it is visible and
    // enabled; any other key or case goes on to QMainWindow, which has no default-button handling
    // of its own.
    if (enter && hendelse->modifiers() == Qt::NoModifier && standardknapp_ && standardknapp_->isVisible() &&
        standardknapp_->isEnabled()) {
        standardknapp_->click();
        return;
    }
    QMainWindow::keyPressEvent(hendelse);
}

void frm_Anim::Sett_Standardknapp(QPushButton* knapp) {
    // At most one button is default: the old one is cleared first, and nullptr leaves none.
    if (standardknapp_) standardknapp_->setDefault(false);
    standardknapp_ = knapp;
    if (knapp) knapp->setDefault(true);
}

// ---------------------------------------------------------------------------
// The plan frame's visibility

void frm_Anim::Vis_KjoreData_Ramme() {
    // txt_Tg3 is not shown here, though Skjul_KjoreData_Ramme hides it; neither touches the OK
    // buttons.
    for (QWidget* kontroll : std::initializer_list<QWidget*>{Frame1, lbl_Fase1, lbl_Fase2, Label4, Label5, txt_Tg1,
                                                             txt_Tg2, txt_Tid1, txt_Tid2})
        kontroll->show();
}

void frm_Anim::Skjul_KjoreData_Ramme() {
    for (QWidget* kontroll : std::initializer_list<QWidget*>{Frame1, lbl_Fase1, lbl_Fase2, Label4, Label5, txt_Tg1,
                                                             txt_Tg2, txt_Tg3, txt_Tid1, txt_Tid2})
        kontroll->hide();
}

// ---------------------------------------------------------------------------
// End buttons and the file menu

void frm_Anim::cmd_nyttForsok_Click() {
    // 1. The plan frame again, with the last flight's values.
    Vis_KjoreData_Ramme();

    // 2. The balloon off its last place and back to the launch point.
    Fjern_Ballong();
    // The balloon is removed from its last place before being placed at the launch point, so no
    // old image is left on the scene.
    Plasser_Ballong();

    // 3. The map point to the start; its trail stays.
    shp_KartPunkt->setVisible(true);
    shp_KartPunkt->Plasser(shp_KartPunkt->Left, KartAvstand(0), shp_KartPunkt->Width, shp_KartPunkt->Height);

    // 4.
    Nullstill_Instrumenter();

    // 5.
    for (QWidget* kontroll :
         std::initializer_list<QWidget*>{cmd_nyttForsok, cmd_Start_Bilde, cmd_Grid, cmd_Avslutt, lbl_Fase3, txt_Tg3})
        kontroll->hide();
    // The phase-3 field is left holding a single space, not emptied.
    txt_Tg3->setText(U(" "));

    // 6. Ready for a new phase-1 plan.
    cmd_OK1->show();
    // The phase-1 fields are enabled again and focused, with OK1 as the Enter button.
    txt_Tg1->setEnabled(true);
    txt_Tid1->setEnabled(true);
    txt_Tg1->setFocus();
    Sett_Standardknapp(cmd_OK1);

    // 7.
    Tom_Temp_Kurve();
}

void frm_Anim::cmd_Start_Bilde_Click() {
    // hide() is a program hide, so hideEvent stops the variometer before the start menu shows.
    hide();
    Vis_Startmeny();
}

void frm_Anim::cmd_Avslutt_Click() {
    // Ending goes through the platform layer, the same path as the menu's exit.
    plattform().Avslutt_Program();
}

void frm_Anim::closeEvent(QCloseEvent* hendelse) {
    // The window is never unloaded during a run, and when it is up the main
    // menu is closed or hidden: closing it through its frame would leave a
    // program with no window, so it ends the program as "&Avslutt" does.
    hendelse->ignore();
    // The close is refused so Qt does not close the window itself; the platform layer ends the
    // program instead.
    cmd_Avslutt_Click();
}

}  // namespace svevelab
