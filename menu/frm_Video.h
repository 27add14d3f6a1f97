// "Video": the window that opens the film "Ballongflyging.AVI" in a media
// strip; the pupil starts it with the strip's play button.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;

namespace svevelab {

class Mediekontroll;
class Programkontekst;

// The film beside the program file; when there is none, the installed one in
// the data folder.
QString Videofil();

class frm_Video : public QMainWindow {
    Q_OBJECT

public:
    // Loading the window opens the media device; whether that worked is
    // told by Lasting_Lyktes.
    explicit frm_Video(Programkontekst& kontekst);

    bool Lasting_Lyktes() const { return lastet_; }

    QAction* mnu_Avslutt = nullptr;
    Mediekontroll* MMControl1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* Pilsymbol = nullptr;  // the play arrow after Label3 (Line1-Line5, Shape1)

    // Every text of the window in the form in use; again at every switch.
    void Sett_Tekster();

protected:
    void changeEvent(QEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;

private:
    void Form_Load();

    Programkontekst& kontekst_;
    bool lastet_ = false;
};

// cmd_Video of the main menu: shows the video window, not modal. A window
// that is already open is only brought forward. When the media component is
// missing or fails: "Finner ikke komponent for å vise video." and no window.
void Vis_Video(Programkontekst& kontekst);

}  // namespace svevelab
