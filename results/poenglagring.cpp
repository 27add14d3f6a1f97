/*
 * Keeps a finished flight's score. Lagre_Poeng writes straight to the user's own score file, or,
 * when the shared board is in use, runs a separate helper program and turns its exit into a
 * Lagringsutfall. The Poenglagring it returns records which path was taken, and Meld_Poenglagring
 * uses that flag to report through the matching message function. Lagre_Med_Hjelper waits for the
 * helper in short steps while the program keeps running, and kills it after the deadline.
 */
#include "results/poenglagring.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include "platform/plattform.h"
#include "platform/skjermoverforing.h"
#include "results/resultater.h"
#include "score/poeng.h"
#include "score/poengtavle.h"
#include "score/tavleflytur.h"

namespace svevelab {

// The helper gets the pilot's board name first, then each value from Tavleplan_Argumenter in
// order.
QStringList Hjelper_Argumenter(const Flytur_Data& data) {
    QStringList argumenter = {QString::fromStdString(Tavlenavn(data.Pilot_Navn))};
    for (const std::string& verdi : Tavleplan_Argumenter(data)) argumenter << QString::fromStdString(verdi);
    return argumenter;
}

Lagringsutfall Lagre_Med_Hjelper(const QString& hjelper, const Flytur_Data& data, double frist) {
    if (!Resultat_Nokler(data.Vindprofil, data.Bakketemp)) return Lagringsutfall::Lagret;  // no weather of the table: nothing is stored, as before

    QProcess prosess;
    // The helper's error output goes to this program's own. Its input and output are the null
    // device, so it never waits for input and never fills an output pipe.
    prosess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prosess.setStandardInputFile(QProcess::nullDevice());
    prosess.setStandardOutputFile(QProcess::nullDevice());
    prosess.setProcessEnvironment(Brukerens_Miljo());
    prosess.start(hjelper, Hjelper_Argumenter(data));
    // If the helper does not start within 2000 ms, the save counts as Avvist.
    if (!prosess.waitForStarted(2000)) return Lagringsutfall::Avvist;

    // Another copy may hold the board's lock: wait in the event loop, so the
    // window stays alive, and only so long. The deadline is real time: the
    // helper is a real process, whatever pace the program's clock keeps.
    const QDeadlineTimer grense(static_cast<qint64>(frist * 1000));
    // Each round waits 0.02 s through the platform and then up to 10 ms for the helper to finish.
    while (prosess.state() != QProcess::NotRunning && !grense.hasExpired()) {
        plattform().Vent(0.02);
        prosess.waitForFinished(10);
    }
    // A helper still running at the deadline is killed, given up to 1 s to end, and reported as
    // Opptatt, the same as a helper that answered busy.
    if (prosess.state() != QProcess::NotRunning) {
        prosess.kill();
        prosess.waitForFinished(1000);
        return Lagringsutfall::Opptatt;
    }
    // A helper that crashed is reported as Avvist, whatever its exit code.
    if (prosess.exitStatus() != QProcess::NormalExit) return Lagringsutfall::Avvist;
    // The exit code is read as a Tavlesvar. Any code other than Lagret or Opptatt counts as
    // Avvist.
    switch (static_cast<Tavlesvar>(prosess.exitCode())) {
        case Tavlesvar::Lagret: return Lagringsutfall::Lagret;
        case Tavlesvar::Opptatt: return Lagringsutfall::Opptatt;
        default: return Lagringsutfall::Avvist;
    }
}

void Meld_Lagringsutfall(Lagringsutfall utfall) {
    QString tekst;
    switch (utfall) {
        // A stored score needs no message.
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
    // One box with the warning icon serves both failures.
    plattform().Melding(tekst, Meldingsknapper::OK, Meldingsikon::Utrop);
}

Poenglagring Lagre_Poeng(const Flytur_Data& data, const std::string& propantekst, const std::string& dato) {
    Poenglagring lagring;
    // The flag decides which message function Meld_Poenglagring uses later.
    if (Felles_Poengtavle()) {
        lagring.Felles = true;
        lagring.Felles_Utfall = Lagre_Med_Hjelper(QStringLiteral(SVEVELAB_INSTALLERT_HJELPER), data);
    } else {
        // The own board is written in this process, with the same longest wait and 0.01 s waiting
        // callback used for the flight file.
        lagring.Egen = Lagre_Resultat(Poengfil_Sti(), data, Resultatpost(propantekst, data.Pilot_Navn, dato),
                                      Lagring_Maks_Ventetid, [] { plattform().Vent(0.01); });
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
