// Many flights in one run, "&Prøv igjen" after "&Prøv igjen", through every
// outcome: the windows that come and go with a flight (the crash window, the
// oxygen warning, the certificate) must really go, and memory must not grow
// from one round of flights to the next.
#include <cstdio>

#include "flight/frm_oksygen.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "tests/support/resident_minne.h"

namespace svevelab {
namespace {

using test::I_Bruk_Kb;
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

    // Memory must not grow from flight to flight by what a flight leaves
    // behind: a window, a picture, or the style's cached pictures of a window
    // that is gone (one certificate's are some 15 to 30 kB). The resident
    // memory cannot tell that from what the allocator keeps, which comes and
    // goes in jumps of some hundreds of kB; so the measure is what is
    // allocated and not freed, which a leak raises at every flight and the
    // allocator's keeping does not. Both readings are taken at the same point
    // of a round, as a big picture (the crash window's) may be alive at one
    // point of a round and not at another. Each flight adds its line to the
    // flight log, some 3 kB with its layout; the limit leaves room for that
    // and is still well below what a certificate left behind would add.
    static void Sjekk_Vekst(long for_kb, long etter_kb, int antall, long resident_for, long resident_etter) {
        const long vekst = etter_kb - for_kb;
        const double per_flytur = static_cast<double>(vekst) / antall;
        std::printf("allocated memory grew by %ld kB over %d flights: %.2f kB per flight "
                    "(resident memory by %ld kB)\n",
                    vekst, antall, per_flytur, resident_etter - resident_for);
        EXPECT_LT(per_flytur, 8.0) << "grew by " << vekst << " kB over " << antall << " flights";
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
    const long minne_for = I_Bruk_Kb(), resident_for = Resident_Kb();
    ASSERT_GT(minne_for, 0);

    constexpr int Runder = 3;
    for (int i = 0; i < Runder; ++i) Fly_Runde();
    const long minne_etter = I_Bruk_Kb(), resident_etter = Resident_Kb();
    Rydd();

    EXPECT_EQ(flyturer, 7 * (Runder + 2));
    EXPECT_EQ(Levende_Objekter(), objekter_for);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), vinduer_for);
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), nullptr);
    Sjekk_Vekst(minne_for, minne_etter, 7 * Runder, resident_for, resident_etter);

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
    const long minne_for = I_Bruk_Kb(), resident_for = Resident_Kb();
    ASSERT_GT(minne_for, 0);
    constexpr int Antall = 20;
    for (int i = 0; i < Antall; ++i) ASSERT_NO_FATAL_FAILURE(Fly_En(maal));
    Sjekk_Vekst(minne_for, I_Bruk_Kb(), Antall, resident_for, Resident_Kb());
}

}  // namespace
}  // namespace svevelab
