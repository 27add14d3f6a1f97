// The splash: the weather defaults, its place, and the hand-over to the main
// menu after 2000 ms of the platform's clock.
#include <QDeadlineTimer>

#include <chrono>

#include "menu/frm_Aapning.h"
#include "menu/frm_Bakgr_Innles.h"
#include "platform/plattform.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

class Aapning : public ::testing::Test {
protected:
    Flytur_Data data;
    Testkontekst kontekst{data};
    Testplattform& tp = testplattform();
};

TEST_F(Aapning, StandardverdierOverskriverBareNull) {
    struct Tilfelle {
        float bakketemp;
        std::int16_t vindprofil;
        bool vaer_fra_start;
        float ventet_temp;
        std::int16_t ventet_profil;
    };
    const Tilfelle tilfeller[] = {
        {0, 0, false, Bakketemp_Hoy, 1},
        {Bakketemp_Lav, 0, false, Bakketemp_Lav, 1},
        {0, 2, true, Bakketemp_Hoy, 2},
        {Bakketemp_Lav, 3, false, Bakketemp_Lav, 3},
        {0.5f, 0, false, 0.5f, 1},  // only exactly 0 counts as unset
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(std::to_string(t.bakketemp) + " K, profile " + std::to_string(t.vindprofil));
        Flytur_Data d;
        d.Bakketemp = t.bakketemp;
        d.Vindprofil = t.vindprofil;
        d.Vaer_Fra_Start = t.vaer_fra_start;
        Testkontekst k(d);
        k.Hent<frm_Aapning>();
        EXPECT_EQ(d.Bakketemp, t.ventet_temp);
        EXPECT_EQ(d.Vindprofil, t.ventet_profil);
        EXPECT_TRUE(d.Vaer_Fra_Start);
    }
}

TEST_F(Aapning, SentrertMedHeleTwipsOgUtenEgneKontroller) {
    frm_Aapning& a = kontekst.Hent<frm_Aapning>();
    // The test screen is 1024 × 768 pixels: 15360 × 11520 twips.
    // (15360 − 7515) / 2 and (11520 − 5010) / 2, the half twip dropped.
    Forvent_Plass(a, 3922, 3255);
    EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(a.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_EQ(a.Label4->text(), QStringLiteral("Versjon 2.00"));
    EXPECT_EQ(a.lbl_CopyRight->text(), QString::fromUtf8(Rettighetstekst));
    EXPECT_TRUE(a.Label5->text().contains(QStringLiteral("Nordvidd")));
    EXPECT_EQ(a.Label1->text() + a.Label2->text() + a.Label3->text(), QStringLiteral("Sveve-lab"));
    EXPECT_EQ(a.Pause_Ms, 2000);
    EXPECT_EQ(Utenfor(a), QStringList());
    EXPECT_LE(a.lbl_CopyRight->sizeHint().width(), a.lbl_CopyRight->width()) << "the notice is not cut";
}

TEST_F(Aapning, HovedmenyenKommerEtterToSekunderOgAapningenForsvinner) {
    const double start = tp.Klokke();
    frm_Aapning& a = kontekst.Hent<frm_Aapning>();
    a.show();
    EXPECT_TRUE(a.tmr_Pause->isActive());
    EXPECT_TRUE(a.tmr_Pause->isSingleShot());
    EXPECT_EQ(a.tmr_Pause->interval(), tp.Intervall_ms(2000));
    EXPECT_EQ(kontekst.Lastet<frm_Bakgr_Innles>(), nullptr);

    // Wait on the platform's clock until the main menu is there. The limit
    // only keeps a broken timer from hanging the test; it is real time, as
    // building the menu is real work, which a busy machine may make slow.
    const QDeadlineTimer grense(std::chrono::minutes(2));
    while (!kontekst.Lastet<frm_Bakgr_Innles>() && !grense.hasExpired()) tp.Vent(0.05);
    auto* meny = kontekst.Lastet<frm_Bakgr_Innles>();
    ASSERT_NE(meny, nullptr) << "no main menu two real minutes after the splash";
    EXPECT_GE(tp.Klokke() - start, 2.0);
    EXPECT_TRUE(meny->isVisible());
    EXPECT_EQ(kontekst.Lastet<frm_Aapning>(), nullptr) << "the splash is gone for good";
}

}  // namespace
}  // namespace svevelab
