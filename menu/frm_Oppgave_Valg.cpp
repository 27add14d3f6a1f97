#include "menu/frm_Oppgave_Valg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

#include "menu/dokumenter.h"
#include "ui/programkontekst.h"
#include "platform/plattform.h"

namespace svevelab {

namespace {

constexpr double Bredde = 2880;
constexpr double Hoyde = 3540;

}  // namespace

frm_Oppgave_Valg::frm_Oppgave_Valg(Programkontekst& kontekst)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      kontekst_(kontekst) {
    setObjectName(QStringLiteral("frm_Oppgave_Valg"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::Plasser(*Frame1, 180, 300, 2235, 2175);

    opt_Mellom = new QRadioButton(Frame1);
    opt_Mellom->setObjectName(QStringLiteral("opt_Mellom"));
    twips::Plasser(*opt_Mellom, 300, 360, 1395, 315);
    opt_Ungdom = new QRadioButton(Frame1);
    opt_Ungdom->setObjectName(QStringLiteral("opt_Ungdom"));
    twips::Plasser(*opt_Ungdom, 300, 840, 1515, 375);
    opt_Videregaende = new QRadioButton(Frame1);
    opt_Videregaende->setObjectName(QStringLiteral("opt_Videregaende"));
    twips::Plasser(*opt_Videregaende, 300, 1440, 1635, 315);

    chk_Fortsette = new QCheckBox(this);
    chk_Fortsette->setObjectName(QStringLiteral("chk_Fortsette"));
    twips::Plasser(*chk_Fortsette, 180, 2520, 2580, 315);

    cmd_Avbryt = new QPushButton(this);
    cmd_Avbryt->setObjectName(QStringLiteral("cmd_Avbryt"));
    twips::Plasser(*cmd_Avbryt, 1620, 2880, 1095, 435);
    cmd_OK = new QPushButton(this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    twips::Plasser(*cmd_OK, 120, 2880, 1275, 435);
    cmd_OK->setDefault(true);
    Sett_Tekster();

    setTabOrder(opt_Mellom, opt_Ungdom);
    setTabOrder(opt_Ungdom, opt_Videregaende);
    setTabOrder(opt_Videregaende, chk_Fortsette);
    setTabOrder(chk_Fortsette, cmd_Avbryt);
    setTabOrder(cmd_Avbryt, cmd_OK);

    // An option that receives the focus becomes the chosen one.
    for (QRadioButton* valg : {opt_Mellom, opt_Ungdom, opt_Videregaende}) valg->installEventFilter(this);

    for (QRadioButton* valg : {opt_Mellom, opt_Ungdom, opt_Videregaende})
        connect(valg, &QRadioButton::toggled, this, [this] { Oppdater_Fortsette(); });
    Oppdater_Fortsette();
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
    connect(cmd_Avbryt, &QPushButton::clicked, this, [this] { cmd_Avbryt_Click(); });

    // At 3540 twips the lower edge would cut through the two buttons: the
    // dialog is made tall enough to show them whole, with a margin below
    // like the one at the left.
    const double ramme = (twips::Tittelhoyde_Px + 2 * twips::Kantbredde_Px) * twips::Per_Piksel;
    hoyde_ = std::max(Hoyde, 2880 + 435 + 180 + ramme);
    twips::Sett_Ytre_Storrelse(*this, Bredde, hoyde_, twips::Ramme::Med_Tittel);
    setFixedSize(size());
}

void frm_Oppgave_Valg::Sett_Tekster() {
    setWindowTitle(tr("Oppgaver"));
    Frame1->setTitle(tr("Oppgaver"));
    opt_Mellom->setText(tr("Mellomtrinnet"));
    opt_Ungdom->setText(tr("Ungdomstrinnet"));
    opt_Videregaende->setText(tr("Videregående"));
    chk_Fortsette->setText(tr("Fortsette på arket ditt"));
    chk_Fortsette->setAccessibleName(chk_Fortsette->text());
    cmd_Avbryt->setText(tr("Avbryt"));
    cmd_OK->setText(tr("OK"));
}

void frm_Oppgave_Valg::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QDialog::changeEvent(hendelse);
}

void frm_Oppgave_Valg::Sentrer_Pa(const twips::Vindusplass& eier) {
    twips::Flytt_Vindu(*this, eier.Left + (eier.Width - Bredde) / 2,
                       eier.Top + (eier.Height - hoyde_) / 2);
}

void frm_Oppgave_Valg::showEvent(QShowEvent* hendelse) {
    QDialog::showEvent(hendelse);
    // The first control in tab order takes the focus when the dialog opens,
    // and with it the choice, whether or not the window system has made the
    // dialog active yet.
    opt_Mellom->setFocus(Qt::TabFocusReason);
    if (focusWidget() == opt_Mellom) opt_Mellom->setChecked(true);
}

bool frm_Oppgave_Valg::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() == QEvent::FocusIn) {
        if (auto* valg = qobject_cast<QRadioButton*>(objekt)) valg->setChecked(true);
    }
    return QDialog::eventFilter(objekt, hendelse);
}

void frm_Oppgave_Valg::reject() {
    cmd_Avbryt->click();
}

void frm_Oppgave_Valg::cmd_OK_Click() {
    plattform().Opptatt(true);
    std::optional<Dokument> valgt;
    if (opt_Mellom->isChecked()) valgt = Dokument::Mellom;
    if (opt_Ungdom->isChecked()) valgt = Dokument::Ungdom;
    if (opt_Videregaende->isChecked()) valgt = Dokument::Videregaende;
    if (!valgt) {
        // Nothing chosen: the dialog stays open.
        plattform().Opptatt(false);
        return;
    }
    // The dialog closes before the document opens; `this` may be gone once
    // control returns to the event loop, not before.
    // The pupil's own sheet again, the last one changed, or a new one.
    const QStringList egne = !chk_Fortsette->isHidden() && chk_Fortsette->isChecked() ? Oppgaveark_Fra_For(*valgt)
                                                                                      : QStringList();
    kontekst_.Lukk<frm_Oppgave_Valg>();
    QString kopi;
    bool apnet = false;
    if (!egne.isEmpty()) {
        kopi = egne.front();
        apnet = plattform().Apne_Dokument(kopi);
    } else {
        apnet = Apne_Dokumentfil(*valgt, &kopi);
    }
    plattform().Opptatt(false);
    if (!apnet) Vis_Finner_Ikke_Word(kopi);
}

void frm_Oppgave_Valg::Oppdater_Fortsette() {
    std::optional<Dokument> valgt;
    if (opt_Mellom->isChecked()) valgt = Dokument::Mellom;
    if (opt_Ungdom->isChecked()) valgt = Dokument::Ungdom;
    if (opt_Videregaende->isChecked()) valgt = Dokument::Videregaende;
    const bool har_ark = valgt && !Oppgaveark_Fra_For(*valgt).isEmpty();
    chk_Fortsette->setVisible(har_ark);
    chk_Fortsette->setChecked(har_ark);
}

void frm_Oppgave_Valg::cmd_Avbryt_Click() {
    kontekst_.Lukk<frm_Oppgave_Valg>();
}

void Vis_Oppgave_Valg(Programkontekst& kontekst, const twips::Vindusplass& hovedmeny) {
    frm_Oppgave_Valg& dialog = kontekst.Hent<frm_Oppgave_Valg>();
    dialog.Sentrer_Pa(hovedmeny);
    plattform().Vis_Modal(&dialog);
}

}  // namespace svevelab
