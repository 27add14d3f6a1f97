#include "menu/frm_Video.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

#include "ui/programkontekst.h"
#include "ui/ressursbilde.h"
#include "platform/mediekontroll.h"
#include "platform/plattform.h"
#include "platform/programfil.h"
#include "platform/twips.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// The small play arrow that shows which button of the strip to press:
// three black strokes for the arrow, a filled square in it, and two strokes
// in the background colour as highlights.
class Pilpiktogram : public QWidget {
public:
    explicit Pilpiktogram(QWidget* forelder) : QWidget(forelder) {
        setObjectName(QStringLiteral("Pilsymbol"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        const auto px = [](double twips) { return twips / twips::Per_Piksel; };
        QPen svart(Qt::black, 2);
        svart.setCapStyle(Qt::SquareCap);
        maler.setPen(svart);
        // In twips from the pictogram's corner at (3810, 1905).
        const QPointF topp(px(15), px(15));
        const QPointF bunn(px(15), px(165));
        const QPointF spiss(px(135), px(90));
        maler.drawLine(topp, bunn);   // Line1
        maler.drawLine(topp, spiss);  // Line2
        maler.drawLine(bunn, spiss);  // Line3
        maler.fillRect(QRectF(px(30), px(105), px(45), px(45)), Qt::black);  // Shape1
        QPen lys(palette().color(QPalette::Window), 1);
        maler.setPen(lys);
        maler.drawLine(QPointF(px(45), px(60)), QPointF(px(75), px(78)));  // Line4
        maler.drawLine(QPointF(px(45), px(60)), QPointF(px(45), px(90)));  // Line5
    }
};

}  // namespace

QString Videofil() {
    // Beside the program in a build tree; in the data folder when installed.
    return Fil_Ved_Programmet(QStringLiteral("Ballongflyging.AVI"), Installert_Mappe::Data);
}

frm_Video::frm_Video(Programkontekst& kontekst)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      kontekst_(kontekst) {
    setObjectName(QStringLiteral("frm_Video"));
    setWindowIcon(Programikon());

    mnu_Avslutt = menuBar()->addAction(QString());
    mnu_Avslutt->setObjectName(QStringLiteral("mnu_Avslutt"));
    connect(mnu_Avslutt, &QAction::triggered, this, [this] { close(); });
    // Esc closes the window, as its menu's "Avslutt" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { close(); });

    auto* flate = new QWidget(this);
    setCentralWidget(flate);

    MMControl1 = new Mediekontroll(flate);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));
    twips::Plasser(*MMControl1, 1065, 210, 2790, 495);

    Label1 = new QLabel(flate);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::Plasser(*Label1, 390, 885, 4380, 525);

    Label2 = new QLabel(flate);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::Plasser(*Label2, 360, 1320, 4185, 390);

    Label3 = new QLabel(flate);
    Label3->setObjectName(QStringLiteral("Label3"));
    twips::Flytt(*Label3, 345, 1920);
    Pilsymbol = new Pilpiktogram(flate);
    Sett_Tekster();

    // At 2310 twips the window's lower edge would cut through the second
    // label and hide the last label and its arrow: the window is made tall
    // enough to show them, with the same margin below as above the strip.
    const int nederst_px = std::max(Label3->geometry().bottom(), Pilsymbol->geometry().bottom()) + 1;
    const double ramme = (twips::Tittelhoyde_Px + 2 * twips::Kantbredde_Px + twips::Menyhoyde_Px) *
                         twips::Per_Piksel;
    const double hoyde = std::max(2310.0, twips::Fra_Piksler(nederst_px) + 210 + ramme);
    twips::Sett_Ytre_Storrelse(*this, 4920, hoyde, twips::Ramme::Med_Tittel, true);
    twips::Flytt_Vindu(*this, 2580, 6105);

    Form_Load();
}

void frm_Video::Sett_Tekster() {
    setWindowTitle(tr("Video"));
    mnu_Avslutt->setText(tr("&Avslutt video"));
    Label1->setText(tr("Første del av videoen viser en ballong som tar av. "
                       "Vi ser at brenneren tennes etter kort tid."));
    Label2->setText(tr("I andre del ser vi ned på en ballong som svever over en parkeringsplass."));
    Label3->setText(tr("Start videoen ved å trykke på knappen med pila"));
    Label3->adjustSize();
    // Right after the label's text, where the layout puts it unless the
    // text runs longer in this font.
    const int venstre = std::max(twips::Piksler(3810), Label3->geometry().right() + 4);
    Pilsymbol->setGeometry(venstre, twips::Piksler(1905), twips::Piksler(150), twips::Piksler(180));
}

void frm_Video::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QMainWindow::changeEvent(hendelse);
}

void frm_Video::Form_Load() {
    plattform().Opptatt(true);
    MMControl1->Sett_Notify(false);
    MMControl1->Sett_Wait(true);
    MMControl1->Sett_Shareable(false);
    MMControl1->Sett_DeviceType(QStringLiteral("AVIVideo"));
    MMControl1->Sett_FileName(Videofil());
    lastet_ = MMControl1->Command(QStringLiteral("Open"));
    plattform().Opptatt(false);
}

void frm_Video::showEvent(QShowEvent* hendelse) {
    QMainWindow::showEvent(hendelse);
    // The play button is where the pupil starts.
    MMControl1->Knapp_Spill()->setFocus();
}

void frm_Video::closeEvent(QCloseEvent* hendelse) {
    MMControl1->Command(QStringLiteral("Close"));
    hendelse->accept();
    kontekst_.Lukk<frm_Video>();
}

void Vis_Video(Programkontekst& kontekst) {
    if (frm_Video* apen = kontekst.Lastet<frm_Video>()) {
        Vis_Vindu(*apen);
        return;
    }
    frm_Video& vindu = kontekst.Hent<frm_Video>();
    if (!vindu.Lasting_Lyktes()) {
        kontekst.Lukk<frm_Video>();
        plattform().Melding(frm_Video::tr("Finner ikke komponent for å vise video."),
                            Meldingsknapper::OK, Meldingsikon::Ingen);
        return;
    }
    Vis_Vindu(vindu);
}

}  // namespace svevelab
