// A box that lies on an opaque frame and changes often, such as the phase-3
// temperature: it paints the frame's own picture under itself, taken once
// when it is shown, so that a new text repaints the box alone and not the
// whole frame behind it (a group box draws its whole panel, title and edge
// for the smallest repaint).
#pragma once

#include <QObject>
#include <QPixmap>

class QWidget;

namespace svevelab {

class Fast_Bakgrunn : public QObject {
public:
    // Does nothing when the box's parent does not fill its own background
    // opaquely: what lies under the box would then not be the parent alone.
    explicit Fast_Bakgrunn(QWidget& boks);

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void Ta_Bilde();

    QWidget& boks_;
    QPixmap bakgrunn_;  // the parent under the box, without the box
};

}  // namespace svevelab
