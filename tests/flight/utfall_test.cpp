// How flights end away from the target: one plan per outcome, flown through
// the real window, with its message (or the oxygen window), the word in the
// log and the end state; then the effects of the mountain, the oxygen height
// and the sea as they happen.
#include <QFileInfo>

#include "flight/frm_Ny_Plask.h"
#include "flight/frm_oksygen.h"
#include "platform/twips.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

// Runs a check whenever one kind of event reaches one object.
class Vakt : public QObject {
public:
    Vakt(QObject* objekt, QEvent::Type type, std::function<void(QObject*)> ved) : type_(type), ved_(std::move(ved)) {
        objekt->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        if (hendelse->type() == type_) ved_(objekt);
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QObject*)> ved_;
};

QStringList Logglinjer(Programkontekst& kontekst) {
    frm_grid* logg = kontekst.Lastet<frm_grid>();
    return logg ? logg->txt_Resultat->toPlainText().split(QLatin1Char('\n')) : QStringList();
}

struct Utfall {
    int kode;
    Flytur::Plan plan;
    const char* melding;  // nullptr: the oxygen window instead of a box
    const char* loggord;
};

// The case's name, for gtest's and ctest's test names (instead of a dump of
// its bytes, pointers included, which changes from build to build).
void PrintTo(const Utfall& x, std::ostream* ut) { *ut << "Kode" << x.kode; }

// Plans found with svevelab-bane, all with 80 kg.
const Utfall utfall[] = {
    {1, {Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"},
     "Crash-landing på fjellet !\r\n\r\nDet blir kostbart å bli hentet ned herfra !", "Fjell"},
    {2, {Bakketemp_Hoy, Vindprofil_Jevn, "100", "5", "60", "10"}, nullptr, "Oksygen"},
    {3, {Bakketemp_Lav, Vindprofil_Okende, "45", "3", "-5", "15"},
     "Landing i sjøen!\r\n\r\nSvært uheldig for brenner og utstyr !", "Hav"},
    {5, {Bakketemp_Hoy, Vindprofil_Variabel, "50", "3", "35", "5"},
     "Nå var det heldig for deg at M/S Midnattsol lå her !", "Skip!"},
    {6, {Bakketemp_Hoy, Vindprofil_Okende, "60", "3", "40", "5"},
     "Fjæra er et dårlig egnet laningsområde !\r\nMen likevel bedre enn å havne i sjøen!", "Fjære"},
    {7, {Bakketemp_Lav, Vindprofil_Variabel, "45", "3", "10", "15"}, "Utover havet!\r\n\r\nDette var ille...", "Hav"},
};

class Utfallstest : public Flytur, public ::testing::WithParamInterface<Utfall> {};

TEST_P(Utfallstest, Melding_loggord_og_sluttilstand) {
    const Utfall& u = GetParam();
    if (!u.melding) {
        testplattform().Ved_Modal([](QWidget* vindu) {
            auto* advarsel = qobject_cast<frm_oksygen*>(vindu);
            ASSERT_NE(advarsel, nullptr);
            QTest::mouseClick(advarsel->Command1, Qt::LeftButton);
        });
    }
    Fly(u.plan);
    frm_Anim& f = *vindu;

    const auto& meldinger = testplattform().Meldinger();
    if (u.melding) {
        ASSERT_EQ(meldinger.size(), 1u);
        EXPECT_EQ(meldinger[0].tekst, QString::fromUtf8(u.melding));
        EXPECT_EQ(meldinger[0].ikon, Meldingsikon::Stopp);
        EXPECT_EQ(meldinger[0].tittel, QStringLiteral(" "));
        EXPECT_EQ(meldinger[0].knapper, Meldingsknapper::OK);
        EXPECT_TRUE(testplattform().Modale_Vinduer().empty());
    } else {
        EXPECT_TRUE(meldinger.empty());
        ASSERT_EQ(testplattform().Modale_Vinduer().size(), 1u);
        EXPECT_EQ(testplattform().Modale_Vinduer()[0].klasse, QStringLiteral("svevelab::frm_oksygen"));
        EXPECT_EQ(testplattform().Ubrukte_Modalbehandlere(), 0);
    }

    // One line, the outcome ending under "RESULTAT", no score.
    const QStringList linjer = Logglinjer(*kontekst);
    ASSERT_EQ(linjer.size(), 2);
    const QString linje = linjer[1];
    EXPECT_EQ(linje.size(), 84) << linje.toStdString();
    EXPECT_TRUE(linje.left(75).endsWith(QLatin1Char(' ') + QString::fromUtf8(u.loggord))) << linje.toStdString();
    EXPECT_EQ(linje.mid(75), QString(9, QLatin1Char(' ')));
    EXPECT_TRUE(linje.startsWith(QStringLiteral("Kari       ")));

    // Only a target landing stores a score or shows a certificate.
    EXPECT_FALSE(QFileInfo::exists(Poengfil()));
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), nullptr);
    EXPECT_EQ(data.Slutt_Energi, 0.0f);

    EXPECT_FALSE(f.tmr_Main->isActive());
    EXPECT_EQ(f.Steg_Nr, 0);
    EXPECT_TRUE(f.Frame1->isHidden());
    EXPECT_FALSE(f.img_Flamme_Box->isVisible());
    for (QPushButton* k : {f.cmd_nyttForsok, f.cmd_Start_Bilde, f.cmd_Grid, f.cmd_Avslutt}) EXPECT_TRUE(k->isVisible());
    for (QAction* meny : {f.mnu_Endre, f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp}) EXPECT_TRUE(meny->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.cmd_nyttForsok);
    EXPECT_FALSE(kontekst->Lastet<frm_grid>()->isVisible()) << "the log is written, not shown";
}

