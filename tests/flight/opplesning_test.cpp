// The flight as a screen reader follows it: the instruments' accessible
// values against the track's numbers at every tick, the status line through
// the phases and for each kind of outcome, and value-change events only
// while an accessibility client listens.
#include <QAccessible>
#include <QAccessibleValueInterface>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "physics/ballongmodell.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

using Opplesning = Flytur;

// Returns the interface Qt's accessibility layer gives the widget; a missing one is recorded as a
// failure of the running test.
QAccessibleInterface& Tilgang(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(i, nullptr);
    return *i;
}

// Reads the instrument's number through the value interface, giving NaN when there is none, so
// every comparison with it fails.
double Verdi(QWidget* w) {
    QAccessibleValueInterface* v = Tilgang(w).valueInterface();
    EXPECT_NE(v, nullptr) << "an instrument has a value";
    return v ? v->currentValue().toDouble() : NAN;
}

// The value text a screen reader speaks, such as "20,0 kg" for the tank.
QString Tekst(QWidget* w) { return Tilgang(w).text(QAccessible::Value); }

TEST_F(Opplesning, Instrumentene_viser_banens_tall_ved_hvert_tikk) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    EXPECT_EQ(Tilgang(f.pic_Termometer_Skive).text(QAccessible::Name), QStringLiteral("Temperatur i ballongen"));
    EXPECT_EQ(Tilgang(f.pic_Tank).text(QAccessible::Name), QStringLiteral("Propan igjen i tanken"));
    EXPECT_EQ(Tilgang(f.Pic_Ec).text(QAccessible::Name), QStringLiteral("Propanforbruk"));
    EXPECT_EQ(Tilgang(f.pic_Fish).text(QAccessible::Name), QStringLiteral("Ballongen"));
    // The tank text uses a decimal comma and one decimal before any propane is burnt.
    EXPECT_EQ(Tekst(f.pic_Tank), QStringLiteral("20,0 kg")) << "a full tank before lift-off";

    // The point each tick shows, taken as the tick begins (the tick that
    // ends phase 2 computes phase 3 over the track).
    Ta_Opp_Tikk();
    // vist is the point this tick shows and forrige the one before it; the climb in the balloon
    // text comes from their height difference.
    Banepunkt vist{}, forrige{};
    int kontrollert = 0;
    // Runs on every timer tick and reads the newest entry of tikk, which Ta_Opp_Tikk arranges to
    // record.
    QObject::connect(f.tmr_Main, &QTimer::timeout, &f, [&] {
        const Tikk& t = tikk.back();
        if (t.steg == 0) return;  // the phase ended on this tick
        // Reading t.vist - 1 requires that a tick with steps never shows the first point of the
        // track.
        vist = data.Bane[static_cast<std::size_t>(t.vist)];
        forrige = data.Bane[static_cast<std::size_t>(t.vist - 1)];
        SCOPED_TRACE(testing::Message() << "phase " << t.fase << ", point " << t.vist);
        // The thermometer value is the temperature rounded to whole degrees, and its text is that
        // integer followed by " °C".
        EXPECT_EQ(Verdi(f.pic_Termometer_Skive), std::round(vist.Temp));
        EXPECT_EQ(Tekst(f.pic_Termometer_Skive), QString::number(std::lround(vist.Temp)) + QStringLiteral(" °C"));
        // Propane used is the track's energy divided by propane's heating value; the tank shows
        // the full tank minus this, to within the 0.05 a one-decimal readout can round away, plus
        // 1e-9 for float error at the edge.
        const double brukt = vist.Energi / Brennverdi_Propan;
        EXPECT_NEAR(Verdi(f.pic_Tank), Full_Propantank - brukt, 0.05 + 1e-9);
        // Consumption is the propane used times 1000 divided by the load, allowed the 0.5 that
        // rounding to a whole number can hide.
        EXPECT_NEAR(Verdi(f.Pic_Ec), brukt * 1000 / data.Last, 0.5 + 1e-9);
        EXPECT_EQ(Verdi(f.pic_Fish), std::round(vist.Hoyde));
        const QString ballong = Tekst(f.pic_Fish);
        EXPECT_TRUE(ballong.startsWith(QStringLiteral("høyde %1 m, stigning ").arg(std::lround(vist.Hoyde))))
            << ballong.toStdString();
        EXPECT_TRUE(ballong.endsWith(QStringLiteral(", %1 m fra start").arg(std::lround(vist.Avstand))))
            << ballong.toStdString();
        // The climb is the height change between the two points divided by 10. For example,
        // heights 120 and 125 give 0.5, which is read as "0,5".
        const double stigning = (vist.Hoyde - forrige.Hoyde) / 10.0;
        // A decimal comma and a true minus sign (read as "minus"), never "-0,0".
        const double vist_stigning = std::round(stigning * 10) / 10;
        const QString stigetekst = (vist_stigning < 0 ? QStringLiteral("\u2212") : QString()) +
                                   QString::number(std::abs(vist_stigning), 'f', 1).replace('.', ',');
        EXPECT_TRUE(ballong.contains(QStringLiteral("stigning ") + stigetekst + QStringLiteral(" m/s")))
            << ballong.toStdString() << " climb " << stigning;
        ++kontrollert;
    });

    // The status line follows the flight: the phase-1 prompt, the phase-2 prompt, the phase-2
    // flight and finally the outcome.
    EXPECT_EQ(f.Opplesning->Statuslinje()->text(), QStringLiteral("Skriv planen for fase 1."));
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    EXPECT_EQ(f.Opplesning->Statuslinje()->text(), QStringLiteral("Fase 1 er slutt. Skriv planen for fase 2."));
    Fase2(QStringLiteral("35"), QStringLiteral("5"));
    EXPECT_EQ(f.Opplesning->Statuslinje()->text(), QStringLiteral("Fase 2: ballongen flyr."));
    ASSERT_TRUE(Vent_Til_Slutt());
    EXPECT_EQ(f.Opplesning->Statuslinje()->text(), QStringLiteral("Ballongen landet på målet."));
    // More than 30 checked ticks shows that all three phases went through the check, not just one.
    EXPECT_GT(kontrollert, 30) << "the ticks of all three phases";
    Rydd();
}

