// The ground heating, the playback of tracks made for the test (the last
// point of the track, a target landing at a given time), and a new attempt
// after a flight.
#include "flight/frm_oksygen.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

using Avspilling = Flytur;

struct Oppvarming {
    float bakketemp;
    const char* temp1;
    float tidsforskyvning;  // s: a fifth of the heating minutes
};

TEST_F(Avspilling, Bakkeoppvarmingen_varer_etter_temperaturforskjellen) {
    const Oppvarming rader[] = {
        {Bakketemp_Hoy, "45", 12},   // 40 degrees: 1 minute
        {Bakketemp_Hoy, "50", 24},   // 45: 2 minutes
        {Bakketemp_Hoy, "80", 36},   // 75: 3
        {Bakketemp_Hoy, "100", 48},  // 95: 4
        {Bakketemp_Lav, "110", 60},  // 120: 5
    };
    for (const Oppvarming& rad : rader) {
        SCOPED_TRACE(rad.temp1);
        data.Bakketemp = rad.bakketemp;
        Apne_Som_Fra_Last();
        const double for_ = testplattform().Klokke();
        Fase1(QString::fromUtf8(rad.temp1), QStringLiteral("3"));
        const double varte = testplattform().Klokke() - for_;
        ASSERT_TRUE(vindu->tmr_Main->isActive());
        EXPECT_FLOAT_EQ(vindu->Tidsforskyvning, rad.tidsforskyvning);
        // Seven frames of 0.15 s per heating minute (a minute is five seconds
        // of Tidsforskyvning).
        EXPECT_GE(varte, 7 * (rad.tidsforskyvning / 12) * 0.15);
        EXPECT_EQ(vindu->img_Flamme_Box->Bilde(), vindu->img_Fire[1]->Bilde());
        EXPECT_TRUE(vindu->img_Flamme_Box->isVisible());
        // The tank has given some propane, the meter shows it, and the curve
        // has its red heating points, nothing in the flight's colours yet.
        const float full_topp = vindu->Shp_Ro->Top;
        EXPECT_GT(full_topp, 0.30f * vindu->pic_Tank->ScaleHeight());
        EXPECT_GT(vindu->Shp_Ec->Width, 0.0f);
        int rode = 0, andre = 0;
        const QImage kurve = vindu->pic_Temp_Kurve->Tegning();
        for (int y = 0; y < kurve.height(); ++y)
            for (int x = 0; x < kurve.width(); ++x) {
                const QColor c = kurve.pixelColor(x, y);
                if (c.alpha() == 0) continue;
                (c == QColor(255, 0, 0) ? rode : andre) += 1;
            }
        EXPECT_GT(rode, 0);
        EXPECT_EQ(andre, 0);
        vindu->tmr_Main->stop();
        kontekst.reset();
        vindu = nullptr;
    }
}

// A phase-3 track of the test's own making: points 1 to n, all in free
// flight unless told otherwise.
void Lag_Fase3_Bane(Flytur_Data& data, int n, float tid_total_0) {
    for (int i = 1; i <= n; ++i) {
        Banepunkt& p = data.Bane[static_cast<std::size_t>(i)];
        p = Banepunkt{};
        p.Tid = 10.0f * i;
        p.Tid_Total = tid_total_0 + 10.0f * i;
        p.Hoyde = 600;
        p.Avstand = 3000.0f + i;
        p.Temp = 45;
        p.Energi = 1.0e8f;
        p.Kode = Kode_Flyr;
    }
}

TEST_F(Avspilling, Fase3_som_fortsatt_flyr_stanser_etter_punkt_250) {
    frm_Anim& f = Apne_Som_Fra_Last();
    Ta_Opp_Tikk();
    data.Ikke_Startet = false;
    f.Beregning.Fase = 3;
    Lag_Fase3_Bane(data, 250, 1220);
    data.Bane[250].Temp = 12.3f;
    f.tmr_Main->start();
    ASSERT_TRUE(Vent_Til([&] { return !f.tmr_Main->isActive(); }));
    Rydd();

    EXPECT_EQ(Viste_Punkter(3), Fra_En_Til(250));
    // The balloon stays where it is: no outcome, no log line, no buttons.
    EXPECT_EQ(kontekst->Lastet<frm_grid>(), nullptr);
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_FALSE(f.cmd_nyttForsok->isVisible());
    EXPECT_TRUE(f.Frame1->isVisible());
    // The needle stops at 20 °C, but the track and the phase-3 box keep the
    // envelope's true temperature.
    EXPECT_EQ(data.Bane[250].Temp, 12.3f);
    EXPECT_EQ(f.txt_Tg3->text(), QStringLiteral("12"));
    EXPECT_NEAR(f.lin_Viser->Y2, 130, 1e-3);
    // 3720 s: 62 minutes and 0 seconds, each with its sign place.
    EXPECT_EQ(f.lbl_New_Clock->text(), QStringLiteral(" 62: 0"));
    // Nothing more happens.
    QTest::qWait(50);
    EXPECT_EQ(tikk.size(), 250u);
}

