// Every picture a pupil can see in the main menu, the slide show, the help
// panels and the diagram window is spoken by a screen reader: each has a
// description in the accessibility tree, in Bokmål and in Nynorsk.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QPixmap>
#include <QSet>

#include "diagrams/frm_Diagram.h"
#include "menu/bildebeskrivelser.h"
#include "menu/frm_Bakgr_Innles.h"
#include "menu/frm_Vis_Hjelp.h"
#include "menu/frm_Vis_Instr.h"
#include "menu/lysbildetekster.h"
#include "platform/malform.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/tilgjengelighetstre.h"

namespace svevelab {
namespace {

class Bildebeskrivelser : public Programfixtur {
protected:
    Bildebeskrivelser() {
        QFile::remove(Malform_Innstillingsfil());
        Sett_Malform(Malform::Bokmal);
    }
    ~Bildebeskrivelser() override {
        Sett_Malform(Malform::Bokmal);
        QFile::remove(Malform_Innstillingsfil());
    }

    // The pictures of a window at one step, by step and control.
    void Samle(const QString& steg, QWidget& vindu, QMap<QString, QString>& ut) {
        Behandle_Hendelser();
        const QList<Bilde_I_Treet> bilder = Bilder_I_Vinduet(vindu);
        // A step without a picture would make the check below empty.
        EXPECT_FALSE(bilder.isEmpty()) << steg.toStdString();
        for (const Bilde_I_Treet& b : bilder) ut.insert(steg + QStringLiteral(": ") + b.Kontroll, b.Beskrivelse);
    }

