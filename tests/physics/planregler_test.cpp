// The checks of the phase plan and of the load: order, texts, icons, titles
// and the field each refusal empties.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "physics/flytur_data.h"
#include "physics/planregler.h"

namespace svevelab {
namespace {

// These expected texts are shared by several tests. Sjekk_Avvisning compares them with EXPECT_EQ,
// so every character, spaces included, must match what the checks return.
const std::string Gyldig = "Oppgi en gyldig tallverdi";
const std::string Meningsfylt = "Oppgi en en meningsfylt verdi for tid";
const std::string Last_For_Tung =
    "Lasten er for tung for denne værsituasjonen. Oppgi en ny last, eller velg været på nytt.";

// Holds the message, icon and input field that one refusal is expected to carry. The title is
// passed to Sjekk_Avvisning on its own, because it differs between checks.
struct Forventet_Avvisning {
    std::string melding;
    Meldingsikon ikon;
    Inndatafelt felt;
};

// With no expected refusal the actual result must be empty; otherwise each field is compared. The
// title defaults to "Ballongferd", which most refusals use.
void Sjekk_Avvisning(const std::optional<Avvisning>& faktisk,
                     const std::optional<Forventet_Avvisning>& forventet,
                     const std::string& tittel = "Ballongferd") {
    if (!forventet) {
        // The streamed message is evaluated only when the check fails, that is, only when faktisk
        // does hold a refusal to dereference.
        EXPECT_FALSE(faktisk.has_value()) << faktisk->Melding;
        return;
    }
    // ASSERT_TRUE returns from this helper only. The field comparisons below are then skipped, and
    // the calling loop goes on with its next case.
    ASSERT_TRUE(faktisk.has_value()) << "expected: " << forventet->melding;
    EXPECT_EQ(faktisk->Melding, forventet->melding);
    EXPECT_EQ(faktisk->Ikon, forventet->ikon);
    EXPECT_EQ(faktisk->Felt, forventet->felt);
    EXPECT_EQ(faktisk->Tittel, tittel);
}

// One row of the phase 1 table: typed temperature and duration, load in kg, the expected refusal
// if any, and whether the temperature should come back stored.
struct Fase1_Tilfelle {
    const char* temp;
    const char* tid;
    float last;
    std::optional<Forventet_Avvisning> avvist;
    bool temp_lagret;
};

// The rows trace the order of the checks at 80 kg and 5 °C. The typed temperature is parsed first:
// "nan" and "1e2" are refused as unreadable, although 1e2 would be 100. Next the value must be in
// range ("25" and "-50" are refused). The balloon must then lift, up to about 39.09 °C, and clear
// the treetops, up to 41.09 °C. Finally the temperature may not exceed 110; "110,0009" still
// passes. Comma, point and surrounding spaces are all accepted.
TEST(Planregler, Fase1) {
    const auto tg1 = [](const std::string& m, Meldingsikon i = Meldingsikon::Utrop) {
        return Forventet_Avvisning{m, i, Inndatafelt::txt_Tg1};
    };
    const auto tid1 = [](const std::string& m) {
        return Forventet_Avvisning{m, Meldingsikon::Utrop, Inndatafelt::txt_Tid1};
    };
    const std::string lette = "For lav temperatur til å lette. Studer Løft-diagrammet";
    const std::string tretopp = "For lav temperatur til å gå klar av tretoppene ved 'take off'";
    const std::string brenne = "Du har visst tenkt å brenne opp ballongen";
    // A load refusal points at the load field (txt_Masse), not at either phase 1 field.
    const Forventet_Avvisning for_tung{Last_For_Tung, Meldingsikon::Utrop, Inndatafelt::txt_Masse};

    // At 5 °C and 80 kg the balloon just lifts at about 39.09 °C.
    const Fase1_Tilfelle tilfeller[] = {
        {"", "3", 80, tg1(Gyldig), false},
        {"femti", "3", 80, tg1(Gyldig), false},
        {"nan", "3", 80, tg1(Gyldig), false},
        {"1e2", "3", 80, tg1(Gyldig), false},
        {"25", "3", 80, tg1("Oppgi en aktuell tallverdi"), false},
        {"-50", "3", 80, tg1("Oppgi en aktuell tallverdi"), false},
        {"39", "3", 80, tg1(lette), false},
        {"39,08", "3", 80, tg1(lette), false},
        {"39,1", "3", 80, tg1(tretopp, Meldingsikon::Stopp), false},
        {"40", "3", 80, tg1(tretopp, Meldingsikon::Stopp), false},
        {"41", "3", 80, tg1(tretopp, Meldingsikon::Stopp), false},
        {"41,08", "3", 80, tg1(tretopp, Meldingsikon::Stopp), false},
        {"41,09", "3", 80, std::nullopt, true},
        {"41,5", "3", 80, std::nullopt, true},
        {"41.5", "3", 80, std::nullopt, true},
        {" 41,5 ", "3", 80, std::nullopt, true},
        {"110", "3", 80, std::nullopt, true},
        {"110,0009", "3", 80, std::nullopt, true},
        {"110.001", "3", 80, tg1(brenne, Meldingsikon::Stopp), false},
        {"250", "3", 80, tg1(brenne, Meldingsikon::Stopp), false},
        // Without load the lift-off is at 25.77 °C, below the 30 °C floor.
        {"29", "3", 0, tg1("Oppgi en aktuell tallverdi"), false},
        {"30", "3", 0, std::nullopt, true},
        // The heaviest load the window lets through still flies below 110 °C.
        {"108", "3", 382.2f, std::nullopt, true},
        // The temperature is stored even when the duration is refused.
        {"50", "", 80, tid1(Gyldig), true},
        {"50", "tre", 80, tid1(Gyldig), true},
        {"50", "0", 80, tid1(Meningsfylt), true},
        {"50", "-2", 80, tid1(Meningsfylt), true},
        {"50", "0,2", 80, tid1("Urimelig kort tid"), true},
        {"50", "0,21", 80, std::nullopt, true},
        {"50", "30", 80, std::nullopt, true},
        {"50", "30,5", 80, tid1("Vurder propanbeholdingen"), true},
        // The temperature is checked first.
        {"20", "", 80, tg1("Oppgi en aktuell tallverdi"), false},
        // A load the weather cannot lift is named before anything typed is
        // looked at, and leaves the plan's fields alone.
        {"110", "3", 382.3f, for_tung, false},
        {"108", "3", 405, for_tung, false},
        {"", "", 405, for_tung, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string("temp '") + t.temp + "', tid '" + t.tid + "', last " +
                     std::to_string(t.last));
        // Every row runs at Bakketemp_Hoy, so the lift-off limits in the table hold for 5 °C only.
        const Fase1_Svar svar = Sjekk_Fase1(t.temp, t.tid, Bakketemp_Hoy, t.last);
        Sjekk_Avvisning(svar.Avvist, t.avvist);
        // The temperature is stored as soon as it passes, even if the duration is refused
        // afterwards. The duration is stored only when the whole answer carries no refusal.
        EXPECT_EQ(svar.Temp_Fase1.has_value(), t.temp_lagret);
        EXPECT_EQ(svar.Tid_Fase1.has_value(), !t.avvist.has_value());
    }
}

// Stored values are in kelvin and seconds. 273, not 273.15, is added, so 41.5 °C becomes 314.5,
// and 2.5 min becomes 150 s.
TEST(Planregler, Fase1LagrerKelvinOgSekunder) {
    const Fase1_Svar svar = Sjekk_Fase1("41,5", "2,5", Bakketemp_Hoy, 80);
    ASSERT_FALSE(svar.Avvist.has_value());
    EXPECT_EQ(*svar.Temp_Fase1, 41.5f + 273.0f);
    EXPECT_EQ(*svar.Tid_Fase1, 150.0f);
    // 0.21 min is one 10-s step and a bit.
    EXPECT_FLOAT_EQ(*Sjekk_Fase1("50", "0,21", Bakketemp_Hoy, 80).Tid_Fase1, 12.6f);
}

// Bakketemp_Lav is the -10 °C ground temperature; the phase 2 messages below quote it as "-10C".
TEST(Planregler, Fase1VedMinusTiGrader) {
    // Colder air lifts better: 35 °C carries 80 kg at -10 °C but not at 5 °C.
    EXPECT_FALSE(Sjekk_Fase1("35", "3", Bakketemp_Lav, 80).Avvist.has_value());
    EXPECT_TRUE(Sjekk_Fase1("35", "3", Bakketemp_Hoy, 80).Avvist.has_value());
}

// Same as a phase 1 row, plus the ground temperature, which sets phase 2's lower limit.
struct Fase2_Tilfelle {
    float bakketemp;
    const char* temp;
    const char* tid;
    std::optional<Forventet_Avvisning> avvist;
    bool temp_lagret;
};

// The phase 2 temperature must be at least the ground temperature and strictly below phase 1's 50
// °C. At 5 °C ground, "4,99" is refused and "5" passes; "49,9" passes and "50" is refused. The
// message prints the ground temperature as a whole number, "5C" or "-10C". Durations must be above
// 0.17 and below 30 minutes, so 30 is refused here, while phase 1 accepts it.
TEST(Planregler, Fase2) {
    const auto tg2 = [](const std::string& m) {
        return Forventet_Avvisning{m, Meldingsikon::Utrop, Inndatafelt::txt_Tg2};
    };
    const auto tid2 = [](const std::string& m) {
        return Forventet_Avvisning{m, Meldingsikon::Utrop, Inndatafelt::txt_Tid2};
    };
    const std::string ned = "Brenneren skal skrus NED !";

    // Phase 1 at 50 °C.
    const Fase2_Tilfelle tilfeller[] = {
        {Bakketemp_Hoy, "", "5", tg2(Gyldig), false},
        {Bakketemp_Hoy, "x", "5", tg2(Gyldig), false},
        {Bakketemp_Hoy, "4", "5", tg2("Men bakketemperaturen er jo 5C"), false},
        {Bakketemp_Hoy, "4,99", "5", tg2("Men bakketemperaturen er jo 5C"), false},
        {Bakketemp_Hoy, "5", "5", std::nullopt, true},
        {Bakketemp_Lav, "-11", "5", tg2("Men bakketemperaturen er jo -10C"), false},
        {Bakketemp_Lav, "-10", "5", std::nullopt, true},
        {Bakketemp_Hoy, "35", "5", std::nullopt, true},
        {Bakketemp_Hoy, "49,9", "5", std::nullopt, true},
        {Bakketemp_Hoy, "50", "5", tg2(ned), false},
        {Bakketemp_Hoy, "50,0", "5", tg2(ned), false},
        {Bakketemp_Hoy, "70", "5", tg2(ned), false},
        {Bakketemp_Hoy, "35", "", tid2(Gyldig), true},
        {Bakketemp_Hoy, "35", "0", tid2(Meningsfylt), true},
        {Bakketemp_Hoy, "35", "-1", tid2(Meningsfylt), true},
        {Bakketemp_Hoy, "35", "0,17", tid2("Urimelig kort tid i Fase 2"), true},
        {Bakketemp_Hoy, "35", "0,18", std::nullopt, true},
        {Bakketemp_Hoy, "35", "29,9", std::nullopt, true},
        {Bakketemp_Hoy, "35", "30", tid2("Vurder propanbeholdningen"), true},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string("bakke ") + std::to_string(t.bakketemp) + ", temp '" + t.temp +
                     "', tid '" + t.tid + "'");
        // Phase 1 is passed in kelvin: 50 + 273 = 323.
        const Fase2_Svar svar = Sjekk_Fase2(t.temp, t.tid, t.bakketemp, 50 + 273.0f);
        Sjekk_Avvisning(svar.Avvist, t.avvist);
        EXPECT_EQ(svar.Temp_Fase2.has_value(), t.temp_lagret);
        EXPECT_EQ(svar.Tid_Fase2.has_value(), !t.avvist.has_value());
    }
}

// 35 °C is stored as 308 K, and 0.18 min as 10.8 s.
TEST(Planregler, Fase2LagrerKelvinOgSekunder) {
    const Fase2_Svar svar = Sjekk_Fase2("35", "0,18", Bakketemp_Hoy, 323);
    ASSERT_FALSE(svar.Avvist.has_value());
    EXPECT_EQ(*svar.Temp_Fase2, 308.0f);
    EXPECT_FLOAT_EQ(*svar.Tid_Fase2, 10.8f);
}

// The expected title sits in each row because it varies: a trailing space for unreadable or tiny
// loads, none for the other refusals, and empty when the load is accepted.
struct Last_Tilfelle {
    float bakketemp;
    const char* masse;
    std::optional<Forventet_Avvisning> avvist;
    std::string tittel;
};

// "inf", "1e400", "80kg", "10" and "-80" are all treated as unreadable, as are values up to 10 kg.
// Loads of 10.5 to 49.9 kg are refused as a minor. 410.5 kg breaks the certified maximum in both
// weathers, so that check comes before the lift limit. The lift limit is 382.2 kg at 5 °C and at
// least 410 kg at -10 °C.
TEST(Planregler, Last) {
    const auto masse = [](const std::string& m, Meldingsikon i) {
        return Forventet_Avvisning{m, i, Inndatafelt::txt_Masse};
    };
    const auto ugyldig = masse("Oppgi gyldig tallverdi", Meldingsikon::Utrop);
    const auto barn = masse("Uforsvarlig å sende opp mindreårige alleine!", Meldingsikon::Stopp);
    const auto maks = masse("Respekter sertifisert maksimalvekt", Meldingsikon::Stopp);
    const auto loft = masse("Studer Løft-diagrammet bedre", Meldingsikon::Utrop);
    const std::string med_mellomrom = "Ballongferd ";
    const std::string vanlig = "Ballongferd";

    const Last_Tilfelle tilfeller[] = {
        {Bakketemp_Hoy, "", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "åtti", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "80kg", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "inf", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "1e400", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "10", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "-80", ugyldig, med_mellomrom},
        {Bakketemp_Hoy, "10,5", barn, vanlig},
        {Bakketemp_Hoy, "49,9", barn, vanlig},
        {Bakketemp_Hoy, "50", std::nullopt, ""},
        {Bakketemp_Lav, "50", std::nullopt, ""},
        {Bakketemp_Hoy, "382", std::nullopt, ""},
        {Bakketemp_Hoy, "382,2", std::nullopt, ""},
        {Bakketemp_Hoy, "382,3", loft, vanlig},
        {Bakketemp_Hoy, "410", loft, vanlig},
        {Bakketemp_Lav, "410", std::nullopt, ""},
        {Bakketemp_Hoy, "410,5", maks, vanlig},
        {Bakketemp_Lav, "410,5", maks, vanlig},
        {Bakketemp_Lav, "497", maks, vanlig},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string("bakke ") + std::to_string(t.bakketemp) + ", masse '" + t.masse + "'");
        const Last_Svar svar = Sjekk_Last(t.masse, t.bakketemp);
        Sjekk_Avvisning(svar.Avvist, t.avvist, t.tittel);
        // An accepted load always comes with a non-empty confirmation text; a refused one has
        // neither a load nor a confirmation.
        EXPECT_EQ(svar.Last.has_value(), !t.avvist.has_value());
        EXPECT_EQ(svar.Bekreftelse.empty(), t.avvist.has_value());
    }
}

