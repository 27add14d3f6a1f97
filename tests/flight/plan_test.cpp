// The phase plans typed into the real fields: every refusal with its
// message, icon and title, the field emptied and focused and nothing else
// changed; the boundary values that pass; the select-all of the fields.
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

struct Avvist {
    const char* temp;
    const char* tid;
    const char* melding;
    Meldingsikon ikon;
    bool tidsfeltet;  // the duration is refused, not the temperature
};

// With 5 °C on the ground and 80 kg the balloon lifts at about 39.09 °C and
// clears the trees above about 41.09 °C.
const Avvist fase1_avvist[] = {
    {"", "3", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, false},
    {"varm", "3", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, false},
    {"25", "3", "Oppgi en aktuell tallverdi", Meldingsikon::Utrop, false},
    {"39", "3", "For lav temperatur til å lette. Studer Løft-diagrammet", Meldingsikon::Utrop, false},
    {"40", "3", "For lav temperatur til å gå klar av tretoppene ved 'take off'", Meldingsikon::Stopp, false},
    {"41", "3", "For lav temperatur til å gå klar av tretoppene ved 'take off'", Meldingsikon::Stopp, false},
    {"110,001", "3", "Du har visst tenkt å brenne opp ballongen", Meldingsikon::Stopp, false},
    {"50", "", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, true},
    {"50", "tre", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, true},
    {"50", "0", "Oppgi en en meningsfylt verdi for tid", Meldingsikon::Utrop, true},
    {"50", "-2", "Oppgi en en meningsfylt verdi for tid", Meldingsikon::Utrop, true},
    {"50", "0,2", "Urimelig kort tid", Meldingsikon::Utrop, true},
    {"50", "30.5", "Vurder propanbeholdingen", Meldingsikon::Utrop, true},
};

// After phase 1 at 50 °C.
const Avvist fase2_avvist[] = {
    {"", "5", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, false},
    {"kald", "5", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, false},
    {"4", "5", "Men bakketemperaturen er jo 5C", Meldingsikon::Utrop, false},
    {"50", "5", "Brenneren skal skrus NED !", Meldingsikon::Utrop, false},
    {"55", "5", "Brenneren skal skrus NED !", Meldingsikon::Utrop, false},
    {"35", "", "Oppgi en gyldig tallverdi", Meldingsikon::Utrop, true},
    {"35", "0", "Oppgi en en meningsfylt verdi for tid", Meldingsikon::Utrop, true},
    {"35", "0,17", "Urimelig kort tid i Fase 2", Meldingsikon::Utrop, true},
    {"35", "30", "Vurder propanbeholdningen", Meldingsikon::Utrop, true},
};

class Planinntasting : public Flytur {
protected:
    // Types each row into the two fields, presses "OK " and checks the
    // refusal.
    void Sjekk_Avvisninger(const Avvist* rader, std::size_t antall, QLineEdit* temp_felt, QLineEdit* tid_felt,
                           QPushButton* ok, float& lagret_temp);
};

void Planinntasting::Sjekk_Avvisninger(const Avvist* rader, std::size_t antall, QLineEdit* temp_felt,
                                       QLineEdit* tid_felt, QPushButton* ok, float& lagret_temp) {
    frm_Anim& f = *vindu;
    Testplattform& tp = testplattform();
    const int fase_for = f.Fase;
    for (std::size_t r = 0; r < antall; ++r) {
        const Avvist& rad = rader[r];
        SCOPED_TRACE(std::string("row ") + std::to_string(r) + ": \"" + rad.temp + "\" / \"" + rad.tid + "\"");
        lagret_temp = 0;
        const std::size_t meldinger_for = tp.Meldinger().size();
        Skriv(temp_felt, QString::fromUtf8(rad.temp));
        Skriv(tid_felt, QString::fromUtf8(rad.tid));
        QTest::mouseClick(ok, Qt::LeftButton);

        ASSERT_EQ(tp.Meldinger().size(), meldinger_for + 1);
        const auto& boks = tp.Meldinger().back();
        EXPECT_EQ(boks.tekst, QString::fromUtf8(rad.melding));
        EXPECT_EQ(boks.ikon, rad.ikon);
        EXPECT_EQ(boks.tittel, QStringLiteral("Ballongferd"));
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);

        QLineEdit* avvist = rad.tidsfeltet ? tid_felt : temp_felt;
        QLineEdit* beholdt = rad.tidsfeltet ? temp_felt : tid_felt;
        EXPECT_TRUE(avvist->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), avvist);
        EXPECT_EQ(beholdt->text(), QString::fromUtf8(rad.tidsfeltet ? rad.temp : rad.tid));
        // A temperature that passed is stored even when the time is refused.
        if (rad.tidsfeltet)
            EXPECT_FLOAT_EQ(lagret_temp, QString::fromUtf8(rad.temp).toFloat() + 273);
        else
            EXPECT_EQ(lagret_temp, 0.0f);

        // Nothing computed, nothing started.
        EXPECT_EQ(f.Fase, fase_for);
        EXPECT_FALSE(f.tmr_Main->isActive());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(temp_felt->isEnabled());
        EXPECT_TRUE(tid_felt->isEnabled());
    }
}