    // Opens every picture-bearing window as the pupil does and reads its
    // pictures.
    QMap<QString, QString> Alle_Bilder() {
        QMap<QString, QString> bilder;
        auto& meny = kontekst.Hent<frm_Bakgr_Innles>();
        meny.show();
        Samle(QStringLiteral("hovedmeny"), meny, bilder);

        Vis_Instruksjon(kontekst);
        auto& vis = kontekst.Hent<frm_Vis_Instr>();
        for (int nr = 1; nr <= frm_Vis_Instr::Antall_Lysbilder; ++nr) {
            Samle(QStringLiteral("lysbilde %1").arg(nr), vis, bilder);
            // The slide's own text, not one left from the slide before.
            EXPECT_EQ(vis.img_Visn_Ramme->accessibleDescription(),
                      QCoreApplication::translate(Bilde_Kontekst, Lysbilde_Beskrivelse(99 + nr)))
                << nr;
            if (nr < frm_Vis_Instr::Antall_Lysbilder) Klikk(vis.cmd_neste);
        }
        Klikk(vis.cmd_Avbryt);
        Behandle_Hendelser();

        const struct {
            const char* navn;
            Hjelpepanel_Valg panel;
        } paneler[] = {{"faser", Hjelpepanel_Valg::Faser},
                       {"løftdiagram", Hjelpepanel_Valg::Loeftdiagram},
                       {"instrumenter", Hjelpepanel_Valg::Instrumenter}};
        for (const auto& p : paneler) {
            Hjelpepanel(kontekst, p.panel, twips::Ytre(meny));
            auto& hjelp = kontekst.Hent<frm_Vis_Hjelp>();
            Samle(QStringLiteral("hjelp ") + QString::fromUtf8(p.navn), hjelp, bilder);
            EXPECT_EQ(hjelp.img_Visn_Ramme->accessibleDescription(),
                      QCoreApplication::translate(Bilde_Kontekst, Hjelpebilde_Beskrivelse(p.panel)))
                << p.navn;
            Klikk(hjelp.Command1);
            Behandle_Hendelser();
        }

        const struct {
            const char* navn;
            QAction* frm_Bakgr_Innles::*handling;
            float bakketemp;
            int vindprofil;
        } diagrammer[] = {
            {"løft", &frm_Bakgr_Innles::mnu_Loft_Diagram, Bakketemp_Hoy, 1},
            {"temperatur 5", &frm_Bakgr_Innles::mnu_Temp, Bakketemp_Hoy, 1},
            {"temperatur -10", &frm_Bakgr_Innles::mnu_Temp, Bakketemp_Lav, 1},
            {"trykk", &frm_Bakgr_Innles::mnu_Trykk, Bakketemp_Hoy, 1},
            {"vind 1", &frm_Bakgr_Innles::mnu_Vind, Bakketemp_Hoy, 1},
            {"vind 2", &frm_Bakgr_Innles::mnu_Vind, Bakketemp_Hoy, 2},
            {"vind 3", &frm_Bakgr_Innles::mnu_Vind, Bakketemp_Hoy, 3},
        };
        for (const auto& d : diagrammer) {
            data.Bakketemp = d.bakketemp;
            data.Vindprofil = static_cast<std::int16_t>(d.vindprofil);
            (meny.*d.handling)->trigger();
            Samle(QStringLiteral("diagram ") + QString::fromUtf8(d.navn), kontekst.Hent<frm_Diagram>(), bilder);
        }
        Klikk(kontekst.Hent<frm_Diagram>().cmd_lukk);
        return bilder;
    }
};

TEST_F(Bildebeskrivelser, HvertBildeHarEnBeskrivelseIBeggeFormer) {
    const QMap<QString, QString> bokmal = Alle_Bilder();
    Sett_Malform(Malform::Nynorsk);
    Behandle_Hendelser();
    const QMap<QString, QString> nynorsk = Alle_Bilder();

    // Two pictures in the main menu, one per slide, help panel and diagram.
    EXPECT_GE(bokmal.size(), 2 + 14 + 3 + 7) << QStringList(bokmal.keys()).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bokmal.keys(), nynorsk.keys());
    for (auto it = bokmal.cbegin(); it != bokmal.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_FALSE(it.value().isEmpty());
        const QString nn = nynorsk.value(it.key());
        EXPECT_FALSE(nn.isEmpty());
        // The Nynorsk pupil hears Nynorsk, not the Bokmål text.
        EXPECT_NE(nn, it.value());
    }
}

// Each slide says what its own picture shows: no two slides share a
// description, and the last three are the help panels' own.
TEST_F(Bildebeskrivelser, HvertLysbildeHarSinEgenBeskrivelse) {
    QSet<QString> sett;
    for (int nr = Forste_Lysbilde; nr <= Siste_Lysbilde; ++nr) {
        const char* tekst = Lysbilde_Beskrivelse(nr);
        ASSERT_NE(tekst, nullptr) << nr;
        const QString beskrivelse = QString::fromUtf8(tekst);
        EXPECT_FALSE(sett.contains(beskrivelse)) << nr;
        sett.insert(beskrivelse);
    }
    EXPECT_STREQ(Lysbilde_Beskrivelse(111), Hjelpebilde_Beskrivelse(Hjelpepanel_Valg::Instrumenter));
    EXPECT_STREQ(Lysbilde_Beskrivelse(112), Hjelpebilde_Beskrivelse(Hjelpepanel_Valg::Loeftdiagram));
    EXPECT_STREQ(Lysbilde_Beskrivelse(113), Hjelpebilde_Beskrivelse(Hjelpepanel_Valg::Faser));
    EXPECT_EQ(Lysbilde_Beskrivelse(99), nullptr);
    EXPECT_EQ(Lysbilde_Beskrivelse(114), nullptr);
}

// The walk finds a picture without a description, and skips a hidden one.
TEST_F(Bildebeskrivelser, GjennomgangenFinnerBildeUtenBeskrivelse) {
    QWidget vindu;
    vindu.setWindowTitle(QStringLiteral("Prøve"));
    QPixmap bilde(20, 20);
    bilde.fill(Qt::red);
    auto* uten = new QLabel(&vindu);
    uten->setObjectName(QStringLiteral("uten"));
    uten->setPixmap(bilde);
    auto* med = new QLabel(&vindu);
    med->setObjectName(QStringLiteral("med"));
    med->setPixmap(bilde);
    med->setAccessibleDescription(QStringLiteral("Et rødt kvadrat"));
    auto* skjult = new QLabel(&vindu);
    skjult->setObjectName(QStringLiteral("skjult"));
    skjult->setPixmap(bilde);
    vindu.show();
    skjult->hide();
    Behandle_Hendelser();

    const QList<Bilde_I_Treet> bilder = Bilder_I_Vinduet(vindu);
    ASSERT_EQ(bilder.size(), 2);
    QMap<QString, QString> etter_navn;
    for (const Bilde_I_Treet& b : bilder) etter_navn.insert(b.Kontroll, b.Beskrivelse);
    EXPECT_EQ(etter_navn.value(Beskriv_Kontroll(*uten)), QString());
    EXPECT_EQ(etter_navn.value(Beskriv_Kontroll(*med)), QStringLiteral("Et rødt kvadrat"));
}

}  // namespace
}  // namespace svevelab