// Sjekk_Lastverdi takes the number directly, yet 10 kg still gets the "Oppgi gyldig tallverdi"
// text and the title with a trailing space, just as a typed load does.
TEST(Planregler, LagretLastIEtNyttVaer) {
    // A load already read, checked again when the ground temperature
    // changes: the same limits and messages as a typed one.
    const auto masse = [](const std::string& m, Meldingsikon i) {
        return Forventet_Avvisning{m, i, Inndatafelt::txt_Masse};
    };
    const auto loft = masse("Studer Løft-diagrammet bedre", Meldingsikon::Utrop);
    const struct {
        float bakketemp, last;
        std::optional<Forventet_Avvisning> avvist;
        std::string tittel;
    } tilfeller[] = {
        {Bakketemp_Hoy, 410, loft, "Ballongferd"},
        {Bakketemp_Lav, 410, std::nullopt, ""},
        {Bakketemp_Hoy, 382.2f, std::nullopt, ""},
        {Bakketemp_Hoy, 382.3f, loft, "Ballongferd"},
        {Bakketemp_Lav, 410.5f, masse("Respekter sertifisert maksimalvekt", Meldingsikon::Stopp), "Ballongferd"},
        {Bakketemp_Hoy, 49.9f, masse("Uforsvarlig å sende opp mindreårige alleine!", Meldingsikon::Stopp),
         "Ballongferd"},
        {Bakketemp_Hoy, 10, masse("Oppgi gyldig tallverdi", Meldingsikon::Utrop), "Ballongferd "},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::to_string(t.last) + " at " + std::to_string(t.bakketemp));
        Sjekk_Avvisning(Sjekk_Lastverdi(t.last, t.bakketemp), t.avvist, t.tittel);
    }
}

