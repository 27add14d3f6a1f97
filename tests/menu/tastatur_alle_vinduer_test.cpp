// Esc and Enter in every window of the program, one row per window: each
// window is opened as the pupil finds it, and the keys go to the control
// that has the focus there. Esc closes every window that has a close or
// cancel button (the main menu's cancel ends the program) and does nothing
// in a window without one; Enter presses the window's default button, or
// the focused button, and does nothing where there is neither. The same
// table runs again on a real X server under the key schemes of GNOME and
// KDE (tests/menu/CMakeLists.txt), where a desktop's own key handling could
// press or toggle controls itself.
#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "diagrams/frm_Diagram.h"
#include "diagrams/frm_Diagramtabell.h"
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
#include "platform/malform.h"
#include "platform/mediekontroll.h"
#include "platform/mediespiller.h"
#include "platform/qt_plattform.h"
#include "prep/frm_LesMasse.h"
#include "prep/frm_Sjekkliste.h"
#include "prep/frm_Vaer_Valg.h"
#include "results/frm_Diplom.h"
#include "results/frm_Klasseoversikt.h"
#include "results/frm_Mine_Flyturer.h"
#include "results/frm_grid.h"
#include "tests/flight/flytur.h"
#include "tests/menu/programfixtur.h"
#include "ui/fokusring.h"

