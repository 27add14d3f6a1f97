// Whole flights through the real window: the plan typed into the fields, the
// ground heating, the playback of the three phases, and the end on the
// target with the stored score, the log line and the certificate.
#include <QSignalSpy>

#include "flight/frm_Ny_Plask.h"
#include "physics/ballongmodell.h"
#include "platform/twips.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

using Referanseflytur = Flytur;

// Watches one kind of event on one object and runs a check at that moment.
class Hendelsesvakt : public QObject {
public:
    Hendelsesvakt(QObject* objekt, QEvent::Type type, std::function<void()> ved)
        : type_(type), ved_(std::move(ved)) {
        objekt->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* hendelse) override {
        if (hendelse->type() == type_) ved_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> ved_;
};

QStringList Logglinjer(Programkontekst& kontekst) {
    frm_grid* logg = kontekst.Lastet<frm_grid>();
    if (!logg) return {};
    return logg->txt_Resultat->toPlainText().split(QLatin1Char('\n'));
}

TEST_F(Referanseflytur, Fra_plan_til_sertifikat) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    Ta_Opp_Tikk();

    // The banner of phase 3: no tick may run while it stands.
    std::size_t tikk_ved_skilt = 0;
    double klokke_ved_skilt = 0;
    int tikk_under_skilt = -1;
    double skilt_tid = 0;
    Hendelsesvakt skilt_vises(f.pic_Fase3, QEvent::Show, [&] {
        tikk_ved_skilt = tikk.size();
        klokke_ved_skilt = testplattform().Klokke();
    });
    Hendelsesvakt skilt_skjules(f.pic_Fase3, QEvent::Hide, [&] {
        tikk_under_skilt = static_cast<int>(tikk.size() - tikk_ved_skilt);
        skilt_tid = testplattform().Klokke() - klokke_ved_skilt;
    });

    // The score must be in the file when the certificate appears.
    QByteArray fil_ved_sertifikat;
    bool sertifikat_vist = false;
    class Vis_Vakt : public QObject {
    public:
        std::function<void(QObject*)> ved;
        bool eventFilter(QObject* objekt, QEvent* hendelse) override {
            if (hendelse->type() == QEvent::Show && qobject_cast<frm_Diplom*>(objekt)) ved(objekt);
            return false;
        }
    } vis_vakt;
    vis_vakt.ved = [&](QObject*) {
        if (sertifikat_vist) return;
        sertifikat_vist = true;
        fil_ved_sertifikat = Poengfil_Innhold();
    };
    qApp->installEventFilter(&vis_vakt);

    // Phase 1: 50 °C for 3 minutes.
    const double for_oppvarming = testplattform().Klokke();
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    const double oppvarming = testplattform().Klokke() - for_oppvarming;