INSTANTIATE_TEST_SUITE_P(Koder, Utfallstest, ::testing::ValuesIn(utfall),
                         [](const ::testing::TestParamInfo<Utfall>& info) {
                             return "Kode" + std::to_string(info.param.kode);
                         });

using Utfallseffekt = Flytur;

TEST_F(Utfallseffekt, Fjellet_rister_landskapet_for_loggen_og_meldingen) {
    Apne_Som_Fra_Last();
    const int topp = vindu->pic_Ocean->y();
    std::vector<int> plasser;
    bool skrevet_for = false;
    Vakt flytt(vindu->pic_Ocean, QEvent::Move, [&](QObject*) {
        plasser.push_back(vindu->pic_Ocean->y());
        if (kontekst->Lastet<frm_grid>() || !testplattform().Meldinger().empty()) skrevet_for = true;
    });
    Fly(utfall[0].plan);

    // 25 shakes of 10 pixels up and back, then the scene where it was.
    ASSERT_EQ(plasser.size(), 26u);
    for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(plasser[i], i % 2 == 0 ? topp - 10 : topp) << i;
    EXPECT_EQ(vindu->pic_Ocean->y(), topp);
    EXPECT_FALSE(skrevet_for) << "the log line and the message come after the shake";

    // Ended in phase 1: the short line, "Fjell" under "RESULTAT".
    const QString linje = Logglinjer(*kontekst).at(1);
    EXPECT_EQ(linje.mid(42, 33), QString(28, QLatin1Char(' ')) + QStringLiteral("Fjell"));
    EXPECT_EQ(linje.left(42), QStringLiteral("Kari          5      Jevn      80     42,0"));
}