namespace svevelab {
namespace {

// A real X server may take its time to give a window the focus.
constexpr int Frist_For_Aktivering_Ms = 30000;

// What Esc does in a window.
enum class Esc { Lukker, Avslutter_Programmet, Ingenting };

using Apner = std::function<QWidget&(Programkontekst&)>;
// The button Enter must press in a window, or nullptr: then Enter does nothing.
using Knappvalg = std::function<QAbstractButton*(QWidget&)>;

struct Rad {
    const char* navn;  // the test's name
    Apner apne;
    Esc esc;
    Knappvalg enter;
};

// gtest names a failing row by its window.
void PrintTo(const Rad& rad, std::ostream* ut) { *ut << rad.navn; }

// The window loaded and shown, as its opener shows it.
template <class Vindu>
QWidget& Vis(Programkontekst& k) {
    auto& vindu = k.Hent<Vindu>();
    vindu.show();
    return vindu;
}

template <class Vindu, class Knapp>
Knappvalg Trykker(Knapp* Vindu::*knapp) {
    return [knapp](QWidget& w) -> QAbstractButton* { return static_cast<Vindu&>(w).*knapp; };
}

const Knappvalg Ingen_Knapp;

// ----------------------------------------------- the windows as they open

QWidget& Splash(Programkontekst& k) {
    auto& splash = k.Hent<frm_Aapning>();
    splash.show();
    // It stays up while the keys are tried; its own timer is tested with it.
    splash.tmr_Pause->stop();
    return splash;
}

// The main menu; the focus starts on its first button, the slide show.
QWidget& Hovedmeny(Programkontekst& k) {
    auto& meny = k.Hent<frm_Bakgr_Innles>();
    meny.show();
    return meny;
}

// The wind diagram from the main menu's weather menu.
QWidget& Vinddiagram(Programkontekst& k) {
    Hovedmeny(k);
    k.Hent<frm_Bakgr_Innles>().mnu_Vind->trigger();
    return k.Hent<frm_Diagram>();
}

// The wind diagram's values as a table ("Vis som tabell").
QWidget& Diagramtabell(Programkontekst& k) {
    auto& diagram = static_cast<frm_Diagram&>(Vinddiagram(k));
    diagram.cmd_Tabell->click();
    return *diagram.Tabell();
}

// The checklist with every item ticked, the focus on the last box.
QWidget& Avkrysset_Sjekkliste(Programkontekst& k) {
    auto& liste = k.Hent<frm_Sjekkliste>();
    liste.show();
    for (QCheckBox* boks : liste.chk_Sjekk) boks->setChecked(true);
    liste.chk_Sjekk.back()->setFocus();
    return liste;
}

// The load window with a load typed in, the focus in its field.
QWidget& Last_Skrevet_Inn(Programkontekst& k) {
    auto& last = k.Hent<frm_LesMasse>();
    last.show();
    last.txt_Masse->setFocus();
    last.txt_Masse->setText(QStringLiteral("80"));
    return last;
}

// The flight window with a phase-1 plan typed in, the focus on its time.
QWidget& Flyvindu_Med_Plan(Programkontekst& k) {
    auto& anim = k.Hent<frm_Anim>();
    anim.show();
    anim.txt_Tg1->setText(QStringLiteral("50"));
    anim.txt_Tid1->setText(QStringLiteral("3"));
    anim.txt_Tid1->setFocus();
    return anim;
}

// The flight window where phase 1 has played and the phase-2 entry waits,
// a plan typed into it; the focus where the window puts it.
QWidget& Flyvindu_Fase2(Programkontekst& k) {
    k.data.Vindprofil = Vindprofil_Jevn;
    auto& anim = static_cast<frm_Anim&>(Flyvindu_Med_Plan(k));
    anim.cmd_OK1->click();
    EXPECT_TRUE(Flytur::Vent_Til([&] { return anim.cmd_OK2->isVisible() && !anim.tmr_Main->isActive(); }, 120000))
        << "phase 1 never ended";
    anim.txt_Tg2->setText(QStringLiteral("35"));
    anim.txt_Tid2->setText(QStringLiteral("5"));
    return anim;
}

QWidget& Lysbilder(Programkontekst& k) {
    Vis_Instruksjon(k);
    return k.Hent<frm_Vis_Instr>();
}

// The slide show at its last slide, reached with the focus on "Neste >":
// the focus leaves the darkened button for the way out, so Enter held on
// never goes back.
QWidget& Siste_Lysbilde(Programkontekst& k) {
    auto& show = static_cast<frm_Vis_Instr&>(Lysbilder(k));
    show.cmd_neste->setFocus();
    while (show.cmd_neste->isEnabled()) show.cmd_neste->click();
    return show;
}

// A media device that opens and plays whatever it is given: the keys are
// under test here, the film in the video's own tests.
class Stille_Spiller : public Mediespiller {
public:
    bool Apne(const QString&) override { return true; }
    void Spill() override { spiller_ = true; }
    void Pause() override { spiller_ = false; }
    void Stopp() override { spiller_ = false; }
    void Lukk() override { spiller_ = false; }
    bool Kan_Spille() const override { return true; }
    bool Spiller() const override { return spiller_; }
    QString Feiltekst() const override { return {}; }

private:
    bool spiller_ = false;
};

QWidget& Video(Programkontekst& k) {
    Sett_Mediespillerfabrikk([] { return std::make_unique<Stille_Spiller>(); });
    Vis_Video(k);
    return k.Hent<frm_Video>();
}

QAbstractButton* Spilleknappen(QWidget& video) { return static_cast<frm_Video&>(video).MMControl1->Knapp_Spill(); }

// Every window of the program. A new window is one more line here.
const Rad Rader[] = {
    {"Aapning", Splash, Esc::Ingenting, Ingen_Knapp},
    {"Hovedmeny", Hovedmeny, Esc::Avslutter_Programmet, Trykker(&frm_Bakgr_Innles::cmd_Instruksjon)},
    {"Om_Prog", Vis<frm_Om_Prog>, Esc::Lukker, Trykker(&frm_Om_Prog::cmd_OK)},
    {"Oppgave_Valg", Vis<frm_Oppgave_Valg>, Esc::Lukker, Trykker(&frm_Oppgave_Valg::cmd_OK)},
    {"Video", Video, Esc::Lukker, Spilleknappen},
    {"Vis_Hjelp", Vis<frm_Vis_Hjelp>, Esc::Lukker, Trykker(&frm_Vis_Hjelp::Command1)},
    {"Vis_Instr", Lysbilder, Esc::Lukker, Trykker(&frm_Vis_Instr::cmd_neste)},
    {"Vis_Instr_Siste", Siste_Lysbilde, Esc::Lukker, Trykker(&frm_Vis_Instr::cmd_Avbryt)},
    {"Sjekkliste", Avkrysset_Sjekkliste, Esc::Lukker, Trykker(&frm_Sjekkliste::cmd_OK)},
    {"Vaer_Valg", Vis<frm_Vaer_Valg>, Esc::Lukker, Trykker(&frm_Vaer_Valg::cmd_OK)},
    {"Diagram", Vinddiagram, Esc::Lukker, Trykker(&frm_Diagram::cmd_lukk)},
    {"Diagramtabell", Diagramtabell, Esc::Lukker, Trykker(&frm_Diagramtabell::cmd_lukk)},
    {"LesMasse", Last_Skrevet_Inn, Esc::Lukker, Trykker(&frm_LesMasse::cmd_OK)},
    {"Anim", Flyvindu_Med_Plan, Esc::Ingenting, Trykker(&frm_Anim::cmd_OK1)},
    {"Anim_Fase2", Flyvindu_Fase2, Esc::Ingenting, Trykker(&frm_Anim::cmd_OK2)},
    {"Ny_Plask", Vis<frm_Ny_Plask>, Esc::Ingenting, Ingen_Knapp},
    {"oksygen", Vis<frm_oksygen>, Esc::Lukker, Trykker(&frm_oksygen::Command1)},
    {"grid", Vis<frm_grid>, Esc::Lukker, Trykker(&frm_grid::cmd_Lukk)},
    {"Diplom", Vis<frm_Diplom>, Esc::Lukker, Trykker(&frm_Diplom::Command1)},
    {"Mine_Flyturer", Vis<frm_Mine_Flyturer>, Esc::Lukker, Trykker(&frm_Mine_Flyturer::cmd_Lukk)},
    {"Klasseoversikt", Vis<frm_Klasseoversikt>, Esc::Lukker, Trykker(&frm_Klasseoversikt::cmd_Lukk)},
};

// What a key could have changed in the program: the windows on the screen
// and what the platform was asked for.
struct Tilstand {
    QSet<const QWidget*> synlige;
    std::size_t meldinger, inndata, modale, dokumenter, utskrifter;
    int avslutt, pip;

