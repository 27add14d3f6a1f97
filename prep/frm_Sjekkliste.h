// The checklist: five pre-flight items on a notepad page, each with a check
// box. All five must be ticked before the weather is chosen. Shown modal by
// the start button; hidden, never closed, so the ticks stay for the run.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <array>

#include "ui/programkontekst.h"

namespace svevelab {

class frm_Sjekkliste : public QDialog {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Bredde = 7425;
    static constexpr double Hoyde = 6780;

    explicit frm_Sjekkliste(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    QLabel* Bakgrunn = nullptr;  // the engraving of an old balloon
    QFrame* Shape1 = nullptr;
    QLabel* Image2 = nullptr;  // three rows of spiral rings
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Label8 = nullptr;  // "SJEKKLISTE"
    QLabel* Label2 = nullptr;
    std::array<QCheckBox*, 5> chk_Sjekk{};
    std::array<QLabel*, 5> Punkt{};  // Label3 to Label7, the items
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Avbryt = nullptr;

    void cmd_OK_Click();
    void cmd_Avbryt_Click();

    // A refused OK marks the items still unticked for a moment (a beep alone
    // goes unheard on many desktops); ticking an item takes its mark away.
    bool Er_Merket(int punkt) const;

protected:
    void changeEvent(QEvent* hendelse) override;
    void reject() override;  // Esc is "Avbryt"
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;  // a click on an item's text

private:
    void Sett_Tekster();
    // The colours of the texts and frames, from the palette in use.
    void Sett_Farger();
    void Merk_Manglende();
    void Merk(int punkt, bool merket);

    std::array<bool, 5> merket_{};
    QTimer merketid_;
};

}  // namespace svevelab
