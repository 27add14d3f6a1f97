// The keyboard alone: a plan typed and accepted with Enter, "&Prøv igjen"
// pressed with Enter where the end of a flight leaves the focus, and the
// certificate closed with Enter.
#include "results/frm_Diplom.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

using Tastatur = Flytur;

// Types into the field that has the focus, as the pupil does.
void Tast_Inn(QLineEdit* felt, const QString& tekst) {
    felt->setFocus();
    felt->selectAll();
    QTest::keyClicks(felt, tekst);
}

// Enter on whatever has the focus in the window.
void Enter(QWidget* vindu) {
    QWidget* fokus = vindu->focusWidget();
    QTest::keyClick(fokus ? fokus : vindu, Qt::Key_Return);
}

TEST_F(Tastatur, Etter_en_flytur_proves_det_igjen_med_Enter) {
    frm_Anim& f = Apne_Som_Fra_Last();
    Fly({Bakketemp_Hoy, Vindprofil_Jevn, "42", "30"});
    ASSERT_EQ(f.focusWidget(), f.cmd_nyttForsok);
    Enter(&f);
    EXPECT_FALSE(f.cmd_nyttForsok->isVisible());
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_TRUE(f.cmd_OK1->isVisible());
    EXPECT_EQ(f.txt_Tg1->text(), QStringLiteral("42"));
}

TEST_F(Tastatur, Flyr_til_malet_lukker_sertifikatet_og_prover_igjen) {
    data.Vindprofil = Vindprofil_Jevn;
    frm_Anim& f = Apne_Som_Fra_Last();
    Tast_Inn(f.txt_Tg1, QStringLiteral("50"));
    Tast_Inn(f.txt_Tid1, QStringLiteral("3"));
    Enter(&f);
    ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
    ASSERT_EQ(f.focusWidget(), f.txt_Tg2);
    Tast_Inn(f.txt_Tg2, QStringLiteral("35"));
    Tast_Inn(f.txt_Tid2, QStringLiteral("5"));
    Enter(&f);
    ASSERT_TRUE(Vent_Til_Slutt());
    Rydd();

    frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
    ASSERT_NE(diplom, nullptr);
    ASSERT_TRUE(diplom->isVisible());
    EXPECT_NE(diplom->focusWidget(), diplom->Command2) << "Enter must not print";
    Enter(diplom);
    Rydd();
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>(), nullptr);
    EXPECT_TRUE(testplattform().Utskrifter().empty());

    ASSERT_EQ(f.focusWidget(), f.cmd_nyttForsok);
    Enter(&f);
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.cmd_nyttForsok->isVisible());
    EXPECT_EQ(f.Standardknapp(), f.cmd_OK1);
}

}  // namespace
}  // namespace svevelab
