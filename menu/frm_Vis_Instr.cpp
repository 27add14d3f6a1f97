#include "menu/frm_Vis_Instr.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "menu/bildebeskrivelser.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/hjelpebilder.h"
#include "menu/lysbildetekster.h"
#include "ui/svg_tekster.h"
#include "ui/tilgjengelig_navn.h"
#include "ui/vis_vindu.h"
#include "platform/plattform.h"
#include "platform/farger.h"
#include "platform/skjermforhold.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

// The size every slide's picture is shown in (twips), and where slides 1 to
// 11 come from; 12 to 14 are the help panels' pictures.
struct Lysbildebilde {
    double Bredde;
    double Hoyde;
};
constexpr std::array<Lysbildebilde, frm_Vis_Instr::Antall_Lysbilder> Bildestorrelser{{
    {4635, 4590}, {5925, 3630}, {3465, 5625}, {5775, 4335}, {5670, 4260},
    {6240, 4215}, {4620, 5760}, {4275, 5745}, {4110, 5775}, {6720, 4260},
    {3600, 5460}, {6135, 3900}, {6435, 3765}, {7770, 4770},
}};

QPixmap Svg_Bilde(const QString& navn, QSize storrelse, qreal forhold) {
    QImage bilde = Nytt_Bilde(storrelse, forhold, QImage::Format_ARGB32_Premultiplied, Qt::white);
    // The words in the picture in the form in use.
    QSvgRenderer tegning(Svg_Med_Oversatte_Tekster(navn));
    if (tegning.isValid()) {
        QPainter maler(&bilde);
        tegning.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
    }
    return QPixmap::fromImage(bilde);
}

QPixmap Lysbilde_Bilde(int indeks, qreal forhold) {
    const Lysbildebilde& mal = Bildestorrelser[static_cast<std::size_t>(indeks)];
    const QSize storrelse(twips::Piksler(mal.Bredde), twips::Piksler(mal.Hoyde));
    switch (indeks) {
    case 11: return QPixmap::fromImage(Tegn_Instrumenter(forhold));
    case 12: return QPixmap::fromImage(Tegn_Loeftdiagram_Lite(forhold));
    case 13: return QPixmap::fromImage(Tegn_Faser(forhold));
    default:
        return Svg_Bilde(QStringLiteral(":/lysbilder/lysbilde_%1.svg").arg(indeks + 1, 2, 10, QLatin1Char('0')),
                         storrelse, forhold);
    }
}

// "div" of the layout: H made a whole number (ties to even), then divided
// with the fraction dropped.
double Div(double H, int deler) {
    return static_cast<double>(static_cast<long>(std::nearbyint(H)) / deler);
}

enum class Tekstboks { Under, Hoyre };

struct Lysbildeplass {
    double Ramme_Topp;
    double Ramme_Venstre;
    Tekstboks Boks;
    double Tekst_Venstre;  // below-slides only
    double Mellomrom;
};

Lysbildeplass Plass_For(int n, double W, double H) {
    // A below-slide's text box starts under the frame's left edge, except on
    // the first slide.
    auto under = [](double topp, double venstre, double mellomrom) {
        return Lysbildeplass{topp, venstre, Tekstboks::Under, venstre, mellomrom};
    };
    auto hoyre = [](double topp, double venstre, double mellomrom) {
        return Lysbildeplass{topp, venstre, Tekstboks::Hoyre, 0, mellomrom};
    };
    switch (n) {
    case 100: return {Div(H, 60), W / 5, Tekstboks::Under, W / 10, H / 100};
    case 101: return under(H / 30, W / 10, H / 100);
    case 102: return hoyre(H * 0.05, W / 9, W / 30);
    case 103: return under(Div(H, 25), W / 10, H / 100);
    case 104: return under(Div(H, 25), W / 10, H / 100);
    case 105: return under(Div(H, 25), W / 13, H / 100);
    case 106: return hoyre(H * 0.05, W / 40, W / 55);
    case 107: return hoyre(H * 0.05, W / 30, W / 55);
    case 108: return hoyre(H * 0.05, W / 20, W / 40);
    case 109: return under(Div(H, 25), W / 23, H / 100);
    case 110: return hoyre(H * 0.05, W / 20, W / 40);
    case 111: return under(H / 200, W / 15, H / 50);
    case 112: return under(H * 0.04, W / 17, H / 100);
    default: return under(H / 400, W / 40, H / 1000);
    }
}

