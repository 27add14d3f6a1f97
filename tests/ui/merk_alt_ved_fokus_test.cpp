// Entry fields that select their whole text when they get the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/merk_alt_ved_fokus.h"

namespace svevelab {
namespace {

// Three fields hold the same text "47,5", and only merket gets the helper. Each test does the same
// thing to vanlig first, to show that the whole-text selection comes from the helper alone.
class Merk_Alt : public ::testing::Test {
protected:
    QWidget vindu;
    QLineEdit* annet = new QLineEdit(&vindu);
    QLineEdit* merket = new QLineEdit(&vindu);
    QLineEdit* vanlig = new QLineEdit(&vindu);  // without the helper, for comparison

    void SetUp() override {
        auto* oppsett = new QVBoxLayout(&vindu);
        for (QLineEdit* felt : {annet, merket, vanlig}) {
            oppsett->addWidget(felt);
            felt->setText(QStringLiteral("47,5"));
        }
        Merk_Alt_Ved_Fokus(*merket);
        vindu.show();
        vindu.activateWindow();
        // Focus and clicks need an active window, so the test stops here if the window never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&vindu));
    }

    // Gives the focus to annet and lets the focus-out reach the other fields. It then clears their
    // selections, so the next check starts with nothing selected.
    void Fokus_Bort() {
        annet->setFocus();
        QApplication::processEvents();
        for (QLineEdit* felt : {merket, vanlig}) felt->deselect();
    }

    void Klikk(QLineEdit* felt) {
        // The click lands near the right end. A plain field just puts its cursor there and selects
        // nothing.
        QTest::mouseClick(felt, Qt::LeftButton, {}, QPoint(felt->width() - 8, felt->height() / 2));
        QApplication::processEvents();
    }
};

TEST_F(Merk_Alt, EtKlikkMerkerHeleTekstenDerEtVanligFeltSetterMarkoren) {
    Fokus_Bort();
    Klikk(vanlig);
    ASSERT_TRUE(vanlig->hasFocus());
    EXPECT_FALSE(vanlig->hasSelectedText());

    Fokus_Bort();
    Klikk(merket);
    ASSERT_TRUE(merket->hasFocus());
    EXPECT_EQ(merket->selectedText(), QStringLiteral("47,5"));
}

TEST_F(Merk_Alt, FokusFraProgrammetMerkerHeleTekstenOgSkrivingErstatterDen) {
    Fokus_Bort();
    vanlig->setFocus();
    EXPECT_FALSE(vanlig->hasSelectedText());

    Fokus_Bort();
    merket->setFocus();
    EXPECT_EQ(merket->selectedText(), QStringLiteral("47,5"));
    // The selection is replaced, so the text is "60" and not "47,560".
    QTest::keyClicks(merket, QStringLiteral("60"));
    EXPECT_EQ(merket->text(), QStringLiteral("60"));
}

}  // namespace
}  // namespace svevelab