    bool operator==(const Tilstand&) const = default;
};

Tilstand Les_Tilstand(const Testplattform& tp) {
    Tilstand t{{},
               tp.Meldinger().size(),
               tp.Inndatabokser().size(),
               tp.Modale_Vinduer().size(),
               static_cast<std::size_t>(tp.Apnede_Dokumenter().size()),
               tp.Utskrifter().size(),
               tp.Antall_Avslutt(),
               tp.Antall_Pip()};
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // The focus ring follows the focus; it is no window of the pupil's.
        if (w->isVisible() && !dynamic_cast<const Fokusring*>(w)) t.synlige.insert(w);
    }
    return t;
}

// The controls of `vindu` the pupil can reach with Tab now.
QSet<QWidget*> Tab_Kontroller(QWidget& vindu) {
    QSet<QWidget*> kontroller;
    for (QWidget* w : vindu.findChildren<QWidget*>()) {
        if (w->window() == &vindu && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            kontroller.insert(w);
    }
    return kontroller;
}

class Tastatur_Vinduer : public ::testing::TestWithParam<Rad> {
protected:
    Tastatur_Vinduer() { Startdata(); }

    // The flight record as the splash leaves it. Whatever the keys open or
    // ask stays in this test's folders; the boxes are answered "Avbryt" and
    // empty, so nothing goes on from there.
    void Startdata() {
        data = Flytur_Data{};
        data.Vaer_Fra_Start = true;
        data.Bakketemp = Bakketemp_Hoy;
        data.Vindprofil = Vindprofil_Variabel;
        for (int i = 0; i < 4; ++i) tp.Svar_Melding(Meldingssvar::Avbryt);
    }

    // Every window gone and the run started afresh.
    void Ny_Kjoring() {
        kontekst.reset();
        Behandle_Hendelser();
        Startdata();
        kontekst.emplace(data);
    }

    // What Esc must have done in the row's window.
    void Sjekk_Esc(const QPointer<QWidget>& vindu, const Tilstand& for_tast) {
        switch (GetParam().esc) {
            case Esc::Lukker: {
                EXPECT_TRUE(vindu.isNull() || !vindu->isVisible()) << "Esc must close it";
                // Closed as by its close or cancel button: nothing asked,
                // opened or printed on the way, as OK would.
                const Tilstand etter = Les_Tilstand(tp);
                EXPECT_EQ(etter.avslutt, for_tast.avslutt);
                EXPECT_EQ(etter.meldinger, for_tast.meldinger);
                EXPECT_EQ(etter.inndata, for_tast.inndata);
                EXPECT_EQ(etter.dokumenter, for_tast.dokumenter);
                EXPECT_EQ(etter.utskrifter, for_tast.utskrifter);
                break;
            }
            case Esc::Avslutter_Programmet:
                EXPECT_EQ(tp.Antall_Avslutt(), for_tast.avslutt + 1);
                break;
            case Esc::Ingenting:
                ASSERT_FALSE(vindu.isNull());
                EXPECT_TRUE(vindu->isVisible());
                EXPECT_TRUE(Les_Tilstand(tp) == for_tast) << "Esc changed something";
                break;
        }
    }

    // Opens the row's window and waits until it has the keyboard.
    QWidget& Apne() {
        QWidget& vindu = GetParam().apne(*kontekst);
        vindu.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&vindu, Frist_For_Aktivering_Ms)) << GetParam().navn;
        QApplication::processEvents();
        return vindu;
    }

