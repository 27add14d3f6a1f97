// Enter on a focused button presses it, in any window of a run: push and
// picture buttons yes; check boxes, option buttons and buttons that stay
// pressed leave Enter to their window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#include "physics/flytur_data.h"
#include "ui/programkontekst.h"

namespace svevelab {
namespace {

struct Tilfelle {
    const char* navn;
    std::function<QAbstractButton*(QWidget*)> lag;
    Qt::Key tast;
    Qt::KeyboardModifiers andre;
    bool trykkes;
};

QAbstractButton* Trykknapp(QWidget* f) { return new QPushButton(QStringLiteral("OK"), f); }
QAbstractButton* Bildeknapp(QWidget* f) { return new QToolButton(f); }
QAbstractButton* Fast_Knapp(QWidget* f) {
    auto* knapp = new QToolButton(f);
    knapp->setCheckable(true);
    return knapp;
}
QAbstractButton* Avkrysning(QWidget* f) { return new QCheckBox(f); }
QAbstractButton* Valgknapp(QWidget* f) { return new QRadioButton(f); }

const Tilfelle tilfeller[] = {
    {"knapp, Enter", Trykknapp, Qt::Key_Return, Qt::NoModifier, true},
    {"knapp, tallblokkens Enter", Trykknapp, Qt::Key_Enter, Qt::KeypadModifier, true},
    {"bildeknapp", Bildeknapp, Qt::Key_Return, Qt::NoModifier, true},
    {"knapp, Shift+Enter", Trykknapp, Qt::Key_Return, Qt::ShiftModifier, false},
    {"knapp, en annen tast", Trykknapp, Qt::Key_A, Qt::NoModifier, false},
    {"knapp som blir stående nede", Fast_Knapp, Qt::Key_Return, Qt::NoModifier, false},
    {"avkrysningsboks", Avkrysning, Qt::Key_Return, Qt::NoModifier, false},
    {"valgknapp", Valgknapp, Qt::Key_Return, Qt::NoModifier, false},
};

TEST(Enter_Trykker_Knapp, I_et_hovedvindu) {
    Flytur_Data data;
    Programkontekst kontekst(data);
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        QMainWindow vindu;
        QAbstractButton* knapp = t.lag(&vindu);
        int trykk = 0;
        QObject::connect(knapp, &QAbstractButton::clicked, [&] { ++trykk; });
        vindu.show();
        knapp->setFocus();
        QTest::keyClick(knapp, t.tast, t.andre);
        EXPECT_EQ(trykk, t.trykkes ? 1 : 0);
    }
}

TEST(Enter_Trykker_Knapp, I_en_dialog_trykkes_knappen_med_fokus_ikke_standardknappen) {
    Flytur_Data data;
    Programkontekst kontekst(data);
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), &dialog);
    avbryt->move(0, 40);
    int ok_trykk = 0, avbryt_trykk = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++ok_trykk; });
    QObject::connect(avbryt, &QPushButton::clicked, [&] { ++avbryt_trykk; });
    dialog.show();
    QTest::keyClick(avbryt, Qt::Key_Return);
    EXPECT_EQ(avbryt_trykk, 1) << "once, not again by the dialog";
    EXPECT_EQ(ok_trykk, 0);
}

// Holding Enter down: the key repeats (a release and a press, both marked
// as repeats, again and again) until it is let go. The button is pressed
// once, and a dialog's default button not at all.
TEST(Enter_Trykker_Knapp, Holdt_nede_trykkes_knappen_en_gang) {
    Flytur_Data data;
    Programkontekst kontekst(data);
    const auto send = [](QWidget* til, QEvent::Type type, bool gjentatt) {
        QKeyEvent tast(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), gjentatt);
        QApplication::sendEvent(til, &tast);
    };
    for (const bool i_dialog : {false, true}) {
        SCOPED_TRACE(i_dialog ? "dialog" : "main window");
        std::unique_ptr<QWidget> vindu = i_dialog ? std::unique_ptr<QWidget>(new QDialog)
                                                  : std::unique_ptr<QWidget>(new QMainWindow);
        auto* standard = new QPushButton(QStringLiteral("OK"), vindu.get());
        standard->setDefault(true);
        auto* knapp = new QPushButton(QStringLiteral("Avbryt"), vindu.get());
        knapp->move(0, 40);
        auto* felt = new QLineEdit(vindu.get());
        felt->move(0, 80);
        int trykk = 0, standard_trykk = 0;
        QObject::connect(knapp, &QPushButton::clicked, [&] { ++trykk; });
        QObject::connect(standard, &QPushButton::clicked, [&] { ++standard_trykk; });
        vindu->show();
        knapp->setFocus();
        send(knapp, QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) {
            send(knapp, QEvent::KeyRelease, true);
            send(knapp, QEvent::KeyPress, true);
        }
        send(knapp, QEvent::KeyRelease, false);
        EXPECT_EQ(trykk, 1);
        EXPECT_EQ(standard_trykk, 0);

        // Held in a field, the window's default button is pressed once (Enter
        // in a one-line field means the default button in every window).
        felt->setFocus();
        send(felt, QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) send(felt, QEvent::KeyPress, true);
        send(felt, QEvent::KeyRelease, false);
        EXPECT_EQ(standard_trykk, 1);
    }
}

