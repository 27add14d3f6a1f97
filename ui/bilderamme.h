// A picture frame that sizes itself to its picture, with or without a thin
// single-line border around it (the border adds one pixel on every side).
// The help window and the slide show show their pictures in one.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace svevelab {

class Bilderamme : public QLabel {
    Q_OBJECT

public:
    explicit Bilderamme(QWidget* forelder = nullptr);

    void Sett_Bilde(const QPixmap& bilde);
    void Sett_Kant(bool kant);
    bool Har_Kant() const { return frameShape() != QFrame::NoFrame; }

private:
    void Tilpass();
};

}  // namespace svevelab
