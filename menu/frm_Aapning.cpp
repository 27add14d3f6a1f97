#include "menu/frm_Aapning.h"

#include <QEvent>

#include <cmath>

#include "menu/frm_Bakgr_Innles.h"
#include "ui/ressursbilde.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "ui/vis_vindu.h"

namespace svevelab {

namespace {

// A transparent dark-red label in Times New Roman that sizes itself to its
// text.
QLabel* Lag_Etikett(QWidget* forelder, const QString& tekst, double x, double y, double punkt,
                    bool kursiv) {
    auto* etikett = new QLabel(tekst, forelder);
    etikett->setFont(Lag_Skrift(QStringLiteral("Times New Roman"), punkt, true, kursiv));
    etikett->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Stilfarge(Fargerolle::Rod_Over_Himmel)));
    twips::Flytt(*etikett, x, y);
    etikett->adjustSize();
    return etikett;
}

}  // namespace

frm_Aapning::frm_Aapning(Programkontekst& k) : kontekst(k), data(k.data) {
    // No caption and no title bar; a thin border of its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Ingen);
    setFixedSize(size());

    Bakgrunn = new QLabel(this);
    Bakgrunn->setGeometry(rect());
    Bakgrunn->setPixmap(Ressursbilde(QStringLiteral("splash.svg"), size(), Bakgrunn));

    // The title, broken after its first part; the third title line stays
    // empty, so the word reads whole.
    Label1 = Lag_Etikett(this, QStringLiteral("Sveve-"), 3660, 2100, 24, true);
    Label2 = Lag_Etikett(this, QStringLiteral("lab"), 3900, 2520, 24, true);
    Label3 = Lag_Etikett(this, QString(), 2880, 3000, 24, true);
    // The splash has no title bar; its title is what a screen reader says
    // when it comes up: the product title whole, a name in either form.
    setWindowTitle(QStringLiteral("Svevelab"));

    // A dark-red rule two pixels wide from (3000, 3600) to (6000, 3600).
    Line1 = new QFrame(this);
    Line1->setGeometry(twips::Piksler(3000), twips::Piksler(3600) - 1,
                       twips::Piksler(6000) - twips::Piksler(3000), 2);
    Line1->setStyleSheet(QStringLiteral("background-color: %1;").arg(Stilfarge(Fargerolle::Rod_Over_Himmel)));

    Label4 = Lag_Etikett(this, QString(), 3540, 3720, 15.75, false);

    Label5 = Lag_Etikett(this, QString(), 2400, 4200, 12, false);
    Label5->setWordWrap(true);
    twips::Plasser(*Label5, 2400, 4200, 4845, 570);

    lbl_CopyRight = Lag_Etikett(this, QString(), 2640, 4620, 12, false);
    twips::Plasser(*lbl_CopyRight, 2640, 4620, 4875, 285);

    tmr_Pause = new QTimer(this);
    tmr_Pause->setSingleShot(true);
    // Never early: the splash stays its full time.
    tmr_Pause->setTimerType(Qt::PreciseTimer);
    connect(tmr_Pause, &QTimer::timeout, this, &frm_Aapning::tmr_Pause_Timer);

    Sett_Tekster();
    Form_Load();
}

void frm_Aapning::Sett_Tekster() {
    Label4->setText(tr("Versjon 2.00"));
    Label4->adjustSize();
    Label5->setText(tr("Nordvidd, avdeling for læremidler"));
}

void frm_Aapning::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QFrame::changeEvent(hendelse);
}


void frm_Aapning::Form_Load() {
    Pause_Ms = 2000;
    lbl_CopyRight->setText(QString::fromUtf8(Rettighetstekst));

    twips::Sentrer_Pa_Skjermen(*this);

    data.Vaer_Fra_Start = true;
    if (data.Bakketemp == 0) data.Bakketemp = Bakketemp_Hoy;
    if (data.Vindprofil == 0) data.Vindprofil = Vindprofil_Variabel;

    tmr_Pause->setInterval(plattform().Intervall_ms(Pause_Ms));
    tmr_Pause->start();
}

void frm_Aapning::tmr_Pause_Timer() {
    auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
    tmr_Pause->stop();
    kontekst.Lukk<frm_Aapning>();
    Vis_Vindu(meny);
}

}  // namespace svevelab