    // A key to the control with the focus, as the keyboard sends it.
    static void Tast(QWidget& vindu, Qt::Key tast) {
        QWidget* fokus = vindu.focusWidget();
        QTest::keyClick(fokus ? fokus : &vindu, tast);
    }

    static void Behandle_Hendelser() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Egne_Brukermapper mapper;
    Flytur_Data data;
    std::optional<Testkontekst> kontekst{std::in_place, data};
    Testplattform& tp = testplattform();

    void TearDown() override {
        kontekst.reset();
        Behandle_Hendelser();
        Sett_Mediespillerfabrikk(nullptr);
    }
};

TEST_P(Tastatur_Vinduer, Esc) {
    QPointer<QWidget> vindu = &Apne();
    const Tilstand for_tast = Les_Tilstand(tp);
    Tast(*vindu, Qt::Key_Escape);
    Behandle_Hendelser();
    Sjekk_Esc(vindu, for_tast);
}

// Esc means the same wherever the focus stands: the window is opened anew
// for each control Tab reaches, and Esc pressed there.
TEST_P(Tastatur_Vinduer, Esc_Fra_Hver_Kontroll) {
    const int antall = static_cast<int>(Tab_Kontroller(Apne()).size());
    // From the first control the test above presses it.
    for (int steg = 1; steg < antall; ++steg) {
        Ny_Kjoring();
        QPointer<QWidget> vindu = &Apne();
        for (int i = 0; i < steg && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        SCOPED_TRACE("Esc on " + fokus->objectName().toStdString() + " " + fokus->metaObject()->className());
        const Tilstand for_tast = Les_Tilstand(tp);
        QTest::keyClick(fokus, Qt::Key_Escape);
        Behandle_Hendelser();
        Sjekk_Esc(vindu, for_tast);
    }
}

TEST_P(Tastatur_Vinduer, Enter) {
    const Rad& rad = GetParam();
    QWidget& vindu = Apne();
    if (!rad.enter) {
        const Tilstand for_tast = Les_Tilstand(tp);
        Tast(vindu, Qt::Key_Return);
        Behandle_Hendelser();
        EXPECT_TRUE(Les_Tilstand(tp) == for_tast) << "Enter changed something";
        return;
    }
    // Every button of the window, to see which of them Enter pressed: told
    // apart by itself (kept as it was before the key, as a window may close
    // for good) and described by its name and text.
    struct Spion {
        const QAbstractButton* knapp;
        QString beskrivelse;
        std::unique_ptr<QSignalSpy> trykk;
    };
    std::vector<Spion> knapper;
    for (QAbstractButton* knapp : vindu.findChildren<QAbstractButton*>()) {
        if (knapp->window() == &vindu && !knapp->isCheckable())
            knapper.push_back({knapp, knapp->objectName() + QStringLiteral(" \"") + knapp->text() + QLatin1Char('"'),
                               std::make_unique<QSignalSpy>(knapp, &QAbstractButton::clicked)});
    }
    QAbstractButton* ventet = rad.enter(vindu);
    ASSERT_NE(ventet, nullptr);
    ASSERT_TRUE(ventet->isVisible() && ventet->isEnabled()) << ventet->objectName().toStdString();
    const std::string ventet_tekst = ventet->text().toStdString();
    Tast(vindu, Qt::Key_Return);
    Behandle_Hendelser();
    QStringList trykket;
    int ventet_trykk = 0;
    for (const Spion& s : knapper) {
        if (s.trykk->isEmpty()) continue;
        trykket << s.beskrivelse + QStringLiteral(" x%1").arg(s.trykk->count());
        if (s.knapp == ventet) ventet_trykk = static_cast<int>(s.trykk->count());
    }
    EXPECT_EQ(ventet_trykk, 1) << "expected \"" << ventet_tekst << "\" pressed once; pressed: "
                               << trykket.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(trykket.size(), 1) << trykket.join(QStringLiteral(", ")).toStdString();
}

// How much of the focus ring shows on each side of the control (left, top,
// right, bottom), once every window and frame it lies in has cut it off.
std::array<int, 4> Synlig_Ring(const QWidget& ring, const QWidget& kontroll) {
    const QWidget* vindu = kontroll.window();
    QRect synlig(ring.mapTo(vindu, QPoint(0, 0)), ring.size());
    for (const QWidget* forelder = ring.parentWidget(); forelder; forelder = forelder->parentWidget()) {
        synlig &= QRect(forelder->mapTo(vindu, QPoint(0, 0)), forelder->size());
        if (forelder == vindu) break;
    }
    const QRect k(kontroll.mapTo(vindu, QPoint(0, 0)), kontroll.size());
    return {k.left() - synlig.left(), k.top() - synlig.top(), synlig.right() - k.right(),
            synlig.bottom() - k.bottom()};
}

// Where the ring stands round `fokus`, and how much of it shows on each side
// against the room the window has there.
void Sjekk_Ring(QWidget& vindu, QWidget& fokus) {
    const Fokusring& ring = Fokusring::Installer();
    ASSERT_EQ(ring.Kontroll(), &fokus) << fokus.objectName().toStdString();
    ASSERT_TRUE(ring.isVisible()) << fokus.objectName().toStdString();
    const QRect k(fokus.mapTo(&vindu, QPoint(0, 0)), fokus.size());
    const std::array<int, 4> plass = {k.left(), k.top(), vindu.width() - 1 - k.right(),
                                      vindu.height() - 1 - k.bottom()};
    const std::array<int, 4> synlig = Synlig_Ring(ring, fokus);
    const char* sider[] = {"venstre", "topp", "høyre", "bunn"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GE(synlig[i], std::min(2, plass[i])) << sider[i] << " of " << fokus.objectName().toStdString();
}


// The group of option buttons `w` belongs to (its button group, or the
// widget it lies in for buttons that exclude each other by themselves), or
// `w` itself.
const QObject* Gruppe(QWidget* w) {
    auto* knapp = qobject_cast<QAbstractButton*>(w);
    if (!knapp || !knapp->isCheckable()) return w;
    if (knapp->group() && knapp->group()->exclusive()) return knapp->group();
    if (knapp->autoExclusive()) return knapp->parentWidget();
    return w;
}

// The focus shows in every window, on every control Tab reaches: the ring
// stands round it, and no frame cuts it below 2 px on a side where the
// window has room for it. Tab goes round every control of the window.
TEST_P(Tastatur_Vinduer, Fokus_Vises_Paa_Hver_Kontroll) {
    QWidget& vindu = Apne();
    const QSet<QWidget*> alle = Tab_Kontroller(vindu);
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || fokus == &vindu) {
        // Only a window without a control of its own leaves the focus there.
        EXPECT_TRUE(alle.isEmpty()) << "no control has the focus";
        return;
    }
    QSet<QWidget*> naadd;
    while (fokus && !naadd.contains(fokus) && naadd.size() <= alle.size()) {
        ASSERT_EQ(fokus->window(), &vindu) << "Tab left the window";
        naadd.insert(fokus);
        Sjekk_Ring(vindu, *fokus);
        QTest::keyClick(fokus, Qt::Key_Tab);
        QApplication::processEvents();
        fokus = QApplication::focusWidget();
    }
    // Of option buttons that exclude each other Tab reaches the chosen one,
    // the arrow keys the rest.
    QSet<const QObject*> naadde_grupper;
    for (QWidget* w : naadd) naadde_grupper.insert(Gruppe(w));
    QStringList ikke_naadd;
    for (QWidget* w : alle - naadd) {
        if (!naadde_grupper.contains(Gruppe(w)))
            ikke_naadd << w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
    }
    ikke_naadd.sort();
    EXPECT_EQ(ikke_naadd.join(QStringLiteral(", ")).toStdString(), "") << "Tab never reaches these";
}

INSTANTIATE_TEST_SUITE_P(Alle, Tastatur_Vinduer, ::testing::ValuesIn(Rader),
                         [](const ::testing::TestParamInfo<Rad>& info) { return std::string(info.param.navn); });

// The runs on a real X server are what they say: the platform asked for,
// and where the accessibility bridge is asked for, a bridge that is on.
TEST(Tastaturmiljo, Plattformen_Og_Broen_Er_Som_Bedt_Om) {
    const QString plattform = qEnvironmentVariable("QT_QPA_PLATFORM");
    ASSERT_FALSE(plattform.isEmpty());
    EXPECT_EQ(QGuiApplication::platformName(), plattform);
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        // The bridge comes on once the accessibility bus has answered.
        for (int i = 0; i < 300 && !QAccessible::isActive(); ++i) QTest::qWait(100);
        EXPECT_TRUE(QAccessible::isActive());
    }
}

