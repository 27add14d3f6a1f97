// The windows of the flight, the preparation, the results and the diagrams
// in Nynorsk: their texts change at once when the program switches its
// written standard and back, and a flight flown in Nynorsk stores the very
// bytes the same flight stores in Bokmål.
#include <QApplication>
#include <QMenu>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

#include "diagrams/frm_Diagram.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_Diplom.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "ui/kjernetekst.h"

namespace svevelab {
namespace {

// The Nynorsk catalogues of these folders, as the program has them built in.
class Nynorsk {
public:
    Nynorsk() {
        for (const char* navn : {"flight_nn", "prep_nn", "results_nn", "diagrams_nn", "kjerne_nn"}) {
            auto oversetter = std::make_unique<QTranslator>();
            lastet_ = oversetter->load(QString::fromLatin1(navn), QStringLiteral(":/i18n")) && lastet_;
            QCoreApplication::installTranslator(oversetter.get());
            oversettere_.push_back(std::move(oversetter));
        }
        QApplication::processEvents();
    }
    ~Nynorsk() {
        for (auto& oversetter : oversettere_) QCoreApplication::removeTranslator(oversetter.get());
        QApplication::processEvents();
    }
    bool Lastet() const { return lastet_; }

private:
    bool lastet_ = true;
    std::vector<std::unique_ptr<QTranslator>> oversettere_;
};

class Malformvinduer : public Flytur {};

// Counts every lookup of a text and answers none, so the Bokmål stands.
class Telleoversetter : public QTranslator {
public:
    QString translate(const char*, const char*, const char*, int) const override {
        ++oppslag;
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable int oppslag = 0;
};

// Runs a function as each timer event reaches the object, before its
// handlers.
class Ved_Timer : public QObject {
public:
    explicit Ved_Timer(std::function<void()> gjor) : gjor_(std::move(gjor)) {}

protected:
    bool eventFilter(QObject*, QEvent* hendelse) override {
        if (hendelse->type() == QEvent::Timer) gjor_();
        return false;
    }

private:
    std::function<void()> gjor_;
};

TEST_F(Malformvinduer, Aapne_vinduer_skifter_til_nynorsk_og_tilbake) {
    Apne();
    frm_LesMasse& last = kontekst->Hent<frm_LesMasse>();
    frm_Vaer_Valg& vaer = kontekst->Hent<frm_Vaer_Valg>();
    frm_grid& logg = kontekst->Hent<frm_grid>();
    frm_Diagram& diagram = kontekst->Hent<frm_Diagram>();
    // The temperature diagram: its height axis reads "Høyde (km)" / "Høgd (km)".
    Vis_Diagram_Fra_Meny(*kontekst, Diagramvalg::Temperatur, *vindu);
    const QPixmap diagram_bokmal = diagram.img_Vis->pixmap();

    // One text of each window, read as the pupil sees it.
    struct Tekst {
        const char* hva;
        std::function<QString()> les;
        const char* bokmal;
        const char* nynorsk;
    };
    const Tekst tekster[] = {
        {"flyvinduets meny", [&] { return vindu->mnu_Vaer->text(); }, "V&ær", "V&êr"},
        {"flyvinduets ramme", [&] { return vindu->Frame1->title(); }, " Kjøre-data ", " Køyre-data "},
        {"flyvinduets verktøytips", [&] { return vindu->pic_Tank->toolTip(); },
         "Propantank. Viser  hvor mye propan igjen.", "Propantank. Viser kor mykje propan som er att."},
        {"lastvinduet", [&] { return last.lbl_Forklaring->text(); }, "Samlet vekt av deg og dine passasjerer:",
         "Samla vekt av deg og passasjerane dine:"},
        {"værvalget", [&] { return vaer.windowTitle(); }, "Valg av værsituasjon", "Val av vêrsituasjon"},
        {"værvalgets tips", [&] { return vaer.grp_Knapp2->toolTip(); }, "Hvordan vinden varierer med høyden - 2",
         "Korleis vinden varierer med høgda - 2"},
        {"diagrammet", [&] { return diagram.windowTitle(); }, "Temperatur-diagram", "Temperatur-diagram"},
        {"loggen", [&] { return logg.cmd_Lukk->text(); }, "Lukk", "Lukk"},
    };
    auto sjekk = [&](bool nynorsk) {
        for (const Tekst& t : tekster) {
            SCOPED_TRACE(t.hva);
            EXPECT_EQ(t.les(), QString::fromUtf8(nynorsk ? t.nynorsk : t.bokmal));
        }
    };
    sjekk(false);
    {
        Nynorsk nn;
        ASSERT_TRUE(nn.Lastet());
        sjekk(true);
        // The diagram's axis titles are drawn into its picture: drawn anew.
        EXPECT_NE(diagram.img_Vis->pixmap().toImage(), diagram_bokmal.toImage());
    }
    sjekk(false);
    EXPECT_EQ(diagram.img_Vis->pixmap().toImage(), diagram_bokmal.toImage());
}

TEST_F(Malformvinduer, Avspillingens_tikk_slaar_ikke_opp_tekster) {
    // The texts are set when the written standard changes, never per tick:
    // only the tick that ends the flight (the log line, the outcome) may
    // look texts up, and a tick where a phase ends or begins one, for the
    // status line that tells it.
    const Plan plan = {Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"};
    data.Bakketemp = plan.bakketemp;
    data.Vindprofil = plan.vindprofil;
    Apne_Som_Fra_Last();
    Telleoversetter teller;
    QCoreApplication::installTranslator(&teller);
    struct Tikkoppslag {
        int fase;
        int oppslag;
        bool slutt;
    };
    std::vector<Tikkoppslag> per_tikk;
    int for_tikket = 0;
    auto* start = new Ved_Timer([&] { for_tikket = teller.oppslag; });
    start->setParent(vindu->tmr_Main);
    vindu->tmr_Main->installEventFilter(start);
    QObject::connect(vindu->tmr_Main, &QTimer::timeout, vindu, [&] {
        per_tikk.push_back({vindu->Fase, teller.oppslag - for_tikket, vindu->cmd_nyttForsok->isVisible()});
    });

    Fly(plan);
    QCoreApplication::removeTranslator(&teller);

    ASSERT_FALSE(per_tikk.empty());
    ASSERT_TRUE(per_tikk.back().slutt);
    EXPECT_EQ(per_tikk.back().fase, 3);
    // The counter does see lookups made inside a tick.
    EXPECT_GT(per_tikk.back().oppslag, 0);
    for (std::size_t i = 0; i + 1 < per_tikk.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tikk " << i << " i fase " << per_tikk[i].fase);
        const bool faseskifte = (i > 0 && per_tikk[i - 1].fase != per_tikk[i].fase) ||
                                per_tikk[i + 1].fase != per_tikk[i].fase;
        EXPECT_LE(per_tikk[i].oppslag, faseskifte ? 1 : 0);
    }
}

TEST_F(Malformvinduer, Avvist_plan_meldes_paa_nynorsk) {
    Apne();
    Nynorsk nn;
    ASSERT_TRUE(nn.Lastet());
    Fase1(QStringLiteral("50"), QStringLiteral("0,1"));
    ASSERT_FALSE(testplattform().Meldinger().empty());
    EXPECT_EQ(testplattform().Meldinger().back().tekst, QStringLiteral("Urimeleg kort tid"));
}

TEST_F(Malformvinduer, Loggen_navngir_utfallet_i_maalformen_ogsaa_for_eldre_linjer) {
    // On the shore: "Fjære" in Bokmål, "Fjøre" in Nynorsk.
    Fly({Bakketemp_Hoy, Vindprofil_Okende, "60", "3", "40", "5"});
    Rydd();
    frm_grid& logg = kontekst->Hent<frm_grid>();
    EXPECT_TRUE(logg.txt_Resultat->toPlainText().contains(QStringLiteral("Fjære")));
    {
        Nynorsk nn;
        ASSERT_TRUE(nn.Lastet());
        EXPECT_TRUE(logg.txt_Resultat->toPlainText().contains(QStringLiteral("Fjøre")));
        EXPECT_TRUE(logg.txt_Resultat->toPlainText().contains(QStringLiteral("Aukande")));
    }
    EXPECT_TRUE(logg.txt_Resultat->toPlainText().contains(QStringLiteral("Fjære")));
}

TEST_F(Malformvinduer, Poengfilen_er_lik_byte_for_byte_i_begge_maalformer) {
    const Plan til_maalet = {Bakketemp_Hoy, Vindprofil_Jevn, "50", "3", "35", "5"};
    Fly(til_maalet);
    Rydd();
    const QByteArray bokmal = Poengfil_Innhold();
    ASSERT_FALSE(bokmal.isEmpty());
    ASSERT_TRUE(QFile::remove(Poengfil()));

    Nynorsk nn;
    ASSERT_TRUE(nn.Lastet());
    kontekst->Hent<frm_Diplom>().Command1->click();
    vindu->cmd_nyttForsok->click();
    QApplication::processEvents();
    Fly(til_maalet);
    Rydd();
    // The certificate spoke Nynorsk, and the file is the same.
    ASSERT_NE(kontekst->Lastet<frm_Diplom>(), nullptr);
    EXPECT_EQ(kontekst->Lastet<frm_Diplom>()->Label2->text(),
              QString::fromUtf8("Har gjennomført ei vellukka ballongferd over Kvaløya."));
    EXPECT_EQ(Poengfil_Innhold(), bokmal);
}

}  // namespace
}  // namespace svevelab
