// The splash window: the product title, the version and the maker over a
// picture of a balloon. It sets the weather defaults of the flight data and
// after two seconds gives way to the main menu. It offers no control of its
// own.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <cstdint>

#include "ui/programkontekst.h"

namespace svevelab {

// The rights notice, on the splash and in the About window.
inline constexpr const char* Rettighetstekst = "© 2003 Nordvidd / Ingrid Fjellheim";

class frm_Aapning : public QFrame {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Bredde = 7515;
    static constexpr double Hoyde = 5010;

    explicit frm_Aapning(Programkontekst& kontekst);

    Programkontekst& kontekst;
    Flytur_Data& data;

    std::int16_t Pause_Ms = 0;  // how long the splash stays up

    QLabel* Bakgrunn = nullptr;  // the balloon picture
    QLabel* Label1 = nullptr;    // the title
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label4 = nullptr;  // the version
    QLabel* Label5 = nullptr;  // the maker
    QLabel* lbl_CopyRight = nullptr;
    QTimer* tmr_Pause = nullptr;

    void tmr_Pause_Timer();

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;

private:
    void Form_Load();
};

}  // namespace svevelab
