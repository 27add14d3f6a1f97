// The flight window: the scene with the balloon, the wind arrows and the map,
// the instruments, the plan frame " Kjøre-data ", the end buttons and the
// menus. It is created once per run and only hidden, never destroyed, while
// the program runs.
//
// The window's work is split over several files, each implementing members
// declared here: frm_Anim.cpp (layout, menus, load, repaint, retry and the
// end buttons), frm_Anim_scene.cpp (sprite, map, wind arrows),
// frm_Anim_instrumenter.cpp (dial, curve, tank, meter), frm_Anim_plan.cpp
// (the plan entry), frm_Anim_oppvarming.cpp (the ground heating),
// frm_Anim_flyging.cpp (the playback tick), frm_Anim_utfall.cpp (the end
// of a flight) and frm_Anim_tekster.cpp (its texts).
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

#include "flight/flygingsopplesning.h"
#include "flight/kontroller.h"
#include "flight/menytilstand.h"
#include "flight/scenebilder.h"
#include "flight/scenekart.h"
#include "ui/programkontekst.h"
#include "physics/bane.h"
#include "physics/flytur_data.h"
#include "platform/variometerlyd.h"

namespace svevelab {

class frm_Anim : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_Anim(Programkontekst& kontekst);
    ~frm_Anim() override;

    Programkontekst& kontekst;
    Flytur_Data& data;

    // --- Flight-window variables ---
    Baneberegning Beregning;         // computes the phases into data.Bane
    std::int16_t& Fase;              // Beregning.Fase
    std::int16_t& Antall_Steg_Fase1;  // Beregning.Antall_Steg_Fase1
    std::int16_t& Antall_Steg_Fase2;  // Beregning.Antall_Steg_Fase2
    std::int16_t Steg_Nr = 0;        // track point shown by the current tick
    float Tidsforskyvning = 60;      // s added to Tid_Total on the curve's time axis

    // --- Client area ---
    QWidget* Flate = nullptr;  // the client area under the menu bar

    // --- Scene ---
    Bildeboks* pic_Ocean = nullptr;
    static constexpr int Antall_Vindpiler = 60;
    std::array<Linjekontroll*, Antall_Vindpiler> Linje{};
    std::array<Linjekontroll*, Antall_Vindpiler> Spiss_Ovre{};
    std::array<Linjekontroll*, Antall_Vindpiler> Spiss_Nedre{};
    QLabel* lbl_VindStyrke_4 = nullptr;
    QLabel* lbl_VindStyrke_9 = nullptr;
    QLabel* lbl_VindStyrke_16 = nullptr;
    std::array<Bildekontroll*, Antall_Flammer> img_Fire{};
    Bildekontroll* pic_Fase3 = nullptr;
    Bildeboks* pic_Mask = nullptr;  // the mask
    Bildeboks* pic_Fish = nullptr;  // the sprite, in its 25 × 26 anchor box
    Bildeboks* pic_Save = nullptr;  // 58 × 60: the scene under the sprite

    // --- Map ---
    Bildeboks* pic_Kart = nullptr;  // twips scale
    Figurkontroll* shp_KartPunkt = nullptr;
    Figurkontroll* shp_Maalestokk = nullptr;  // the yellow scale bar
    QLabel* lbl_Kart_Lyfjord = nullptr;
    QLabel* lbl_Kart_Eidkjosen = nullptr;
    QLabel* lbl_Kart_Havnby = nullptr;
    QLabel* lbl_Kart_8km = nullptr;

    // --- Instruments ---
    Bildeboks* pic_Temp_Kurve = nullptr;  // pixel scale
    Linjekontroll* Lin_Soyle = nullptr;
    Figurkontroll* shp_Bakgr_Temp_diagr = nullptr;
    Bildeboks* pic_Tank = nullptr;  // scale 1.725 × 4.425
    Figurkontroll* Shp_Ro = nullptr;
    Figurkontroll* shp_Wh = nullptr;
    Bildeboks* Pic_Ec = nullptr;  // pixel scale
    Figurkontroll* Shp_Ec = nullptr;
    QLabel* Label9 = nullptr;
    Bildeboks* Picture1 = nullptr;  // the clock
    QLabel* lbl_New_Clock = nullptr;
    Bildekontroll* img_Brenner = nullptr;
    Bildekontroll* img_Flamme_Box = nullptr;
    QFrame* Frame2 = nullptr;
    Bildeboks* pic_Termometer_Skive = nullptr;  // scale 200 × 200 during every dial operation
    Linjekontroll* lin_Viser = nullptr;
    Figurkontroll* shp_Senter_Sirkel = nullptr;
    std::array<QLabel*, 5> lbl_Skive{};  // "40", "60", "80", "100", "120"
    QLabel* llbl_Termometer_Tekst = nullptr;

