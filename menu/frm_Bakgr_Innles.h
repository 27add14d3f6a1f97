// The main menu "Ballongferd": the map of the flight area, the cartoon of the
// route, the introduction text, the column of eight picture buttons and the
// menu bar. It is the hub the pupil returns to between activities. It is
// closed (not only hidden) when the flight window opens, and created afresh,
// centred again, the next time it is shown.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMainWindow>
#include <QPushButton>

#include "ui/programkontekst.h"
#include "ui/vindusramme.h"
#include "platform/tekstflate.h"
#include "platform/twips.h"
#include "text/malform.h"

namespace svevelab {

class Storrelsesmeny;

class frm_Bakgr_Innles : public QMainWindow {
    Q_OBJECT
public:
    // The client area holds the whole layout: the column of buttons reaches
    // 9375 twips to the right and the cartoon 6165 down. Outer size, twips:
    // that with the frame, the title bar and the menu bar.
    static constexpr double Klientbredde = 9375;
    static constexpr double Klienthoyde = 6165;
    static constexpr double Bredde = Ytre_Bredde(Klientbredde);
    static constexpr double Hoyde = Ytre_Hoyde(Klienthoyde, true);

    explicit frm_Bakgr_Innles(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    // Where the main menu stands (twips, outer frame). When it is closed:
    // where it stands once created again, centred on the screen.
    static twips::Vindusplass Plass(const Programkontekst& kontekst);
    static twips::Vindusplass Startplass();

    // --- Client area ---
    QWidget* Flate = nullptr;
    QLabel* Image1 = nullptr;  // cartoon of the route
    QLabel* Image2 = nullptr;  // map of the flight area
    Tekstflate* pic_Tekst = nullptr;
    QFrame* Picture3 = nullptr;  // the column of buttons

    // Picture buttons, top to bottom.
    QPushButton* cmd_Instruksjon = nullptr;
    QPushButton* cmd_Laere_Prog = nullptr;
    QPushButton* cmd_Video = nullptr;
    QPushButton* cmd_Starte = nullptr;
    QPushButton* cmd_Oppgaver = nullptr;
    QPushButton* cmd_Bygge = nullptr;
    QPushButton* cmd_Laerer = nullptr;
    QPushButton* cmd_Avslutt = nullptr;  // also Esc

    // --- Menus (each top-level menu as its menu action) ---
    QAction* mnu_Fil = nullptr;
    QAction* mnu_Avslutt = nullptr;
    QAction* mnu_Vis = nullptr;
    QAction* mnu_Loft_Diagram = nullptr;
    QAction* mnu_Resultater = nullptr;
    QAction* mnu_Mine_Flyturer = nullptr;
    QAction* mnu_Klasseoversikt = nullptr;
    QAction* mnu_Vaer = nullptr;
    QAction* mnu_Temp = nullptr;
    QAction* mnu_Trykk = nullptr;
    QAction* mnu_Vind = nullptr;
    QAction* mnu_Malform = nullptr;
    QAction* mnu_Bokmal = nullptr;
    QAction* mnu_Nynorsk = nullptr;
    QAction* mnu_Kontrast = nullptr;
    QAction* mnu_Hoy_Kontrast = nullptr;  // checkable
    Storrelsesmeny* mnu_Storrelse = nullptr;  // "&Størrelse", its own texts and handlers
    QAction* mnu_Hjelp = nullptr;
    QAction* mnu_Help_Loft = nullptr;
    QAction* mnu_Faser = nullptr;
    QAction* Mnu_Instrumenter = nullptr;
    QAction* Strek = nullptr;
    QAction* mnu_Om = nullptr;

    // --- Handlers ---
    // The introduction text, printed afresh on every repaint of pic_Tekst.
    static void pic_Tekst_Paint(Tekstflate& flate);
    void cmd_Starte_Click();
    void cmd_Avslutt_Click();  // also Esc and "&Avslutt"
    // "Målform": the form is stored for the user and every window switches.
    void Velg_Malform(Malform form);
    // "Høy kontrast": the palette is stored for the user and every window
    // switches.
    void Velg_Hoy_Kontrast(bool hoy);

    // Every text of the window (and the labels in its button pictures), in
    // the form in use; again at every switch of the form.
    void Sett_Tekster();

protected:
    // The close box ends the program, like "Avslutt".
    void closeEvent(QCloseEvent* hendelse) override;
    void changeEvent(QEvent* hendelse) override;

private:
    void Lag_Meny();
    void Lag_Kontrastmeny(QMenuBar& linje);
    void Sett_Menytekster();
    void Lag_Flate();
    QPushButton* Lag_Bildeknapp(const char* navn, const QString& bilde, double venstre, double topp);
    void Koble_Handlinger();
    void Form_Load();
};

}  // namespace svevelab
