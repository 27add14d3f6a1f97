// How frames travel to an X display: sent inside the request unless the
// person starting the program has already chosen.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>

#include "platform/skjermoverforing.h"
#include "tests/support/miljovariabel.h"

namespace svevelab {
namespace {

constexpr char Variabel[] = "QT_XCB_NO_MITSHM";

TEST(Skjermoverforing, SenderIForespoerselenUtenAaOverstyreEtValgSomAlleredeErGjort) {
    struct Tilfelle {
        const char* hva;
        std::optional<QByteArray> satt;  // nullopt: not set at all
        QByteArray etter;
    };
    const Tilfelle tilfeller[] = {
        {"not set", std::nullopt, "svevelab"},
        {"set to 1", QByteArray("1"), "1"},
        // Qt reads any value as "no shared memory"; a value of the user's
        // own is still the user's and is kept as written.
        {"set to 0", QByteArray("0"), "0"},
        {"set but empty", QByteArray(""), ""},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        // Put back as it was afterwards: the test program's main() has
        // already made the choice for the whole run.
        test::Miljovariabel_Vakt vakt(Variabel);
        if (t.satt) qputenv(Variabel, *t.satt);
        else qunsetenv(Variabel);

        Velg_Skjermoverforing();
        EXPECT_TRUE(qEnvironmentVariableIsSet(Variabel));
        EXPECT_EQ(qgetenv(Variabel), t.etter);

        // A second call (a second main() in the same process, a test) changes
        // nothing more.
        Velg_Skjermoverforing();
        EXPECT_EQ(qgetenv(Variabel), t.etter);

        // The programs it starts get what the user had: nothing, or the
        // user's own value.
        const QProcessEnvironment barnets = Brukerens_Miljo();
        EXPECT_EQ(barnets.contains(QString::fromLatin1(Variabel)), t.satt.has_value());
        if (t.satt) EXPECT_EQ(barnets.value(QString::fromLatin1(Variabel)).toUtf8(), *t.satt);
        EXPECT_EQ(barnets.value(QStringLiteral("PATH")), QString::fromLocal8Bit(qgetenv("PATH")));
    }
}

}  // namespace
}  // namespace svevelab
