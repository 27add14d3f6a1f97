// The variometer's tone in the flight window: "Variometertone" in the tools
// menu, off until the pupil switches it on and remembered from then on; the
// reference flight's climb rates reach the sound tick by tick when it is on,
// and nothing reaches it when it is off. With Qt's own sound and no sound
// device the flight flies as without.
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMenu>
#include <QMenuBar>

#include "platform/malform.h"
#include "platform/variometerlyd.h"
#include "platform/variometervalg.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

// What the window sent to the sound, in order.
struct Lydhendelse {
    enum Slag { Start, Stigning, Stopp } slag;
    float verdi = 0;
    bool operator==(const Lydhendelse&) const = default;
};

struct Lydopptak {
    int laget = 0;
    std::vector<Lydhendelse> hendelser;
    bool spiller = false;

    std::vector<float> Stigninger() const {
        std::vector<float> v;
        for (const Lydhendelse& h : hendelser)
            if (h.slag == Lydhendelse::Stigning) v.push_back(h.verdi);
        return v;
    }
    // The kinds of events with each run of climb rates taken as one.
    std::string Gang() const {
        std::string gang;
        for (const Lydhendelse& h : hendelser) {
            const char c = h.slag == Lydhendelse::Start ? 'S' : h.slag == Lydhendelse::Stopp ? 'x' : 'v';
            if (c == 'v' && !gang.empty() && gang.back() == 'v') continue;
            gang += c;
        }
        return gang;
    }
};

class Opptakslyd : public Variometerlyd {
public:
    explicit Opptakslyd(Lydopptak& opptak) : opptak_(opptak) {}
    void Start() override {
        opptak_.hendelser.push_back({Lydhendelse::Start});
        opptak_.spiller = true;
    }
    void Stigning(float v) override { opptak_.hendelser.push_back({Lydhendelse::Stigning, v}); }
    void Stopp() override {
        opptak_.hendelser.push_back({Lydhendelse::Stopp});
        opptak_.spiller = false;
    }
    bool Spiller() const override { return opptak_.spiller; }

private:
    Lydopptak& opptak_;
};

