/*
 * Implements the test platform's calls: each one records what it was asked and answers from the
 * front of a scripted queue, or with a fixed default once that queue is empty. Klokke,
 * Intervall_ms and Sett_Tidsfaktor share the time factor and its two anchors, so program time
 * stays continuous when the factor changes mid-test. Vis_Modal shows a window, hands it to the
 * next scripted handler and then waits for the window to be hidden before returning.
 */
#include "tests/support/test_plattform.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPointer>
#include <QWidget>

#include <cmath>

#include "platform/vent.h"

namespace svevelab {

Testplattform::Testplattform() {
    ekte_.start();
}

void Testplattform::Sett_Tidsfaktor(double faktor) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // factors.
    if (!(faktor > 0)) {
        ADD_FAILURE() << "Tidsfaktoren må være større enn 0, fikk " << faktor;
        return;
    }
    // Klokke must be read before tidsfaktor_ changes, because it still measures with the old
    // factor; the new factor then counts only from this point.
    program_ved_faktor_ = Klokke();
    ekte_ved_faktor_ = static_cast<double>(ekte_.nsecsElapsed()) / 1e9;
    tidsfaktor_ = faktor;
}

Meldingssvar Testplattform::Melding(const QString& tekst, Meldingsknapper knapper,
                                    Meldingsikon ikon, const QString& tittel, Meldingsskrift skrift) {
    Meldingssvar svar = Meldingssvar::OK;
    // A scripted answer is used up even when the box has only OK and the answer is then
    // overridden.
    if (!meldingssvar_.empty()) {
        svar = meldingssvar_.front();
        meldingssvar_.pop_front();
    }
    // A box with only OK has nothing else to answer.
    if (knapper == Meldingsknapper::OK) svar = Meldingssvar::OK;
    // Records the answer actually returned, after the OK-only override.
    meldinger_.push_back({tekst, knapper, ikon, Vist_Tittel(tittel), svar, skrift});
    return svar;
}

QString Testplattform::Inndata(const QString& ledetekst, const QString& tittel,
                               const QString& standard, QPoint plass) {
    QString svar;
    if (!inndatasvar_.empty()) {
        svar = inndatasvar_.front();
        inndatasvar_.pop_front();
    }
    inndata_.push_back({ledetekst, Vist_Tittel(tittel), standard, plass, svar});
    return svar;
}

void Testplattform::Vis_Modal(QWidget* vindu) {
    if (!vindu) {
        ADD_FAILURE() << "Vis_Modal uten vindu";
        return;
    }
    modale_.push_back({vindu->windowTitle(), QString::fromLatin1(vindu->metaObject()->className())});
    if (modalbehandlere_.empty()) {
        // Nobody would ever close it: fail rather than hang.
        ADD_FAILURE() << "Modalt vindu \"" << vindu->windowTitle().toStdString() << "\" ("
                      << vindu->metaObject()->className() << ") vist uten behandler i skriptet";
        vindu->hide();
        return;
    }
    Modalbehandler behandler = std::move(modalbehandlere_.front());
    modalbehandlere_.pop_front();

    // The handler may delete the window; the QPointer then becomes null, so every later use goes
    // through it rather than through vindu.
    QPointer<QWidget> vakt_pa(vindu);
    // Qt applies a modality change to a visible window only after it is hidden and shown again.
    if (vindu->isVisible()) vindu->hide();
    vindu->setWindowModality(Qt::ApplicationModal);
    vindu->show();
    behandler(vindu);

    if (!Vent_Til_Skjult(vakt_pa, modal_frist_ms_)) {
        ADD_FAILURE() << "Modalt vindu \"" << vakt_pa->windowTitle().toStdString()
                      << "\" er fortsatt vist etter behandleren";
        vakt_pa->hide();
    }
    // Leaves the window non-modal in case the program shows it again later.
    if (vakt_pa) vakt_pa->setWindowModality(Qt::NonModal);
}

void Testplattform::Opptatt(bool opptatt) {
    opptatt_kall_.push_back(opptatt);
    opptatt_ = opptatt;
}

void Testplattform::Vent(double sekunder) {
    // Recorded before the callback runs, so the callback already sees this wait in Ventinger.
    ventinger_.push_back(sekunder);
    if (ved_vent_) ved_vent_(sekunder);
    Vent_Pa_Klokke(*this, sekunder);
}

double Testplattform::Klokke() {
    const double ekte = static_cast<double>(ekte_.nsecsElapsed()) / 1e9;
    // Real seconds since the anchor, divided by the factor, give program seconds; at 0.01, one
    // real second adds 100 program seconds.
    return program_ved_faktor_ + (ekte - ekte_ved_faktor_) / tidsfaktor_;
}

int Testplattform::Intervall_ms(int program_ms) {
    // Zero and negative intervals pass through unchanged.
    if (program_ms <= 0) return program_ms;
    // Scales program milliseconds to real ones and never returns 0 for a positive input: 1000 ms
    // at 0.01 gives 10, while 20 ms gives 0.2, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(program_ms * tidsfaktor_)));
}

QStringList Testplattform::Skriftfamilier() {
    // When no list was set, the real font database answers.
    return skriftfamilier_ ? *skriftfamilier_ : QFontDatabase::families();
}

Utskriftsutfall Testplattform::Skriv_Ut(const QImage& bilde) {
    utskrifter_.push_back(bilde);
    return utskriftsutfall_;
}

bool Testplattform::Apne_Dokument(const QString& filsti) {
    dokumenter_.append(filsti);
    return dokument_apnes_;
}

}  // namespace svevelab
