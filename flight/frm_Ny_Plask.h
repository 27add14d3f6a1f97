// The crash window "Havari": a surface laid exactly over the flight window,
// with a photograph of a balloon seen from below, on which the flight window
// lets the sea rise after a landing in the sea. Its client area draws in a
// scale of 200 × 200 units, origin top left, y downwards.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "ui/programkontekst.h"

namespace svevelab {

class frm_Ny_Plask : public QWidget {
    Q_OBJECT
public:
    static constexpr float Skala = 200;  // units across and down

    explicit frm_Ny_Plask(Programkontekst& kontekst);

    Programkontekst& kontekst;

    QLabel* pic_Ball_Bilde = nullptr;

    float ScaleWidth() const { return Skala; }
    float ScaleHeight() const { return Skala; }

    // A filled box from (x1, y1) to (x2, y2) in scale units, drawn on the
    // window's own surface (under the photograph).
    void Fyll(float x1, float y1, float x2, float y2, const QColor& farge);
    const QImage& Tegning() const { return tegning_; }

protected:
    void changeEvent(QEvent* hendelse) override;
    void paintEvent(QPaintEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;
    void resizeEvent(QResizeEvent* hendelse) override;

private:
    void Dekk_Flyvinduet();  // the flight window's frame, exactly
    void Tilpass_Tegning();  // the drawing surface as large as the client area
    QImage tegning_;
};

}  // namespace svevelab
