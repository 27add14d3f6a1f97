/*
 * Builds the weather window: three checkable picture buttons for the wind profile, two radio
 * buttons for ground temperature, and OK and Avbryt. OK writes the choice into the shared flight
 * data unless a flight is under way, then shows the chosen profile's graph in the diagram window
 * near the main menu's bottom right. It then re-checks any stored load against the new temperature
 * and tells the load window whether the load is refused or passes again. Texts and tooltips are
 * set in Sett_Tekster and set again on a language change.
 */
#include "prep/frm_Vaer_Valg.h"

#include <QEvent>

#include "diagrams/frm_Diagram.h"
#include "physics/planregler.h"
#include "prep/frm_LesMasse.h"
#include "ui/ressursbilde.h"
#include "ui/tilgjengelig_navn.h"
#include "ui/vis_vindu.h"
#include "platform/farger.h"
#include "platform/skrift.h"
#include "platform/twips.h"

namespace svevelab {

namespace {

// The chosen profile stands out at a glance: a broad blue frame on a light
// ground of its own; the others keep a thin edge.
QString Profilknapp_Stil() {
    // The colours are baked into the string when it is built, so each button applies it again on a
    // colour change.
    return QStringLiteral("QToolButton { border: 1px solid %1; background: %2; padding: 0px; }"
                          "QToolButton:checked { border: 3px solid %3; background: %4; }")
        .arg(Stilfarge(Fargerolle::Profilkant), Stilfarge(Fargerolle::Profilgrunn),
             Stilfarge(Fargerolle::Valgt_Profil), Stilfarge(Fargerolle::Valgt_Profil_Grunn));
}

QGroupBox* Lag_Ramme(QWidget* forelder, const QString& tittel, double x, double y, double b,
                     double h) {
    // Created with an empty title; Sett_Tekster fills it in so a language switch can change it.
    auto* ramme = new QGroupBox(tittel, forelder);
    ramme->setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    twips::Plasser(*ramme, x, y, b, h);
    return ramme;
}

}  // namespace

frm_Vaer_Valg::frm_Vaer_Valg(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowFlags(Fast_Dialogramme);
    const QFont vindusskrift = Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true);
    setFont(vindusskrift);
    setAutoFillBackground(true);
    Folg_Farge(*this, QPalette::Window, Fargerolle::Vindusgrunn);
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Med_Tittel);
    setFixedSize(size());

    // The frame must exist before Lag_Profilknapp, which makes it the parent of each button.
    frm_Vind_Valg = Lag_Ramme(this, QString(), 135, 120, 5220, 2175);
    grp_Knapp1 = Lag_Profilknapp(1, 165, 495);
    grp_Knapp2 = Lag_Profilknapp(2, 1875, 480);
    grp_Knapp3 = Lag_Profilknapp(3, 3540, 480);
    // Profile 1 and 5 °C start chosen; auto-exclusivity keeps exactly one profile button checked
    // from here on.
    grp_Knapp1->setChecked(true);
    // The pictures show the profiles; a screen reader names them.
    Sett_Tilgjengelig_Navn(*grp_Knapp1, "frm_Vaer_Valg", QT_TRANSLATE_NOOP("frm_Vaer_Valg", "Variabel"));
    Sett_Tilgjengelig_Navn(*grp_Knapp2, "frm_Vaer_Valg", QT_TRANSLATE_NOOP("frm_Vaer_Valg", "Jevn"));
    Sett_Tilgjengelig_Navn(*grp_Knapp3, "frm_Vaer_Valg", QT_TRANSLATE_NOOP("frm_Vaer_Valg", "Økende"));

    frm_TempValg = Lag_Ramme(this, QString(), 165, 2670, 2565, 2010);
    opt_Hoy_Temp = new QRadioButton(frm_TempValg);
    twips::Plasser(*opt_Hoy_Temp, 180, 450, 2250, 525);
    opt_Lav_temp = new QRadioButton(frm_TempValg);
    twips::Plasser(*opt_Lav_temp, 180, 1215, 2175, 480);
    // Both radio buttons share the temperature frame as parent, so they exclude each other without
    // a button group.
    for (QRadioButton* valg : {opt_Hoy_Temp, opt_Lav_temp}) valg->setFont(vindusskrift);
    opt_Hoy_Temp->setChecked(true);

    cmd_OK = new QPushButton(this);
    twips::Plasser(*cmd_OK, 3855, 3435, 1200, 345);
    cmd_OK->setDefault(true);
    cmd_Avbryt = new QPushButton(this);
    twips::Plasser(*cmd_Avbryt, 3840, 3975, 1185, 345);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_Vaer_Valg::cmd_OK_Click);
    connect(cmd_Avbryt, &QPushButton::clicked, this, &frm_Vaer_Valg::cmd_Avbryt_Click);

    // Starting place only; the checklist moves the window before showing it.
    twips::Flytt_Vindu(*this, 4245, 2625);
    Sett_Tekster();
}