// Sjekk_Lagret_Last refuses only loads above the weather's lift limit, 382.2 kg at 5 °C and 410 kg
// at -10 °C. Loads of 0 and 30 kg pass.
TEST(Planregler, LagretLastSomVaeretIkkeKanLofte) {
    // Only a load too heavy for the weather is the stored load's fault; the
    // lower limits are the load window's business (a plan with no load
    // stored is judged on the balloon alone).
    const Forventet_Avvisning for_tung{Last_For_Tung, Meldingsikon::Utrop, Inndatafelt::txt_Masse};
    const struct {
        float bakketemp, last;
        bool avvist;
    } tilfeller[] = {
        {Bakketemp_Hoy, 382.2f, false}, {Bakketemp_Hoy, 382.3f, true}, {Bakketemp_Hoy, 405, true},
        {Bakketemp_Lav, 410, false},    {Bakketemp_Lav, 410.5f, true}, {Bakketemp_Hoy, 0, false},
        {Bakketemp_Hoy, 30, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::to_string(t.last) + " at " + std::to_string(t.bakketemp));
        // The conditional converts std::nullopt to the std::optional<Forventet_Avvisning> of the
        // other branch, and the default title "Ballongferd" is expected.
        Sjekk_Avvisning(Sjekk_Lagret_Last(t.last, t.bakketemp),
                        t.avvist ? std::optional(for_tung) : std::nullopt);
    }
}

// The total adds 140 kg to the load: 75.5 → 215.5 and 250 → 390. The text has two spaces before
// the number, and whole totals print without decimals ("390kg").
TEST(Planregler, LastBekreftelse) {
    const struct {
        const char* masse;
        float last;
        const char* tekst;
    } tilfeller[] = {
        {"75,5", 75.5f, "Total vekt av ballong og last blir da  215.5kg"},
        {"250", 250.0f, "Total vekt av ballong og last blir da  390kg"},
        {"80", 80.0f, "Total vekt av ballong og last blir da  220kg"},
        {"382,2", 382.2f, "Total vekt av ballong og last blir da  522.2kg"},
    };
    for (const auto& t : tilfeller) {
        const Last_Svar svar = Sjekk_Last(t.masse, Bakketemp_Hoy);
        ASSERT_TRUE(svar.Last.has_value()) << t.masse;
        EXPECT_EQ(*svar.Last, t.last);
        EXPECT_EQ(svar.Bekreftelse, t.tekst);
    }
}

}  // namespace
}  // namespace svevelab