TEST_F(Avspilling, Fase3_flyr_videre_fra_den_sanne_temperaturen_under_20_grader) {
    // Phase 2 re-ignites at -5 °C on a -10 °C day: the envelope ends phase 2
    // at -5 °C, well under what the thermometer can show. Flown from 20 °C
    // this plan would reach the ship; from -5 °C it comes down in the sea.
    frm_Anim& f = Apne_Som_Fra_Last();
    Ta_Opp_Tikk();
    std::vector<QString> tg3;
    std::vector<float> viser_y;
    QObject::connect(f.tmr_Main, &QTimer::timeout, &f, [&] {
        // (The tick that ends phase 2 computes phase 3 on its way.)
        if (!tikk.empty() && tikk.back().fase == 3) tg3.push_back(f.txt_Tg3->text());
        viser_y.push_back(f.lin_Viser->Y2);
    });
    Fly({Bakketemp_Lav, Vindprofil_Variabel, "45", "3", "-5", "15"});

    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    EXPECT_EQ(testplattform().Meldinger()[0].tekst,
              QString::fromUtf8("Landing i sjøen!\r\n\r\nSvært uheldig for brenner og utstyr !"));
    EXPECT_EQ(Viste_Punkter(2), Fra_En_Til(90));
    EXPECT_EQ(Viste_Punkter(3), Fra_En_Til(10));
    // The track keeps the true temperatures: phase 3 cools on from -5 °C.
    float forrige = -5;
    for (const Tikk& t : tikk)
        if (t.fase == 3) {
            EXPECT_LT(t.temp, forrige) << "phase 3, point " << t.vist;
            forrige = t.temp;
        }
    EXPECT_EQ(data.Bane[0].Temp, -5.0f);
    // The box shows the true temperature, the needle stops at 20 °C.
    ASSERT_EQ(tg3.size(), 10u);
    EXPECT_EQ(tg3.front(), QStringLiteral("-5"));
    EXPECT_EQ(tg3.back(), QStringLiteral("-6"));
    ASSERT_FALSE(viser_y.empty());
    EXPECT_NEAR(viser_y.back(), 130, 1e-3);
}

struct Maal {
    float tid_total;
    float energi;
    const char* tid;
    const char* propan;
};

TEST_F(Avspilling, Sertifikatet_viser_flytid_og_forbruk_fra_siste_punkt) {
    const Maal rader[] = {
        {600, 1.2e8f, " 10min  0s", "30,"},       // a whole score keeps its separator
        {1420, 1.47103344e8f, " 23min  40s", "36,776"},
        {2745, 3.2e6f, " 45min  45s", ",8"},      // below 1: no leading zero
    };
    for (const Maal& rad : rader) {
        SCOPED_TRACE(rad.tid);
        frm_Anim& f = Apne_Som_Fra_Last();
        data.Ikke_Startet = false;
        f.Beregning.Fase = 3;
        Lag_Fase3_Bane(data, 1, rad.tid_total - 10);
        data.Bane[1].Avstand = 8000;
        data.Bane[1].Hoyde = 40;
        data.Bane[1].Kode = Kode_Maal;
        data.Bane[1].Energi = rad.energi;
        f.tmr_Main->start();
        ASSERT_TRUE(Vent_Til_Slutt());
        frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
        ASSERT_NE(diplom, nullptr);
        EXPECT_EQ(diplom->lbl_Tid->text(), QString::fromUtf8(rad.tid));
        EXPECT_EQ(diplom->lbl_Propan_Verdi->text(), QString::fromUtf8(rad.propan));
        EXPECT_EQ(data.Slutt_Energi, rad.energi);
        kontekst.reset();
        vindu = nullptr;
    }
}

