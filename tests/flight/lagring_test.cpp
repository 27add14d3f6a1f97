// A target landing whose score cannot be stored, flown through the real
// window: the certificate still shows the flight's result, the board on disk
// is left as it was, and a box after the certificate tells the pupil that the
// score was not kept and why.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFileInfo>

#include <functional>

#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"

namespace svevelab {
namespace {

// The plan of the reference flight: on the target with 36,776 g/kg.
const Flytur::Plan Til_Maalet = {Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"};

const QByteArray Gammel_Tavle = "[Score]\r\nJevn_Hoy_Nr1=20.5\xA3Gammel\r\n";

// What stands in the way of the store, and the phrase that tells it.
struct Hindring {
    const char* navn;
    // Makes the obstacle at the score file's path; returns what undoes it.
    std::function<std::function<void()>(const QString& fil)> lag;
    const char* grunn;
    // A full disk keeps the flight out of "Mine flyturer" as well, and that
    // is told too, after the board's box.
    bool flyturen_ogsaa = false;
};

// The case's name, for gtest's and ctest's test names (instead of a dump of
// its bytes, pointers included, which changes from build to build).
void PrintTo(const Hindring& x, std::ostream* ut) { *ut << x.navn; }

void Skriv_Fil(const QString& sti, const QByteArray& bytes) {
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fil.write(bytes);
}

const Hindring hindringer[] = {
    {"mappe",
     [](const QString& fil) {
         QDir().mkpath(fil);
         return std::function<void()>([] {});
     },
     "resultatfilen er ikke en vanlig fil"},
    {"fifo",
     [](const QString& fil) {
         ::mkfifo(QFile::encodeName(fil).constData(), 0666);
         return std::function<void()>([] {});
     },
     "resultatfilen er ikke en vanlig fil"},
    {"fifo_som_laasfil",
     [](const QString& fil) {
         Skriv_Fil(fil, Gammel_Tavle);
         ::mkfifo(QFile::encodeName(fil + QStringLiteral(".lock")).constData(), 0666);
         return std::function<void()>([] {});
     },
     "låsefilen ved siden av resultatfilen er ikke en vanlig fil"},
    // Another copy holds the lock: the wait ends at its bound, in real time.
    {"laasen_holdes",
     [](const QString& fil) {
         Skriv_Fil(fil, Gammel_Tavle);
         const QByteArray laas = QFile::encodeName(fil + QStringLiteral(".lock"));
         const int fd = ::open(laas.constData(), O_RDWR | O_CREAT, 0666);
         ::flock(fd, LOCK_EX);
         return std::function<void()>([fd] { ::close(fd); });
     },
     "resultatfilen er i bruk av et annet program"},
    // No room for the new copy of the board: the file size limit stands in
    // for a full disk, in this process only while the flight lasts.
    {"ikke_plass",
     [](const QString& fil) {
         Skriv_Fil(fil, Gammel_Tavle);
         struct rlimit for_ {};
         ::getrlimit(RLIMIT_FSIZE, &for_);
         auto* gammel_handling = ::signal(SIGXFSZ, SIG_IGN);
         struct rlimit grense = for_;
         grense.rlim_cur = static_cast<rlim_t>(Gammel_Tavle.size() + 20);
         ::setrlimit(RLIMIT_FSIZE, &grense);
         return std::function<void()>([for_, gammel_handling] {
             ::setrlimit(RLIMIT_FSIZE, &for_);
             ::signal(SIGXFSZ, gammel_handling);
         });
     },
     "disken er full", true},
};

class Mislykket_Lagring : public Flytur, public ::testing::WithParamInterface<Hindring> {};

TEST_P(Mislykket_Lagring, Sertifikatet_vises_og_en_boks_etter_det_sier_hvorfor) {
    const Hindring& h = GetParam();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Poengfil()).path()));
    const std::function<void()> angre = h.lag(Poengfil());
    const bool var_fil = QFileInfo(Poengfil()).isFile();