// ------------------------------------------------- the program's boxes

// Acts as the pupil at the next modal box: waits until it has the
// keyboard, then sends `tast` to its focused control, having typed `skriv`.
void Ved_Boksen(Qt::Key tast, const QString& skriv = {}) {
    auto forsok = std::make_shared<int>(3000);
    auto sjekk = std::make_shared<std::function<void()>>();
    *sjekk = [=] {
        QWidget* boks = QApplication::activeModalWidget();
        if (boks && boks->isVisible() && QApplication::activeWindow() == boks) {
            QWidget* fokus = boks->focusWidget() ? boks->focusWidget() : boks;
            if (!skriv.isEmpty()) QTest::keyClicks(fokus, skriv);
            QTest::keyClick(fokus, tast);
            return;
        }
        if (--*forsok > 0) {
            QTimer::singleShot(10, *sjekk);
        } else {
            ADD_FAILURE() << "ingen modal boks fikk tastaturet";
            if (boks) boks->hide();
        }
    };
    QTimer::singleShot(0, *sjekk);
}

struct Boksrad {
    const char* navn;
    Qt::Key tast;
    // Shows the box and gives its answer as text.
    std::function<QString(Qt_Plattform&)> vis;
    QString svar;
};

QString Svar(Meldingssvar s) { return s == Meldingssvar::OK ? QStringLiteral("OK") : QStringLiteral("Avbryt"); }

