// Every window from the pilot's name to the certificate, in Bokmål and in
// Nynorsk: each text fits the control that shows it. The flight window is
// seen in each of its states (the phase-1 entry, both entries, the end
// buttons) and with its phase-3 banner. Runs at screen scales 1, 1.5 and 2
// (see CMakeLists.txt).
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "diagrams/frm_Diagram.h"
#include "flight/frm_Ny_Plask.h"
#include "flight/frm_oksygen.h"
#include "flight/scenebilder.h"
#include "platform/malform.h"
#include "platform/qt_plattform.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_Diplom.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "tests/support/tekst_passer.h"

namespace svevelab {
namespace {

class Passer_I_Begge_Former : public Flytur {
protected:
    void TearDown() override {
        Flytur::TearDown();
        Sett_Malform(Malform::Bokmal);
    }

    // Fails with every text of the window that does not fit.
    static void Sjekk(QWidget& vindu, const QString& hva) {
        if (!vindu.isVisible()) vindu.show();
        QApplication::processEvents();
        for (Tekstflate* f : vindu.findChildren<Tekstflate*>()) f->repaint();
        const QStringList feil = Tekst_Som_Ikke_Passer(vindu);
        EXPECT_TRUE(feil.isEmpty()) << hva.toStdString() << ":\n" << feil.join(QLatin1Char('\n')).toStdString();
    }

    // The modal box of `vis`, checked while it is up, then closed. The
    // looks hold their state themselves, so one that comes after `vis`
    // returned finds nothing gone.
    struct Modal_Sjekk {
        QString hva;
        bool sett = false;
    };
    static void Se_Etter_Modal(const std::shared_ptr<Modal_Sjekk>& sjekk, int forsok) {
        QTimer::singleShot(10, [sjekk, forsok] {
            if (sjekk->sett) return;
            QWidget* boks = QApplication::activeModalWidget();
            if (boks && boks->isVisible()) {
                sjekk->sett = true;
                Sjekk(*boks, sjekk->hva);
                boks->close();
            } else if (forsok > 0) {
                Se_Etter_Modal(sjekk, forsok - 1);
            }
        });
    }
    static void Sjekk_Modal(const std::function<void()>& vis, const QString& hva) {
        auto sjekk = std::make_shared<Modal_Sjekk>(Modal_Sjekk{hva});
        Se_Etter_Modal(sjekk, 200);
        vis();
        EXPECT_TRUE(sjekk->sett) << hva.toStdString() << " ble aldri vist";
    }
};

TEST_F(Passer_I_Begge_Former, Alle_Vinduer_Fra_Pilotnavn_Til_Sertifikat) {
    for (Malform form : {Malform::Bokmal, Malform::Nynorsk}) {
        Sett_Malform(form);
        const QString navn = form == Malform::Bokmal ? QStringLiteral("bokmål") : QStringLiteral("nynorsk");
        SCOPED_TRACE(navn.toStdString());
        auto hva = [&](const char* vindu) { return navn + QStringLiteral(", ") + QString::fromUtf8(vindu); };

        // The input box for the pilot's name, with the texts the start gives it.
        Qt_Plattform ekte;
        Sjekk_Modal(
            [&] {
                ekte.Inndata(QCoreApplication::translate("Flytur_Start", "Oppgi pilotens navn:"),
                             QCoreApplication::translate("Flytur_Start", "Pilot-data"), QString(), QPoint(40, 40));
            },
            hva("pilotnavnet"));

        // A fresh run's record: the first round's flight is no plan of this one.
        data = Flytur_Data();
        data.Pilot_Navn = "Kari Nordmann";
        data.Last = 80;
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Jevn;
        Apne_Som_Fra_Last();
        Sjekk(*vindu, hva("flyvinduet med fase 1"));
        Sjekk(kontekst->Hent<frm_Sjekkliste>(), hva("sjekklisten"));
        Sjekk(kontekst->Hent<frm_Vaer_Valg>(), hva("værvalget"));
        Sjekk(kontekst->Hent<frm_LesMasse>(), hva("lastvinduet"));
        for (QWidget* w : {static_cast<QWidget*>(kontekst->Lastet<frm_Sjekkliste>()),
                           static_cast<QWidget*>(kontekst->Lastet<frm_Vaer_Valg>()),
                           static_cast<QWidget*>(kontekst->Lastet<frm_LesMasse>())})
            w->hide();

        for (Diagramvalg valg : {Diagramvalg::Loft, Diagramvalg::Temperatur, Diagramvalg::Trykk, Diagramvalg::Vind}) {
            Vis_Diagram_Fra_Meny(*kontekst, valg, *vindu);
            Sjekk(kontekst->Hent<frm_Diagram>(), hva("diagrammet %1").arg(int(valg)));
        }
        kontekst->Hent<frm_Diagram>().hide();

        Fase1(QStringLiteral("50"), QStringLiteral("3"));
        ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
        Sjekk(*vindu, hva("flyvinduet med fase 2"));
        Fase2(QStringLiteral("35"), QStringLiteral("5"));
        ASSERT_TRUE(Vent_Til_Slutt());
        Rydd();
        Sjekk(*vindu, hva("flyvinduet med sluttknappene"));
        // The flight landed on the target: the certificate is up.
        ASSERT_NE(kontekst->Lastet<frm_Diplom>(), nullptr);
        Sjekk(*kontekst->Lastet<frm_Diplom>(), hva("sertifikatet"));
        Sjekk(kontekst->Hent<frm_grid>(), hva("loggen"));
        Vis_Mine_Flyturer(*kontekst);
        Sjekk(kontekst->Hent<frm_Mine_Flyturer>(), hva("Mine flyturer"));
        Vis_Klasseoversikt(*kontekst);
        Sjekk(kontekst->Hent<frm_Klasseoversikt>(), hva("klasseoversikten"));
        Sjekk(kontekst->Hent<frm_oksygen>(), hva("oksygenvarselet"));
        Sjekk(kontekst->Hent<frm_Ny_Plask>(), hva("plaskvinduet"));

        // The phase-3 banner's words are painted: each on its own line.
        for (const Skilttekst& linje : Fase3_Skilt_Tekster()) {
            const double bredde = QFontMetricsF(linje.skrift).horizontalAdvance(linje.tekst);
            EXPECT_LE(bredde, linje.plass.width()) << hva("fase 3-skiltet").toStdString() << ": \""
                                                   << linje.tekst.toStdString() << "\"";
        }
        kontekst.reset();
        vindu = nullptr;
        Rydd();
    }
}

// What the walk calls a fault: a word too long for its label, its button or
// the banner is found.
TEST_F(Passer_I_Begge_Former, For_Lang_Tekst_Blir_Funnet) {
    Apne_Som_Fra_Last();
    ASSERT_TRUE(Tekst_Som_Ikke_Passer(*vindu).isEmpty()) << Tekst_Som_Ikke_Passer(*vindu).join(QLatin1Char('\n')).toStdString();
    const QString lang = QStringLiteral("Ein svært lang tekst som ikkje får plass nokon stad");
    vindu->cmd_OK1->setText(lang);
    EXPECT_TRUE(Tekst_Som_Ikke_Passer(*vindu).join(QLatin1Char('\n')).contains(lang));
    vindu->cmd_OK1->setText(QStringLiteral("OK "));
    ASSERT_TRUE(Tekst_Som_Ikke_Passer(*vindu).isEmpty());
    vindu->Label5->setText(lang);
    EXPECT_TRUE(Tekst_Som_Ikke_Passer(*vindu).join(QLatin1Char('\n')).contains(lang));
}

}  // namespace
}  // namespace svevelab
