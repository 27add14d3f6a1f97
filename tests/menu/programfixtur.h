// What the tests of the main menu, the start sequence and the diagrams share:
// a flight record with the weather defaults of start-up, the window context
// over it, and the test platform that answers the boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ui/programkontekst.h"
#include "physics/flytur_data.h"
#include "platform/twips.h"
#include "tests/support/test_plattform.h"

namespace svevelab {

class Programfixtur : public ::testing::Test {
protected:
    Programfixtur() {
        // As the splash leaves them.
        data.Vaer_Fra_Start = true;
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Variabel;
    }

    Flytur_Data data;
    Programkontekst kontekst{data};
    Testplattform& tp = testplattform();

    // Lets the event loop run, and windows closed with Lukk be destroyed.
    static void Behandle_Hendelser() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static void Klikk(QWidget* kontroll) {
        ASSERT_NE(kontroll, nullptr);
        ASSERT_TRUE(kontroll->isVisible()) << kontroll->objectName().toStdString();
        ASSERT_TRUE(kontroll->isEnabled()) << kontroll->objectName().toStdString();
        QTest::mouseClick(kontroll, Qt::LeftButton);
    }

    // Replaces a field's text by typing, as the pupil would.
    static void Skriv(QLineEdit* felt, const QString& tekst) {
        felt->setFocus();
        felt->selectAll();
        QTest::keyClick(felt, Qt::Key_Delete);
        QTest::keyClicks(felt, tekst);
    }
};

// The user's data and cache directories moved into a temporary directory of
// this test's own for as long as the object lives, so tests that run at the
// same time never share the score file or the written documents.
class Egne_Brukermapper {
public:
    Egne_Brukermapper()
        : data_(qgetenv("XDG_DATA_HOME")), cache_(qgetenv("XDG_CACHE_HOME")),
          testmodus_(QStandardPaths::isTestModeEnabled()) {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", QFile::encodeName(mappe_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(mappe_.filePath(QStringLiteral("cache"))));
    }
    ~Egne_Brukermapper() {
        Sett_Tilbake("XDG_DATA_HOME", data_);
        Sett_Tilbake("XDG_CACHE_HOME", cache_);
        QStandardPaths::setTestModeEnabled(testmodus_);
    }
    Egne_Brukermapper(const Egne_Brukermapper&) = delete;
    Egne_Brukermapper& operator=(const Egne_Brukermapper&) = delete;

private:
    static void Sett_Tilbake(const char* navn, const QByteArray& verdi) {
        if (verdi.isNull())
            qunsetenv(navn);
        else
            qputenv(navn, verdi);
    }
    QTemporaryDir mappe_;
    QByteArray data_, cache_;
    bool testmodus_;
};

// The controls on `flate` that stick out of it, by name (the pupil would
// see them cut off), leaving out those named in `unntatt`.
inline QStringList Utenfor(const QWidget& flate, const QList<const QWidget*>& unntatt = {}) {
    QStringList utenfor;
    for (const QWidget* kontroll : flate.findChildren<QWidget*>()) {
        if (unntatt.contains(kontroll) || !kontroll->isVisibleTo(&flate)) continue;
        const QRect rekt(kontroll->mapTo(&flate, QPoint(0, 0)), kontroll->size());
        if (!flate.rect().contains(rekt))
            utenfor << kontroll->objectName() + QLatin1Char(' ') + kontroll->metaObject()->className();
    }
    return utenfor;
}

inline void Forvent_Plass(const QWidget& vindu, double left, double top) {
    const twips::Vindusplass plass = twips::Ytre(vindu);
    EXPECT_NEAR(plass.Left, left, 1e-6) << vindu.windowTitle().toStdString();
    EXPECT_NEAR(plass.Top, top, 1e-6) << vindu.windowTitle().toStdString();
}

}  // namespace svevelab
