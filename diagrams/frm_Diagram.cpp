/*
 * Runs the diagram dialog. The pictures for every slot are drawn up front into img_Graf, and
 * Vis_Graf puts one of them into img_Vis. It keeps that slot and the untranslated title, so that a
 * language change (changeEvent, then Sett_Tekster) can redraw and retitle everything.
 * Beskriv_Vist_Graf then gets the screen-reader description, the state of the table button and the
 * content of an open table from that slot through Verdier_For_Graf. cmd_lukk_Click reads and
 * clears flags in Flytur_Data to decide whether the start sequence's load window comes back, and
 * where.
 */
#include "diagrams/frm_Diagram.h"

#include <QEvent>

#include "diagrams/diagrambilder.h"
#include "diagrams/diagramtekst.h"
#include "diagrams/frm_Diagramtabell.h"
#include "ui/esc_trykker.h"
#include "ui/vindusramme.h"
#include "ui/vis_vindu.h"
#include "platform/skjermforhold.h"
#include "platform/skrift.h"

namespace svevelab {

// Exact float equality: only the two named ground temperatures map to a slot. Any other value
// gives none, and Vis_Graf then keeps the picture it showed last.
std::optional<int> Temperaturgraf(float bakketemp) {
    if (bakketemp == Bakketemp_Hoy) return Graf_Temp_Hoy;
    if (bakketemp == Bakketemp_Lav) return Graf_Temp_Lav;
    return std::nullopt;
}

// A profile other than the three named ones gives none, with the same effect as in Temperaturgraf.
std::optional<int> Vindgraf(int vindprofil) {
    switch (vindprofil) {
    case Vindprofil_Variabel: return Graf_Vind_1;
    case Vindprofil_Jevn: return Graf_Vind_2;
    case Vindprofil_Okende: return Graf_Vind_3;
    default: return std::nullopt;
    }
}

// Uses the same slot-to-diagram assignment as Tegn_Grafer. Slot 4 and any index outside 0–7 give
// none, which disables "Vis som tabell".
std::optional<Diagramverdier> Verdier_For_Graf(int indeks) {
    switch (indeks) {
    case Graf_Loft: return Loftverdier();
    case Graf_Temp_Hoy: return Temperaturverdier(Bakketemp_Hoy);
    case Graf_Trykk: return Trykkverdier();
    case Graf_Vind_1: return Vindverdier(Vindprofil_Variabel);
    case Graf_Vind_2: return Vindverdier(Vindprofil_Jevn);
    case Graf_Vind_3: return Vindverdier(Vindprofil_Okende);
    case Graf_Temp_Lav: return Temperaturverdier(Bakketemp_Lav);
    default: return std::nullopt;
    }
}

// The order matters: the outer size is set before it is frozen, and Sett_Tekster at the end also
// draws every picture, so they all exist before the first Vis_Graf.
frm_Diagram::frm_Diagram(Programkontekst& k) : kontekst(k), data(k.data) {
    setWindowFlags(Fast_Dialogramme);
    setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    twips::Sett_Ytre_Storrelse(*this, Ytre_Bredde(Bildebredde), Ytre_Hoyde(Bildehoyde),
                               twips::Ramme::Med_Tittel);
    // Freezes the outer size just set, so the window cannot be resized.
    setFixedSize(size());

    img_Vis = new QLabel(this);
    img_Vis->setObjectName(QStringLiteral("img_Vis"));
    twips::Plasser(*img_Vis, 0, 0, Bildebredde, Bildehoyde);
    // The label scales the pixmap to its own twips rectangle.
    img_Vis->setScaledContents(true);

    // "Vis som tabell" lies in the picture's empty bottom-left corner,
    // "Lukk" over its bottom-right corner.
    cmd_Tabell = new QPushButton(this);
    cmd_Tabell->setObjectName(QStringLiteral("cmd_Tabell"));
    twips::Plasser(*cmd_Tabell, 90, 4950, 1800, 345);
    // Stays disabled until Beskriv_Vist_Graf finds values for the slot on show.
    cmd_Tabell->setEnabled(false);
    connect(cmd_Tabell, &QPushButton::clicked, this, &frm_Diagram::cmd_Tabell_Click);

    cmd_lukk = new QPushButton(this);
    twips::Plasser(*cmd_lukk, 5040, 4950, 1050, 345);
    connect(cmd_lukk, &QPushButton::clicked, this, &frm_Diagram::cmd_lukk_Click);
    Esc_Trykker(*this, *cmd_lukk);
    // "Lukk" stays first for the keyboard, as when it was the only button:
    // the window opens with it focused, and Enter closes the diagram.
    setTabOrder(cmd_lukk, cmd_Tabell);
    // Focus starts on "Lukk"; the tab order set above keeps it first.
    cmd_lukk->setFocus();
    Sett_Tekster();
}

void frm_Diagram::Tegn_Grafer() {
    // Each picture is drawn as large as the screen shows it in device
    // pixels (its layout grows with its size), then carries the ratio.
    const qreal forhold = Skjermforhold(this);
    // The pixel size is worked out from the diagram's logical size and the screen ratio, so the
    // drawing code lays out for the real pixel count.
    const QSize storrelse = Enhetsstorrelse(QSizeF(Diagramstorrelse()), forhold);
    auto pixmap = [forhold](const Diagrambilde& diagram) {
        QPixmap bilde = QPixmap::fromImage(diagram.Bilde);
        // With the ratio set, the pixmap's logical size is the diagram's size again, whatever its
        // pixel count.
        bilde.setDevicePixelRatio(forhold);
        return bilde;
    };
    // Slot 4 is never assigned here and stays a null pixmap.
    img_Graf[Graf_Loft] = pixmap(Tegn_Loftdiagram(storrelse));
    img_Graf[Graf_Temp_Hoy] = pixmap(Tegn_Temperaturdiagram(Bakketemp_Hoy, storrelse));
    img_Graf[Graf_Trykk] = pixmap(Tegn_Trykkdiagram(storrelse));
    img_Graf[Graf_Vind_1] = pixmap(Tegn_Vinddiagram(Vindprofil_Variabel, storrelse));
    img_Graf[Graf_Vind_2] = pixmap(Tegn_Vinddiagram(Vindprofil_Jevn, storrelse));
    img_Graf[Graf_Vind_3] = pixmap(Tegn_Vinddiagram(Vindprofil_Okende, storrelse));
    img_Graf[Graf_Temp_Lav] = pixmap(Tegn_Temperaturdiagram(Bakketemp_Lav, storrelse));
}

void frm_Diagram::Sett_Tekster() {
    // Every call redraws all the pictures, so the words drawn into them follow a language change.
    Tegn_Grafer();
    // vist_ is set only in Vis_Graf, so before the first picture the label stays empty.
    if (vist_) img_Vis->setPixmap(img_Graf[*vist_]);
    if (tittel_) setWindowTitle(tr(tittel_));
    cmd_lukk->setText(tr("Lukk"));
    cmd_Tabell->setText(tr("Vis som tabell"));
    Beskriv_Vist_Graf();
}

void frm_Diagram::Beskriv_Vist_Graf() {
    // There are no values when nothing is shown yet or when the slot has none; the description is
    // then empty and the table button disabled.
    const std::optional<Diagramverdier> verdier = vist_ ? Verdier_For_Graf(*vist_) : std::nullopt;
    img_Vis->setAccessibleName(tittel_ ? tr(tittel_) : QString());
    img_Vis->setAccessibleDescription(verdier ? Diagrambeskrivelse(*verdier) : QString());
    cmd_Tabell->setEnabled(verdier.has_value());
    // Only a table that already exists follows the new diagram; none is created here.
    if (tabell_ && verdier) tabell_->Vis_Verdier(*verdier, tittel_);
}

void frm_Diagram::cmd_Tabell_Click() {
    if (!vist_) return;
    const std::optional<Diagramverdier> verdier = Verdier_For_Graf(*vist_);
    if (!verdier) return;
    // Made at the first click with this dialog as parent; afterwards it is reused, and Qt deletes
    // it along with this dialog.
    if (!tabell_) tabell_ = new frm_Diagramtabell(this);
    tabell_->Vis_Verdier(*verdier, tittel_);
    Vis_Vindu(*tabell_);
    // Puts the keyboard in the values at once, rather than on the table window's button.
    tabell_->tbl_Verdier->setFocus();
}

void frm_Diagram::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    // On a language change every text, and the pictures, are made again.
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

// Only the pointer is kept, and it is translated again at each language change, so the title must
// outlive the window, as the QT_TRANSLATE_NOOP literals in Vis_Diagram_Fra_Meny do. tr() uses the
// class context "svevelab::frm_Diagram", the same context those literals are marked in.
void frm_Diagram::Vis_Graf(const char* tittel, std::optional<int> indeks) {
    tittel_ = tittel;
    setWindowTitle(tr(tittel));
    // With no slot or one outside the array, the title still changes but the picture and vist_
    // stay as they were. For example, a ground temperature outside the table gives the title
    // "Temperatur-diagram" over the picture shown last.
    if (indeks && *indeks >= 0 && *indeks < static_cast<int>(img_Graf.size())) {
        img_Vis->setPixmap(img_Graf[*indeks]);
        vist_ = indeks;
    }
    Beskriv_Vist_Graf();
}

void frm_Diagram::cmd_lukk_Click() {
    // The table belongs to the diagram and goes with it.
    if (tabell_) tabell_->hide();
    hide();
    // The flag is false for an opening from a menu and true only when the weather window of the
    // start sequence opened the diagram.
    if (!data.Diagram_Fra_Vaervalg) {
        // Opened from a menu: bring back a load window the start sequence
        // still waits for, where it stands.
        if (data.Last_Venter) {
            // Shows the load window again at its current place, above the work window.
            Vis_Vindu_Over(kontekst.veier.Lastvindu(), kontekst.veier.Arbeidsvindu());
        }
        return;
    }
    if (data.Vaer_Fra_Start) {
        // The start sequence goes on: the load window's bottom-right corner on
        // the main menu's.
        QWidget& last = kontekst.veier.Lastvindu();
        const twips::Vindusplass meny = kontekst.veier.Hovedmeny_Plass();
        const twips::Vindusplass masse = twips::Ytre(last);
        // The positions are in twips. For example, a menu at Left 1000, Width 5000 and a load
        // window 2000 wide give x = 4000, so their right edges meet.
        twips::Flytt_Vindu(last, meny.Left + meny.Width - masse.Width,
                           meny.Top + meny.Height - masse.Height);
        // Above the main menu: a click on its map must not hide it.
        Vis_Vindu_Over(last, kontekst.veier.Arbeidsvindu());
        // Marks the load window as waiting, so that a later close after a menu opening brings it
        // back through the branch above.
        data.Last_Venter = true;
    }
    // Reset, so that the next close counts as a menu opening unless the weather window sets the
    // flag again.
    data.Diagram_Fra_Vaervalg = false;
}

void Vis_Diagram_Fra_Meny(Programkontekst& kontekst, Diagramvalg valg, const QWidget& anker) {
    Flytur_Data& data = kontekst.data;
    // Marks this as a menu opening for cmd_lukk_Click.
    data.Diagram_Fra_Vaervalg = false;
    auto& diagram = kontekst.Hent<frm_Diagram>();

    switch (valg) {
    case Diagramvalg::Loft:
        diagram.Vis_Graf(QT_TRANSLATE_NOOP("svevelab::frm_Diagram", "Løft-diagram"), Graf_Loft);
        break;
    case Diagramvalg::Temperatur:
        diagram.Vis_Graf(QT_TRANSLATE_NOOP("svevelab::frm_Diagram", "Temperatur-diagram"),
                         Temperaturgraf(data.Bakketemp));
        break;
    case Diagramvalg::Trykk:
        diagram.Vis_Graf(QT_TRANSLATE_NOOP("svevelab::frm_Diagram", "Trykk-diagram"), Graf_Trykk);
        break;
    case Diagramvalg::Vind:
        diagram.Vis_Graf(QT_TRANSLATE_NOOP("svevelab::frm_Diagram", "Vindprofil"), Vindgraf(data.Vindprofil));
        break;
    }

    // Placed after Vis_Graf, from the window's fixed outer size: its bottom-right corner goes onto
    // the anchor's.
    const twips::Vindusplass ved = twips::Ytre(anker);
    const twips::Vindusplass selv = twips::Ytre(diagram);
    twips::Flytt_Vindu(diagram, ved.Left + ved.Width - selv.Width,
                       ved.Top + ved.Height - selv.Height);
    Vis_Vindu(diagram);
}

}  // namespace svevelab