TEST_F(Planinntasting, Fase1_avvisninger) {
    frm_Anim& f = Apne_Som_Fra_Last();
    Sjekk_Avvisninger(fase1_avvist, std::size(fase1_avvist), f.txt_Tg1, f.txt_Tid1, f.cmd_OK1,
                      data.Temp_Fase1);
    EXPECT_TRUE(data.Ikke_Startet);
    EXPECT_FALSE(data.Plan_Godkjent);
    EXPECT_FALSE(f.img_Brenner->isVisible());
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK1);
    for (QAction* meny : {f.mnu_Vis, f.mnu_Vaer, f.mnu_Verktoy, f.mnu_Hjelp}) EXPECT_TRUE(meny->isEnabled());
}

TEST_F(Planinntasting, Fase2_avvisninger) {
    frm_Anim& f = Apne_Som_Fra_Last();
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    const auto bane = data.Bane;
    Sjekk_Avvisninger(fase2_avvist, std::size(fase2_avvist), f.txt_Tg2, f.txt_Tid2, f.cmd_OK2,
                      data.Temp_Fase2);
    EXPECT_EQ(f.Fase, 1);
    // The phase-1 track stands.
    for (std::size_t i = 0; i < bane.size(); ++i) {
        EXPECT_EQ(bane[i].Hoyde, data.Bane[i].Hoyde) << i;
        EXPECT_EQ(bane[i].Avstand, data.Bane[i].Avstand) << i;
        EXPECT_EQ(bane[i].Tid_Total, data.Bane[i].Tid_Total) << i;
        EXPECT_EQ(bane[i].Kode, data.Bane[i].Kode) << i;
    }
}

TEST_F(Planinntasting, Bakketemperaturen_i_meldingen_er_et_helt_tall_med_fortegn) {
    data.Bakketemp = Bakketemp_Lav;
    frm_Anim& f = Apne_Som_Fra_Last();
    Fase1(QStringLiteral("45"), QStringLiteral("3"));
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    const Avvist rad[] = {{"-11", "15", "Men bakketemperaturen er jo -10C", Meldingsikon::Utrop, false}};
    Sjekk_Avvisninger(rad, 1, f.txt_Tg2, f.txt_Tid2, f.cmd_OK2, data.Temp_Fase2);
}

TEST_F(Planinntasting, Grenseverdiene_godtas_med_komma) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    Ta_Opp_Tikk();
    // Just above the trees and just over 0.2 minutes: one point of phase 1.
    Fase1(QStringLiteral("41,5"), QStringLiteral("0,21"));
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_FLOAT_EQ(data.Temp_Fase1, 314.5f);
    EXPECT_FLOAT_EQ(data.Tid_Fase1, 0.21f * 60);
    EXPECT_EQ(f.Antall_Steg_Fase1, 1);
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    EXPECT_EQ(Viste_Punkter(1), Fra_En_Til(1));

    // The ground temperature itself and just over 0.17 minutes.
    Fase2(QStringLiteral("5"), QStringLiteral("0.18"));
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_FLOAT_EQ(data.Temp_Fase2, 278);
    EXPECT_EQ(f.Antall_Steg_Fase2, 1);
    ASSERT_TRUE(Vent_Til_Slutt());
    EXPECT_EQ(Viste_Punkter(2), Fra_En_Til(1));
    // This plan sinks into the mountain at point 6 of phase 3.
    EXPECT_EQ(Viste_Punkter(3), Fra_En_Til(6));
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    EXPECT_TRUE(testplattform().Meldinger()[0].tekst.startsWith(QStringLiteral("Crash-landing")));
}

TEST_F(Planinntasting, Feltet_som_far_fokus_merker_hele_teksten) {
    frm_Anim& f = Apne();
    for (QLineEdit* felt : {f.txt_Tg1, f.txt_Tid1, f.txt_Tg2, f.txt_Tid2}) {
        SCOPED_TRACE(felt == f.txt_Tg1 ? "txt_Tg1" : felt == f.txt_Tid1 ? "txt_Tid1" : felt == f.txt_Tg2 ? "txt_Tg2" : "txt_Tid2");
        felt->setText(QStringLiteral("47,5"));
        // By a click somewhere in the text...
        f.cmd_OK1->setFocus();
        QTest::mouseClick(felt, Qt::LeftButton, {}, QPoint(felt->width() - 8, felt->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(felt->selectedText(), QStringLiteral("47,5"));
        // ... and by the keyboard; typing replaces the old value.
        f.cmd_OK1->setFocus();
        felt->setFocus();  // as the program moves it
        EXPECT_EQ(felt->selectedText(), QStringLiteral("47,5"));
        QTest::keyClicks(felt, QStringLiteral("60"));
        EXPECT_EQ(felt->text(), QStringLiteral("60"));
    }
}

}  // namespace
}  // namespace svevelab
