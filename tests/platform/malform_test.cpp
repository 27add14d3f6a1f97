// Switching the written standard: the built-in catalogues, Qt's own texts,
// Norwegian dates, a catalogue that is missing or broken, and the user's
// stored choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "platform/malform.h"
#include "platform/qt_plattform.h"
#include "tests/support/miljovariabel.h"

namespace svevelab {
namespace {

// Looks the text up through whatever translators are installed at the moment of the call; when
// none of them has it, Qt hands back the source text unchanged.
QString Oversatt(const char* kontekst, const char* tekst) {
    return QCoreApplication::translate(kontekst, tekst);
}

// Builds the entry field's standard menu anew on each call, so its texts follow the catalogues
// installed at that moment. The unique_ptr owns and deletes the menu. Separators are skipped, and
// the shortcut after a tab is cut off, so "&Angre\tCtrl+Z" gives "&Angre".
QStringList Menytekster(QLineEdit& felt) {
    std::unique_ptr<QMenu> meny(felt.createStandardContextMenu());
    QStringList tekster;
    for (QAction* valg : meny->actions())
        if (!valg->isSeparator()) tekster << valg->text().section(QLatin1Char('\t'), 0, 0);
    return tekster;
}

class Malformtest : public ::testing::Test {
protected:
    // Runs after every test: it points back to the built-in catalogue folder and returns to
    // Bokmål, so that a test left on Nynorsk or on an empty folder does not carry over into the
    // next one.
    ~Malformtest() override {
        Sett_Katalogmapper(QStringLiteral(":/i18n"), QString());
        Sett_Malform(Malform::Bokmal);
    }
};

TEST_F(Malformtest, Nynorsk_Og_Tilbake_Gir_Rett_Tekst_Og_Norsk_Lokale) {
    Sett_Malform(Malform::Nynorsk);
    EXPECT_EQ(Aktiv_Malform(), Malform::Nynorsk);
    EXPECT_GE(Installerte_Kataloger(), 3);  // menu, ui, platform at least
    EXPECT_EQ(Oversatt("Dokumenter", "Finner ikke Word"), QStringLiteral("Finn ikkje Word"));
    EXPECT_EQ(QLocale().language(), QLocale::NorwegianNynorsk);

    Sett_Malform(Malform::Bokmal);
    EXPECT_EQ(Oversatt("Dokumenter", "Finner ikke Word"), QStringLiteral("Finner ikke Word"));
    EXPECT_EQ(QLocale().language(), QLocale::NorwegianBokmal);
    EXPECT_EQ(Installerte_Kataloger(), 1);  // Qt's own texts in Bokmål
}

TEST_F(Malformtest, Qts_Egne_Tekster_Folger_Malformen) {
    QLineEdit felt;
    Sett_Malform(Malform::Bokmal);
    const QStringList bokmal = Menytekster(felt);
    EXPECT_TRUE(bokmal.contains(QStringLiteral("&Angre"))) << bokmal.join(u' ').toStdString();
    EXPECT_TRUE(bokmal.contains(QStringLiteral("Merk alt")));
    EXPECT_FALSE(bokmal.contains(QStringLiteral("&Undo")));
    // Qt's Nynorsk half runs only when this Qt installation ships its Nynorsk catalogue. Without
    // that catalogue, only the Bokmål texts are checked.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_nn.qm"))) {
        Sett_Malform(Malform::Nynorsk);
        const QStringList nynorsk = Menytekster(felt);
        EXPECT_FALSE(nynorsk.contains(QStringLiteral("&Undo"))) << nynorsk.join(u' ').toStdString();
        EXPECT_NE(nynorsk, bokmal);
    }
}

TEST_F(Malformtest, Manglende_Eller_Odelagt_Katalog_Gir_Bokmal_Aldri_Tom_Tekst) {
    QTemporaryDir tom;
    ASSERT_TRUE(tom.isValid());
    // An empty folder, then one whose catalogues are not catalogues at all.
    for (bool odelagt : {false, true}) {
        if (odelagt) {
            for (const char* navn : {"/menu_nn.qm", "/qt_nb.qm"}) {
                QFile fil(tom.path() + QString::fromLatin1(navn));
                ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
                fil.write("ikke en katalog");
            }
        }
        // Both folders point at the temporary directory, so neither the program's catalogues nor
        // Qt's are found.
        Sett_Katalogmapper(tom.path(), tom.path());
        Sett_Malform(Malform::Nynorsk);
        // Nynorsk stays the chosen form even with nothing installed. The texts then fall back to
        // their Bokmål sources rather than to empty strings.
        EXPECT_EQ(Installerte_Kataloger(), 0);
        EXPECT_EQ(Aktiv_Malform(), Malform::Nynorsk);
        EXPECT_EQ(Oversatt("Dokumenter", "Finner ikke Word"), QStringLiteral("Finner ikke Word"));
        QLineEdit felt;
        for (const QString& tekst : Menytekster(felt)) EXPECT_FALSE(tekst.isEmpty());
        // Each round starts from Bokmål, as the first one did.
        Sett_Malform(Malform::Bokmal);
    }
}

TEST_F(Malformtest, Lagret_Valg_Vinner_Over_Lokalet_Og_Odelagt_Valg_Glemmes) {
    // With no settings file there is no stored choice, so the locale decides at start.
    QFile::remove(Malform_Innstillingsfil());
    {
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so they are emptied to leave
        // LANG alone naming Nynorsk.
        test::Miljovariabel_Vakt lang("LANG", "nn_NO.UTF-8");
        test::Miljovariabel_Vakt alle("LC_ALL", "");
        test::Miljovariabel_Vakt meldinger("LC_MESSAGES", "");
        test::Miljovariabel_Vakt sprak("LANGUAGE", "");
        EXPECT_FALSE(Lagret_Malform().has_value());
        EXPECT_EQ(Malform_Ved_Start(), Malform::Nynorsk);
        Lagre_Malform(Malform::Bokmal);
        EXPECT_EQ(Lagret_Malform(), Malform::Bokmal);
        EXPECT_EQ(Malform_Ved_Start(), Malform::Bokmal);
        Lagre_Malform(Malform::Nynorsk);
        EXPECT_EQ(Malform_Ved_Start(), Malform::Nynorsk);
    }
    {
        // The block closes the file before it is read. A value that names no written form makes
        // the stored choice read as absent.
        QFile fil(Malform_Innstillingsfil());
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fil.write("[General]\nmalform=svensk\n");
    }
    EXPECT_FALSE(Lagret_Malform().has_value());
    // The file is removed so that no stored choice reaches later tests.
    QFile::remove(Malform_Innstillingsfil());
}

TEST_F(Malformtest, Dato_Og_Desimaltegn_Er_Norske_Uansett_Lokale_Og_Malform) {
    Qt_Plattform plattform;
    const QString i_dag = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (Malform form : {Malform::Bokmal, Malform::Nynorsk}) {
        Sett_Malform(form);
        // The default locale is set to US English after each switch, so a Norwegian date and comma
        // can only come from the platform itself.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(plattform.Dagens_Dato(), i_dag);
        EXPECT_EQ(plattform.Desimaltegn(), QStringLiteral(","));
    }
}

}  // namespace
}  // namespace svevelab
