// The size of the windows: the fit for a screen, the stored choice, the
// scale factor a start takes from it, and the program's restart.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "platform/malform.h"
#include "platform/storrelse.h"
#include "tests/support/miljovariabel.h"

namespace svevelab {
namespace {

using test::Miljovariabel_Vakt;

// The expected factor is the largest multiple of 0.25 at which the window fits inside the free
// area, kept between 1.0 and 4.0. For 1920 × 1040: 1040 / 465 ≈ 2.24 and 1920 / 633 ≈ 3.03, so the
// height decides and 2.24 drops to 2.0. One pixel short of 150 % gives 696.5 / 465 ≈ 1.498, which
// drops to 1.25.
TEST(Tilpasset_Faktor, StorsteKvartSomFaarVinduetInnPaaDetLedige) {
    const QSizeF vindu(633, 465);
    struct Tilfelle {
        const char* hva;
        QSizeF ledig;
        double ventet;
    };
    const Tilfelle tilfeller[] = {
        {"1920 x 1080 projector with a panel: the height decides", {1920, 1040}, 2.0},
        {"exactly 150 % of the window", {633 * 1.5, 465 * 1.5}, 1.5},
        {"one pixel short of 150 %", {633 * 1.5, 465 * 1.5 - 1}, 1.25},
        {"the width decides", {633 * 1.3, 2000}, 1.25},
        {"smaller than the window: never below 100 %", {500, 400}, 1.0},
        {"a wall: at most 400 %", {20000, 20000}, 4.0},
        {"no free area at all", {0, 0}, 1.0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        EXPECT_DOUBLE_EQ(Tilpasset_Faktor(t.ledig, vindu), t.ventet);
    }
    // A zero window size cannot be divided into the free area, and it yields 1.0 rather than a
    // huge or undefined factor.
    EXPECT_DOUBLE_EQ(Tilpasset_Faktor({1920, 1080}, {0, 0}), 1.0) << "no window size known";
}

// The user's configuration in a folder of the test's own.
class Lagret_Storrelse_Test : public ::testing::Test {
protected:
    // Declared before `config` so that the folder exists when the variable is set, since members
    // are built in declaration order.
    QTemporaryDir mappe;
    // Points XDG_CONFIG_HOME at the temporary folder, which the check at the end of the round-trip
    // test confirms through Malform_Innstillingsfil.
    Miljovariabel_Vakt config{"XDG_CONFIG_HOME", QFile::encodeName(mappe.path())};

    // Writes a raw key straight into the INI file, bypassing Lagre_Storrelse, so a test can store
    // values the program itself would never write. sync() flushes the write before the code under
    // test reads the file.
    void Skriv_Rad(const QString& nokkel, const QString& verdi) {
        QSettings fil(Malform_Innstillingsfil(), QSettings::IniFormat);
        fil.setValue(nokkel, verdi);
        fil.sync();
    }
};

TEST_F(Lagret_Storrelse_Test, HvertValgLesesTilbakeSomDetBleLagret) {
    EXPECT_EQ(Lagret_Storrelse(), std::nullopt) << "nothing stored yet";
    // Every value is saved and read back in turn; a later save must overwrite the earlier one.
    for (Storrelse s : {Storrelse::Prosent_100, Storrelse::Prosent_125, Storrelse::Prosent_150,
                        Storrelse::Prosent_200, Storrelse::Tilpass}) {
        Lagre_Storrelse(s);
        EXPECT_EQ(Lagret_Storrelse(), s);
    }
    EXPECT_TRUE(Malform_Innstillingsfil().startsWith(mappe.path())) << "beside the written standard";
}

TEST_F(Lagret_Storrelse_Test, ValgetLiggerVedSidenAvMalformenUtenAaRoreDen) {
    // Both settings live in one file, and saving the size must leave the written standard in
    // place.
    Lagre_Malform(Malform::Nynorsk);
    Lagre_Storrelse(Storrelse::Prosent_150);
    EXPECT_EQ(Lagret_Malform(), Malform::Nynorsk);
    EXPECT_EQ(Lagret_Storrelse(), Storrelse::Prosent_150);
}

TEST_F(Lagret_Storrelse_Test, FaktorVedStartFraDetLagrede) {
    struct Tilfelle {
        const char* storrelse;  // nullptr: not stored
        const char* tilpasning;  // nullptr: not stored
        double ventet;
    };
    // Fixed choices give their percent / 100, and the stored fit factor is ignored unless the
    // choice is "tilpass" ("150" with "3" gives 1.5). "tilpass" uses the factor only when it
    // parses with a decimal point and lies in range. A missing, unparsable or out-of-range factor,
    // an unknown choice, a wrong case or an empty string all give 1.0.
    const Tilfelle tilfeller[] = {
        {nullptr, nullptr, 1.0},
        {"100", nullptr, 1.0},
        {"125", nullptr, 1.25},
        {"150", "3", 1.5},
        {"200", nullptr, 2.0},
        {"tilpass", "2.25", 2.25},
        {"tilpass", nullptr, 1.0},
        {"tilpass", "9", 1.0},    // out of range
        {"tilpass", "0.5", 1.0},  // out of range
        {"tilpass", "nan", 1.0},
        {"tilpass", "2,25", 1.0},  // not our number form
        {"175", nullptr, 1.0},     // no choice the menu offers
        {"TILPASS", "2", 1.0},
        {"", nullptr, 1.0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(std::string(t.storrelse ? t.storrelse : "(none)") + " / " + (t.tilpasning ? t.tilpasning : "(none)"));
        // The fixture folder is shared by every case of the loop, so the file is removed to keep
        // one case's rows from reaching the next.
        QFile::remove(Malform_Innstillingsfil());
        if (t.storrelse) Skriv_Rad(QStringLiteral("storrelse"), QString::fromLatin1(t.storrelse));
        if (t.tilpasning) Skriv_Rad(QStringLiteral("tilpasset_faktor"), QString::fromLatin1(t.tilpasning));
        EXPECT_DOUBLE_EQ(Faktor_Ved_Start(), t.ventet);
    }
}

TEST_F(Lagret_Storrelse_Test, TilpasningenLesesTilbakeMedNorskeTallSomStandard) {
    // The windows make Norwegian (decimal comma) the default locale.
    const QLocale for_ = QLocale();
    // Since a comma form such as "2,25" is rejected at start, the fit factor must be written and
    // read back the same way whatever the default locale is.
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    Lagre_Tilpasning(1.75);
    EXPECT_EQ(Lagret_Tilpasning(), 1.75);
    // Restores the previous default so later tests in the same process are not run with a decimal
    // comma.
    QLocale::setDefault(for_);
}

// --- In processes of their own ------------------------------------------

// Real processes: the deadlines are real time and generous.
constexpr int Frist_Ms = 60000;

class Storrelse_Ved_Start : public Lagret_Storrelse_Test {
protected:
    // Runs the helper in the given mode with the test's configuration and,
    // when `brukerens` is set, QT_SCALE_FACTOR set by the user.
    QString Kjor(const QStringList& argumenter, const QByteArray& brukerens = QByteArray()) {
        // The helper STORRELSESPROVE runs as a separate process because Qt reads QT_SCALE_FACTOR
        // only when the application is created.
        QProcess prove;
        QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the helper create its application without a display.
        miljo.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Passed explicitly so the child reads the test's own settings file rather than the
        // user's.
        miljo.insert(QStringLiteral("XDG_CONFIG_HOME"), mappe.path());
        // Dropped so a scale factor in the caller's environment cannot leak into a case that
        // expects none.
        miljo.remove(QStringLiteral("QT_SCALE_FACTOR"));
        // isNull tells "not set" apart from "set to an empty value", since a default QByteArray is
        // null but QByteArray("") is not.
        if (!brukerens.isNull()) miljo.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(brukerens));
        prove.setProcessEnvironment(miljo);
        prove.start(QStringLiteral(STORRELSESPROVE), argumenter);
        // EXPECT rather than ASSERT, so that on a timeout the output is still read and returned
        // and the comparison that follows fails readably.
        EXPECT_TRUE(prove.waitForFinished(Frist_Ms));
        EXPECT_EQ(prove.exitCode(), 0) << prove.readAllStandardError().toStdString();
        return QString::fromUtf8(prove.readAllStandardOutput()).trimmed();
    }

    // The file the detached program writes, once it is there.
    static QStringList Vent_Paa_Fil(const QString& sti) {
        // The detached child is not waited for, so the file is polled every 20 ms until it appears
        // or the deadline passes.
        QDeadlineTimer frist(Frist_Ms);
        while (!QFile::exists(sti) && !frist.hasExpired()) QThread::msleep(20);
        QFile fil(sti);
        // A missing file gives a marker line that makes the comparison fail with a readable value.
        if (!fil.open(QIODevice::ReadOnly)) return {QStringLiteral("(no file)")};
        return QString::fromUtf8(fil.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(Storrelse_Ved_Start, DetLagredeValgetBlirQtsSkalaMenBrukerensEgenVinner) {
    struct Tilfelle {
        const char* lagret;  // nullptr: nothing stored
        QByteArray brukerens;
        const char* ventet;
    };
    // "forhold" is the scale the helper reports. The stored choice becomes Qt's scale, but a
    // QT_SCALE_FACTOR set by the user wins over it, so 150 stored with 1.25 set gives 1.25.
    const Tilfelle tilfeller[] = {
        {nullptr, QByteArray(), "forhold: 1"},
        {"150", QByteArray(), "forhold: 1.5"},
        {"200", QByteArray(), "forhold: 2"},
        {"150", QByteArray("1.25"), "forhold: 1.25"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.lagret ? t.lagret : "(none)");
        QFile::remove(Malform_Innstillingsfil());
        if (t.lagret) Skriv_Rad(QStringLiteral("storrelse"), QString::fromLatin1(t.lagret));
        EXPECT_EQ(Kjor({QStringLiteral("skala")}, t.brukerens), QString::fromLatin1(t.ventet));
    }
}

TEST_F(Storrelse_Ved_Start, OmstartenGirArgumenteneUrortOgBrukerensMiljo) {
    // Words a shell would act on reach the program as they are.
    const QStringList argumenter = {QStringLiteral("--last=75.5"), QStringLiteral("to ord"),
                                    QStringLiteral("$(touch nei); `nei` | > *"), QStringLiteral("'\"")};
    // 200 is stored so the program would scale itself, which makes it visible whether its own
    // choice leaks into the child.
    Skriv_Rad(QStringLiteral("storrelse"), QStringLiteral("200"));
    struct Tilfelle {
        const char* hva;
        QByteArray brukerens;
        const char* barnets;
    };
    const Tilfelle tilfeller[] = {
        {"the program's own choice is not passed on", QByteArray(), "QT_SCALE_FACTOR unset"},
        {"the user's own setting is", QByteArray("1.25"), "QT_SCALE_FACTOR=1.25"},
    };
    int n = 0;
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        // Each case gets its own file, so a file left late by one case cannot satisfy the next.
        const QString fil = QDir(mappe.path()).filePath(QStringLiteral("barn%1.txt").arg(++n));
        Kjor(QStringList{QStringLiteral("start-barn"), fil} + argumenter, t.brukerens);
        // The entry added to the environment arrives as well.
        const QStringList ventet =
            argumenter + QStringList{QString::fromLatin1(t.barnets), QStringLiteral("SVEVELAB_PILOTNAVN=%C3%85se")};
        EXPECT_EQ(Vent_Paa_Fil(fil), ventet);
    }
    // The absent file shows that no shell ran the $(touch nei) argument on the way to the child.
    EXPECT_FALSE(QFile::exists(QDir(mappe.path()).filePath(QStringLiteral("nei"))));
}

}  // namespace
}  // namespace svevelab
