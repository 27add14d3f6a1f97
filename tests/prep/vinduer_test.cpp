// What the three preparation windows have in common: a fixed frame without a
// close box (the checklist has none at all), and a client area that shows
// every control whole.
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "tests/menu/programfixtur.h"

namespace svevelab {
namespace {

using Forberedelsesvinduer = Programfixtur;

TEST_F(Forberedelsesvinduer, HeleKontrolleneSynesIFasteVinduer) {
    QWidget* vinduer[] = {&kontekst.Hent<frm_Sjekkliste>(), &kontekst.Hent<frm_Vaer_Valg>(),
                          &kontekst.Hent<frm_LesMasse>()};
    for (QWidget* vindu : vinduer) {
        SCOPED_TRACE(vindu->metaObject()->className());
        vindu->show();
        EXPECT_EQ(Utenfor(*vindu), QStringList());
        EXPECT_EQ(vindu->minimumSize(), vindu->maximumSize());
        EXPECT_FALSE(vindu->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(vindu->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }
}

}  // namespace
}  // namespace svevelab