    // How many boxes had come when the certificate showed.
    int meldinger_ved_sertifikat = -1;
    class Vis_Vakt : public QObject {
    public:
        std::function<void()> ved;
        bool eventFilter(QObject* objekt, QEvent* hendelse) override {
            if (hendelse->type() == QEvent::Show && qobject_cast<frm_Diplom*>(objekt)) ved();
            return false;
        }
    } vis_vakt;
    vis_vakt.ved = [&] {
        if (meldinger_ved_sertifikat < 0)
            meldinger_ved_sertifikat = static_cast<int>(testplattform().Meldinger().size());
    };
    qApp->installEventFilter(&vis_vakt);
    Fly(Til_Maalet);
    qApp->removeEventFilter(&vis_vakt);
    angre();

    // The flight's result is shown as ever.
    frm_Diplom* diplom = kontekst->Lastet<frm_Diplom>();
    ASSERT_NE(diplom, nullptr);
    EXPECT_TRUE(diplom->isVisible());
    EXPECT_EQ(diplom->lbl_Propan_Verdi->text(), QStringLiteral("36,776"));
    EXPECT_TRUE(vindu->cmd_nyttForsok->isVisible());
    EXPECT_TRUE(kontekst->Lastet<frm_grid>()->txt_Resultat->toPlainText().contains(QString::fromUtf8("Mål!")));

    // One box, after the certificate, that says what happened.
    EXPECT_EQ(meldinger_ved_sertifikat, 0);
    const auto& meldinger = testplattform().Meldinger();
    ASSERT_EQ(meldinger.size(), h.flyturen_ogsaa ? 2u : 1u);
    if (h.flyturen_ogsaa) {
        EXPECT_EQ(meldinger[1].tekst, QString::fromUtf8("Flyturen ble ikke lagret i «Mine flyturer»: disken er full."));
        EXPECT_EQ(meldinger[1].ikon, Meldingsikon::Utrop);
    }
    EXPECT_EQ(meldinger[0].tekst,
              QString::fromUtf8("Resultatet ditt ble ikke lagret på resultatlisten: ") + QString::fromUtf8(h.grunn) +
                  QLatin1Char('.'));
    EXPECT_EQ(meldinger[0].ikon, Meldingsikon::Utrop);
    EXPECT_EQ(meldinger[0].knapper, Meldingsknapper::OK);
    EXPECT_EQ(meldinger[0].tittel, QStringLiteral("Svevelab"));

    // The board as it was.
    if (var_fil) {
        EXPECT_EQ(Poengfil_Innhold(), Gammel_Tavle);
    } else {
        EXPECT_FALSE(QFileInfo(Poengfil()).isFile());
    }
}

INSTANTIATE_TEST_SUITE_P(Hindringer, Mislykket_Lagring, ::testing::ValuesIn(hindringer),
                         [](const ::testing::TestParamInfo<Hindring>& info) { return info.param.navn; });

using Vellykket_Lagring = Flytur;

// A board that an editor saved with a byte-order mark and old Mac line ends
// keeps its entries, gains the new one in its own section, and no box shows.
TEST_F(Vellykket_Lagring, Redigert_tavle_far_resultatet_uten_melding) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Poengfil()).path()));
    Skriv_Fil(Poengfil(), "\xEF\xBB\xBF[Score]\rJevn_Hoy_Nr1=20.5\xA3Gammel\rJevn_Hoy_Nr2=40.5\xA3" "Eldre\r");
    Fly(Til_Maalet);
    EXPECT_TRUE(testplattform().Meldinger().empty());
    const QByteArray fil = Poengfil_Innhold();
    EXPECT_EQ(fil.count("[Score]"), 1) << fil.toStdString();
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr1=20.5\xA3Gammel\r")) << fil.toStdString();
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr2=36.776\xA3Kari Nordmann")) << fil.toStdString();
    EXPECT_TRUE(fil.contains("Jevn_Hoy_Nr3=40.5\xA3" "Eldre\r")) << fil.toStdString();
}

}  // namespace
}  // namespace svevelab