QString Melding_OK(Qt_Plattform& p) {
    return Svar(p.Melding(QStringLiteral("Tallet er for stort."), Meldingsknapper::OK, Meldingsikon::Utrop,
                          QStringLiteral("Ballongferd")));
}
QString Melding_OK_Avbryt(Qt_Plattform& p) {
    return Svar(p.Melding(QStringLiteral("Total last:  215.5kg"), Meldingsknapper::OKAvbryt, Meldingsikon::Sporsmal,
                          QStringLiteral("Total last")));
}
QString Pilotnavn(Qt_Plattform& p) {
    return p.Inndata(QStringLiteral("Oppgi pilotens navn:"), QStringLiteral("Pilot-data"), QString(), QPoint(40, 40));
}

const Boksrad Boksrader[] = {
    {"Melding_OK_Esc", Qt::Key_Escape, Melding_OK, QStringLiteral("OK")},
    {"Melding_OK_Enter", Qt::Key_Return, Melding_OK, QStringLiteral("OK")},
    {"Melding_OK_Avbryt_Esc", Qt::Key_Escape, Melding_OK_Avbryt, QStringLiteral("Avbryt")},
    {"Melding_OK_Avbryt_Enter", Qt::Key_Return, Melding_OK_Avbryt, QStringLiteral("OK")},
    {"Pilotnavn_Esc", Qt::Key_Escape, Pilotnavn, QString()},
    {"Pilotnavn_Enter", Qt::Key_Return, Pilotnavn, QStringLiteral("Kari")},
};

void PrintTo(const Boksrad& rad, std::ostream* ut) { *ut << rad.navn; }

class Tastatur_Bokser : public ::testing::TestWithParam<Boksrad> {};

