// The diagram window: one of seven pictures (the lift diagram, two
// temperature diagrams, the pressure diagram, three wind diagrams). The
// weather menus and the lift-diagram entry of both the main menu and the
// flight window open it, and so does the weather window in the start
// sequence, whose "Lukk" then leads on to the load window. Created at its
// first use and afterwards only hidden.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <optional>

#include "diagrams/diagramkurver.h"
#include "ui/programkontekst.h"
#include "platform/twips.h"

namespace svevelab {

// Picture slots of img_Graf; slot 4 stays empty.
inline constexpr int Graf_Loft = 0;
inline constexpr int Graf_Temp_Hoy = 1;  // ground 5 °C
inline constexpr int Graf_Trykk = 2;
inline constexpr int Graf_Vind_1 = 3;
inline constexpr int Graf_Vind_2 = 5;
inline constexpr int Graf_Vind_3 = 6;
inline constexpr int Graf_Temp_Lav = 7;  // ground −10 °C

// The slot of the temperature diagram for a ground temperature, and of the
// wind diagram for a wind profile; none for a value outside the table.
std::optional<int> Temperaturgraf(float bakketemp);
std::optional<int> Vindgraf(int vindprofil);

// The curves a slot's picture draws; none for the empty slot.
std::optional<Diagramverdier> Verdier_For_Graf(int indeks);

class frm_Diagramtabell;

class frm_Diagram : public QDialog {
    Q_OBJECT
public:
    // The picture's size, twips. The window is as large as the picture and
    // its frame, so the whole picture shows.
    static constexpr double Bildebredde = 6255;
    static constexpr double Bildehoyde = 5535;

    explicit frm_Diagram(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    std::array<QPixmap, 8> img_Graf;  // the pictures, never shown themselves
    QLabel* img_Vis = nullptr;        // the picture shown
    QPushButton* cmd_lukk = nullptr;  // "Lukk"
    QPushButton* cmd_Tabell = nullptr;  // "Vis som tabell"

    // Puts the picture of a slot into img_Vis (none: the picture shown
    // stays) under the window's title, given in Bokmål (marked for
    // translation in this class's context) and shown in the program's
    // written standard; the picture's description and an open table follow.
    void Vis_Graf(const char* tittel, std::optional<int> indeks);
    // The slot img_Vis shows; none before the first picture.
    std::optional<int> Vist_Graf() const { return vist_; }

    void cmd_lukk_Click();
    // Shows the values of the diagram on show as a table.
    void cmd_Tabell_Click();
    // The table window, once it has been asked for.
    frm_Diagramtabell* Tabell() const { return tabell_; }

protected:
    void changeEvent(QEvent* hendelse) override;
    // Esc does nothing: only "Lukk" closes the window.
    void reject() override {}

private:
    void Sett_Tekster();
    void Tegn_Grafer();  // the pictures, their words in the written standard
    // The picture in words for a screen reader, and the table, follow the
    // diagram on show.
    void Beskriv_Vist_Graf();
    std::optional<int> vist_;
    const char* tittel_ = nullptr;
    frm_Diagramtabell* tabell_ = nullptr;
};

// The entries of the "V&ær" menu and "&Løft-diagram", in both windows.
enum class Diagramvalg { Loft, Temperatur, Trykk, Vind };

// Shows the chosen diagram for the current weather with its bottom-right
// corner on the bottom-right corner of `anker`, the window whose menu was
// used. A picture outside the table leaves the last one shown.
void Vis_Diagram_Fra_Meny(Programkontekst& kontekst, Diagramvalg valg, const QWidget& anker);

}  // namespace svevelab
