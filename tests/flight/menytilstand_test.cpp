// The flight window's menus in each state of a flight, read from the real
// menu bar: what the pupil can open while planning, heating, playing,
// between the phases and after the end.
#include <QMenuBar>

#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

// Enabled or not, in the order of the menu bar and then the two "&Endre"
// entries that open the load and weather windows.
struct Menyer {
    bool fil, vis, vaer, endre, verktoy, hjelp, last, endre_vaer;
    bool operator==(const Menyer&) const = default;
};

std::ostream& operator<<(std::ostream& ut, const Menyer& m) {
    return ut << "Fil " << m.fil << ", Vis " << m.vis << ", Vær " << m.vaer << ", Endre " << m.endre
              << ", Verktøy " << m.verktoy << ", Hjelp " << m.hjelp << ", Last " << m.last << ", Værsituasjon "
              << m.endre_vaer;
}

Menyer Les_Menyer(const frm_Anim& f) {
    const QList<QAction*> linje = f.menuBar()->actions();
    EXPECT_EQ(linje, (QList<QAction*>{f.mnu_Fil, f.mnu_Vis, f.mnu_Vaer, f.mnu_Endre, f.mnu_Verktoy, f.mnu_Hjelp}));
    return {f.mnu_Fil->isEnabled(),     f.mnu_Vis->isEnabled(),   f.mnu_Vaer->isEnabled(),
            f.mnu_Endre->isEnabled(),   f.mnu_Verktoy->isEnabled(), f.mnu_Hjelp->isEnabled(),
            f.mnu_Last->isEnabled(),    f.mnu_Endre_Vaer->isEnabled()};
}

// Runs a check the moment an object is shown.
class Ved_Visning : public QObject {
public:
    Ved_Visning(QObject* objekt, std::function<void()> ved) : ved_(std::move(ved)) { objekt->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* hendelse) override {
        if (hendelse->type() == QEvent::Show && ved_) std::exchange(ved_, nullptr)();
        return false;
    }

private:
    std::function<void()> ved_;
};

using Menytilstander_I_En_Flytur = Flytur;

TEST_F(Menytilstander_I_En_Flytur, HverTilstandViserSineMenyer) {
    //                               Fil   Vis    Vær    Endre  Verktøy Hjelp  Last   Værsit.
    const Menyer planlegging       {true, true,  true,  false, true,  true,  true,  true};
    const Menyer stengt            {true, false, false, false, false, false, false, false};
    const Menyer mellom_faser      {true, true,  true,  false, false, true,  false, false};
    const Menyer alle              {true, true,  true,  true,  true,  true,  true,  true};

    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Planlegging);
    EXPECT_EQ(Les_Menyer(f), planlegging);

    // The ground heating shows the burner first.
    std::optional<Menyer> under_oppvarming;
    std::optional<Flyvindustilstand> tilstand_under_oppvarming;
    Ved_Visning brenner(f.img_Brenner, [&] {
        under_oppvarming = Les_Menyer(f);
        tilstand_under_oppvarming = f.Tilstand();
    });
    Fase1(QStringLiteral("50"), QStringLiteral("3"));
    ASSERT_TRUE(under_oppvarming.has_value());
    EXPECT_EQ(tilstand_under_oppvarming, Flyvindustilstand::Oppvarming);
    EXPECT_EQ(*under_oppvarming, stengt);
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Avspilling);
    EXPECT_EQ(Les_Menyer(f), stengt);

    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Mellom_Faser);
    EXPECT_EQ(Les_Menyer(f), mellom_faser);
    // Between the phases nothing may change the weather or the load.
    f.mnu_Last->trigger();
    f.mnu_Endre_Vaer->trigger();
    EXPECT_EQ(kontekst->Lastet<frm_LesMasse>(), nullptr);
    EXPECT_EQ(kontekst->Lastet<frm_Vaer_Valg>(), nullptr);

    Fase2(QStringLiteral("35"), QStringLiteral("5"));
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Avspilling);
    EXPECT_EQ(Les_Menyer(f), stengt);

    ASSERT_TRUE(Vent_Til_Slutt());
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Avsluttet);
    EXPECT_EQ(Les_Menyer(f), alle);

    // A retry keeps the end's menus until the next plan is accepted.
    Rydd();
    Klikk(f.cmd_nyttForsok);
    EXPECT_EQ(f.Tilstand(), Flyvindustilstand::Avsluttet);
    EXPECT_EQ(Les_Menyer(f), alle);
    f.mnu_Last->trigger();
    ASSERT_NE(kontekst->Lastet<frm_LesMasse>(), nullptr);
    EXPECT_TRUE(kontekst->Lastet<frm_LesMasse>()->isVisible());
}

}  // namespace
}  // namespace svevelab
