// The instruction slide show about real ballooning: fourteen slides, each a
// picture with a short text below it or to its right, paged with "Neste >"
// and "< Forrige". Not modal; "Avbryt" (on the last slide "Startmeny")
// closes it, and the next opening starts again at slide 1.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

#include "ui/bilderamme.h"
#include "ui/programkontekst.h"
#include "platform/tekstflate.h"

namespace svevelab {

class frm_Vis_Instr : public QWidget {
    Q_OBJECT

public:
    // Outer size (twips), and the top it keeps on the screen.
    static constexpr double Bredde = 8340;
    static constexpr double Hoyde = 6870;
    static constexpr double Topp = 1485;
    static constexpr int Antall_Lysbilder = 14;

    explicit frm_Vis_Instr(Programkontekst& kontekst);

    Programkontekst& kontekst;

    // The current slide, 100 to 113; the pupil sees Bilde_Nr - 99.
    std::int16_t Bilde_Nr = 100;
    // The first slide's texts are drawn (at the first paint).
    bool Tekst_Tegnet = false;

    Bilderamme* img_Visn_Ramme = nullptr;
    Tekstflate* pic_Tekst_H = nullptr;  // text below the picture
    Tekstflate* pic_Tekst_V = nullptr;  // text to the right of the picture
    QPushButton* cmd_neste = nullptr;
    QPushButton* cmd_Tilbake = nullptr;
    QPushButton* cmd_Avbryt = nullptr;
    // The slides' pictures, kept hidden: Img_Bilde[Bilde_Nr - 100].
    std::array<QLabel*, Antall_Lysbilder> Img_Bilde{};

    // Places the frame and the text box of slide n (100..113); the frame
    // already holds the slide's picture.
    void Plasser_Lysbilde(int n);
    // Clears both text boxes and prints slide n's text into its box.
    void Skriv_Lysbildetekst(int n);

    void cmd_neste_Click();
    void cmd_Tilbake_Click();
    void cmd_Avbryt_Click();

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    void paintEvent(QPaintEvent* hendelse) override;
    // There is no close box; should the window system close the show
    // anyway, it closes as "Avbryt" does.
    void closeEvent(QCloseEvent* hendelse) override;

private:
    // The title's dash has more room round it after "< Forrige".
    void Sett_Tittel(bool bred_strek);
    bool bred_strek_ = false;
    void Vis_Bilde(int n);
};

// The main menu's button: the show with the hourglass pointer while it
// opens; when it is open already, it is brought forward as it is.
void Vis_Instruksjon(Programkontekst& kontekst);

}  // namespace svevelab
