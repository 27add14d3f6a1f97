// The platform the GUI tests run on. It records every box, input box, beep,
// busy pointer, print and document, answers boxes from a script, runs modal
// windows through scripted handlers, and runs the clock fast: program time
// passes in full, real time by a factor (0.01 by default).
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/plattform.h"

namespace svevelab {

class Testplattform : public Plattform {
public:
    struct Meldingsboks {
        QString tekst;
        Meldingsknapper knapper = Meldingsknapper::OK;
        Meldingsikon ikon = Meldingsikon::Ingen;
        QString tittel;  // as shown: a null title is the program's title
        Meldingssvar svar = Meldingssvar::OK;
        Meldingsskrift skrift = Meldingsskrift::Vanlig;
    };
    struct Inndataboks {
        QString ledetekst;
        QString tittel;  // as shown
        QString standard;
        QPoint plass;
        QString svar;
    };
    struct Modalt_Vindu {
        QString tittel;
        QString klasse;
    };
    using Modalbehandler = std::function<void(QWidget*)>;

    Testplattform();

    // --- Script ---
    // Answers of the coming message boxes, in order; OK once they run out.
    void Svar_Melding(Meldingssvar svar) { meldingssvar_.push_back(svar); }
    // Answers of the coming input boxes, in order; "" once they run out.
    void Svar_Inndata(const QString& svar) { inndatasvar_.push_back(svar); }
    // The person at the coming modal windows, in order: each handler gets the
    // window, shown, and must close or hide it (by clicking its buttons).
    void Ved_Modal(Modalbehandler behandler) { modalbehandlere_.push_back(std::move(behandler)); }
    // Speed: real seconds per program second.
    void Sett_Tidsfaktor(double faktor);
    double Tidsfaktor() const { return tidsfaktor_; }
    void Sett_Desimaltegn(const QString& tegn) { desimaltegn_ = tegn; }
    void Sett_Skriftfamilier(const QStringList& familier) { skriftfamilier_ = familier; }
    void Sett_Dato(const QString& dato) { dato_ = dato; }
    void Sett_Utskrift_Lykkes(bool lykkes) {
        utskriftsutfall_ = lykkes ? Utskriftsutfall::Skrevet : Utskriftsutfall::Skriverfeil;
    }
    void Sett_Utskriftsutfall(Utskriftsutfall utfall) { utskriftsutfall_ = utfall; }
    void Sett_Dokument_Apnes(bool apnes) { dokument_apnes_ = apnes; }
    // The screen (1024 × 768 unless set) and the part of it windows may cover
    // (the whole screen unless set).
    void Sett_Skjerm(QRect skjerm, QRect ledig = QRect()) {
        skjerm_ = skjerm;
        ledig_ = ledig;
    }
    void Sett_Omstart_Lykkes(bool lykkes) { omstart_lykkes_ = lykkes; }
    // Called at the start of every Vent with its length in program seconds,
    // before any time passes: a test sees what is shown at each wait.
    void Ved_Vent(std::function<void(double)> ved) { ved_vent_ = std::move(ved); }
    // How long (real milliseconds) a modal window may stay up after its
    // handler has run before the test fails and the window is hidden.
    void Sett_Modal_Frist_Ms(int ms) { modal_frist_ms_ = ms; }

    // --- What happened ---
    const std::vector<Meldingsboks>& Meldinger() const { return meldinger_; }
    const std::vector<Inndataboks>& Inndatabokser() const { return inndata_; }
    const std::vector<Modalt_Vindu>& Modale_Vinduer() const { return modale_; }
    // The length of every Vent, in program seconds, in order.
    const std::vector<double>& Ventinger() const { return ventinger_; }
    int Antall_Pip() const { return pip_; }
    bool Er_Opptatt() const { return opptatt_; }
    // Every Opptatt call, in order.
    const std::vector<bool>& Opptatt_Kall() const { return opptatt_kall_; }
    const std::vector<QImage>& Utskrifter() const { return utskrifter_; }
    const QStringList& Apnede_Dokumenter() const { return dokumenter_; }
    int Antall_Avslutt() const { return avslutt_; }
    // The arguments of every restart asked for, in order.
    const std::vector<QStringList>& Omstarter() const { return omstarter_; }
    // The environment entries each restart added, in order.
    const std::vector<QStringList>& Omstartmiljo() const { return omstartmiljo_; }
    // Scripted answers and handlers not used yet.
    int Ubrukte_Meldingssvar() const { return static_cast<int>(meldingssvar_.size()); }
    int Ubrukte_Inndatasvar() const { return static_cast<int>(inndatasvar_.size()); }
    int Ubrukte_Modalbehandlere() const { return static_cast<int>(modalbehandlere_.size()); }

    // --- The platform ---
    Meldingssvar Melding(const QString& tekst, Meldingsknapper knapper, Meldingsikon ikon,
                         const QString& tittel = QString(),
                         Meldingsskrift skrift = Meldingsskrift::Vanlig) override;
    QString Inndata(const QString& ledetekst, const QString& tittel, const QString& standard,
                    QPoint plass) override;
    void Vis_Modal(QWidget* vindu) override;
    void Pip() override { ++pip_; }
    void Opptatt(bool opptatt) override;
    void Vent(double sekunder) override;
    double Klokke() override;
    int Intervall_ms(int program_ms) override;
    QString Dagens_Dato() override { return dato_; }
    QString Desimaltegn() override { return desimaltegn_; }
    QStringList Skriftfamilier() override;
    QRect Skjerm() override { return skjerm_; }
    QRect Ledig_Skjerm() override { return ledig_.isNull() ? skjerm_ : ledig_; }
    Utskriftsutfall Skriv_Ut(const QImage& bilde) override;
    bool Apne_Dokument(const QString& filsti) override;
    void Avslutt_Program() override { ++avslutt_; }
    bool Start_Pa_Nytt(const QStringList& argumenter, const QStringList& miljo) override {
        omstarter_.push_back(argumenter);
        omstartmiljo_.push_back(miljo);
        return omstart_lykkes_;
    }

private:
    std::deque<Meldingssvar> meldingssvar_;
    std::deque<QString> inndatasvar_;
    std::deque<Modalbehandler> modalbehandlere_;
    std::vector<Meldingsboks> meldinger_;
    std::vector<Inndataboks> inndata_;
    std::vector<Modalt_Vindu> modale_;
    std::vector<double> ventinger_;
    std::function<void(double)> ved_vent_;
    std::vector<bool> opptatt_kall_;
    std::vector<QImage> utskrifter_;
    QStringList dokumenter_;
    int pip_ = 0;
    int avslutt_ = 0;
    bool opptatt_ = false;
    QElapsedTimer ekte_;
    double tidsfaktor_ = 0.01;
    double program_ved_faktor_ = 0;  // program time when the factor was last set
    double ekte_ved_faktor_ = 0;     // real time then
    QString desimaltegn_ = QStringLiteral(",");
    std::optional<QStringList> skriftfamilier_;
    QString dato_ = QStringLiteral("12.12.2026");
    Utskriftsutfall utskriftsutfall_ = Utskriftsutfall::Skrevet;
    bool dokument_apnes_ = true;
    QRect skjerm_{0, 0, 1024, 768};
    QRect ledig_;
    std::vector<QStringList> omstarter_;
    std::vector<QStringList> omstartmiljo_;
    bool omstart_lykkes_ = true;
    int modal_frist_ms_ = 5000;
};

// The test platform installed for the running test (a fresh one per test).
Testplattform& testplattform();

}  // namespace svevelab
