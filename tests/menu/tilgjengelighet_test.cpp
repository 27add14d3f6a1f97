// Every window as a screen reader reads it: each control the pupil can reach
// by the keyboard has a name, the name is the label the pupil sees, and each
// window has a title.
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Anim.h"
#include "flight/frm_Ny_Plask.h"
#include "flight/frm_oksygen.h"
#include "menu/frm_Aapning.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Om_Prog.h"
#include "menu/frm_Oppgave_Valg.h"
#include "menu/frm_Video.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_Diplom.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/frm_grid.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/tilgjengelighetstre.h"

namespace svevelab {
namespace {

using Tilgjengelighet = Programfixtur;

// Each entry pairs the name that SCOPED_TRACE shows on a failure with a function that gets the
// window from the program context. Because the entry holds a function, it can prepare a window
// before returning it, as the frm_Diagram entry does.
struct Vindusvalg {
    const char* navn;
    std::function<QWidget&(Programkontekst&)> hent;
};

// Builds the common kind of entry, whose function only returns the context's instance of Vindu by
// reference. The name is passed as text, so a failure names the window type.
template <class Vindu>
Vindusvalg Valg(const char* navn) {
    return {navn, [](Programkontekst& k) -> QWidget& { return k.Hent<Vindu>(); }};
}

// The name test checks only the windows in this table, and it checks them in this order.
const Vindusvalg Alle_Vinduer[] = {
    Valg<frm_Bakgr_Innles>("frm_Bakgr_Innles"), Valg<frm_Sjekkliste>("frm_Sjekkliste"),
    Valg<frm_Vaer_Valg>("frm_Vaer_Valg"),       Valg<frm_LesMasse>("frm_LesMasse"),
    {"frm_Diagram",
     [](Programkontekst& k) -> QWidget& {
         // Opened as the pupil opens it, so it carries the title of its diagram.
         k.Hent<frm_Bakgr_Innles>().mnu_Vind->trigger();
         return k.Hent<frm_Diagram>();
     }},           Valg<frm_Anim>("frm_Anim"),
    Valg<frm_grid>("frm_grid"),                 Valg<frm_Diplom>("frm_Diplom"),
    Valg<frm_Om_Prog>("frm_Om_Prog"),           Valg<frm_Oppgave_Valg>("frm_Oppgave_Valg"),
    Valg<frm_Vis_Hjelp>("frm_Vis_Hjelp"),       Valg<frm_Vis_Instr>("frm_Vis_Instr"),
    Valg<frm_Video>("frm_Video"),               Valg<frm_oksygen>("frm_oksygen"),
    Valg<frm_Ny_Plask>("frm_Ny_Plask"),           Valg<frm_Mine_Flyturer>("frm_Mine_Flyturer"),
    Valg<frm_Klasseoversikt>("frm_Klasseoversikt"), Valg<frm_Aapning>("frm_Aapning"),
};

// Each window is shown and its events are processed before the walk, so names that are set when
// the window is shown or by queued events are in place when it is read.
TEST_F(Tilgjengelighet, HverKontrollHarNavnetTilEtikettenSin) {
    for (const Vindusvalg& valg : Alle_Vinduer) {
        SCOPED_TRACE(valg.navn);
        QWidget& vindu = valg.hent(kontekst);
        vindu.show();
        Behandle_Hendelser();
        const QStringList feil = Navnefeil(vindu);
        // All faults of one window are joined into a single failure message, one fault per line.
        EXPECT_TRUE(feil.isEmpty()) << feil.join(QLatin1Char('\n')).toStdString();
        // Hiding the window before the next entry means only one window from the table is shown at
        // a time.
        vindu.hide();
    }
}

// The walk finds what it looks for: a bare field and a button whose name
// was set apart from its text.
TEST_F(Tilgjengelighet, GjennomgangenFinnerManglendeOgUlikeNavn) {
    // Besides the two faults named above, a label with a buddy gives a third case. The label's
    // text "Vekt:" is what names felt2, so an explicit "Høyde" on felt2 conflicts with it.
    QWidget vindu;
    vindu.setWindowTitle(QStringLiteral("Prøve"));
    auto* felt = new QLineEdit(&vindu);
    felt->setObjectName(QStringLiteral("uten_navn"));
    auto* knapp = new QPushButton(QStringLiteral("&Lukk"), &vindu);
    knapp->setAccessibleName(QStringLiteral("Noe annet"));
    auto* etikett = new QLabel(QStringLiteral("Vekt:"), &vindu);
    auto* felt2 = new QLineEdit(&vindu);
    etikett->setBuddy(felt2);
    felt2->setAccessibleName(QStringLiteral("Høyde"));
    const QStringList feil = Navnefeil(vindu);
    // ASSERT_EQ stops the test on a wrong count, so the indexed checks below never read past the
    // list. They expect the faults in the order in which the widgets were created.
    ASSERT_EQ(feil.size(), 3) << feil.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(feil[0].contains(QStringLiteral("uten_navn")));
    EXPECT_TRUE(feil[1].contains(QStringLiteral("Noe annet")));
    EXPECT_TRUE(feil[2].contains(QStringLiteral("Vekt")));

    // The button falls back to its text "&Lukk" and felt2 falls back to its label, and the bare
    // field gets a name of its own. After these changes the same window must show no fault.
    knapp->setAccessibleName(QString());
    felt->setAccessibleName(QStringLiteral("Navn"));
    felt2->setAccessibleName(QString());
    EXPECT_EQ(Navnefeil(vindu), QStringList());
}

// The window is fetched but not shown. Each tool button is read through its accessibility
// interface. The expected names are UTF-8 literals, hence fromUtf8 for "Økende".
TEST_F(Tilgjengelighet, VindprofilknappeneHeterEtterProfilen) {
    auto& vaer = kontekst.Hent<frm_Vaer_Valg>();
    const std::pair<QToolButton*, const char*> knapper[] = {
        {vaer.grp_Knapp1, "Variabel"}, {vaer.grp_Knapp2, "Jevn"}, {vaer.grp_Knapp3, "Økende"}};
    for (const auto& [knapp, navn] : knapper) {
        QAccessibleInterface* grensesnitt = QAccessible::queryAccessibleInterface(knapp);
        // Stops the loop before text() would be called through a null interface.
        ASSERT_NE(grensesnitt, nullptr);
        EXPECT_EQ(grensesnitt->text(QAccessible::Name), QString::fromUtf8(navn));
    }
}

// The four plan fields are expected to combine a row part ("Fase 1", "Fase 2") with a column part
// ("Temp.", "Tid (min)").
TEST_F(Tilgjengelighet, PlanfelteneHeterEtterRadOgKolonne) {
    auto& anim = kontekst.Hent<frm_Anim>();
    const std::pair<QLineEdit*, const char*> felter[] = {{anim.txt_Tg1, "Fase 1 Temp."},
                                                         {anim.txt_Tid1, "Fase 1 Tid (min)"},
                                                         {anim.txt_Tg2, "Fase 2 Temp."},
                                                         {anim.txt_Tid2, "Fase 2 Tid (min)"}};
    for (const auto& [felt, navn] : felter)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(felt)->text(QAccessible::Name), QString::fromUtf8(navn));

    // A label changed (as by a switch of written standard) renames its
    // fields once the language change reaches them.
    anim.Label4->setText(QStringLiteral("Temp:"));
    // Only txt_Tg1 receives the LanguageChange event, and only its name is checked. The expected
    // "Fase 1 Temp" has no colon, although the new label text is "Temp:".
    QEvent endring(QEvent::LanguageChange);
    QApplication::sendEvent(anim.txt_Tg1, &endring);
    EXPECT_EQ(anim.txt_Tg1->accessibleName(), QStringLiteral("Fase 1 Temp"));
}

// Check box chk_Sjekk[i] must carry the text of Punkt[i] at the same index, for indices 0 to 4.
TEST_F(Tilgjengelighet, SjekklistenHarTittelOgNavngitteBokser) {
    auto& liste = kontekst.Hent<frm_Sjekkliste>();
    EXPECT_FALSE(liste.windowTitle().isEmpty());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(liste.chk_Sjekk[i])->text(QAccessible::Name),
                  liste.Punkt[i]->text());
    }
}

}  // namespace
}  // namespace svevelab