void frm_Vaer_Valg::Sett_Tekster() {
    setWindowTitle(tr("Valg av værsituasjon"));
    frm_Vind_Valg->setTitle(tr(" Vindprofil "));
    frm_TempValg->setTitle(tr(" Bakke-temperatur "));
    opt_Hoy_Temp->setText(tr("Temperatur   5°C"));
    opt_Lav_temp->setText(tr("Temperatur -10°C"));
    cmd_OK->setText(tr("OK"));
    cmd_Avbryt->setText(tr("Avbryt"));
    // Tooltips are numbered 1 to 3 in the order of the buttons.
    int profil = 1;
    for (QToolButton* knapp : {grp_Knapp1, grp_Knapp2, grp_Knapp3})
        knapp->setToolTip(tr("Hvordan vinden varierer med høyden - %1").arg(profil++));
}

void frm_Vaer_Valg::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

QToolButton* frm_Vaer_Valg::Lag_Profilknapp(int profil, double x, double y) {
    // A square button that stays pressed while its profile is chosen; the
    // three exclude each other.
    auto* knapp = new QToolButton(frm_Vind_Valg);
    knapp->setObjectName(QStringLiteral("grp_Knapp%1").arg(profil));
    twips::Plasser(*knapp, x, y, 1455, 1455);
    knapp->setCheckable(true);
    // Exclusion works among checkable siblings, here the three buttons in frm_Vind_Valg.
    knapp->setAutoExclusive(true);
    knapp->setStyleSheet(Profilknapp_Stil());
    Ved_Fargeskifte(knapp, [knapp] { knapp->setStyleSheet(Profilknapp_Stil()); });
    const QSize bilde(89, 90);
    knapp->setIcon(QIcon(Ressursbilde(QStringLiteral("vindprofil_%1.svg").arg(profil), bilde, knapp)));
    knapp->setIconSize(bilde);
    return knapp;
}

void frm_Vaer_Valg::cmd_OK_Click() {
    // During a flight OK only hides: the stored weather and the diagram stay as they were.
    if (data.Flytur_Pagar) {
        // A flight keeps the weather it was planned in.
        hide();
        return;
    }
    // One button is always checked, so falling through both tests means profile 3.
    data.Vindprofil = grp_Knapp1->isChecked()   ? Vindprofil_Variabel
                      : grp_Knapp2->isChecked() ? Vindprofil_Jevn
                                                : Vindprofil_Okende;
    data.Bakketemp = opt_Hoy_Temp->isChecked() ? Bakketemp_Hoy : Bakketemp_Lav;

    auto& diagram = kontekst.Hent<frm_Diagram>();
    diagram.Vis_Graf(QT_TRANSLATE_NOOP("svevelab::frm_Diagram", "Vindprofil"), Vindgraf(data.Vindprofil));
    hide();

    const twips::Vindusplass meny = kontekst.veier.Hovedmeny_Plass();
    const twips::Vindusplass selv = twips::Ytre(diagram);
    twips::Flytt_Vindu(diagram, meny.Left + 0.98 * (meny.Width - selv.Width),
                       meny.Top + 0.965 * (meny.Height - selv.Height));
    Vis_Vindu_Over(diagram, kontekst.veier.Arbeidsvindu());
    // Set only on this path, after the diagram has been shown.
    data.Diagram_Fra_Vaervalg = true;

    // A load stored for the old weather must pass the load window's checks
    // in the new one; one that passes is kept without a word.
    if (data.Last > 0) {
        // A refusal fetches the load window with Hent. A pass reaches only a window that Lastet
        // returns, so when it gives null nothing is told.
        if (const auto avvist = Sjekk_Lastverdi(data.Last, data.Bakketemp))
            kontekst.Hent<frm_LesMasse>().Avvis_Lagret_Last(*avvist);
        else if (auto* last = kontekst.Lastet<frm_LesMasse>())
            last->Lagret_Last_Godtatt();
    }
}

void frm_Vaer_Valg::cmd_Avbryt_Click() {
    // Unlike OK, which hides, this goes through the context, so the selections are not kept.
    kontekst.Lukk<frm_Vaer_Valg>();
}

void frm_Vaer_Valg::reject() {
    cmd_Avbryt->click();
}

}  // namespace svevelab