// The text box below the picture, and the column of buttons (twips).
constexpr double Tekst_H_Bredde = 6195;
constexpr double Knapper_Venstre = 7080;

// Room kept between a slide's text and the window's bottom edge (pixels).
constexpr int Tekst_Marg = 2;

// How far down the printed text reaches in its box, descenders included.
int Tekstbunn(const Tekstflate& boks) {
    double bunn = 0;
    for (const Tekstflate::Utskrift& stykke : boks.Utskrifter()) {
        const QFontMetricsF mal(Lag_Skrift(stykke.familie, stykke.punkt, stykke.fet, stykke.kursiv));
        bunn = std::max(bunn, stykke.plass.y() + mal.ascent() + mal.descent());
    }
    return static_cast<int>(std::ceil(bunn));
}

QString Tall_Med_Mellomrom(int tall) {
    return QLatin1Char(' ') + QString::number(tall);
}

}  // namespace

frm_Vis_Instr::frm_Vis_Instr(Programkontekst& k) : QWidget(nullptr), kontekst(k) {
    setObjectName(QStringLiteral("frm_Vis_Instr"));
    // A fixed frame with a title bar but no buttons on it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    img_Visn_Ramme = new Bilderamme(this);
    img_Visn_Ramme->setObjectName(QStringLiteral("img_Visn_Ramme"));

    pic_Tekst_H = new Tekstflate(this);
    pic_Tekst_H->setObjectName(QStringLiteral("pic_Tekst_H"));
    pic_Tekst_H->resize(twips::Piksler(Tekst_H_Bredde), twips::Piksler(2415));
    pic_Tekst_H->Sett_Bakgrunn(Fargerolle::Side);

    pic_Tekst_V = new Tekstflate(this);
    pic_Tekst_V->setObjectName(QStringLiteral("pic_Tekst_V"));
    pic_Tekst_V->Sett_Bakgrunn(Fargerolle::Side);

    const QFont knappeskrift = Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto knapp = [&](const char* navn, double topp) {
        auto* ny = new QPushButton(this);
        ny->setObjectName(QString::fromLatin1(navn));
        ny->setFont(knappeskrift);
        twips::Plasser(*ny, Knapper_Venstre, topp, 1005, 345);
        return ny;
    };
    cmd_neste = knapp("cmd_neste", 4965);
    cmd_Tilbake = knapp("cmd_Tilbake", 5355);
    cmd_Avbryt = knapp("cmd_Avbryt", 5910);
    connect(cmd_neste, &QPushButton::clicked, this, &frm_Vis_Instr::cmd_neste_Click);
    connect(cmd_Tilbake, &QPushButton::clicked, this, &frm_Vis_Instr::cmd_Tilbake_Click);
    connect(cmd_Avbryt, &QPushButton::clicked, this, &frm_Vis_Instr::cmd_Avbryt_Click);
    // Esc closes the show, as "Avbryt" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmd_Avbryt,
            &QPushButton::click);

    for (int i = 0; i < Antall_Lysbilder; ++i) {
        auto* lager = new QLabel(this);
        lager->setObjectName(QStringLiteral("Img_Bilde_%1").arg(100 + i));
        Img_Bilde[static_cast<std::size_t>(i)] = lager;
    }

    // Load.
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
    setFixedSize(size());
    const twips::Vindusplass meny = frm_Bakgr_Innles::Plass(kontekst);
    twips::Flytt_Vindu(*this, meny.Left + meny.Width - Bredde, Topp);

    pic_Tekst_V->hide();
    for (QLabel* lager : Img_Bilde) lager->hide();

    Bilde_Nr = 100;
    cmd_neste->setEnabled(true);
    cmd_Tilbake->setEnabled(false);

    Sett_Tekster();
    // The pictures and the text in them are drawn in the palette in use.
    Ved_Fargeskifte(this, [this] { Sett_Tekster(); });
    img_Visn_Ramme->Sett_Bilde(Img_Bilde[0]->pixmap());
    Sett_Tilgjengelig_Beskrivelse(*img_Visn_Ramme, Bilde_Kontekst, Lysbilde_Beskrivelse(Forste_Lysbilde));
    Plasser_Lysbilde(100);
    img_Visn_Ramme->show();
    Sett_Tittel(false);
}

