// The platform of the real program: Qt's boxes, event loop, clock, locale,
// fonts, printer and desktop services.
#pragma once

#include <QElapsedTimer>

#include "platform/plattform.h"

namespace svevelab {

// The width (logical pixels) a box needs so that its title bar shows the
// whole title.
int Bredde_For_Tittel(const QString& tittel);

class Qt_Plattform : public Plattform {
public:
    // Needs the QApplication; installs the font substitutions and the
    // program's default font.
    Qt_Plattform();

    Meldingssvar Melding(const QString& tekst, Meldingsknapper knapper, Meldingsikon ikon,
                         const QString& tittel = QString(),
                         Meldingsskrift skrift = Meldingsskrift::Vanlig) override;
    QString Inndata(const QString& ledetekst, const QString& tittel, const QString& standard,
                    QPoint plass) override;
    void Vis_Modal(QWidget* vindu) override;
    void Pip() override;
    void Opptatt(bool opptatt) override;
    void Vent(double sekunder) override;
    double Klokke() override;
    int Intervall_ms(int program_ms) override;
    QString Dagens_Dato() override;
    QString Desimaltegn() override;
    QStringList Skriftfamilier() override;
    QRect Skjerm() override;
    QRect Ledig_Skjerm() override;
    Utskriftsutfall Skriv_Ut(const QImage& bilde) override;
    bool Apne_Dokument(const QString& filsti) override;
    [[noreturn]] void Avslutt_Program() override;
    bool Start_Pa_Nytt(const QStringList& argumenter, const QStringList& miljo) override;

    // How long (real time) each of the desktop's tools may take to answer
    // before the document counts as not opened. Tests shorten it.
    void Sett_Apnefrist(double sekunder) { apnefrist_sekunder_ = sekunder; }

private:
    QElapsedTimer klokke_;
    bool opptatt_ = false;
    double apnefrist_sekunder_ = 15.0;  // a busy machine's opener may search for seconds
};

}  // namespace svevelab
