// A box that paints its frame's picture under itself must look exactly as
// when the frame paints itself behind the box: after showing, after a new
// text, after a move, at the screen's scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

#include "flight/fast_bakgrunn.h"

namespace svevelab {
namespace {

// A group box with a read-only, disabled, right-aligned line edit at a fixed place. Two of them
// are built the same way, so one can carry a Fast_Bakgrunn and be compared with the plain one.
struct Ramme_Med_Boks {
    QGroupBox ramme{QStringLiteral(" Kjøre-data ")};
    QLineEdit* boks = new QLineEdit(&ramme);

    explicit Ramme_Med_Boks(bool opak_ramme = true) {
        // A white palette with auto-fill makes the frame paint an opaque background of its own.
        if (opak_ramme) {
            QPalette palett = ramme.palette();
            palett.setColor(QPalette::Window, Qt::white);
            ramme.setPalette(palett);
            ramme.setAutoFillBackground(true);
        }
        ramme.resize(165, 121);
        boks->setGeometry(56, 94, 45, 20);
        boks->setAlignment(Qt::AlignRight);
        boks->setReadOnly(true);
        boks->setEnabled(false);
        // Shown and given events before use, so layout and first paint are done before any grab.
        ramme.show();
        QApplication::processEvents();
    }

    // Converted to RGB32 so the comparison looks only at colour, not alpha.
    QImage Bilde() { return ramme.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(Fast_Bakgrunn, BoksenSerUtSomNarRammenTegnesBakDen) {
    Ramme_Med_Boks vanlig, med_bilde;
    new Fast_Bakgrunn(*med_bilde.boks);
    // Over an opaque frame, the box must take over painting its whole area.
    ASSERT_TRUE(med_bilde.boks->testAttribute(Qt::WA_OpaquePaintEvent));
    struct Steg {
        const char* hva;
        QString tekst;
        QPoint plass;
    };
    const Steg steg[] = {
        {"shown", QStringLiteral(" "), QPoint(56, 94)},
        {"a new text", QStringLiteral("47"), QPoint(56, 94)},
        {"another", QStringLiteral("112"), QPoint(56, 94)},
        {"moved near the title and the edge", QStringLiteral("112"), QPoint(2, 4)},
        {"back", QStringLiteral("9"), QPoint(56, 94)},
    };
    for (const Steg& s : steg) {
        SCOPED_TRACE(s.hva);
        // Both frames get the same text and position in each step, so any difference in the grabs
        // comes from how the box is painted.
        for (Ramme_Med_Boks* r : {&vanlig, &med_bilde}) {
            r->boks->setText(s.tekst);
            r->boks->move(s.plass);
        }
        QApplication::processEvents();
        EXPECT_EQ(med_bilde.Bilde(), vanlig.Bilde());
    }
}

TEST(Fast_Bakgrunn, LarBoksenVaereNarRammenIkkeFyllerSegSelv) {
    Ramme_Med_Boks gjennomsiktig(false);
    new Fast_Bakgrunn(*gjennomsiktig.boks);
    // Over a frame that does not fill itself, the attribute stays off and the box is left as it
    // was.
    EXPECT_FALSE(gjennomsiktig.boks->testAttribute(Qt::WA_OpaquePaintEvent));
}

}  // namespace
}  // namespace svevelab
