// What the tests of the main menu, the start sequence and the diagrams share:
// a flight record with the weather defaults of start-up, the window context
// over it, and the test platform that answers the boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/testkontekst.h"
#include "physics/flytur_data.h"
#include "platform/twips.h"
#include "tests/support/miljovariabel.h"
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
    Testkontekst kontekst{data};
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

// The user's data, cache, config and documents folders moved into a
// temporary folder of this test's own for as long as the object lives, so
// tests that run at the same time never share the score file or the written
// documents, and no test writes into the real user's folders.
class Egne_Brukermapper {
public:
    Egne_Brukermapper()
        : data_("XDG_DATA_HOME", QFile::encodeName(Data())),
          cache_("XDG_CACHE_HOME", QFile::encodeName(Cache())),
          config_("XDG_CONFIG_HOME", QFile::encodeName(Config())),
          testmodus_(QStandardPaths::isTestModeEnabled()) {
        // Test mode would put cache and data in one shared folder and send
        // the documents folder to the real home.
        QStandardPaths::setTestModeEnabled(false);
        // The documents folder is named in the user's folder list.
        QDir().mkpath(Config());
        QFile liste(mappe_.filePath(QStringLiteral("config/user-dirs.dirs")));
        if (liste.open(QIODevice::WriteOnly))
            liste.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(Dokumenter()) + "\"\n");
    }
    ~Egne_Brukermapper() { QStandardPaths::setTestModeEnabled(testmodus_); }
    Egne_Brukermapper(const Egne_Brukermapper&) = delete;
    Egne_Brukermapper& operator=(const Egne_Brukermapper&) = delete;

    QString Sti() const { return mappe_.path(); }
    QString Data() const { return mappe_.filePath(QStringLiteral("data")); }
    QString Cache() const { return mappe_.filePath(QStringLiteral("cache")); }
    QString Config() const { return mappe_.filePath(QStringLiteral("config")); }
    QString Dokumenter() const { return mappe_.filePath(QStringLiteral("Dokumenter")); }

private:
    QTemporaryDir mappe_;  // first: the variables below name folders in it
    test::Miljovariabel_Vakt data_, cache_, config_;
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
