// Many flights in one run, "&Prøv igjen" after "&Prøv igjen", through every
// outcome: the windows that come and go with a flight (the crash window, the
// oxygen warning, the certificate) must really go, and memory must not grow
// from one round of flights to the next.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "flight/frm_oksygen.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "tests/support/resident_minne.h"

namespace svevelab {
namespace {

using test::Resident_Kb;

// Every QObject that hangs under a top-level widget or the application.
int Levende_Objekter() {
    int antall = 0;
    std::function<void(const QObject*)> tell = [&](const QObject* objekt) {
        ++antall;
        for (const QObject* barn : objekt->children()) tell(barn);
    };
    for (const QWidget* vindu : QApplication::topLevelWidgets()) tell(vindu);
    tell(qApp);
    return antall;
}

struct Runde_Plan {
    Flytur::Plan plan;
    int kode;
};

// One flight per outcome; all with 80 kg.
const Runde_Plan runde[] = {
    {{Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"}, 1},
    {{Bakketemp_Hoy, Vindprofil_Jevn, "100", "5", "60", "10"}, 2},
    {{Bakketemp_Lav, Vindprofil_Okende, "45", "3", "-5", "15"}, 3},
    {{Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"}, 4},
    {{Bakketemp_Hoy, Vindprofil_Variabel, "50", "3", "35", "5"}, 5},
    {{Bakketemp_Hoy, Vindprofil_Okende, "60", "3", "40", "5"}, 6},
    {{Bakketemp_Lav, Vindprofil_Variabel, "45", "3", "10", "15"}, 7},
};

class Utholdenhet : public Flytur {
protected:
    int flyturer = 0;

    void SetUp() override {
        Flytur::SetUp();
        if (HasFatalFailure()) return;
        Apne_Som_Fra_Last();
        Ta_Opp_Tikk();
    }

    // One flight to its end, the certificate closed, and "&Prøv igjen".
    void Fly_En(const Runde_Plan& r) {
        SCOPED_TRACE("code " + std::to_string(r.kode) + ", flight " + std::to_string(flyturer + 1));
        if (r.kode == Kode_Oksygen)
            testplattform().Ved_Modal(
                [](QWidget* w) { QTest::mouseClick(qobject_cast<frm_oksygen*>(w)->Command1, Qt::LeftButton); });
        // Only this flight's ticks: the recorder must not grow from flight to
        // flight either.
        tikk.clear();
        Fly(r.plan);
        ++flyturer;
        ASSERT_EQ(data.Bane[static_cast<std::size_t>(sist_punkt())].Kode, r.kode);
        if (r.kode == Kode_Maal) {
            frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
            ASSERT_NE(diplom, nullptr);
            QTest::mouseClick(diplom->Command1, Qt::LeftButton);
            Rydd();
        }
        Klikk(vindu->cmd_nyttForsok);
    }

    void Fly_Runde() {
        for (const Runde_Plan& r : runde) {
            Fly_En(r);
            if (HasFatalFailure()) return;
        }
    }

    // The point the flight ended on: the last one any tick showed.
    int sist_punkt() const { return tikk.empty() ? 0 : tikk.back().vist; }

    // Resident memory must not grow from flight to flight by what a flight
    // leaves behind: a window, a picture, or the style's cached pictures of a
    // window that is gone (one certificate's are some 15 to 30 kB). What the
    // allocator keeps comes as a rare jump, some hundreds of kB at once, at
    // no fixed place; a leak comes at every flight. So the readings are taken
    // after every step (flights or rounds, always at the same point of a
    // round, as a big picture may be resident at one point and not at
    // another), the largest `hopp` increases are set aside, and what the
    // others add up to, per flight, must stay under 5 kB.
    static void Sjekk_Vekst(const std::vector<long>& malinger, int flyturer_per_steg, int hopp) {
        ASSERT_GT(malinger.size(), static_cast<std::size_t>(hopp + 1));
        std::vector<long> okninger;
        for (std::size_t i = 1; i < malinger.size(); ++i) okninger.push_back(malinger[i] - malinger[i - 1]);
        std::sort(okninger.begin(), okninger.end());
        const long samlet = std::accumulate(okninger.begin(), okninger.end(), 0L);
        const long uten_hopp = std::accumulate(okninger.begin(), okninger.end() - hopp, 0L);
        const int flyturer = static_cast<int>(okninger.size() - static_cast<std::size_t>(hopp)) * flyturer_per_steg;
        const double per_flytur = static_cast<double>(uten_hopp) / flyturer;
        std::printf("resident memory grew by %ld kB in all, %ld kB over %d flights without the %d largest steps "
                    "(%ld kB): %.2f kB per flight\n",
                    samlet, uten_hopp, flyturer, hopp, samlet - uten_hopp, per_flytur);
        EXPECT_LT(per_flytur, 5.0) << "grew by " << uten_hopp << " kB over " << flyturer << " flights";
    }
};

TEST_F(Utholdenhet, Mange_flyturer_i_samme_kjoring) {
    // Warm-up: every outcome once, so that everything made once per run
    // (the log window, the font caches, the pictures) exists; memory is
    // counted from the end of the next round.
    Fly_Runde();
    Rydd();
    const int objekter_for = Levende_Objekter();
    const int vinduer_for = QApplication::topLevelWidgets().size();
    Fly_Runde();
    std::vector<long> minne{Resident_Kb()};
    ASSERT_GT(minne.back(), 0);

    constexpr int Runder = 4;
    for (int i = 0; i < Runder; ++i) {
        Fly_Runde();
        minne.push_back(Resident_Kb());
    }
    Rydd();

    EXPECT_EQ(flyturer, 7 * (Runder + 2));
    EXPECT_EQ(Levende_Objekter(), objekter_for);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), vinduer_for);
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), nullptr);
    Sjekk_Vekst(minne, 7, 1);

    // Every flight has its line in the log, under the header.
    const QStringList linjer = kontekst->Lastet<frm_grid>()->txt_Resultat->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(linjer.size(), 1 + flyturer);
    EXPECT_EQ(testplattform().Ubrukte_Modalbehandlere(), 0);
}

// The certificate is made afresh for every landing on the target and goes
// when it is closed; nothing of it may stay behind.
TEST_F(Utholdenhet, Sertifikat_etter_sertifikat) {
    const Runde_Plan& maal = runde[3];
    ASSERT_EQ(maal.kode, Kode_Maal);
    for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(Fly_En(maal));
    std::vector<long> minne{Resident_Kb()};
    ASSERT_GT(minne.back(), 0);
    constexpr int Antall = 30;
    for (int i = 0; i < Antall; ++i) {
        ASSERT_NO_FATAL_FAILURE(Fly_En(maal));
        minne.push_back(Resident_Kb());
    }
    Sjekk_Vekst(minne, 1, 2);
}

}  // namespace
}  // namespace svevelab