    // --- The plan frame " Kjøre-data " ---
    QGroupBox* Frame1 = nullptr;
    QLabel* Label4 = nullptr;  // "Temp."
    QLabel* Label5 = nullptr;  // "Tid (min)"
    QLabel* lbl_Fase1 = nullptr;
    QLabel* lbl_Fase2 = nullptr;
    QLabel* lbl_Fase3 = nullptr;
    QLineEdit* txt_Tg1 = nullptr;
    QLineEdit* txt_Tid1 = nullptr;
    QLineEdit* txt_Tg2 = nullptr;
    QLineEdit* txt_Tid2 = nullptr;
    QLineEdit* txt_Tg3 = nullptr;
    QPushButton* cmd_OK1 = nullptr;
    QPushButton* cmd_OK2 = nullptr;

    // --- End buttons ---
    QPushButton* cmd_nyttForsok = nullptr;   // "&Prøv igjen"
    QPushButton* cmd_Start_Bilde = nullptr;  // "&Til Startmeny"
    QPushButton* cmd_Grid = nullptr;         // "&Logg"
    QPushButton* cmd_Avslutt = nullptr;      // "&Avslutt"

    // The instruments' values and the status line for a screen reader.
    Flygingsopplesning* Opplesning = nullptr;

    // 200 ms, disabled until a phase plays.
    QTimer* tmr_Main = nullptr;

    // --- Menus (each top-level menu as its menu action) ---
    QAction* mnu_Fil = nullptr;
    QAction* mnu_Avslutt = nullptr;
    QAction* mnu_Vis = nullptr;
    QAction* mnu_Loft_diagram = nullptr;
    QAction* mnu_Resultater = nullptr;
    QAction* mnu_Vaer = nullptr;
    QAction* mnu_Temp = nullptr;
    QAction* mnu_Trykk = nullptr;
    QAction* mnu_Vind = nullptr;
    QAction* mnu_Endre = nullptr;
    QAction* mnu_Last = nullptr;
    QAction* mnu_Endre_Vaer = nullptr;
    QAction* mnu_Pilot = nullptr;
    QAction* mnu_Verktoy = nullptr;
    QAction* mnu_Vindpiler = nullptr;
    QAction* mnu_Variometer = nullptr;  // the variometer's tone, checkable, remembered
    QAction* mnu_Hjelp = nullptr;
    QAction* mnu_Help_Loft = nullptr;
    QAction* mnu_Faser = nullptr;
    QAction* mnu_Instrumenter = nullptr;
    QAction* mnu_Om = nullptr;

    // --- Scene ---
    Sceneskala Skala() const;
    float Skjerm_X(float avstand) const;
    float Skjerm_Y(float hoyde) const;
    float Y(float y) const;
    void Plasser_Ballong();                      // at the launch point, saving first
    void Flytt_Ballong(float avstand, float hoyde);  // restore, then save and draw at the new place
    void Tegn_Ballong();  // AND the mask, OR the sprite at (Ballong_X, Ballong_Y), no save
    void Lagre_Under_Ballong();  // saves the scene under the sprite's place into pic_Save
    void Fjern_Ballong();        // puts the saved scene back over the sprite
    QPoint Ballong_Enhetsplass() const;  // the sprite's top-left device pixel of the scene's drawing
    const QImage& Landskap() const { return landskap_; }
    const Ballongsprite& Sprite() const { return sprite_; }

    // Map: the point's top (twips) for a distance, and one tick's map work:
    // hide the point from 9500 m on, otherwise move it and draw the trail.
    float KartAvstand(float avstand) const;
    void Vis_KartPunkt(float avstand);

    void Vis_Vindpiler();
    void Skjul_Vindpiler();

