#include "prep/flytur_start.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

#include "platform/plattform.h"
#include "platform/twips.h"
#include "prep/frm_Sjekkliste.h"

namespace svevelab {

namespace {

// The input box for the name, its top-left corner at (x, y) twips.
std::string Spor_Pilotnavn(const std::string& standard, double x, double y) {
    const QString svar = plattform().Inndata(
        QCoreApplication::translate("Flytur_Start", "Oppgi pilotens navn:"),
        QCoreApplication::translate("Flytur_Start", "Pilot-data"),
        QString::fromStdString(standard), QPoint(twips::Piksler(x), twips::Piksler(y)));
    return svar.toStdString();
}

}  // namespace

void Start_Flytur(Programkontekst& kontekst) {
    Flytur_Data& data = kontekst.data;
    if (data.Plan_Godkjent) {
        kontekst.veier.Vis_Flyvindu_Igjen();
        return;
    }

    const twips::Vindusplass meny = kontekst.veier.Hovedmeny_Plass();
    // Empty, unless a restart kept the pupil's name: then that name, once.
    const std::string forslag = std::exchange(kontekst.Pilotnavn_Fra_Omstart, std::string());
    data.Pilot_Navn = Spor_Pilotnavn(forslag, meny.Left + 0.418 * meny.Width, meny.Top + 0.676 * meny.Height);
    if (data.Pilot_Navn.empty()) return;

    // The checklist's bottom edge on the main menu's bottom edge, near its
    // right side.
    auto& sjekkliste = kontekst.Hent<frm_Sjekkliste>();
    const twips::Vindusplass selv = twips::Ytre(sjekkliste);
    twips::Flytt_Vindu(sjekkliste, meny.Left + 0.965 * (meny.Width - selv.Width),
                       meny.Top + meny.Height - selv.Height);
    plattform().Vis_Modal(&sjekkliste);
}

void Endre_Pilot(Programkontekst& kontekst, const QWidget& flyvindu) {
    const twips::Vindusplass anim = twips::Ytre(flyvindu);
    kontekst.data.Pilot_Navn = Spor_Pilotnavn(kontekst.data.Pilot_Navn,
                                              anim.Left + 0.38 * anim.Width,
                                              anim.Top + anim.Height / 1.5);
}

}  // namespace svevelab