TEST_F(Avspilling, Et_sertifikat_som_star_apent_far_bare_ny_tid_og_nytt_forbruk) {
    frm_Anim& f = Apne_Som_Fra_Last();
    auto land = [&](float tid_total, float energi) {
        data.Ikke_Startet = false;
        f.Beregning.Fase = 3;
        Lag_Fase3_Bane(data, 1, tid_total - 10);
        data.Bane[1].Avstand = 8000;
        data.Bane[1].Kode = Kode_Maal;
        data.Bane[1].Energi = energi;
        f.tmr_Main->start();
        ASSERT_TRUE(Vent_Til_Slutt());
    };
    land(600, 1.2e8f);
    frm_Diplom* forste = kontekst->Lastet<frm_Diplom>();
    ASSERT_NE(forste, nullptr);
    Klikk(f.cmd_nyttForsok);
    data.Pilot_Navn = "Ola";
    land(1420, 1.47103344e8f);
    Rydd();
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), forste) << "not created again";
    EXPECT_TRUE(forste->isVisible());
    EXPECT_EQ(forste->lbl_Tid->text(), QStringLiteral(" 23min  40s"));
    EXPECT_EQ(forste->lbl_Propan_Verdi->text(), QStringLiteral("36,776"));
    EXPECT_EQ(forste->lbl_PilotNavn->text(), QStringLiteral("Kari Nordmann")) << "set when it was made";
}

TEST_F(Avspilling, Nytt_forsok_gir_forrige_plan_og_nullstilt_vindu) {
    frm_Anim& f = Apne_Som_Fra_Last();
    const QPoint start(f.data.Ballong_X, f.data.Ballong_Y);
    const float kartpunkt_start = f.shp_KartPunkt->Top;

    // First a flight that never reaches phase 2 (the mountain in phase 1).
    Fly({Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"});
    ASSERT_NE(QPoint(data.Ballong_X, data.Ballong_Y), start);
    Klikk(f.cmd_nyttForsok);

    EXPECT_EQ(QPoint(data.Ballong_X, data.Ballong_Y), start);
    EXPECT_EQ(f.shp_KartPunkt->Top, kartpunkt_start);
    EXPECT_TRUE(f.shp_KartPunkt->Visible());
    EXPECT_EQ(f.lbl_New_Clock->text(), QStringLiteral("00:00"));
    EXPECT_EQ(f.Shp_Ec->Width, 0.0f);
    for (QPushButton* k : {f.cmd_nyttForsok, f.cmd_Start_Bilde, f.cmd_Grid, f.cmd_Avslutt}) EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(f.txt_Tg1->text(), QStringLiteral("42"));
    EXPECT_EQ(f.txt_Tid1->text(), QStringLiteral("30"));
    EXPECT_TRUE(f.txt_Tg1->isEnabled());
    EXPECT_TRUE(f.cmd_OK1->isVisible());
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK1);
    EXPECT_EQ(QApplication::focusWidget(), f.txt_Tg1);
    // Phase 2 was never reached: its row is back, open for entry.
    EXPECT_TRUE(f.txt_Tg2->isVisible());
    EXPECT_TRUE(f.txt_Tg2->isEnabled());
    EXPECT_FALSE(f.cmd_OK2->isVisible());

    // The same plan once more, with Enter: the same end, a second log line.
    QTest::keyClick(f.txt_Tg1, Qt::Key_Return);
    ASSERT_TRUE(Vent_Til_Slutt());
    Rydd();
    QStringList linjer = kontekst->Lastet<frm_grid>()->txt_Resultat->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(linjer.size(), 3);
    EXPECT_EQ(linjer[1], linjer[2]);

    // A flight that went through phase 2 leaves its row shown but closed.
    Klikk(f.cmd_nyttForsok);
    testplattform().Ved_Modal(
        [](QWidget* w) { QTest::mouseClick(qobject_cast<frm_oksygen*>(w)->Command1, Qt::LeftButton); });
    data.Vindprofil = Vindprofil_Jevn;
    Fase1(QStringLiteral("100"), QStringLiteral("5"));
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    Fase2(QStringLiteral("60"), QStringLiteral("10"));
    ASSERT_TRUE(Vent_Til_Slutt());
    Rydd();
    Klikk(f.cmd_nyttForsok);
    EXPECT_TRUE(f.txt_Tg2->isVisible());
    EXPECT_FALSE(f.txt_Tg2->isEnabled());
    EXPECT_EQ(f.txt_Tg2->text(), QStringLiteral("60"));
    EXPECT_TRUE(f.lbl_Fase3->isHidden());
    EXPECT_TRUE(f.txt_Tg3->isHidden());
    EXPECT_EQ(f.txt_Tg3->text(), QStringLiteral(" "));
    // The menus stay as the end of the flight left them.
    for (QAction* meny : {f.mnu_Endre, f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp}) EXPECT_TRUE(meny->isEnabled());
}

}  // namespace
}  // namespace svevelab