    EXPECT_FLOAT_EQ(data.Temp_Fase1, 323);
    EXPECT_FLOAT_EQ(data.Tid_Fase1, 180);
    EXPECT_EQ(f.Antall_Steg_Fase1, 18);
    EXPECT_TRUE(data.Plan_Godkjent);
    EXPECT_FALSE(data.Ikke_Startet);
    EXPECT_TRUE(f.cmd_OK1->isHidden());
    EXPECT_FALSE(f.txt_Tg1->isEnabled());
    EXPECT_FALSE(f.txt_Tid1->isEnabled());
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK2);
    for (QAction* meny : {f.mnu_Endre, f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp})
        EXPECT_FALSE(meny->isEnabled()) << meny->text().toStdString();
    EXPECT_TRUE(f.mnu_Fil->isEnabled());
    EXPECT_TRUE(f.img_Brenner->isVisible());
    EXPECT_TRUE(f.img_Flamme_Box->isVisible());
    EXPECT_TRUE(f.tmr_Main->isActive());
    // 45 degrees of heating: two minutes in 14 frames of 0.15 s, and the
    // curve's time axis shifted by 24 s.
    EXPECT_FLOAT_EQ(f.Tidsforskyvning, 24);
    EXPECT_GE(oppvarming, 14 * 0.15);
    EXPECT_EQ(f.img_Flamme_Box->Bilde(), f.img_Fire[1]->Bilde()) << "the heating leaves flame picture 1";

    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    EXPECT_EQ(Viste_Punkter(1), Fra_En_Til(18));
    EXPECT_EQ(f.Steg_Nr, 0);
    ASSERT_FALSE(tikk.empty());
    for (std::size_t i = 0; i + 1 < tikk.size(); ++i) EXPECT_TRUE(tikk[i].flamme) << "phase 1, tick " << i + 1;
    EXPECT_FALSE(tikk.back().flamme) << "the end of phase 1 puts the flame out";
    EXPECT_EQ(f.lbl_New_Clock->text(), QStringLiteral(" 3: 0"));
    for (QAction* meny : {f.mnu_Vis, f.mnu_Vaer, f.mnu_Hjelp}) EXPECT_TRUE(meny->isEnabled());
    for (QAction* meny : {f.mnu_Endre, f.mnu_Verktoy}) EXPECT_FALSE(meny->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(f.lbl_Fase2), static_cast<QWidget*>(f.txt_Tg2),
                       static_cast<QWidget*>(f.txt_Tid2), static_cast<QWidget*>(f.cmd_OK2)})
        EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.txt_Tg2->isEnabled());
    EXPECT_TRUE(f.txt_Tid2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.txt_Tg2);

    // Phase 2: 35 °C for 5 minutes, accepted with Enter.
    Skriv(f.txt_Tg2, QStringLiteral("35"));
    Skriv(f.txt_Tid2, QStringLiteral("5"));
    QTest::keyClick(f.txt_Tid2, Qt::Key_Return);
    EXPECT_FLOAT_EQ(data.Temp_Fase2, 308);
    EXPECT_FLOAT_EQ(data.Tid_Fase2, 300);
    EXPECT_TRUE(f.cmd_OK2->isHidden());
    EXPECT_FALSE(f.txt_Tg2->isEnabled());
    EXPECT_FALSE(f.txt_Tid2->isEnabled());
    for (QAction* meny : {f.mnu_Endre, f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp})
        EXPECT_FALSE(meny->isEnabled());

    ASSERT_TRUE(Vent_Til_Slutt());
    Rydd();

    // Every point of every phase, in order, phase 3 from its point 1.
    EXPECT_EQ(Viste_Punkter(2), Fra_En_Til(30));
    EXPECT_EQ(Viste_Punkter(3), Fra_En_Til(38));
    EXPECT_EQ(tikk_under_skilt, 0);
    EXPECT_GE(skilt_tid, 2.0);
    EXPECT_FALSE(f.pic_Fase3->isVisible());
    EXPECT_FALSE(f.lbl_Fase3->isHidden()) << "phase 3 was announced in the frame";

    // The flame of phase 2 comes on where the envelope has cooled to the
    // plan (+0.5) and stays; phase 3 never shows it.
    bool brenner = false;
    for (const Tikk& t : tikk) {
        if (t.fase == 2) {
            if (t.temp + 273.0f <= 308.5f) brenner = true;
            EXPECT_EQ(t.flamme, brenner && t.vist < 30) << "phase 2, point " << t.vist;
        }
        if (t.fase == 3) {
            EXPECT_FALSE(t.flamme) << "phase 3, point " << t.vist;
        }
    }
    EXPECT_TRUE(brenner);

    // On the target: no message box, the score stored, the certificate shown.
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_FALSE(f.tmr_Main->isActive());
    EXPECT_EQ(f.Steg_Nr, 0);
    EXPECT_EQ(f.lbl_New_Clock->text(), QStringLiteral(" 14: 20"));
    EXPECT_FLOAT_EQ(data.Slutt_Energi, 147103344.0f);

    const QByteArray post = QByteArray("36.776\xA3Kari Nordmann") + QByteArray(12, ' ') + "     Dato: 12.12.2026";
    const QByteArray fil = Poengfil_Innhold();
    EXPECT_TRUE(fil.contains("[Score]"));
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr1=" + post)) << fil.toStdString();
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr2=1001\xA3xxx"));
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr3=1002\xA3yyy"));
    ASSERT_TRUE(sertifikat_vist);
    EXPECT_TRUE(fil_ved_sertifikat.contains("Jevn_Hoy_Nr1=" + post)) << "stored before the certificate showed";

    frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
    ASSERT_NE(diplom, nullptr);
    EXPECT_TRUE(diplom->isVisible());
    EXPECT_EQ(diplom->lbl_PilotNavn->text(), QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(diplom->lbl_Masse->text(), QStringLiteral("80"));
    EXPECT_EQ(diplom->lbl_Ute_Temp->text(), QStringLiteral(" 5"));
    EXPECT_EQ(diplom->lbl_VindProfil->text(), QStringLiteral("Jevn"));
    EXPECT_EQ(diplom->lbl_Tid->text(), QStringLiteral(" 14min  20s"));
    EXPECT_EQ(diplom->lbl_Propan_Verdi->text(), QStringLiteral("36,776"));

    // The log: its header and this flight's line, to the character; the
    // window itself stays hidden.
    frm_grid* logg = kontekst->Lastet<frm_grid>();
    ASSERT_NE(logg, nullptr);
    EXPECT_FALSE(logg->isVisible());
    const QStringList linjer = Logglinjer(*kontekst);
    ASSERT_EQ(linjer.size(), 2);
    EXPECT_EQ(linjer[0], QStringLiteral("PILOT      TEMP.     VIND    LAST   TEMP.1  TID 1   TEMP.2  TID 2  "
                                        "RESULTAT   PROPAN"));
    EXPECT_EQ(linjer[1], QString::fromUtf8("Kari          5      Jevn      80     50,0    3,0     35,0    5,0"
                                           "      Mål!   36,776"));

    // The end buttons, a third into where the plan frame was.
    EXPECT_TRUE(f.Frame1->isHidden());
    const int venstre = twips::Piksler(6870 + 2475 / 3.0);
    const struct {
        QPushButton* knapp;
        double topp;
    } knapper[] = {{f.cmd_nyttForsok, 4290}, {f.cmd_Start_Bilde, 4702}, {f.cmd_Grid, 5100}, {f.cmd_Avslutt, 5670}};
    for (const auto& k : knapper) {
        EXPECT_TRUE(k.knapp->isVisible()) << k.knapp->text().toStdString();
        EXPECT_EQ(k.knapp->pos(), QPoint(venstre, twips::Piksler(k.topp))) << k.knapp->text().toStdString();
    }
    for (QAction* meny : {f.mnu_Endre, f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp})
        EXPECT_TRUE(meny->isEnabled()) << meny->text().toStdString();
    EXPECT_NE(f.focusWidget(), f.cmd_nyttForsok) << "a target landing leaves the focus alone";
}

}  // namespace
}  // namespace svevelab
