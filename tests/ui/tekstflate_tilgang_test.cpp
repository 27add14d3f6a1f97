// What a screen reader gets from texts printed on a surface, and names that
// follow the written standard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include "platform/tekstflate.h"
#include "ui/tekstflate_tilgang.h"
#include "ui/tilgjengelig_navn.h"

namespace svevelab {
namespace {

// Pieces written with Skriv join one line and Skriv_Linje ends it. Leading spaces are dropped, and
// lines are joined by "\n". For example, "  Flyturen skal gå fra " + "Lyfjord " + "til" reads
// "Flyturen skal gå fra Lyfjord til".
TEST(Tekstflate_Tilgang, FlatenLesesSomTekstenPaaDen) {
    Installer_Tekstflate_Tilgang();
    Tekstflate flate;
    flate.resize(200, 100);
    flate.Skriv(QStringLiteral("  Flyturen skal gå fra "));
    flate.Skriv(QStringLiteral("Lyfjord "));
    flate.Skriv_Linje(QStringLiteral("til"));
    flate.Skriv_Linje(QStringLiteral("  Eidkjosen."));
    // The interface is fetched once and asked again after Tom and setAccessibleName. Its name is
    // therefore expected to follow the surface's current text and name.
    QAccessibleInterface* tilgang = QAccessible::queryAccessibleInterface(&flate);
    ASSERT_NE(tilgang, nullptr);
    EXPECT_EQ(tilgang->role(), QAccessible::StaticText);
    EXPECT_EQ(tilgang->text(QAccessible::Name), QStringLiteral("Flyturen skal gå fra Lyfjord til\nEidkjosen."));

    flate.Tom();
    EXPECT_EQ(tilgang->text(QAccessible::Name), QString());
    // A name given by the window stands.
    flate.setAccessibleName(QStringLiteral("Kart"));
    EXPECT_EQ(tilgang->text(QAccessible::Name), QStringLiteral("Kart"));
}

// A written standard of our own: every text of context "prove" in capitals.
class Store_Bokstaver : public QTranslator {
public:
    // It has no loaded file, so it states outright that it holds translations.
    bool isEmpty() const override { return false; }
    // An empty result means "not translated" to Qt, so texts of any other context keep their
    // source text.
    QString translate(const char* kontekst, const char* kilde, const char*, int) const override {
        if (QByteArray(kontekst) != "prove") return QString();
        return QString::fromUtf8(kilde).toUpper();
    }
};

TEST(Tilgjengelig_Navn, FolgerMalformenOgEtikettene) {
    QWidget vindu;
    auto* knapp = new QPushButton(&vindu);
    Sett_Tilgjengelig_Navn(*knapp, "prove", "Starte på flytur");
    Sett_Tilgjengelig_Beskrivelse(*knapp, "prove", "Starte selve flyturen");
    Sett_Oversatt_Tittel(vindu, "prove", "Sjekkliste");
    auto* rad = new QLabel(QStringLiteral("Fase 1 :"), &vindu);
    // The ampersand is a mnemonic mark and is dropped. "Fase 1 :" loses its colon and space, and
    // the two labels are joined by one space to give "Fase 1 Temp.".
    auto* kolonne = new QLabel(QStringLiteral("&Temp."), &vindu);
    auto* felt = new QLineEdit(&vindu);
    Navn_Fra_Etiketter(*felt, {rad, kolonne});

    EXPECT_EQ(knapp->accessibleName(), QStringLiteral("Starte på flytur"));
    EXPECT_EQ(felt->accessibleName(), QStringLiteral("Fase 1 Temp."));

    Store_Bokstaver store;
    QCoreApplication::installTranslator(&store);
    // The window sets its new label texts when the language changes.
    rad->setText(QStringLiteral("FASE 1 :"));
    QEvent endring(QEvent::LanguageChange);
    QApplication::sendEvent(&vindu, &endring);
    EXPECT_EQ(knapp->accessibleName(), QStringLiteral("STARTE PÅ FLYTUR"));
    EXPECT_EQ(knapp->accessibleDescription(), QStringLiteral("STARTE SELVE FLYTUREN"));
    EXPECT_EQ(vindu.windowTitle(), QStringLiteral("SJEKKLISTE"));
    EXPECT_EQ(felt->accessibleName(), QStringLiteral("FASE 1 Temp."));

    // The checks right after this rely on the removal sending a language change that reaches the
    // window and brings back the source texts.
    QCoreApplication::removeTranslator(&store);
    EXPECT_EQ(knapp->accessibleName(), QStringLiteral("Starte på flytur"));
    EXPECT_EQ(vindu.windowTitle(), QStringLiteral("Sjekkliste"));
}

TEST(Tilgjengelig_Navn, TaltEtikett) {
    const std::pair<const char*, const char*> tilfeller[] = {
        {"&Prøv igjen", "Prøv igjen"}, {"Fase 1 :", "Fase 1"}, {"  OK ", "OK"},
        {"Salt && pepper", "Salt & pepper"}, {"Samlet vekt:", "Samlet vekt"}, {"", ""},
    };
    // "&&" is a literal ampersand and becomes one '&'. An empty label stays empty.
    for (const auto& [inn, ut] : tilfeller) EXPECT_EQ(Talt_Etikett(QString::fromUtf8(inn)), QString::fromUtf8(ut)) << inn;
}

}  // namespace
}  // namespace svevelab
