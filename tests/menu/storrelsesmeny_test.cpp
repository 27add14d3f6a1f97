// "&Størrelse" in the main menu: the choice is stored for the user and, when
// it changes the size in use, the pupil may restart at once with the name,
// weather and load kept.
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSet>

#include "menu/frm_Bakgr_Innles.h"
#include "menu/storrelsesmeny.h"
#include "platform/storrelse.h"
#include "tests/menu/programfixtur.h"
#include "ui/omstartstilstand.h"

namespace svevelab {
namespace {

// The constructor body runs after the members are built, so QT_SCALE_FACTOR is unset only once the
// guard `skala` exists, and each case starts with no scale of the user's own.
class Storrelsesvalg : public Programfixtur {
protected:
    Storrelsesvalg() { qunsetenv("QT_SCALE_FACTOR"); }

    Egne_Brukermapper mapper;
    // This run is at 100 % unless a case says otherwise.
    test::Miljovariabel_Vakt skala{"QT_SCALE_FACTOR"};

    // Shows the main menu before handing out its size menu, so each choice is made in a window
    // that is up, once per call and afresh in each loop case.
    Storrelsesmeny& Meny() {
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        return *meny.mnu_Storrelse;
    }
};

TEST_F(Storrelsesvalg, MenyenHarFemValgDerEttErMerketEtterDetLagrede) {
    // Stored before the main menu is fetched, so the menu is expected to show 150 % as checked
    // (see the last check of the loop below).
    Lagre_Storrelse(Storrelse::Prosent_150);
    auto& hoved = kontekst.Hent<frm_Bakgr_Innles>();
    Storrelsesmeny& meny = *hoved.mnu_Storrelse;

    // In the menu bar between the display choices (contrast) and help.
    const QList<QAction*> linje = hoved.menuBar()->actions();
    const qsizetype plass = linje.indexOf(meny.mnu_Storrelse);
    // Greater than zero rules out -1 (not in the bar) and the first place, so linje[plass - 1]
    // exists.
    ASSERT_GT(plass, 0);
    EXPECT_EQ(linje[plass - 1], hoved.mnu_Kontrast);
    EXPECT_EQ(linje[plass + 1], hoved.mnu_Hjelp);
    EXPECT_EQ(meny.title(), QStringLiteral("&Størrelse"));

    const std::pair<QAction*, const char*> valg[] = {
        {meny.mnu_100, "&100 %"}, {meny.mnu_125, "12&5 %"}, {meny.mnu_150, "15&0 %"},
        {meny.mnu_200, "&200 %"}, {meny.mnu_Tilpass, "&Tilpass skjermen"},
    };
    EXPECT_EQ(meny.actions().size(), 5);
    // Each entry reached by a key of its own.
    QSet<QChar> tilgangstaster;
    for (const QAction* handling : meny.actions()) {
        // The letter after the first '&' is the access key, lowercased so "&A" and "&a" count as
        // one: "12&5 %" gives '5'.
        const qsizetype og = handling->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(og, 0) << handling->text().toStdString();
        tilgangstaster.insert(handling->text().at(og + 1).toLower());
    }
    // The set drops repeats, so five keys for five entries means no two share one.
    EXPECT_EQ(tilgangstaster.size(), 5);
    for (const auto& [handling, tekst] : valg) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(handling->text(), QString::fromUtf8(tekst));
        EXPECT_TRUE(handling->isCheckable());
        ASSERT_NE(handling->actionGroup(), nullptr);
        EXPECT_TRUE(handling->actionGroup()->isExclusive());
        // Exactly one entry is checked, the stored 150 %, and the exclusive group keeps the rest
        // unchecked.
        EXPECT_EQ(handling->isChecked(), handling == meny.mnu_150);
    }
}

TEST_F(Storrelsesvalg, NyStorrelseLagresOgOmstartenTilbysMedElevensValg) {
    struct Tilfelle {
        const char* hva;
        Storrelse valgt;
        std::optional<Meldingssvar> svar;  // the answer to the offer; none: no offer
        bool omstart_lykkes;
        int ventet_avslutt;
    };
    // The cases run in order on one fixture. The size in use stays 100 % throughout, so choosing
    // 100 % last brings no offer, while the others offer a restart. Only "OK" with a restart that
    // succeeds ends the program once.
    const Tilfelle tilfeller[] = {
        {"150 %, restart now", Storrelse::Prosent_150, Meldingssvar::OK, true, 1},
        {"200 %, later", Storrelse::Prosent_200, Meldingssvar::Avbryt, true, 0},
        {"125 %, the restart fails", Storrelse::Prosent_125, Meldingssvar::OK, false, 0},
        {"100 %, the size in use", Storrelse::Prosent_100, std::nullopt, true, 0},
    };
    // Set once for all cases; the load shows up as "--last=75.5" among the restart arguments, and
    // the name's space as "%20" in the new run's environment.
    data.Pilot_Navn = "Kari Nordmann";
    data.Last = 75.5f;
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        // What earlier cases left in the platform's records.
        const std::size_t meldinger_for = tp.Meldinger().size();
        const std::size_t omstarter_for = tp.Omstarter().size();
        const int avslutt_for = tp.Antall_Avslutt();
        tp.Sett_Omstart_Lykkes(t.omstart_lykkes);
        // The answer is queued before the choice, since the offer is asked during Velg.
        if (t.svar) tp.Svar_Melding(*t.svar);

        Meny().Velg(t.valgt);

        EXPECT_EQ(Lagret_Storrelse(), t.valgt);
        const std::vector<Testplattform::Meldingsboks> meldinger(tp.Meldinger().begin() + meldinger_for,
                                                                 tp.Meldinger().end());
        const std::vector<QStringList> omstarter(tp.Omstarter().begin() + omstarter_for, tp.Omstarter().end());
        EXPECT_EQ(tp.Antall_Avslutt() - avslutt_for, t.ventet_avslutt);
        if (!t.svar) {
            EXPECT_TRUE(meldinger.empty());
            EXPECT_TRUE(omstarter.empty());
            continue;
        }
        ASSERT_GE(meldinger.size(), 1u);
        EXPECT_EQ(meldinger[0].knapper, Meldingsknapper::OKAvbryt);
        EXPECT_EQ(meldinger[0].ikon, Meldingsikon::Sporsmal);
        EXPECT_EQ(meldinger[0].tittel, QStringLiteral("Størrelse"));
        EXPECT_TRUE(meldinger[0].tekst.contains(QStringLiteral("starte det på nytt nå?")));
        // data.Plan_Godkjent is left unset here, so the warning about the log must be absent; the
        // next test sets it.
        EXPECT_FALSE(meldinger[0].tekst.contains(QStringLiteral("loggen"))) << "no flight planned yet";
        if (*t.svar == Meldingssvar::Avbryt) {
            EXPECT_TRUE(omstarter.empty());
        } else {
            ASSERT_EQ(omstarter.size(), 1u);
            EXPECT_EQ(omstarter[0], Tilstand_For_Omstart(data).argumenter);
            EXPECT_TRUE(omstarter[0].contains(QStringLiteral("--last=75.5")));
            // The name goes in the new run's environment, not on its command line.
            EXPECT_EQ(tp.Omstartmiljo().back(),
                      QStringList{QString::fromLatin1(Pilotnavn_Variabel) + QStringLiteral("=Kari%20Nordmann")});
        }
        // A failed restart brings a second box, with the exclamation icon, saying the size comes
        // next time, and the program does not end.
        if (*t.svar == Meldingssvar::OK && !t.omstart_lykkes) {
            ASSERT_EQ(meldinger.size(), 2u);
            EXPECT_EQ(meldinger[1].ikon, Meldingsikon::Utrop);
            EXPECT_TRUE(meldinger[1].tekst.contains(QStringLiteral("neste gang")));
        } else {
            EXPECT_EQ(meldinger.size(), 1u);
        }
    }
}