    // --- Instruments ---
    float Venstre_Avst(float x) const;
    float Topp_Avst(float y) const;
    void Lag_Skala();
    void Merk_Termometer_Verdi(float temp);  // the needle stops at 20 °C
    // One curve point in pic_Temp_Kurve->ForeColor, and the column up to it.
    void Merk_Temp_Kurve(float temp, float tid);
    void PropanFlaske_Verdi(float kg);
    void Forbruk_Verdi(float gram_per_kg);
    void Nullstill_Instrumenter();
    void Tom_Temp_Kurve();  // wipes the curve (a retry)
    // The burner flame shows picture nr of img_Fire.
    void Vis_Flammebilde(int nr);

    // --- Plan frame ---
    void Vis_KjoreData_Ramme();
    void Skjul_KjoreData_Ramme();
    // The phase plans: check, store, compute, and start the playback
    // (frm_Anim_plan.cpp).
    void cmd_OK1_Click();
    void cmd_OK2_Click();

    // --- A flight ---
    // Before lift-off: the flame flickers, the tank empties by the heating's
    // propane and the curve rises (frm_Anim_oppvarming.cpp).
    void Flammer_og_Bakkeoppvarming();
    // One tick of tmr_Main: the next track point (frm_Anim_flyging.cpp).
    void tmr_Main_Timer();
    // The end of a flight at the point p, whose Kode is not 0; and its
    // effects (frm_Anim_utfall.cpp).
    void Flyturen_Slutt(const Banepunkt& p);
    void Rist_Landskap();
    void Vis_Plask();
    // Wave height at x on the crash window's 200 × 200 scale.
    float H(float x) const;
    // The button Enter presses.
    void Sett_Standardknapp(QPushButton* knapp);
    QPushButton* Standardknapp() const { return standardknapp_; }

    // --- Handlers ---
    void Form_Paint();            // the window's repaint sequence
    void pic_Ocean_Paint();       // the landscape was repainted: redraw the sprite
    void pic_Termometer_Skive_Paint();
    void mnu_Vindpiler_Click();
    void mnu_Variometer_Click();
    void cmd_nyttForsok_Click();  // "&Prøv igjen"
    void cmd_Start_Bilde_Click();  // "&Til Startmeny"
    void cmd_Avslutt_Click();     // "&Avslutt", button and menu

    // Shows the main menu after "&Til Startmeny" hid this window.
    void Vis_Startmeny();

    // The variometer's tone follows the playback (frm_Anim_variometer.cpp):
    // it starts with each phase, hears each tick's climb rate, and stops
    // wherever the playback stops. Nothing happens while the tone is off.
    void Start_Variometer();
    void Variometer_Stigning(float meter_per_sekund) {
        if (variometer_pa_ && variometer_) variometer_->Stigning(meter_per_sekund);
    }
    void Stopp_Variometer();
    // The sound in use; nullptr until the tone was first wanted in a flight.
    Variometerlyd* Variometer() const { return variometer_.get(); }

    // Every text the window shows, in the written standard the program
    // speaks now: at creation and at every switch (frm_Anim_tekster.cpp).
    void Sett_Tekster();

    // The window's state, and with it its menus (menytilstand.h).
    void Sett_Tilstand(Flyvindustilstand tilstand);
    Flyvindustilstand Tilstand() const { return tilstand_; }

signals:
    // A phase-1 plan was accepted: the flight has begun.
    void Flytur_Begynt();

protected:
    void showEvent(QShowEvent* hendelse) override;
    void hideEvent(QHideEvent* hendelse) override;
    void changeEvent(QEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;

private:
    void Lag_Meny();
    void Lag_Scene();
    void Lag_Kart();
    void Lag_Instrumenter();
    void Lag_Ramme();
    void Lag_Sluttknapper();
    void Sett_Stabling();
    void Last_Inn();
    // Every menu, button, field and timer connection (frm_Anim_kobling.cpp).
    void Koble();

    Ballongsprite sprite_;
    QImage landskap_;
    Pikselminne under_ballongen_;  // the scene where the sprite is taken away
    // The dial drawing's revision right after Lag_Skala drew the scale.
    std::uint64_t skive_med_skala_ = UINT64_MAX;
    QPushButton* standardknapp_ = nullptr;
    Flyvindustilstand tilstand_ = Flyvindustilstand::Planlegging;
    std::unique_ptr<Variometerlyd> variometer_;
    bool variometer_pa_ = false;
};

}  // namespace svevelab