TEST_F(Opplesning, Statuslinjen_sier_utfallet_og_er_en_ekte_etikett) {
    struct Tilfelle {
        Plan plan;
        const char* utfall;
    };
    const Tilfelle tilfeller[] = {
        {{Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"}, "Ballongen traff fjellet."},
        {{Bakketemp_Lav, Vindprofil_Variabel, "45", "3", "-5", "15"}, "Ballongen landet i havet."},
        {{Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"}, "Ballongen landet på målet."},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.utfall);
        // Fly runs the whole plan to its end, so the status holds that plan's outcome.
        Fly(t.plan);
        QLabel* status = vindu->Opplesning->Statuslinje();
        EXPECT_EQ(status->text(), QString::fromUtf8(t.utfall));
        EXPECT_TRUE(status->isVisible());
        // The line's bottom-right corner, mapped into window coordinates, must lie inside the
        // window, so the line neither is cut off nor made the window grow.
        EXPECT_TRUE(vindu->rect().contains(status->mapTo(vindu, status->rect().bottomRight())))
            << "the window grew by the status line";
        // The accessible name equals the visible text, so a screen reader announces the line as a
        // real label.
        EXPECT_EQ(Tilgang(status).text(QAccessible::Name), status->text());
        // A retry must bring back the phase-1 prompt and a full tank before the next case flies.
        Klikk(vindu->cmd_nyttForsok);
        EXPECT_EQ(status->text(), QStringLiteral("Skriv planen for fase 1."));
        EXPECT_EQ(Tekst(vindu->pic_Tank), QStringLiteral("20,0 kg")) << "a retry fills the tank again";
    }
}

// What a new status text costs the window: the line is repainted, nothing
// else is laid out or repainted, so a phase change in mid-flight stays a
// cheap tick. Every status the flight can show is tried, the longest too.
struct Malingsvakt : QObject {
    // Each widget that gets a Paint event is collected, once per event.
    std::vector<QWidget*> malt;
    int utlegginger = 0;
    // Returning false lets every event still reach its widget, so the filter only counts.
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        if (hendelse->type() == QEvent::LayoutRequest) ++utlegginger;
        if (hendelse->type() == QEvent::Paint) malt.push_back(static_cast<QWidget*>(objekt));
        return false;
    }
};

TEST_F(Opplesning, En_ny_statustekst_maler_bare_statuslinjen) {
    frm_Anim& f = Apne_Som_Fra_Last();
    Flygingsopplesning& opplesning = *f.Opplesning;
    QLabel* status = opplesning.Statuslinje();
    // Waiting for exposure and then draining events finishes the window's first layout and paint,
    // so none of it is counted against a message.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::processEvents();
    const QRect plass = status->geometry();

    // The order matters: each message must change the text left by the one before it, or the
    // ASSERT_NE below fails.
    const std::vector<std::pair<const char*, std::function<void()>>> meldinger = {
        {"heating", [&] { opplesning.Meld_Tilstand(Flyvindustilstand::Oppvarming, 1); }},
        {"phase 2 plays", [&] { opplesning.Meld_Tilstand(Flyvindustilstand::Avspilling, 2); }},
        {"between phases", [&] { opplesning.Meld_Tilstand(Flyvindustilstand::Mellom_Faser, 1); }},
        {"phase 3", [&] { opplesning.Meld_Fase3(); }},
        {"mountain", [&] { opplesning.Meld_Utfall(Kode_Fjell); }},
        {"oxygen", [&] { opplesning.Meld_Utfall(Kode_Oksygen); }},
        {"sea", [&] { opplesning.Meld_Utfall(Kode_Hav); }},
        {"target", [&] { opplesning.Meld_Utfall(Kode_Maal); }},
        {"ship", [&] { opplesning.Meld_Utfall(Kode_Skip); }},
        {"shore", [&] { opplesning.Meld_Utfall(Kode_Fjaere); }},
        {"out over the sea", [&] { opplesning.Meld_Utfall(Kode_Utover_Havet); }},
        {"planning again", [&] { opplesning.Meld_Tilstand(Flyvindustilstand::Planlegging, 1); }},
    };
    for (const auto& [hva, meld] : meldinger) {
        SCOPED_TRACE(hva);
        const QString for_ = status->text();
        Malingsvakt vakt;
        // Installed on the application, the filter sees the events of every widget, not just the
        // status line.
        qApp->installEventFilter(&vakt);
        meld();
        // Delivers the repaint and any layout request the new text queued while the filter is
        // still installed.
        QApplication::processEvents();
        qApp->removeEventFilter(&vakt);
        ASSERT_NE(status->text(), for_) << "the status did not change";
        EXPECT_EQ(vakt.utlegginger, 0) << "the new text laid out the window again";
        EXPECT_EQ(status->geometry(), plass);
        EXPECT_FALSE(vakt.malt.empty()) << "the new text was never painted";
        for (QWidget* w : vakt.malt)
            EXPECT_EQ(w, status) << "repainted beside the line: " << w->metaObject()->className() << " "
                                 << w->objectName().toStdString();
        // The text must fit the line's content width, so even the longest message is shown in
        // full.
        EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->contentsRect().width())
            << status->text().toStdString();
    }
}

// Value changes reach a listening client, once per shown change, and
// nothing is sent while none listens.
std::vector<std::pair<QObject*, double>> verdiendringer;
// Keeps only ValueChanged events and records the sending object with its new value.
void Ta_Imot(QAccessibleEvent* hendelse) {
    if (hendelse->type() == QAccessible::ValueChanged)
        verdiendringer.emplace_back(hendelse->object(),
                                    static_cast<QAccessibleValueChangeEvent*>(hendelse)->value().toDouble());
}

TEST_F(Opplesning, Verdiendringer_meldes_bare_til_en_som_lytter) {
    // The list is global, so it is emptied here so that nothing from an earlier test is counted.
    verdiendringer.clear();
    // The previous handler is kept and put back once the second flight is done.
    const QAccessible::UpdateHandler forrige = QAccessible::installUpdateHandler(&Ta_Imot);

    // No bridge here: Qt itself says nobody listens, and nothing is sent.
    ASSERT_FALSE(QAccessible::isActive());
    // The first flight runs while no client is active, and the handler must receive nothing.
    Fly({Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"});
    EXPECT_TRUE(verdiendringer.empty());
    Klikk(vindu->cmd_nyttForsok);

    // Sends the instruments' reports straight to Ta_Imot for the second flight; the reporter it
    // returns is restored after that flight.
    const auto forrige_melder = Instrumentopplesning::Sett_Melder(&Ta_Imot);
    std::vector<double> viste;
    // Notes the thermometer value at each tick and drops repeats, so 20, 20, 21 becomes 20, 21:
    // the list of changes a listener should hear.
    QObject::connect(vindu->tmr_Main, &QTimer::timeout, vindu, [&] {
        const double v = Verdi(vindu->pic_Termometer_Skive);
        if (viste.empty() || viste.back() != v) viste.push_back(v);
    });
    Fly({Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"});
    Instrumentopplesning::Sett_Melder(forrige_melder);
    QAccessible::installUpdateHandler(forrige);

    std::vector<double> meldt;
    // Only the thermometer's events are compared, since the other instruments report their own
    // values too.
    for (const auto& [objekt, verdi] : verdiendringer)
        if (objekt == vindu->pic_Termometer_Skive) meldt.push_back(verdi);
    ASSERT_FALSE(meldt.empty());
    // Every shown change was told once, and nothing else; the heating on the
    // ground moves no needle value of the readout, the ticks do.
    EXPECT_EQ(meldt, viste);
}

}  // namespace
}  // namespace svevelab
