// The balloon certificate of a target landing: a borderless, decorated
// window with the pilot, the weather, the load, the flight time and the
// propane used, that can be printed. It prefers the calligraphic "Monotype
// Corsiva" and falls back to "Times New Roman".
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/programkontekst.h"

namespace svevelab {

class frm_Diplom : public QDialog {
    Q_OBJECT
public:
    // Size, twips (no border).
    static constexpr double Bredde = 4815;
    static constexpr double Hoyde = 6750;

    explicit frm_Diplom(Programkontekst& kontekst);
    ~frm_Diplom() override;

    Programkontekst& kontekst;
    Flytur_Data& data;

    QLabel* Bakgrunn = nullptr;  // the window picture
    QFrame* Kantlinje = nullptr;
    QLabel* Image3 = nullptr;  // corner ornaments: top left,
    QLabel* Image1 = nullptr;  // top right,
    QLabel* Image4 = nullptr;  // bottom left,
    QLabel* Image2 = nullptr;  // bottom right
    QLabel* Label1 = nullptr;  // "Ballongsertifikat"
    QLabel* lbl_PilotNavn = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;  // "Last:"
    QLabel* lbl_Masse = nullptr;
    QLabel* lbl_kg = nullptr;
    QLabel* Label9 = nullptr;  // "Ute-temperatur:"
    QLabel* lbl_Ute_Temp = nullptr;
    QLabel* Label4 = nullptr;  // the raised degree sign
    QLabel* Label5 = nullptr;  // "C"
    QLabel* Label6 = nullptr;  // "Vindprofil:"
    QLabel* lbl_VindProfil = nullptr;
    QLabel* Label8 = nullptr;  // "Tid:"
    QLabel* lbl_Tid = nullptr;
    QLabel* Label10 = nullptr;  // "Propanforbruk:"
    QLabel* lbl_Propan_Verdi = nullptr;
    QLabel* Label7 = nullptr;  // "gram/kg "
    QPushButton* Command1 = nullptr;  // "Lukk"
    QPushButton* Command2 = nullptr;  // "Skriv ut"
    QPushButton* cmd_Pdf = nullptr;   // "Lagre som PDF": the certificate with its date

    // The 17 labels whose font Skift_Font changes, in its order.
    std::array<QLabel*, 17> Skriftetiketter() const;

    // True when one of the system's fonts is "Monotype Corsiva" (any case).
    static bool Finner_Monotype_Corsiva_Font();
    // "Times New Roman" for the 17 labels, sizes and styles kept.
    void Skift_Font();

    void Command1_Click();  // "Lukk"
    void Command2_Click();  // "Skriv ut"
    void cmd_Pdf_Click();

    // Every text in the written standard the program speaks now.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    void reject() override { Command1_Click(); }  // Esc is "Lukk"
};

}  // namespace svevelab