void frm_Vis_Instr::Sett_Tekster() {
    cmd_neste->setText(tr("Neste >"));
    cmd_Tilbake->setText(tr("< Forrige"));
    cmd_Avbryt->setText(Bilde_Nr == Siste_Lysbilde ? tr("Startmeny") : tr("Avbryt"));
    Sett_Tittel(bred_strek_);
    // The pictures carry words too.
    for (int i = 0; i < Antall_Lysbilder; ++i)
        Img_Bilde[static_cast<std::size_t>(i)]->setPixmap(Lysbilde_Bilde(i, Skjermforhold(this)));
    // A slide already up is shown again, words and text, in the new form.
    if (!img_Visn_Ramme->isHidden()) {
        img_Visn_Ramme->Sett_Bilde(Img_Bilde[static_cast<std::size_t>(Bilde_Nr - 100)]->pixmap());
        if (Tekst_Tegnet || Bilde_Nr != Forste_Lysbilde) Skriv_Lysbildetekst(Bilde_Nr);
    }
}

void frm_Vis_Instr::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QWidget::changeEvent(hendelse);
}

void frm_Vis_Instr::Sett_Tittel(bool bred_strek) {
    bred_strek_ = bred_strek;
    setWindowTitle(tr("Instruksjon") + (bred_strek ? QStringLiteral("  -  ") : QStringLiteral(" - ")) +
                   tr("%1 av %2").arg(Tall_Med_Mellomrom(Bilde_Nr - 99), Tall_Med_Mellomrom(Antall_Lysbilder)));
}

void frm_Vis_Instr::Vis_Bilde(int n) {
    img_Visn_Ramme->Sett_Bilde(Img_Bilde[static_cast<std::size_t>(n - 100)]->pixmap());
    Sett_Tilgjengelig_Beskrivelse(*img_Visn_Ramme, Bilde_Kontekst, Lysbilde_Beskrivelse(n));
    img_Visn_Ramme->show();
    Plasser_Lysbilde(n);
    Skriv_Lysbildetekst(n);
}

void frm_Vis_Instr::Plasser_Lysbilde(int n) {
    const twips::Vindusplass ytre = twips::Ytre(*this);
    const double W = ytre.Width;
    const double H = ytre.Height;

    pic_Tekst_V->setGeometry(pic_Tekst_V->x(), twips::Piksler(H * 0.154),
                             twips::Piksler(W * 0.42), twips::Piksler(H * 0.51));

    const Lysbildeplass plass = Plass_For(n, W, H);
    twips::Flytt(*img_Visn_Ramme, plass.Ramme_Venstre, plass.Ramme_Topp);
    const double ramme_bredde = twips::Fra_Piksler(img_Visn_Ramme->width());
    const double ramme_hoyde = twips::Fra_Piksler(img_Visn_Ramme->height());

    if (plass.Boks == Tekstboks::Under) {
        twips::Flytt(*pic_Tekst_H, plass.Tekst_Venstre, plass.Ramme_Topp + ramme_hoyde + plass.Mellomrom);
        pic_Tekst_H->show();
    } else {
        pic_Tekst_V->move(twips::Piksler(plass.Ramme_Venstre + ramme_bredde + plass.Mellomrom),
                          pic_Tekst_V->y());
        pic_Tekst_V->show();
    }
    if (n == Siste_Lysbilde) img_Visn_Ramme->Sett_Kant(false);
}

