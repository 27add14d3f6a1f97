// A focus mark every pupil can see: a ring 3 px wide (black inside a white
// edge, so it shows on light and dark grounds alike) drawn round the control
// with the keyboard focus, outside it, so it never looks like a chosen or
// pressed state drawn inside a control (the wind-profile pictures). One ring
// for the whole program; it follows the focus from control to control. It
// lies on the control's window, above everything in it, so no frame or strip
// round the control cuts it off.
#pragma once

#include <QPointer>
#include <QWidget>

namespace svevelab {

class Fokusring : public QWidget {
public:
    // Width of the ring in logical pixels.
    static constexpr int Bredde = 3;

    // The program's ring, made the first time it is asked for.
    static Fokusring& Installer();

    // The control it is round now, or nullptr.
    QWidget* Kontroll() const { return kontroll_; }

protected:
    void paintEvent(QPaintEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    Fokusring();
    void Folg(QWidget* ny);
    void Plasser();

    QPointer<QWidget> kontroll_;
    // The control and the widgets it lies in up to its window: when any of
    // them moves, resizes, shows or hides, the ring follows.
    QList<QPointer<QWidget>> fulgte_;
};

}  // namespace svevelab
