/*
 * Builds the size menu as five checkable actions in one exclusive group, each calling Velg with
 * its size. Velg stores the choice, re-checks the stored one and, when the factor in use differs
 * from the one at start, offers a restart that carries the session state over. The free functions
 * work out the fit-the-screen factor by setting the largest window's size in 100 % pixels against
 * the free screen area scaled back to 100 %. Oppdater_Tilpasning refreshes the stored fit only
 * while the fit choice is stored and the environment does not set the size.
 */
#include "menu/storrelsesmeny.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "platform/plattform.h"
#include "platform/twips.h"
#include "prep/frm_Sjekkliste.h"
#include "results/frm_grid.h"
#include "ui/omstartstilstand.h"

namespace svevelab {

Storrelsesmeny::Storrelsesmeny(Programkontekst& kontekst, QWidget* forelder)
    : QMenu(forelder), kontekst_(kontekst) {
    setObjectName(QStringLiteral("mnu_Storrelse"));
    mnu_Storrelse = menuAction();
    auto* gruppe = new QActionGroup(this);
    gruppe->setExclusive(true);
    // Pointers to the member actions let one loop create, group and connect all five.
    const std::pair<QAction**, Storrelse> valg[] = {
        {&mnu_100, Storrelse::Prosent_100}, {&mnu_125, Storrelse::Prosent_125},
        {&mnu_150, Storrelse::Prosent_150}, {&mnu_200, Storrelse::Prosent_200},
        {&mnu_Tilpass, Storrelse::Tilpass},
    };
    for (const auto& [handling, storrelse] : valg) {
        *handling = addAction(QString());
        (*handling)->setCheckable(true);
        gruppe->addAction(*handling);
        // A C++17 lambda cannot capture a structured binding, so the size is copied into a plain
        // local first.
        const Storrelse s = storrelse;
        connect(*handling, &QAction::triggered, this, [this, s] { Velg(s); });
    }
    Sett_Tekster();
    Merk_Valgt();
}

void Storrelsesmeny::Sett_Tekster() {
    // One access key each: 1, 5, 0, 2 and T.
    setTitle(tr("&Størrelse"));
    mnu_100->setText(tr("&100 %"));
    mnu_125->setText(tr("12&5 %"));
    mnu_150->setText(tr("15&0 %"));
    mnu_200->setText(tr("&200 %"));
    mnu_Tilpass->setText(tr("&Tilpass skjermen"));
}

void Storrelsesmeny::changeEvent(QEvent* hendelse) {
    // Retitles the menu and its actions when the translation changes; the base handler still runs
    // afterwards.
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QMenu::changeEvent(hendelse);
}

void Storrelsesmeny::Merk_Valgt() {
    // With nothing stored, 100 % is checked.
    switch (Lagret_Storrelse().value_or(Storrelse::Prosent_100)) {
        case Storrelse::Prosent_100: mnu_100->setChecked(true); break;
        case Storrelse::Prosent_125: mnu_125->setChecked(true); break;
        case Storrelse::Prosent_150: mnu_150->setChecked(true); break;
        case Storrelse::Prosent_200: mnu_200->setChecked(true); break;
        case Storrelse::Tilpass: mnu_Tilpass->setChecked(true); break;
    }
}

void Storrelsesmeny::Velg(Storrelse storrelse) {
    Lagre_Storrelse(storrelse);
    // The fit is computed now, for the screen in use, and stored with the choice.
    if (storrelse == Storrelse::Tilpass) Lagre_Tilpasning(Tilpasning_For_Skjermen());
    // Re-checks from storage, so the check mark follows what was stored.
    Merk_Valgt();
    const QString tittel = tr("Størrelse");

    // When the environment sets the size, the choice cannot take effect, so no restart is offered.
    if (Storrelse_Fra_Miljo()) {
        plattform().Melding(tr("Størrelsen er lagret, men denne maskinen setter størrelsen selv "
                               "(QT_SCALE_FACTOR). Valget ditt gjelder når den innstillingen er tatt bort."),
                            Meldingsknapper::OK, Meldingsikon::Info, tittel);
        return;
    }
    // Qt takes its scale factor only at start: nothing to do when the size
    // in use is already the one chosen.
    if (std::abs(Faktor_Ved_Start() - Faktor_I_Bruk()) < 1e-6) return;

    QString sporsmal = tr("Den nye størrelsen gjelder når programmet starter på nytt.\n"
                          "Vil du starte det på nytt nå? Pilotnavnet, været og lasten du har valgt, "
                          "blir tatt vare på.");
    // The flight window and its log live only as long as the run.
    if (kontekst_.data.Plan_Godkjent) sporsmal += QLatin1Char('\n') + tr("Flyturene i loggen for denne økta blir borte.");
    if (plattform().Melding(sporsmal, Meldingsknapper::OKAvbryt, Meldingsikon::Sporsmal, tittel) !=
        Meldingssvar::OK)
        return;
    // Collects the state to carry over as the new process's arguments and environment.
    const Omstartstilstand tilstand = Tilstand_For_Omstart(kontekst_.data);
    // On failure this run keeps going, and the stored size applies at the next start.
    if (!plattform().Start_Pa_Nytt(tilstand.argumenter, tilstand.miljo)) {
        plattform().Melding(tr("Programmet kunne ikke starte på nytt. Den nye størrelsen gjelder neste gang "
                               "du starter programmet."),
                            Meldingsknapper::OK, Meldingsikon::Utrop, tittel);
        return;
    }
    // Quits only once the new process has started.
    plattform().Avslutt_Program();
}

QSizeF Storste_Vindu() {
    // Outer sizes in twips; the results windows that may be resized open at
    // their own size in pixels.
    const QSizeF twips_storrelser[] = {
        {frm_Bakgr_Innles::Bredde, frm_Bakgr_Innles::Hoyde},
        {frm_Vis_Instr::Bredde, frm_Vis_Instr::Hoyde},
        {frm_Vis_Hjelp::Bredde, frm_Vis_Hjelp::Hoyde},
        {frm_Sjekkliste::Bredde, frm_Sjekkliste::Hoyde},
        {frm_grid::Bredde, frm_grid::Hoyde},
    };
    // Starts empty, and expandedTo keeps the larger width and the larger height separately, so the
    // result may pair one window's width with another's height.
    QSizeF storst;
    for (const QSizeF& s : twips_storrelser)
        storst = storst.expandedTo(QSizeF(twips::Piksler(s.width()), twips::Piksler(s.height())));
    return storst;
}

double Faktor_I_Bruk() {
    bool tall = false;
    const double faktor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&tall);
    // Unset, non-numeric, infinite, NaN or non-positive values count as 1.
    return tall && std::isfinite(faktor) && faktor > 0 ? faktor : 1.0;
}

double Tilpasning_For_Skjermen() {
    QScreen* skjerm = QGuiApplication::primaryScreen();
    // Without a primary screen the factor is 1.
    if (!skjerm) return 1.0;
    // The free area in pixels at 100 %: what the screen shows now, times the
    // factor it is shown at.
    const QSizeF ledig = QSizeF(skjerm->availableGeometry().size()) * Faktor_I_Bruk();
    // Example: with QT_SCALE_FACTOR 1.5 and 1280×800 free, the area at 100 % is 1920×1200.
    return Tilpasset_Faktor(ledig, Storste_Vindu());
}

void Oppdater_Tilpasning() {
    if (Storrelse_Fra_Miljo() || Lagret_Storrelse() != Storrelse::Tilpass) return;
    const double faktor = Tilpasning_For_Skjermen();
    // Writes only when the value differs.
    if (Lagret_Tilpasning() != faktor) Lagre_Tilpasning(faktor);
}

}  // namespace svevelab