TEST_P(Tastatur_Bokser, Svarer_Som_Knappen) {
    const Boksrad& rad = GetParam();
    Qt_Plattform plattform;
    Ved_Boksen(rad.tast, QStringLiteral("Kari"));
    EXPECT_EQ(rad.vis(plattform), rad.svar);
}

INSTANTIATE_TEST_SUITE_P(Alle, Tastatur_Bokser, ::testing::ValuesIn(Boksrader),
                         [](const ::testing::TestParamInfo<Boksrad>& info) { return std::string(info.param.navn); });

// ---------------------------------------------- access keys of the menus

// The letters marked with & among `tekster` that occur more than once.
QStringList Doble_Tilgangstaster(const QStringList& tekster) {
    QStringList sett, doble;
    for (const QString& tekst : tekster) {
        const QKeySequence sekvens = QKeySequence::mnemonic(tekst);
        if (sekvens.isEmpty()) continue;
        // The letter alone, without the Alt that goes with it.
        const QString tast = QKeySequence(sekvens[0].key()).toString().toLower();
        if (tast.isEmpty()) continue;
        if (sett.contains(tast)) doble << tast + QStringLiteral(" (") + tekst + QLatin1Char(')');
        sett << tast;
    }
    return doble;
}

QStringList Tekster(const QList<QAction*>& valg) {
    QStringList tekster;
    for (const QAction* a : valg)
        if (!a->isSeparator() && a->isVisible()) tekster << a->text();
    return tekster;
}

// What is wrong with the access keys of a window's menu bar: each menu's
// title, and each entry within its menu, has a letter of its own.
QStringList Tilgangsfeil(QMainWindow& vindu) {
    QStringList feil;
    const QList<QAction*> menyer = vindu.menuBar()->actions();
    for (const QString& d : Doble_Tilgangstaster(Tekster(menyer))) feil << QStringLiteral("menylinjen: ") + d;
    for (const QAction* meny : menyer) {
        if (!meny->menu()) continue;
        for (const QString& d : Doble_Tilgangstaster(Tekster(meny->menu()->actions())))
            feil << meny->text() + QStringLiteral(": ") + d;
    }
    return feil;
}

using Menylinjer = Programfixtur;

TEST_F(Menylinjer, HverTilgangstastErEntydigIBeggeFormer) {
    Egne_Brukermapper mapper;
    const std::pair<const char*, std::function<QMainWindow&()>> vinduer[] = {
        {"frm_Bakgr_Innles", [&]() -> QMainWindow& { return kontekst.Hent<frm_Bakgr_Innles>(); }},
        {"frm_Anim", [&]() -> QMainWindow& { return kontekst.Hent<frm_Anim>(); }},
        {"frm_Video", [&]() -> QMainWindow& { return kontekst.Hent<frm_Video>(); }},
    };
    for (const Malform form : {Malform::Bokmal, Malform::Nynorsk}) {
        Sett_Malform(form);
        for (const auto& [navn, vindu] : vinduer) {
            SCOPED_TRACE(std::string(navn) + (form == Malform::Nynorsk ? " nynorsk" : " bokmål"));
            QMainWindow& v = vindu();
            EXPECT_FALSE(v.menuBar()->actions().isEmpty());
            const QStringList feil = Tilgangsfeil(v);
            EXPECT_TRUE(feil.isEmpty()) << feil.join(QLatin1Char('\n')).toStdString();
        }
    }
    Sett_Malform(Malform::Bokmal);
}

// The check sees a letter used twice, in the bar and within a menu.
TEST(Tilgangstaster, DobleBokstaverFinnes) {
    QMainWindow vindu;
    QMenu* fil = vindu.menuBar()->addMenu(QStringLiteral("&Fil"));
    fil->addAction(QStringLiteral("&Avslutt"));
    fil->addSeparator();
    fil->addAction(QStringLiteral("&Åpne"));
    EXPECT_EQ(Tilgangsfeil(vindu).join(QLatin1Char('|')).toStdString(), "");
    fil->addAction(QStringLiteral("&avbryt"));
    vindu.menuBar()->addMenu(QStringLiteral("&Felles"));
    EXPECT_EQ(Tilgangsfeil(vindu).join(QLatin1Char('|')).toStdString(), "menylinjen: f (&Felles)|&Fil: a (&avbryt)");
}

}  // namespace
}  // namespace svevelab