void frm_Vis_Instr::Skriv_Lysbildetekst(int n) {
    auto skriv = [&] {
        for (Tekstflate* boks : {pic_Tekst_H, pic_Tekst_V}) {
            boks->Tom();
            boks->Sett_Skrift(QStringLiteral("MS Sans Serif"), 11, true);
        }
        const Lysbildeplass plass = Plass_For(n, Bredde, Hoyde);
        Skriv_Lysbilde_Tekst(n, plass.Boks == Tekstboks::Under ? *pic_Tekst_H : *pic_Tekst_V);
    };
    pic_Tekst_H->resize(twips::Piksler(Tekst_H_Bredde), pic_Tekst_H->height());
    // Text below the picture wraps where the buttons begin; the box then
    // grows to the widest line (below).
    const int ledig = twips::Piksler(Knapper_Venstre) - pic_Tekst_H->x() - 4;
    pic_Tekst_H->Sett_Ombrekksbredde(twips::Fra_Piksler(ledig));
    // Text to the right of the picture wraps where the window ends.
    pic_Tekst_V->Sett_Ombrekksbredde(
        twips::Fra_Piksler(std::min(pic_Tekst_V->width(), width() - pic_Tekst_V->x() - Tekst_Marg)));
    skriv();

    // Our stand-in for "MS Sans Serif" runs a little wider than the face the
    // texts were measured in. Where a line would be cut at the box's right
    // edge, the box grows towards the buttons (never under them) and the
    // text is printed again.
    double bredest = 0;
    for (const Tekstflate::Utskrift& stykke : pic_Tekst_H->Utskrifter())
        bredest = std::max(bredest, stykke.plass.x() + stykke.bredde);
    const int nodvendig = static_cast<int>(std::ceil(bredest)) + 1;
    const int ny_bredde = std::min(nodvendig, ledig);
    if (ny_bredde > pic_Tekst_H->width()) {
        pic_Tekst_H->resize(ny_bredde, pic_Tekst_H->height());
        skriv();
    }

    // The last line, descenders and all, stays inside the window: where it
    // would run past the bottom edge, the box moves up, never onto the
    // picture above it.
    if (Plass_For(n, Bredde, Hoyde).Boks == Tekstboks::Under) {
        const int bunn = pic_Tekst_H->y() + Tekstbunn(*pic_Tekst_H);
        const int grense = height() - Tekst_Marg;
        if (bunn > grense) {
            const int hoyeste = img_Visn_Ramme->geometry().bottom() + 1;
            pic_Tekst_H->move(pic_Tekst_H->x(), std::max(hoyeste, pic_Tekst_H->y() - (bunn - grense)));
        }
    }
}

void frm_Vis_Instr::cmd_neste_Click() {
    cmd_Tilbake->setEnabled(true);
    pic_Tekst_H->hide();
    pic_Tekst_V->hide();
    img_Visn_Ramme->Sett_Kant(true);
    if (Bilde_Nr < Siste_Lysbilde) {
        img_Visn_Ramme->hide();
        ++Bilde_Nr;
        Vis_Bilde(Bilde_Nr);
        Sett_Tittel(false);
    }
    if (Bilde_Nr == Siste_Lysbilde) {
        // The focus leaves the button that goes dark for the way out, never
        // for "< Forrige": Enter held on goes forward or out, never back.
        if (focusWidget() == cmd_neste) cmd_Avbryt->setFocus();
        cmd_neste->setEnabled(false);
        cmd_Avbryt->setText(tr("Startmeny"));
    }
}

void frm_Vis_Instr::cmd_Tilbake_Click() {
    pic_Tekst_H->hide();
    pic_Tekst_V->hide();
    cmd_Avbryt->setText(tr("Avbryt"));
    img_Visn_Ramme->hide();
    img_Visn_Ramme->Sett_Kant(true);
    if (Bilde_Nr > Forste_Lysbilde) {
        --Bilde_Nr;
        Vis_Bilde(Bilde_Nr);
        cmd_neste->setEnabled(true);
        Sett_Tittel(true);
    }
    if (Bilde_Nr == Forste_Lysbilde) {
        if (focusWidget() == cmd_Tilbake) cmd_neste->setFocus();
        cmd_Tilbake->setEnabled(false);
    }
}

void frm_Vis_Instr::cmd_Avbryt_Click() {
    Tekst_Tegnet = false;
    hide();
    kontekst.Lukk<frm_Vis_Instr>();
}

void frm_Vis_Instr::paintEvent(QPaintEvent* hendelse) {
    QWidget::paintEvent(hendelse);
    if (!Tekst_Tegnet) {
        Tekst_Tegnet = true;
        // Only while the first slide is up: a page turned before the first
        // paint has drawn its own text already.
        if (Bilde_Nr == Forste_Lysbilde) Skriv_Lysbildetekst(Forste_Lysbilde);
    }
}

void frm_Vis_Instr::closeEvent(QCloseEvent* hendelse) {
    hendelse->accept();
    if (kontekst.Lastet<frm_Vis_Instr>() == this) cmd_Avbryt_Click();
}

void Vis_Instruksjon(Programkontekst& kontekst) {
    plattform().Opptatt(true);
    frm_Vis_Instr& vis = kontekst.Hent<frm_Vis_Instr>();
    Vis_Vindu(vis);
    plattform().Opptatt(false);
}

}  // namespace svevelab