TEST_F(Storrelsesvalg, EtterEnFlyturVarslesDetAtLoggenBlirBorte) {
    data.Plan_Godkjent = true;
    tp.Svar_Melding(Meldingssvar::Avbryt);
    Meny().Velg(Storrelse::Prosent_200);
    ASSERT_EQ(tp.Meldinger().size(), 1u);
    EXPECT_TRUE(tp.Meldinger()[0].tekst.contains(QStringLiteral("loggen for denne økta")));
}

TEST_F(Storrelsesvalg, BrukerensEgenSkalaIMiljoetGarForanOgSies) {
    // Set after the fixture has unset it; the user's own factor wins, so only an OK box naming the
    // variable is shown, with no restart.
    qputenv("QT_SCALE_FACTOR", "1.25");
    Meny().Velg(Storrelse::Prosent_200);
    EXPECT_EQ(Lagret_Storrelse(), Storrelse::Prosent_200) << "kept for when the setting is gone";
    ASSERT_EQ(tp.Meldinger().size(), 1u);
    EXPECT_EQ(tp.Meldinger()[0].knapper, Meldingsknapper::OK);
    EXPECT_TRUE(tp.Meldinger()[0].tekst.contains(QStringLiteral("QT_SCALE_FACTOR")));
    EXPECT_TRUE(tp.Omstarter().empty());
    EXPECT_EQ(tp.Antall_Avslutt(), 0);
}

TEST_F(Storrelsesvalg, TilpassSkjermenLagrerDenStorsteStorrelsenSomFaarPlass) {
    // "Avbryt" keeps the run going, so only what Tilpass stores is checked.
    tp.Svar_Melding(Meldingssvar::Avbryt);
    Meny().Velg(Storrelse::Tilpass);
    EXPECT_EQ(Lagret_Storrelse(), Storrelse::Tilpass);
    const std::optional<double> faktor = Lagret_Tilpasning();
    ASSERT_TRUE(faktor.has_value());
    const QSize ledig = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSizeF vindu = Storste_Vindu();
    SCOPED_TRACE(testing::Message() << *faktor << " on " << ledig.width() << "x" << ledig.height());
    EXPECT_LE(vindu.width() * *faktor, ledig.width());
    EXPECT_LE(vindu.height() * *faktor, ledig.height());
    // Together with the two checks above, this pins the factor. With 1920x1080 free and an 800x600
    // largest window, 600·f ≤ 1080 gives f ≤ 1.8, and 600·(f + 0.25) > 1080 gives f > 1.55.
    EXPECT_TRUE(vindu.width() * (*faktor + 0.25) > ledig.width() || vindu.height() * (*faktor + 0.25) > ledig.height())
        << "a quarter more would still fit";
    // The main menu itself is among the windows the fit is made for.
    const QSize meny = kontekst.Hent<frm_Bakgr_Innles>().frameGeometry().size();
    // vindu is a QSizeF, so it is rounded up before the menu's whole-pixel frame is compared with
    // it.
    EXPECT_LE(meny.width(), std::ceil(vindu.width()));
    EXPECT_LE(meny.height(), std::ceil(vindu.height()));
}

}  // namespace
}  // namespace svevelab