TEST(Enter_Trykker_Knapp, Ikke_en_avslatt_knapp_og_bare_mens_konteksten_lever) {
    QMainWindow vindu;
    auto* knapp = new QPushButton(QStringLiteral("OK"), &vindu);
    int trykk = 0;
    QObject::connect(knapp, &QPushButton::clicked, [&] { ++trykk; });
    vindu.show();
    {
        Flytur_Data data;
        Programkontekst kontekst(data);
        knapp->setEnabled(false);
        QTest::keyClick(knapp, Qt::Key_Return);
        EXPECT_EQ(trykk, 0);
        knapp->setEnabled(true);
        QTest::keyClick(knapp, Qt::Key_Return);
        EXPECT_EQ(trykk, 1);
    }
    // Without the context, Enter in a main window's field leaves its default
    // button alone (a main window has no default button of its own; a
    // desktop's key scheme may still press a focused button, so the check
    // goes through a field).
    auto* felt = new QLineEdit(&vindu);
    felt->move(0, 40);
    felt->show();
    knapp->setDefault(true);
    felt->setFocus();
    QTest::keyClick(felt, Qt::Key_Return);
    EXPECT_EQ(trykk, 1);
}

// Enter where it cannot press what has the focus: in a field, on a check
// box, an option button or a button that stays pressed, it presses the
// window's default button once and leaves the box as it was, in a dialog and
// in a main window alike (the flight window's plan), whatever key scheme the
// desktop brings.
TEST(Enter_Trykker_Knapp, I_felt_og_avkrysning_trykkes_standardknappen) {
    Flytur_Data data;
    Programkontekst kontekst(data);
    struct Kontroll {
        const char* navn;
        std::function<QWidget*(QWidget*)> lag;
    };
    const Kontroll kontroller[] = {
        {"felt", [](QWidget* f) -> QWidget* { return new QLineEdit(f); }},
        {"avkrysningsboks", Avkrysning},
        {"valgknapp", Valgknapp},
        {"knapp som blir stående nede", Fast_Knapp},
    };
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> vinduer[] = {
        {"dialog", [] { return std::make_unique<QDialog>(); }},
        {"hovedvindu", [] { return std::make_unique<QMainWindow>(); }},
    };
    for (const auto& [vindusnavn, lag_vindu] : vinduer) {
        for (const Kontroll& k : kontroller) {
            SCOPED_TRACE(std::string(vindusnavn) + ", " + k.navn);
            std::unique_ptr<QWidget> vindu = lag_vindu();
            auto* ok = new QPushButton(QStringLiteral("OK"), vindu.get());
            ok->setDefault(true);
            QWidget* kontroll = k.lag(vindu.get());
            kontroll->move(0, 40);
            int trykk = 0;
            QObject::connect(ok, &QPushButton::clicked, [&] { ++trykk; });
            vindu->show();
            kontroll->setFocus();
            auto* boks = qobject_cast<QAbstractButton*>(kontroll);
            const bool krysset_for = boks && boks->isChecked();

            QTest::keyClick(kontroll, Qt::Key_Return);
            EXPECT_EQ(trykk, 1);
            if (boks) EXPECT_EQ(boks->isChecked(), krysset_for);

            // A held key does not press it again.
            QKeyEvent holdt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(kontroll, &holdt);
            EXPECT_EQ(trykk, 1);
            if (boks) EXPECT_EQ(boks->isChecked(), krysset_for);

            // A default button that is switched off is not pressed.
            ok->setEnabled(false);
            QTest::keyClick(kontroll, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(trykk, 1);
        }
    }
}

}  // namespace
}  // namespace svevelab
