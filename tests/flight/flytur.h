// What the tests of whole flights share: the flight window as the load
// window leaves it (only the phase-1 row showing), a pilot, a score file in a
// directory of the test's own, typing and clicking as the pupil does, and a
// recorder of the playback's ticks.
#pragma once

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

#include "tests/flight/flyvindu.h"
#include "tests/support/test_plattform.h"

namespace svevelab {

class Flytur : public Flyvindu {
public:
    // A plan and the weather it is flown in; an empty phase 2 for a flight
    // that ends in phase 1.
    struct Plan {
        float bakketemp;
        std::int16_t vindprofil;
        const char* temp1;
        const char* tid1;
        const char* temp2 = nullptr;
        const char* tid2 = nullptr;
    };

protected:
    QTemporaryDir datamappe;
    QByteArray gammel_xdg;

    void SetUp() override {
        Flyvindu::SetUp();
        data.Pilot_Navn = "Kari Nordmann";
        // The score file lives in the user's data directory: here, ours.
        ASSERT_TRUE(datamappe.isValid());
        gammel_xdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(datamappe.path()));
    }

    void TearDown() override {
        Flyvindu::TearDown();
        if (gammel_xdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", gammel_xdg);
    }

    QString Poengfil() const { return QDir(datamappe.path()).filePath(QStringLiteral("Svevelab/ZOZEDAD.INI")); }

    QByteArray Poengfil_Innhold() const {
        QFile fil(Poengfil());
        if (!fil.open(QIODevice::ReadOnly)) return {};
        return fil.readAll();
    }

    // The window as the load entry shows it: the phase-2 row hidden.
    frm_Anim& Apne_Som_Fra_Last() {
        frm_Anim& f = Apne();
        for (QWidget* w : {static_cast<QWidget*>(f.lbl_Fase2), static_cast<QWidget*>(f.txt_Tg2),
                           static_cast<QWidget*>(f.txt_Tid2), static_cast<QWidget*>(f.cmd_OK2)})
            w->hide();
        return f;
    }

    // Clicks into the field (selecting its text) and types over it.
    static void Skriv(QLineEdit* felt, const QString& tekst) {
        QTest::mouseClick(felt, Qt::LeftButton);
        QApplication::processEvents();
        felt->selectAll();
        QTest::keyClick(felt, Qt::Key_Delete);
        QTest::keyClicks(felt, tekst);
    }

    static void Klikk(QPushButton* knapp) {
        ASSERT_TRUE(knapp->isVisible()) << knapp->text().toStdString();
        QTest::mouseClick(knapp, Qt::LeftButton);
    }

    void Fase1(const QString& temp, const QString& tid) {
        Skriv(vindu->txt_Tg1, temp);
        Skriv(vindu->txt_Tid1, tid);
        Klikk(vindu->cmd_OK1);
    }

    void Fase2(const QString& temp, const QString& tid) {
        Skriv(vindu->txt_Tg2, temp);
        Skriv(vindu->txt_Tid2, tid);
        Klikk(vindu->cmd_OK2);
    }

    // Opens the window in the plan's weather and flies it to its end.
    void Fly(const Plan& plan) {
        data.Bakketemp = plan.bakketemp;
        data.Vindprofil = plan.vindprofil;
        if (!vindu) Apne_Som_Fra_Last();
        Fase1(QString::fromUtf8(plan.temp1), QString::fromUtf8(plan.tid1));
        if (plan.temp2) {
            ASSERT_TRUE(Vent_Til_Fase2_Inntasting());
            Fase2(QString::fromUtf8(plan.temp2), QString::fromUtf8(plan.tid2));
        }
        ASSERT_TRUE(Vent_Til_Slutt());
        Rydd();
    }

public:
    // Lets the window play until the condition holds (real milliseconds).
    // (QTest::qWaitFor sleeps 10 ms between its looks, which would hold the
    // fast test clock's ticks back.)
    static bool Vent_Til(const std::function<bool()>& betingelse, int maks_ms = 60000) {
        if (betingelse()) return true;
        QEventLoop lokke;
        QTimer se_etter;
        QObject::connect(&se_etter, &QTimer::timeout, &lokke, [&] {
            if (betingelse()) lokke.exit(0);
        });
        se_etter.start(1);
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, &lokke, [&] { lokke.exit(1); });
        frist.start(maks_ms);
        lokke.exec();
        return betingelse();
    }

protected:
    bool Vent_Til_Fase2_Inntasting() {
        return Vent_Til([this] { return vindu->cmd_OK2->isVisible() && !vindu->tmr_Main->isActive(); });
    }

    bool Vent_Til_Slutt() {
        return Vent_Til([this] { return vindu->cmd_nyttForsok->isVisible(); });
    }

    // Lets windows closed for good be destroyed.
    static void Rydd() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // What each tick did. The phase and the point are taken as the tick
    // begins (a tick that ends phase 2 computes phase 3 on its way), the rest
    // right after the window's own handler of the same timeout.
    struct Tikk {
        int fase;    // the phase the tick played
        int vist;    // the point it showed
        float temp;  // that point's envelope temperature as computed
        float fart;  // that point's climb rate, m/s
        int steg;    // Steg_Nr after the tick (0 once a phase or the flight ended)
        bool flamme;
        QString klokke;
    };
    std::vector<Tikk> tikk;

    class Tikkstart : public QObject {
    public:
        explicit Tikkstart(Flytur& test) : test_(test) {}

    protected:
        bool eventFilter(QObject*, QEvent* hendelse) override {
            if (hendelse->type() == QEvent::Timer) {
                frm_Anim& f = *test_.vindu;
                const int neste = f.Steg_Nr + 1;
                const Banepunkt& punkt = test_.data.Bane[static_cast<std::size_t>(neste)];
                test_.tikk_start = Tikk{f.Fase, neste, punkt.Temp, punkt.Fart, 0, false, QString()};
            }
            return false;
        }

    private:
        Flytur& test_;
    };
    Tikk tikk_start{};

    void Ta_Opp_Tikk() {
        auto* start = new Tikkstart(*this);
        start->setParent(vindu->tmr_Main);
        vindu->tmr_Main->installEventFilter(start);
        QObject::connect(vindu->tmr_Main, &QTimer::timeout, vindu, [this] {
            Tikk t = tikk_start;
            t.steg = vindu->Steg_Nr;
            t.flamme = vindu->img_Flamme_Box->isVisible();
            t.klokke = vindu->lbl_New_Clock->text();
            tikk.push_back(t);
        });
    }

    // The points the ticks of one phase showed, in order.
    std::vector<int> Viste_Punkter(int fase) const {
        std::vector<int> punkter;
        for (const Tikk& t : tikk)
            if (t.fase == fase) punkter.push_back(t.vist);
        return punkter;
    }

};

// 1, 2, ..., n.
inline std::vector<int> Fra_En_Til(int n) {
    std::vector<int> tall;
    for (int i = 1; i <= n; ++i) tall.push_back(i);
    return tall;
}

}  // namespace svevelab