TEST_F(Utfallseffekt, Oksygenvinduet_er_modalt_og_midt_over_flyvinduet) {
    Apne_Som_Fra_Last();
    // Wherever the flight window has been moved.
    twips::Flytt_Vindu(*vindu, 1500, 900);
    bool sett = false;
    testplattform().Ved_Modal([&](QWidget* w) {
        sett = true;
        auto* advarsel = qobject_cast<frm_oksygen*>(w);
        ASSERT_NE(advarsel, nullptr);
        EXPECT_EQ(advarsel->windowTitle(), QStringLiteral("Advarsel"));
        EXPECT_EQ(advarsel->Label1->text(), QString::fromUtf8("Det er uansvarlig å gå så høyt uten å ha med oksygen !"));
        const twips::Vindusplass anim = twips::Ytre(*vindu);
        const twips::Vindusplass plass = twips::Ytre(*advarsel);
        EXPECT_DOUBLE_EQ(plass.Left, anim.Left + (anim.Width - 5715) / 2);
        EXPECT_DOUBLE_EQ(plass.Top, anim.Top + anim.Width / 50);
        // The log line is in; the end buttons wait for the window to close.
        EXPECT_EQ(Logglinjer(*kontekst).size(), 2);
        EXPECT_FALSE(vindu->cmd_nyttForsok->isVisible());
        QTest::mouseClick(advarsel->Command1, Qt::LeftButton);
    });
    Fly(utfall[1].plan);
    EXPECT_TRUE(sett);
    EXPECT_EQ(kontekst->Lastet<frm_oksygen>(), nullptr) << "closed for good";
    EXPECT_TRUE(vindu->cmd_nyttForsok->isVisible());
}

TEST_F(Utfallseffekt, Sjoen_stiger_over_havarivinduet_som_dekker_flyvinduet) {
    Apne_Som_Fra_Last();
    twips::Flytt_Vindu(*vindu, 600, 450);
    bool vist = false, skjult = false;
    QImage vann;
    std::size_t meldinger_ved_lukking = 99;
    bool logg_ved_lukking = true;
    class Vis_Vakt : public QObject {
    public:
        std::function<void(frm_Ny_Plask*, QEvent::Type)> ved;
        bool eventFilter(QObject* objekt, QEvent* hendelse) override {
            if (auto* plask = qobject_cast<frm_Ny_Plask*>(objekt))
                if (hendelse->type() == QEvent::Show || hendelse->type() == QEvent::Hide) ved(plask, hendelse->type());
            return false;
        }
    } vakt;
    vakt.ved = [&](frm_Ny_Plask* plask, QEvent::Type type) {
        if (type == QEvent::Show) {
            vist = true;
            EXPECT_EQ(plask->geometry(), vindu->geometry());
            EXPECT_EQ(plask->frameGeometry(), vindu->frameGeometry());
            EXPECT_EQ(plask->windowTitle(), QStringLiteral("Havari"));
            EXPECT_TRUE(plask->pic_Ball_Bilde->isVisible());
        } else if (!skjult) {
            skjult = true;
            vann = plask->Tegning();
            meldinger_ved_lukking = testplattform().Meldinger().size();
            logg_ved_lukking = kontekst->Lastet<frm_grid>() != nullptr;
        }
    };
    qApp->installEventFilter(&vakt);
    Fly(utfall[2].plan);
    qApp->removeEventFilter(&vakt);

    ASSERT_TRUE(vist);
    ASSERT_TRUE(skjult);
    EXPECT_EQ(meldinger_ved_lukking, 1u) << "the message comes while the crash window is up";
    EXPECT_FALSE(logg_ved_lukking) << "the log line is written after the crash window is gone";
    EXPECT_EQ(kontekst->Lastet<frm_Ny_Plask>(), nullptr);

    // After 71 frames the water stands about 0.38 of the height from the
    // bottom, across the whole width, in pure blue.
    ASSERT_FALSE(vann.isNull());
    const QRgb blaa = qRgb(0, 0, 255);
    for (int x : {4, vann.width() / 2, vann.width() - 2}) {
        EXPECT_EQ(vann.pixel(x, vann.height() - 1), blaa) << x;
        EXPECT_EQ(vann.pixel(x, static_cast<int>(vann.height() * 0.66)), blaa) << x;
        EXPECT_EQ(vann.pixel(x, static_cast<int>(vann.height() * 0.58)), qRgb(255, 255, 255)) << x;
    }
    EXPECT_EQ(vann.pixel(0, vann.height() - 1), qRgb(255, 255, 255)) << "column 0 is never drawn";
}

}  // namespace
}  // namespace svevelab
