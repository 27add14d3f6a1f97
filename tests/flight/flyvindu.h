// What the flight-window tests share: a loaded and shown frm_Anim over a
// fresh flight record, and small image helpers.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <memory>

#include "flight/frm_Anim.h"
#include "tests/support/testkontekst.h"
#include "physics/flytur_data.h"

namespace svevelab {

class Flyvindu : public ::testing::Test {
protected:
    // Weather as after start-up unless a test sets it before Apne().
    Flytur_Data data;
    std::unique_ptr<Testkontekst> kontekst;
    frm_Anim* vindu = nullptr;

    void SetUp() override {
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Variabel;
        data.Last = 80;
    }

    void TearDown() override { kontekst.reset(); }

    frm_Anim& Apne(bool vis = true) {
        kontekst = std::make_unique<Testkontekst>(data);
        vindu = &kontekst->Hent<frm_Anim>();
        if (vis) {
            vindu->show();
            QApplication::processEvents();
        }
        return *vindu;
    }

    // The window repaints as when it is shown again.
    void Vis_Paa_Nytt() {
        vindu->hide();
        QApplication::processEvents();
        vindu->show();
        QApplication::processEvents();
    }

    QImage Scene() const { return vindu->pic_Ocean->Tegning().convertToFormat(QImage::Format_RGB32); }
    QImage Landskap() const { return vindu->Landskap().convertToFormat(QImage::Format_RGB32); }
};

// Pixels of `a` that differ from `b`, outside the rectangle `unntatt`.
inline int Ulike_Piksler(const QImage& a, const QImage& b, const QRect& unntatt = QRect()) {
    int ulike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!unntatt.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++ulike;
    return ulike;
}

}  // namespace svevelab
