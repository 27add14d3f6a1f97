// A window shown through Vis_Vindu lies on the screen's free area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/plattform.h"
#include "ui/vis_vindu.h"

namespace svevelab {
namespace {

// The frame keeps its size and moves the least distance onto the area. Off the bottom, 600+300
// passes the area's end at 720, so y becomes 720-300=420. A frame larger than the area is put at
// its top-left, so y=30 keeps the title bar reachable.
TEST(Innenfor, FlytterMinstMuligInnPaaDetLedigeOmradet) {
    const QRect ledig(0, 30, 1280, 690);  // a panel of 30 px at the top
    struct Tilfelle {
        const char* hva;
        QRect ramme;
        QRect ventet;
    };
    const Tilfelle tilfeller[] = {
        {"already inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"off the bottom", {100, 600, 400, 300}, {100, 420, 400, 300}},
        {"off the right", {1100, 100, 400, 300}, {880, 100, 400, 300}},
        {"under the panel and off the left", {-50, 0, 400, 300}, {0, 30, 400, 300}},
        {"off both far edges", {2000, 2000, 400, 300}, {880, 420, 400, 300}},
        {"taller than the area keeps its title bar", {100, 200, 400, 900}, {100, 30, 400, 900}},
        {"wider and taller than the area", {-300, -300, 1500, 900}, {0, 30, 1500, 900}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        EXPECT_EQ(Innenfor(t.ramme, ledig), t.ventet);
    }
    // An empty area means no screen is known.
    EXPECT_EQ(Innenfor(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10)) << "no area known: left alone";
}

TEST(Vis_Vindu, FlytterEtVinduSomLiggerUtenforSkjermenInnPaaDen) {
    QWidget vindu;
    vindu.resize(200, 100);
    const QRect ledig = plattform().Skjerm();
    // The 200x100 window starts 50 px from the right and 20 px from the bottom, so it reaches past
    // both edges.
    vindu.move(ledig.right() - 50, ledig.bottom() - 20);
    Vis_Vindu(vindu);
    EXPECT_TRUE(vindu.isVisible());
    // frameGeometry includes the window's border and title bar, so the whole window must fit.
    EXPECT_TRUE(ledig.contains(vindu.frameGeometry()))
        << vindu.frameGeometry().x() << "," << vindu.frameGeometry().y() << " on " << ledig.width() << "x"
        << ledig.height();
}

}  // namespace
}  // namespace svevelab