// The reference flight: 5 °C, "Jevn", 80 kg, 50 °C for 3 min, 35 °C for 5
// min, on to the target.
const Flytur::Plan Referanse = {Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"};

class Variometer : public Flytur {
protected:
    Lydopptak opptak;
    void SetUp() override {
        Flytur::SetUp();
        QFile::remove(Malform_Innstillingsfil());
        Sett_Variometerlydfabrikk([this] {
            ++opptak.laget;
            return std::make_unique<Opptakslyd>(opptak);
        });
    }

    void TearDown() override {
        Flytur::TearDown();
        Sett_Variometerlydfabrikk({});
        QFile::remove(Malform_Innstillingsfil());
    }

    // The tools menu opened with Alt+K and its entry chosen with its access
    // key, as a pupil without a mouse does.
    void Velg_Variometertone_Med_Tastatur() {
        vindu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(vindu));
        QTest::keyClick(vindu, Qt::Key_K, Qt::AltModifier);
        QMenu* meny = nullptr;
        ASSERT_TRUE(Vent_Til([&] { return (meny = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        ASSERT_EQ(meny->menuAction(), vindu->mnu_Verktoy);
        QTest::keyClick(meny, Qt::Key_T);
        ASSERT_TRUE(Vent_Til([] { return QApplication::activePopupWidget() == nullptr; }));
    }
};

TEST_F(Variometer, MenyvalgetErAvTilDetSlasPaOgHuskesTilNesteGang) {
    frm_Anim& f = Apne_Som_Fra_Last();
    ASSERT_NE(f.mnu_Variometer, nullptr);
    EXPECT_TRUE(f.mnu_Variometer->isCheckable());
    EXPECT_FALSE(f.mnu_Variometer->isChecked()) << "off unless the user chose it";
    EXPECT_EQ(f.mnu_Variometer->text(), QStringLiteral("Variometer&tone"));
    QMenu* verktoy = f.mnu_Verktoy->menu();
    ASSERT_NE(verktoy, nullptr);
    EXPECT_TRUE(verktoy->actions().contains(f.mnu_Variometer));

    Velg_Variometertone_Med_Tastatur();
    EXPECT_TRUE(f.mnu_Variometer->isChecked());
    EXPECT_TRUE(Lagret_Variometertone());
    EXPECT_TRUE(f.mnu_Vindpiler->isChecked()) << "the wind arrows' entry is left alone";

    // The next run's window starts with it on.
    kontekst.reset();
    vindu = nullptr;
    frm_Anim& ny = Apne_Som_Fra_Last();
    EXPECT_TRUE(ny.mnu_Variometer->isChecked());

    Velg_Variometertone_Med_Tastatur();
    EXPECT_FALSE(ny.mnu_Variometer->isChecked());
    EXPECT_FALSE(Lagret_Variometertone());
    EXPECT_EQ(opptak.laget, 0) << "no flight played: no sound was made";
}

TEST_F(Variometer, AvSendesIngentingTilLyden) {
    Apne_Som_Fra_Last();
    ASSERT_FALSE(vindu->mnu_Variometer->isChecked());
    Fly(Referanse);
    EXPECT_TRUE(vindu->cmd_nyttForsok->isVisible());
    EXPECT_EQ(opptak.laget, 0);
    EXPECT_TRUE(opptak.hendelser.empty());
    EXPECT_EQ(vindu->Variometer(), nullptr);
}

TEST_F(Variometer, PaFarLydenHvertTikksStigningIRekkefolge) {
    Lagre_Variometertone(true);
    Apne_Som_Fra_Last();
    ASSERT_TRUE(vindu->mnu_Variometer->isChecked());
    Ta_Opp_Tikk();
    Fly(Referanse);
    ASSERT_TRUE(vindu->cmd_nyttForsok->isVisible());

    // The climb rate of the point each tick showed, taken as the tick began.
    std::vector<float> viste_stigninger;
    for (const Tikk& t : tikk) viste_stigninger.push_back(t.fart);
    ASSERT_FALSE(viste_stigninger.empty());
    EXPECT_EQ(opptak.Stigninger(), viste_stigninger);
    // The reference flight climbs and sinks: both kinds of tone are heard.
    EXPECT_GT(*std::max_element(viste_stigninger.begin(), viste_stigninger.end()), 1.f);
    EXPECT_LT(*std::min_element(viste_stigninger.begin(), viste_stigninger.end()), -1.f);
    // One sound for the flight; it plays through each phase and is silent
    // while the pupil plans phase 2, under the phase-3 banner and from the
    // end of the flight on.
    EXPECT_EQ(opptak.laget, 1);
    EXPECT_EQ(opptak.Gang(), "SvxSvxSvx");
    EXPECT_FALSE(opptak.spiller);

    // A retry plays nothing until the next plan is flown.
    const std::size_t for_ = opptak.hendelser.size();
    Klikk(vindu->cmd_nyttForsok);
    QApplication::processEvents();
    EXPECT_EQ(opptak.hendelser.size(), for_);
}

TEST_F(Variometer, SkjultVinduTier) {
    Lagre_Variometertone(true);
    Apne_Som_Fra_Last();
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(Vent_Til([this] { return opptak.Stigninger().size() >= 3; }));
    EXPECT_TRUE(opptak.spiller);
    vindu->hide();
    EXPECT_FALSE(opptak.spiller);
    EXPECT_EQ(opptak.hendelser.back(), Lydhendelse{Lydhendelse::Stopp});
}

TEST_F(Variometer, QtsLydUtenLydenhetLarFlyturenGaSomVanlig) {
    // A machine with a sound output would beep through the whole flight;
    // the platform's own test opens the output there.
    if (!QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "denne maskinen har en lydutgang";
    Sett_Variometerlydfabrikk({});
    Lagre_Variometertone(true);
    Apne_Som_Fra_Last();
    Fly(Referanse);
    EXPECT_TRUE(vindu->cmd_nyttForsok->isVisible()) << "the flight reached its end";
    ASSERT_NE(vindu->Variometer(), nullptr);
    EXPECT_FALSE(vindu->Variometer()->Spiller()) << "silent once the flight has ended";
    // Nothing to play on: it never plays.
    vindu->Variometer()->Start();
    EXPECT_FALSE(vindu->Variometer()->Spiller());
    vindu->Variometer()->Stopp();
}

}  // namespace
}  // namespace svevelab
