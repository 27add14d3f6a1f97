// The focus ring: round the focused control, outside it, dark and at least
// 2 px wide, following the focus, and outliving the windows it was in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "ui/fokusring.h"

namespace svevelab {
namespace {

// The darkest value of the pixels of `bilde` in the column `x`, rows y0..y1.
int Morkeste_I_Kolonne(const QImage& bilde, int x, int y0, int y1) {
    int morkest = 255;
    for (int y = y0; y <= y1; ++y) morkest = std::min(morkest, qGray(bilde.pixel(x, y)));
    return morkest;
}

TEST(Fokusring, FolgerFokusetUtenforKontrollen) {
    Fokusring::Installer();
    QWidget vindu;
    vindu.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
    vindu.resize(200, 120);
    auto* a = new QPushButton(QStringLiteral("A"), &vindu);
    a->setGeometry(20, 20, 60, 30);
    auto* b = new QToolButton(&vindu);
    b->setCheckable(true);
    b->setChecked(true);
    b->setGeometry(110, 20, 60, 60);
    auto* etikett = new QLabel(QStringLiteral("ingen fokus"), &vindu);
    etikett->setGeometry(20, 90, 100, 20);
    vindu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindu));
    QApplication::setActiveWindow(&vindu);

    for (QWidget* kontroll : std::initializer_list<QWidget*>{a, b}) {
        kontroll->setFocus();
        QApplication::processEvents();
        Fokusring& ring = Fokusring::Installer();
        ASSERT_EQ(ring.Kontroll(), kontroll);
        EXPECT_TRUE(ring.isVisible());
        EXPECT_EQ(ring.parentWidget(), &vindu);
        EXPECT_EQ(ring.geometry(), kontroll->geometry().adjusted(-3, -3, 3, 3));

        // Drawn: the two columns just left of the control are dark; the
        // ground beyond the ring is not.
        const QImage bilde = vindu.grab().toImage();
        const QRect r = kontroll->geometry();
        EXPECT_LT(Morkeste_I_Kolonne(bilde, r.left() - 1, r.top(), r.bottom()), 60);
        EXPECT_LT(Morkeste_I_Kolonne(bilde, r.left() - 2, r.top(), r.bottom()), 60);
        EXPECT_GT(Morkeste_I_Kolonne(bilde, r.left() - 5, r.top(), r.bottom()), 150);
        // The control itself is not covered.
        EXPECT_GT(qGray(bilde.pixel(r.center())), 60);
    }

    // A control that moves takes its ring along.
    b->move(100, 30);
    QApplication::processEvents();
    EXPECT_EQ(Fokusring::Installer().geometry(), b->geometry().adjusted(-3, -3, 3, 3));
    // A control that hides hides its ring.
    b->hide();
    QApplication::processEvents();
    EXPECT_FALSE(Fokusring::Installer().isVisible() && Fokusring::Installer().Kontroll() == b);
}

// A control in a strip no bigger than itself (the video's media strip):
// the ring is not cut off by the strip but shows round it on the window,
// and follows when the strip moves.
TEST(Fokusring, KuttesIkkeAvRammenKontrollenLiggerI) {
    Fokusring::Installer();
    QWidget vindu;
    vindu.setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
    vindu.resize(200, 120);
    auto* stripe = new QWidget(&vindu);
    stripe->setGeometry(40, 40, 60, 30);
    auto* knapp = new QPushButton(QStringLiteral("A"), stripe);
    knapp->setGeometry(0, 0, 60, 30);
    vindu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindu));
    QApplication::setActiveWindow(&vindu);
    knapp->setFocus();
    QApplication::processEvents();

    Fokusring& ring = Fokusring::Installer();
    ASSERT_EQ(ring.Kontroll(), knapp);
    EXPECT_EQ(ring.parentWidget(), &vindu);
    EXPECT_EQ(ring.geometry(), QRect(37, 37, 66, 36));
    const QImage bilde = vindu.grab().toImage();
    EXPECT_LT(Morkeste_I_Kolonne(bilde, 38, 40, 69), 60) << "left of the strip";
    EXPECT_LT(qGray(bilde.pixel(70, 38)), 60) << "above the strip";
    EXPECT_LT(qGray(bilde.pixel(70, 71)), 60) << "below the strip";

    stripe->move(80, 60);
    QApplication::processEvents();
    EXPECT_EQ(ring.geometry(), QRect(77, 57, 66, 36));
    stripe->hide();
    QApplication::processEvents();
    EXPECT_FALSE(ring.isVisible());
}

TEST(Fokusring, OverleverVinduetDenVarI) {
    Fokusring::Installer();
    auto forste = std::make_unique<QWidget>();
    auto* knapp = new QPushButton(QStringLiteral("A"), forste.get());
    forste->show();
    QApplication::setActiveWindow(forste.get());
    knapp->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(Fokusring::Installer().parentWidget(), forste.get());
    forste.reset();

    QWidget andre;
    auto* felt = new QPushButton(QStringLiteral("B"), &andre);
    andre.show();
    QApplication::setActiveWindow(&andre);
    felt->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Fokusring::Installer().Kontroll(), felt);
    EXPECT_EQ(Fokusring::Installer().parentWidget(), &andre);
}

}  // namespace
}  // namespace svevelab
