#include "results/poenglagring.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "platform/plattform.h"
#include "results/resultater.h"
#include "score/poeng.h"
#include "score/poengtavle.h"

namespace svevelab {

Lagringsutfall Lagre_Med_Hjelper(const QString& hjelper, const Flytur_Data& data,
                                 const std::string& propantekst, const std::string& dato,
                                 double frist) {
    const auto nokler = Resultat_Nokler(data.Vindprofil, data.Bakketemp);
    if (!nokler) return Lagringsutfall::Lagret;  // no weather of the table: nothing is stored, as before

    QProcess prosess;
    prosess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prosess.setStandardInputFile(QProcess::nullDevice());
    prosess.setStandardOutputFile(QProcess::nullDevice());
    prosess.start(hjelper, {QString::fromStdString((*nokler)[0]), QString::fromStdString(Tavlenavn(data.Pilot_Navn)),
                            QString::fromStdString(propantekst), QString::fromStdString(dato)});
    if (!prosess.waitForStarted(2000)) return Lagringsutfall::Avvist;

    // Another copy may hold the board's lock: wait in the event loop, so the
    // window stays alive, and only so long.
    const double start = plattform().Klokke();
    while (prosess.state() != QProcess::NotRunning && plattform().Klokke() - start < frist) {
        plattform().Vent(0.02);
    }
    if (prosess.state() != QProcess::NotRunning) {
        prosess.kill();
        prosess.waitForFinished(1000);
        return Lagringsutfall::Opptatt;
    }
    if (prosess.exitStatus() != QProcess::NormalExit) return Lagringsutfall::Avvist;
    switch (static_cast<Tavlesvar>(prosess.exitCode())) {
        case Tavlesvar::Lagret: return Lagringsutfall::Lagret;
        case Tavlesvar::Opptatt: return Lagringsutfall::Opptatt;
        default: return Lagringsutfall::Avvist;
    }
}

void Meld_Lagringsutfall(Lagringsutfall utfall) {
    QString tekst;
    switch (utfall) {
        case Lagringsutfall::Lagret: return;
        case Lagringsutfall::Opptatt:
            tekst = QCoreApplication::translate("Poenglagring",
                                                "Resultatet ditt kunne ikke lagres nå, fordi den felles resultatlista "
                                                "er i bruk av et annet program. Poengsummen din står på diplomet.");
            break;
        case Lagringsutfall::Avvist:
            tekst = QCoreApplication::translate("Poenglagring",
                                                "Resultatet ditt kunne ikke lagres i den felles resultatlista. "
                                                "Poengsummen din står på diplomet.");
            break;
    }
    plattform().Melding(tekst, Meldingsknapper::OK, Meldingsikon::Utrop);
}

Poenglagring Lagre_Poeng(const Flytur_Data& data, const std::string& propantekst, const std::string& dato) {
    Poenglagring lagring;
    if (Felles_Poengtavle()) {
        lagring.Felles = true;
        lagring.Felles_Utfall = Lagre_Med_Hjelper(QStringLiteral(SVEVELAB_INSTALLERT_HJELPER), data, propantekst, dato);
    } else {
        lagring.Egen = Lagre_Resultat(Poengfil_Sti(), data, Resultatpost(propantekst, data.Pilot_Navn, dato));
    }
    return lagring;
}

void Meld_Poenglagring(const Poenglagring& lagring) {
    if (lagring.Felles) {
        Meld_Lagringsutfall(lagring.Felles_Utfall);
    } else {
        Vis_Lagringsfeil(lagring.Egen);
    }
}

}  // namespace svevelab
