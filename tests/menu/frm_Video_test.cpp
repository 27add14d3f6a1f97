// The video: the window "Video" with its labels and media strip, the device
// opened on load and closed on close, the message when the media component
// is missing, and the Motion-JPEG AVI writer that makes the film, checked
// byte by byte and by letting Qt Multimedia play what it writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageWriter>
#include <QLabel>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/programfil.h"
#include "menu/frm_Video.h"
#include "tests/support/testkontekst.h"
#include "ui/ressursbilde.h"
#include "platform/mediekontroll.h"
#include "platform/mediemotor.h"
#include "platform/twips.h"
#include "tests/support/test_plattform.h"
#include "tools/mjpeg_avi.h"

namespace svevelab {
namespace {

// ---------------------------------------------------------------- a player that records

struct Spillerlogg {
    // Every call the player receives is appended in order. Apne adds the file path after its name,
    // so Antall matches entries by prefix.
    QStringList kall;
};

// A test player that records each call into a shared log. `apne_lykkes` sets what Apne returns.
// `kan_spille` sets both Kan_Spille and whether Feiltekst gives a reason. The Komponent cases in
// Bruk combine these two switches.
class Opptakerspiller : public Mediespiller {
public:
    Opptakerspiller(Spillerlogg& logg, bool apne_lykkes, bool kan_spille)
        : logg_(logg), apne_lykkes_(apne_lykkes), kan_spille_(kan_spille) {}
    bool Apne(const QString& filsti) override {
        logg_.kall << QStringLiteral("Apne ") + filsti;
        return apne_lykkes_;
    }
    // Spill sets spiller_ to true; Pause, Stopp and Lukk all set it back to false. Spiller()
    // reports this state.
    void Spill() override { logg_.kall << QStringLiteral("Spill"); spiller_ = true; }
    void Pause() override { logg_.kall << QStringLiteral("Pause"); spiller_ = false; }
    void Stopp() override { logg_.kall << QStringLiteral("Stopp"); spiller_ = false; }
    void Lukk() override { logg_.kall << QStringLiteral("Lukk"); spiller_ = false; }
    bool Kan_Spille() const override { return kan_spille_; }
    bool Spiller() const override { return spiller_; }
    // When the file cannot be played, this fixed reason is what the media strip is expected to
    // show in its message field and tooltip.
    QString Feiltekst() const override {
        return kan_spille_ ? QString() : QStringLiteral("Finner ikke videofilen");
    }

private:
    Spillerlogg& logg_;
    bool apne_lykkes_;
    bool kan_spille_;
    bool spiller_ = false;
};

// Virker maps to a player that opens and plays. Kan_Ikke_Spille opens but cannot play. Feiler
// fails to open. Mangler gives no player at all.
enum class Komponent { Virker, Kan_Ikke_Spille, Mangler, Feiler };

class Medietest : public ::testing::Test {
protected:
    // By default every test gets a working recording player. A test can switch this by calling
    // Bruk again.
    void SetUp() override { Bruk(Komponent::Virker); }
    // Any loaded video window is closed and its deferred deletion flushed before the factory is
    // cleared. The factory lambda captures `this`, and the players write into logg_, so nothing
    // may outlive the fixture while still holding either.
    void TearDown() override {
        if (kontekst_.Lastet<frm_Video>()) kontekst_.Lukk<frm_Video>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Sett_Mediespillerfabrikk(nullptr);
    }

    void Bruk(Komponent komponent) {
        // The factory is called once for each device opening, so every Open gets a new player that
        // logs into the same logg_.
        Sett_Mediespillerfabrikk([this, komponent]() -> std::unique_ptr<Mediespiller> {
            switch (komponent) {
                // Returning no player at all stands for a missing media component.
                case Komponent::Mangler: return nullptr;
                case Komponent::Feiler: return std::make_unique<Opptakerspiller>(logg_, false, false);
                case Komponent::Kan_Ikke_Spille: return std::make_unique<Opptakerspiller>(logg_, true, false);
                // Virker leaves the switch and falls through to the working player below, so every
                // enumerator returns a player or null.
                case Komponent::Virker: break;
            }
            return std::make_unique<Opptakerspiller>(logg_, true, true);
        });
    }

    // Antall counts log entries by prefix. For a log of {"Apne /x.avi", "Spill", "Lukk"},
    // Antall("Apne") is 1 and Antall("Pause") is 0.
    int Antall(const QString& kall) const {
        int n = 0;
        for (const QString& k : logg_.kall) n += k.startsWith(kall) ? 1 : 0;
        return n;
    }

    // Objects closed with deleteLater are destroyed only when this runs. The tests need that
    // before checking Lastet or the Lukk count.
    void Behandle_Utsatte() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Spillerlogg logg_;
    Flytur_Data data_;
    Testkontekst kontekst_{data_};
};

// ---------------------------------------------------------------- the window

using Videovindu = Medietest;

TEST_F(Videovindu, HarTekstenePilsymboletOgMenyenSomBeskrevet) {
    Vis_Video(kontekst_);
    frm_Video* v = kontekst_.Lastet<frm_Video>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());

    EXPECT_EQ(v->windowTitle(), QStringLiteral("Video"));
    EXPECT_EQ(v->Label1->text(), QStringLiteral("Første del av videoen viser en ballong som tar av. "
                                                 "Vi ser at brenneren tennes etter kort tid."));
    EXPECT_EQ(v->Label2->text(),
              QStringLiteral("I andre del ser vi ned på en ballong som svever over en parkeringsplass."));
    EXPECT_EQ(v->Label3->text(), QStringLiteral("Start videoen ved å trykke på knappen med pila"));
    EXPECT_TRUE(v->Label1->wordWrap());
    EXPECT_TRUE(v->Label2->wordWrap());

    // The menu bar holds the one entry.
    const QList<QAction*> meny = v->menuBar()->actions();
    ASSERT_EQ(meny.size(), 1);
    EXPECT_EQ(meny[0]->text(), QStringLiteral("&Avslutt video"));
    EXPECT_EQ(meny[0], v->mnu_Avslutt);

    // The play arrow stands right after the last label, on its line.
    const QRect tekst = v->Label3->geometry();
    const QRect pil = v->Pilsymbol->geometry();
    // The arrow must start to the right of the label, less than 12 pixels away. It must also
    // overlap the label vertically, meaning it sits on the same line.
    EXPECT_GT(pil.left(), tekst.right());
    EXPECT_LT(pil.left() - tekst.right(), 12);
    EXPECT_TRUE(pil.top() < tekst.bottom() && pil.bottom() > tekst.top());
    // ... and it is drawn: dark pixels in it.
    const QImage bilde = v->Pilsymbol->grab().toImage();
    // A pixel counts as dark when its grey value is below 80. More than 15 such pixels means a
    // symbol was actually drawn, not an empty widget.
    int morke = 0;
    for (int y = 0; y < bilde.height(); ++y)
        for (int x = 0; x < bilde.width(); ++x) morke += qGray(bilde.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(morke, 15);

    EXPECT_FALSE(v->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(v->windowFlags() & Qt::WindowCloseButtonHint);

    // The outer frame position is measured in twips, the unit the expected numbers use.
    const twips::Vindusplass plass = twips::Ytre(*v);
    EXPECT_DOUBLE_EQ(plass.Left, 2580);
    EXPECT_DOUBLE_EQ(plass.Top, 6105);
    EXPECT_DOUBLE_EQ(plass.Width, 4920);
    // Every control shows whole inside the window.
    const QRect flate = v->centralWidget()->rect();
    for (QWidget* kontroll : {static_cast<QWidget*>(v->MMControl1), static_cast<QWidget*>(v->Label1),
                              static_cast<QWidget*>(v->Label2), static_cast<QWidget*>(v->Label3), v->Pilsymbol})
        EXPECT_TRUE(flate.contains(kontroll->geometry())) << kontroll->objectName().toStdString();
}

TEST_F(Videovindu, HarProgrammetsIkon) {
    Vis_Video(kontekst_);
    frm_Video* v = kontekst_.Lastet<frm_Video>();
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->windowIcon().isNull());
    // QIcon offers no equality, so the window icon and the program icon are compared through their
    // 32 x 32 images.
    EXPECT_EQ(v->windowIcon().pixmap(32, 32).toImage(), Programikon().pixmap(32, 32).toImage());
}

TEST_F(Videovindu, LastingenSetterKontrollenOgSenderOpen) {
    Vis_Video(kontekst_);
    frm_Video* v = kontekst_.Lastet<frm_Video>();
    ASSERT_NE(v, nullptr);
    const Mediekontroll& mm = *v->MMControl1;
    // These are the device settings the window gives its media control on load, before Open is
    // sent.
    EXPECT_FALSE(mm.Notify());
    EXPECT_TRUE(mm.Wait());
    EXPECT_FALSE(mm.Shareable());
    EXPECT_EQ(mm.DeviceType(), QStringLiteral("AVIVideo"));
    const QString fil = QCoreApplication::applicationDirPath() + QStringLiteral("/Ballongflyging.AVI");
    EXPECT_EQ(mm.FileName(), fil);
    // Loading sends Open exactly once, with the full path beside the program, and no other call
    // reaches the player.
    EXPECT_EQ(logg_.kall, QStringList{QStringLiteral("Apne ") + fil});
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Stoppet);
    // The busy state is switched on and off once around loading, and no message is shown when the
    // device opens.
    EXPECT_EQ(testplattform().Opptatt_Kall(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(testplattform().Meldinger().empty());
}

TEST_F(Videovindu, LukkeboksenOgMenyenSenderCloseOgLukkerVinduet) {
    // This table lists the two ways the window can be closed, so one loop checks that both end the
    // same way.
    struct Tilfelle {
        const char* navn;
        std::function<void(frm_Video&)> lukk;
    };
    const Tilfelle tilfeller[] = {
        {"lukkeboksen", [](frm_Video& v) { v.close(); }},
        {"&Avslutt video", [](frm_Video& v) { v.mnu_Avslutt->trigger(); }},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        // The log is cleared on each pass, so exactly two entries are expected: the Apne from
        // loading, then Lukk.
        logg_.kall.clear();
        Vis_Video(kontekst_);
        frm_Video* v = kontekst_.Lastet<frm_Video>();
        ASSERT_NE(v, nullptr);
        t.lukk(*v);
        Behandle_Utsatte();
        EXPECT_EQ(kontekst_.Lastet<frm_Video>(), nullptr);
        ASSERT_EQ(logg_.kall.size(), 2);
        EXPECT_EQ(logg_.kall[1], QStringLiteral("Lukk"));
    }
}

// A hidden but still loaded window is shown again as the same instance. The device is neither
// reopened nor closed.
TEST_F(Videovindu, ToGangerApentBringerBareVinduetFremUtenAaApneEnhetenIgjen) {
    Vis_Video(kontekst_);
    frm_Video* forste = kontekst_.Lastet<frm_Video>();
    ASSERT_NE(forste, nullptr);
    forste->hide();
    Vis_Video(kontekst_);
    EXPECT_EQ(kontekst_.Lastet<frm_Video>(), forste);
    EXPECT_TRUE(forste->isVisible());
    EXPECT_EQ(Antall(QStringLiteral("Apne")), 1);
    EXPECT_EQ(Antall(QStringLiteral("Lukk")), 0);
}

// After closing and flushing, the window is gone. The next Vis_Video loads a new one, which opens
// the device a second time; one Lukk lies between the two openings.
TEST_F(Videovindu, EtterLukkingApnesEnhetenPaNyttNesteGang) {
    Vis_Video(kontekst_);
    kontekst_.Lastet<frm_Video>()->close();
    Behandle_Utsatte();
    Vis_Video(kontekst_);
    ASSERT_NE(kontekst_.Lastet<frm_Video>(), nullptr);
    EXPECT_EQ(Antall(QStringLiteral("Apne")), 2);
    EXPECT_EQ(Antall(QStringLiteral("Lukk")), 1);
}

TEST_F(Videovindu, UtenMediekomponentKommerMeldingOgIngenVindu) {
    // Two cases are checked. With Mangler the factory returns no player; with Feiler the player
    // refuses to open. Both must end in the same message box and no visible video window. Each
    // case uses its own platform, so the single expected message comes from that case alone.
    for (Komponent komponent : {Komponent::Mangler, Komponent::Feiler}) {
        SCOPED_TRACE(komponent == Komponent::Mangler ? "mangler" : "feiler");
        Testplattform plattform;
        Sett_Plattform(&plattform);
        // The factory is set after the platform is swapped. The fixture default (Virker) is
        // thereby replaced for this case.
        Bruk(komponent);

        Vis_Video(kontekst_);
        Behandle_Utsatte();

        EXPECT_EQ(kontekst_.Lastet<frm_Video>(), nullptr);
        ASSERT_EQ(plattform.Meldinger().size(), 1u);
        const auto& boks = plattform.Meldinger()[0];
        EXPECT_EQ(boks.tekst, QStringLiteral("Finner ikke komponent for å vise video."));
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
        EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
        EXPECT_EQ(boks.tittel, QStringLiteral("Svevelab"));
        EXPECT_FALSE(plattform.Er_Opptatt());
        // This scans every top-level widget, so a video window shown outside the context's
        // bookkeeping would also be caught.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowTitle() == QStringLiteral("Video"));
        Sett_Plattform(&testplattform());
    }
    // A failed opening was never an open device: nothing to close.
    EXPECT_EQ(Antall(QStringLiteral("Lukk")), 0);
}

// ---------------------------------------------------------------- the media strip

using Mediestripe = Medietest;

TEST_F(Mediestripe, SpillPauseOgStoppGarTilSpillerenOgKnappeneFolgerMed) {
    // This media control stands alone, with no window around it. The test walks it through closed,
    // stopped, playing, paused, stopped and closed. After each step it checks which buttons are
    // enabled, and at the end the order in which the player saw the calls.
    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(QStringLiteral("/et/sted/film.avi"));
    mm.show();

    // While closed, every button, including the one that goes back to the start, is disabled.
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Lukket);
    for (QToolButton* k : {mm.Knapp_Til_Start(), mm.Knapp_Spill(), mm.Knapp_Pause(), mm.Knapp_Stopp()})
        EXPECT_FALSE(k->isEnabled());

    ASSERT_TRUE(mm.Command(QStringLiteral("Open")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Stoppet);
    EXPECT_TRUE(mm.Knapp_Spill()->isEnabled());
    EXPECT_FALSE(mm.Knapp_Pause()->isEnabled());
    EXPECT_FALSE(mm.Knapp_Stopp()->isEnabled());

    QTest::mouseClick(mm.Knapp_Spill(), Qt::LeftButton);
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Spiller);
    EXPECT_FALSE(mm.Knapp_Spill()->isEnabled());
    EXPECT_TRUE(mm.Knapp_Pause()->isEnabled());
    EXPECT_TRUE(mm.Knapp_Stopp()->isEnabled());

    QTest::mouseClick(mm.Knapp_Pause(), Qt::LeftButton);
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Pause);
    EXPECT_TRUE(mm.Knapp_Spill()->isEnabled());
    EXPECT_TRUE(mm.Knapp_Stopp()->isEnabled());

    QTest::mouseClick(mm.Knapp_Stopp(), Qt::LeftButton);
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Stoppet);

    ASSERT_TRUE(mm.Command(QStringLiteral("Close")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Lukket);
    EXPECT_EQ(logg_.kall, (QStringList{QStringLiteral("Apne /et/sted/film.avi"), QStringLiteral("Spill"),
                                       QStringLiteral("Pause"), QStringLiteral("Stopp"), QStringLiteral("Lukk")}));
}

// Commands fail on a control with no open device. Open fails for an unsupported device type
// without reaching the player, so the log stays empty. An unknown command word also fails. Command
// words are matched regardless of case.
TEST_F(Mediestripe, KommandoerSomIkkeKanUtforesGirFeil) {
    Mediekontroll mm;
    mm.Sett_FileName(QStringLiteral("film.avi"));
    // Without an open device.
    for (const char* k : {"Play", "Pause", "Stop", "Prev", "Close"}) EXPECT_FALSE(mm.Command(QString::fromLatin1(k))) << k;
    // A device type this control cannot open.
    mm.Sett_DeviceType(QStringLiteral("WaveAudio"));
    EXPECT_FALSE(mm.Command(QStringLiteral("Open")));
    EXPECT_TRUE(logg_.kall.isEmpty());
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    EXPECT_FALSE(mm.Command(QStringLiteral("Eject")));
    // Case does not matter, as with the classic control.
    EXPECT_TRUE(mm.Command(QStringLiteral("open")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Stoppet);
}

// The player opens, so Open succeeds, but it reports that it cannot play. The control then goes to
// Ikke_Klar and hides and disables all buttons. It shows the player's reason in their place and
// puts reason plus file name in the tooltip. Play is refused and never reaches the player.
TEST_F(Mediestripe, EnFilSomIkkeKanSpillesGirEnStripeUtenVirkendeKnapper) {
    Bruk(Komponent::Kan_Ikke_Spille);
    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(QStringLiteral("borte.avi"));
    ASSERT_TRUE(mm.Command(QStringLiteral("Open")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Ikke_Klar);
    for (QToolButton* k : {mm.Knapp_Til_Start(), mm.Knapp_Spill(), mm.Knapp_Pause(), mm.Knapp_Stopp()}) {
        EXPECT_FALSE(k->isEnabled());
        EXPECT_TRUE(k->isHidden());
    }
    // The player's reason in the buttons' place, and where it looked.
    EXPECT_FALSE(mm.Meldingsfelt()->isHidden());
    EXPECT_EQ(mm.Meldingsfelt()->text(), QStringLiteral("Finner ikke videofilen"));
    // The tooltip is the reason, a line break, then the file name exactly as it was set.
    EXPECT_EQ(mm.toolTip(), QStringLiteral("Finner ikke videofilen\nborte.avi"));
    EXPECT_FALSE(mm.Command(QStringLiteral("Play")));
    EXPECT_EQ(Antall(QStringLiteral("Spill")), 0);
}

// Dark pixels in each column of an icon.
std::vector<int> Morke_Per_Kolonne(const QImage& bilde) {
    std::vector<int> kolonner(static_cast<std::size_t>(bilde.width()), 0);
    for (int x = 0; x < bilde.width(); ++x)
        for (int y = 0; y < bilde.height(); ++y) {
            const QColor c = bilde.pixelColor(x, y);
            if (c.alpha() > 128 && qGray(c.rgb()) < 90) ++kolonner[static_cast<std::size_t>(x)];
        }
    return kolonner;
}

// The right-pointing shape is checked from the column profile. `forste` is the first column with
// dark pixels and `siste` is one past the last. Take the profile 0,0,10,9,7,5,3,1,0. It gives
// forste = 2 and siste = 8; column 3 holds 9 (at least 8), column 7 holds 1 (at most 3), and no
// column grows by more than one over the one before it.
TEST_F(Mediestripe, SpilleknappenErMerketMedEnPilMotHoyre) {
    Mediekontroll mm;
    const QImage pil = mm.Knapp_Spill()->icon().pixmap(16, 16).toImage();
    const std::vector<int> kolonner = Morke_Per_Kolonne(pil);
    // An arrow pointing right: the dark area is tallest at its left edge and
    // narrows to a point at the right.
    std::size_t forste = 0;
    while (forste < kolonner.size() && kolonner[forste] == 0) ++forste;
    std::size_t siste = kolonner.size();
    while (siste > 0 && kolonner[siste - 1] == 0) --siste;
    // The shape must span more than five columns; otherwise the indexing below would have too
    // little to check.
    ASSERT_LT(forste + 5, siste) << "ingen pil tegnet";
    EXPECT_GE(kolonner[forste + 1], 8);
    EXPECT_LE(kolonner[siste - 1], 3);
    // A column may exceed the one before it by one pixel at most. This allows for edge rounding
    // while still requiring the shape to narrow towards the right.
    for (std::size_t x = forste + 2; x < siste; ++x) EXPECT_LE(kolonner[x], kolonner[x - 1] + 1) << x;
    // The stop button's square is not an arrow.
    const std::vector<int> stopp = Morke_Per_Kolonne(mm.Knapp_Stopp()->icon().pixmap(16, 16).toImage());
    // If the stop icon gave the same profile, the play button's arrow check would prove nothing.
    EXPECT_NE(stopp, kolonner);
}

// ---------------------------------------------------------------- the AVI writer

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t p) {
    return static_cast<std::uint32_t>(d.at(p)) | static_cast<std::uint32_t>(d.at(p + 1)) << 8 |
           static_cast<std::uint32_t>(d.at(p + 2)) << 16 | static_cast<std::uint32_t>(d.at(p + 3)) << 24;
}
// Reads the four-character chunk or list code that starts at p.
std::string Kode(const std::vector<std::uint8_t>& d, std::size_t p) {
    return std::string(reinterpret_cast<const char*>(d.data() + p), 4);
}

// What a reader finds in the file, found by walking its chunks.
struct Avi_Innhold {
    std::uint32_t avih_bilder = 0, bredde = 0, hoyde = 0, mikrosek = 0, flagg = 0;
    std::string type, handler, komprimering;
    std::uint32_t rate = 0, skala = 0, lengde = 0;
    std::vector<std::size_t> bildestart;  // data start of each 00dc chunk
    std::vector<std::uint32_t> bildelengde;
    std::size_t movi_navn = 0;  // where the list type "movi" stands
    struct Indeks { std::string id; std::uint32_t flagg, plass, lengde; };
    std::vector<Indeks> indeks;
};

// Walks the chunks between `fra` and `til`. Each chunk has an 8-byte header, a four-character id
// followed by a little-endian length. A LIST is entered after its four-byte list type and is
// bounded by its own length. The assertion stops the walk at any chunk that claims more bytes than
// its enclosing list holds.
void Les_Blokker(const std::vector<std::uint8_t>& d, std::size_t fra, std::size_t til, Avi_Innhold& ut) {
    std::size_t p = fra;
    while (p + 8 <= til) {
        const std::string id = Kode(d, p);
        const std::uint32_t lengde = U32(d, p + 4);
        const std::size_t data = p + 8;
        ASSERT_LE(data + lengde, til) << "blokka " << id << " går utenfor lista";
        if (id == "LIST") {
            const std::string liste = Kode(d, data);
            if (liste == "movi") ut.movi_navn = data;
            Les_Blokker(d, data + 4, data + lengde, ut);
        } else if (id == "avih") {
            // The offsets follow the AVI main header: time per frame in microseconds at 0, flags
            // at 12, total frames at 16, width at 32, height at 36.
            ut.mikrosek = U32(d, data);
            ut.flagg = U32(d, data + 12);
            ut.avih_bilder = U32(d, data + 16);
            ut.bredde = U32(d, data + 32);
            ut.hoyde = U32(d, data + 36);
        } else if (id == "strh") {
            // The offsets follow the stream header: type at 0, handler at 4, scale at 20, rate at
            // 24, length at 32.
            ut.type = Kode(d, data);
            ut.handler = Kode(d, data + 4);
            ut.skala = U32(d, data + 20);
            ut.rate = U32(d, data + 24);
            ut.lengde = U32(d, data + 32);
        } else if (id == "strf") {
            // The compression code sits at offset 16 of the bitmap header that forms the stream
            // format.
            ut.komprimering = Kode(d, data + 16);
        } else if (id == "00dc") {
            ut.bildestart.push_back(data);
            ut.bildelengde.push_back(lengde);
        } else if (id == "idx1") {
            // Each idx1 entry is 16 bytes: id, flags, offset and size. A trailing partial entry is
            // ignored.
            for (std::size_t i = 0; i + 16 <= lengde; i += 16)
                ut.indeks.push_back({Kode(d, data + i), U32(d, data + i + 4), U32(d, data + i + 8), U32(d, data + i + 12)});
        }
        // Chunks are padded to an even length. A 7-byte frame at p has its data at p + 8, and the
        // next chunk starts at p + 8 + 7 + 1 = p + 16.
        p = data + lengde + (lengde % 2);
    }
}

TEST(MjpegAvi, RiffStrukturenMedBildetallOgIndeksStemmer) {
    // Three "pictures" of different sizes, one of odd length (needs a pad byte).
    const std::vector<std::vector<std::uint8_t>> bilder = {
        {0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9},
        {0xFF, 0xD8, 9, 8, 7, 6, 0xFF, 0xD9},
        {0xFF, 0xD8, 5, 0xFF, 0xD9},
    };
    // The three frames are 7, 8 and 5 bytes long, so two of them need a pad byte. This exercises
    // the writer's padding and the reader's skipping of it.
    const std::vector<std::uint8_t> fil = avi::Lag_Mjpeg_Avi({320, 240, 15}, bilder);

    ASSERT_GE(fil.size(), 12u);
    EXPECT_EQ(Kode(fil, 0), "RIFF");
    // The RIFF size counts everything after the first 8 bytes of the file.
    EXPECT_EQ(U32(fil, 4), fil.size() - 8);
    EXPECT_EQ(Kode(fil, 8), "AVI ");

    Avi_Innhold inn;
    Les_Blokker(fil, 12, fil.size(), inn);

    EXPECT_EQ(inn.avih_bilder, 3u);
    // Integer division gives 1000000 / 15 = 66666 microseconds per frame.
    EXPECT_EQ(inn.mikrosek, 1000000u / 15);
    EXPECT_TRUE(inn.flagg & 0x10) << "AVIF_HASINDEX";
    EXPECT_EQ(inn.bredde, 320u);
    EXPECT_EQ(inn.hoyde, 240u);
    EXPECT_EQ(inn.type, "vids");
    EXPECT_EQ(inn.handler, "MJPG");
    EXPECT_EQ(inn.komprimering, "MJPG");
    // Only the ratio of rate to scale is fixed. Any pair giving 15 frames a second passes.
    EXPECT_EQ(inn.rate / inn.skala, 15u);
    EXPECT_EQ(inn.lengde, 3u);

    ASSERT_EQ(inn.bildestart.size(), 3u);
    ASSERT_EQ(inn.indeks.size(), 3u);
    ASSERT_NE(inn.movi_navn, 0u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inn.bildelengde[i], bilder[i].size());
        EXPECT_TRUE(std::equal(bilder[i].begin(), bilder[i].end(), fil.begin() + static_cast<std::ptrdiff_t>(inn.bildestart[i])));
        // The index names the chunk by its offset from the "movi" name.
        EXPECT_EQ(inn.indeks[i].id, "00dc");
        EXPECT_TRUE(inn.indeks[i].flagg & 0x10) << "nøkkelbilde";
        // The index offset plus the position of "movi" must land on the chunk header, which lies 8
        // bytes before the frame data.
        EXPECT_EQ(inn.movi_navn + inn.indeks[i].plass, inn.bildestart[i] - 8);
        EXPECT_EQ(inn.indeks[i].lengde, bilder[i].size());
    }
}

// Rejected inputs are: no frames, zero frames per second, zero width, and a frame list that
// contains an empty frame.
TEST(MjpegAvi, UgyldigeInndataAvvises) {
    const std::vector<std::vector<std::uint8_t>> ett = {{0xFF, 0xD8, 0xFF, 0xD9}};
    EXPECT_THROW(avi::Lag_Mjpeg_Avi({320, 240, 15}, {}), std::invalid_argument);
    EXPECT_THROW(avi::Lag_Mjpeg_Avi({320, 240, 0}, ett), std::invalid_argument);
    EXPECT_THROW(avi::Lag_Mjpeg_Avi({0, 240, 15}, ett), std::invalid_argument);
    EXPECT_THROW(avi::Lag_Mjpeg_Avi({320, 240, 15}, {{0xFF, 0xD8}, {}}), std::invalid_argument);
}

// Encodes the image as JPEG into memory. An empty vector signals a failed encoding, and
// Skriv_Provefilm checks for that.
std::vector<std::uint8_t> Jpeg(const QImage& bilde) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter skriver(&buffer, "jpeg");
    if (!skriver.write(bilde)) return {};
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// A short film of `antall` frames of 64 x 48 pixels; frame i is red with a
// white bar whose place moves.
QString Skriv_Provefilm(const QTemporaryDir& mappe, int antall, int per_sekund) {
    std::vector<std::vector<std::uint8_t>> bilder;
    for (int i = 0; i < antall; ++i) {
        QImage bilde(64, 48, QImage::Format_RGB32);
        bilde.fill(QColor(200, 30, 30));
        for (int y = 0; y < 48; ++y)
            for (int x = i * 4; x < i * 4 + 6 && x < 64; ++x) bilde.setPixelColor(x, y, Qt::white);
        bilder.push_back(Jpeg(bilde));
        if (bilder.back().empty()) return {};
    }
    const auto fil = avi::Lag_Mjpeg_Avi({64, 48, static_cast<std::uint32_t>(per_sekund)}, bilder);
    const QString sti = mappe.filePath(QStringLiteral("prove.avi"));
    QFile ut(sti);
    if (!ut.open(QIODevice::WriteOnly)) return {};
    ut.write(reinterpret_cast<const char*>(fil.data()), static_cast<qint64>(fil.size()));
    return sti;
}

TEST(MjpegAvi, QtMultimediaApnerOgSpillerFilmen) {
    // A missing media engine fails the test at once, instead of letting it wait out the timeouts
    // below.
    ASSERT_TRUE(Mediemotor_Tilgjengelig());
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString sti = Skriv_Provefilm(mappe, 10, 10);
    ASSERT_FALSE(sti.isEmpty());

    QMediaPlayer spiller;
    QVideoSink mottaker;
    spiller.setVideoSink(&mottaker);
    QImage forste_bilde;
    int bilder = 0;
    // Only valid frames count, and the first one is kept as an image for the colour checks.
    QObject::connect(&mottaker, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& bilde) {
        if (!bilde.isValid()) return;
        if (bilder++ == 0) forste_bilde = bilde.toImage();
    });
    spiller.setSource(QUrl::fromLocalFile(sti));
    // The wait also ends on InvalidMedia, so an unreadable file fails at once with the player's
    // error text instead of after the full ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spiller.mediaStatus() == QMediaPlayer::LoadedMedia ||
                                             spiller.mediaStatus() == QMediaPlayer::InvalidMedia; },
                                10000));
    ASSERT_EQ(spiller.mediaStatus(), QMediaPlayer::LoadedMedia) << spiller.errorString().toStdString();
    EXPECT_TRUE(spiller.hasVideo());
    // Ten frames at 10 per second should last about 1000 ms. The 150 ms margin allows for how the
    // player rounds the duration.
    EXPECT_NEAR(static_cast<double>(spiller.duration()), 1000.0, 150.0);

    spiller.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spiller.mediaStatus() == QMediaPlayer::EndOfMedia; }, 10000));
    // At least half of the ten frames must reach the sink. This leaves room for frames the player
    // drops.
    EXPECT_GE(bilder, 5);
    ASSERT_FALSE(forste_bilde.isNull());
    EXPECT_EQ(forste_bilde.size(), QSize(64, 48));
    // Red where the bar is not, white where it is (JPEG is near, not exact).
    const QColor rod = forste_bilde.pixelColor(40, 24);
    EXPECT_GT(rod.red(), 150);
    EXPECT_LT(rod.green(), 90);
    const QColor hvit = forste_bilde.pixelColor(2, 24);
    EXPECT_GT(hvit.green(), 170);
}

// ---------------------------------------------------------------- with Qt's own player

TEST(QtMediekomponent, StripenApnerSpillerHeleFilmenOgLukker) {
    // With no factory set, the media control uses Qt's own player, so this test plays a real file
    // through it.
    Sett_Mediespillerfabrikk(nullptr);
    QTemporaryDir mappe;
    const QString sti = Skriv_Provefilm(mappe, 8, 10);
    ASSERT_FALSE(sti.isEmpty());

    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(sti);
    mm.show();
    ASSERT_TRUE(mm.Command(QStringLiteral("Open")));
    // With Qt's player the opening completes later, so the test waits for the stopped mode. On
    // failure, the tooltip is printed to show the reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mm.Mode() == Mediekontroll::Modus::Stoppet; }, 10000))
        << mm.toolTip().toStdString();
    EXPECT_TRUE(mm.Knapp_Spill()->isEnabled());

    QTest::mouseClick(mm.Knapp_Spill(), Qt::LeftButton);
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Spiller);
    // The picture shows in a window of its own.
    bool eget_vindu = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        eget_vindu |= w->isVisible() && w->windowTitle() == QStringLiteral("Ballongflyging");
    EXPECT_TRUE(eget_vindu);

    // At the end of the film the strip is back at "stopped", ready again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mm.Mode() == Mediekontroll::Modus::Stoppet; }, 10000));
    EXPECT_TRUE(mm.Knapp_Spill()->isEnabled());

    ASSERT_TRUE(mm.Command(QStringLiteral("Close")));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Lukket);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == QStringLiteral("Ballongflyging"));
}

// With no film beside the program, the window still opens and no message box appears. Instead, the
// strip shows the reason where its buttons were, with the looked-for path in the tooltip.
TEST(QtMediekomponent, UtenFilmVedSidenAvProgrammetSierStripenFraIStedenforKnappene) {
    Sett_Mediespillerfabrikk(nullptr);
    // The test depends on the film being absent beside the test program. The assertion stops it
    // from passing for the wrong reason.
    ASSERT_FALSE(QFile::exists(Videofil())) << "testen forutsetter at filmen ikke ligger ved testprogrammet";
    Flytur_Data data;
    Testkontekst kontekst(data);

    Vis_Video(kontekst);

    frm_Video* v = kontekst.Lastet<frm_Video>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(testplattform().Meldinger().empty());
    Mediekontroll& mm = *v->MMControl1;
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Ikke_Klar);
    // The reason stands where the buttons were, inside the window.
    EXPECT_TRUE(mm.Meldingsfelt()->isVisible());
    EXPECT_EQ(mm.Meldingsfelt()->text(), QStringLiteral("Finner ikke videofilen Ballongflyging.AVI"));
    for (QToolButton* k : {mm.Knapp_Til_Start(), mm.Knapp_Spill(), mm.Knapp_Pause(), mm.Knapp_Stopp()})
        EXPECT_FALSE(k->isVisible());
    // The field's top-left corner is mapped into window coordinates, so it can be compared with
    // the window's rectangle.
    const QRect felt(mm.Meldingsfelt()->mapTo(v, QPoint(0, 0)), mm.Meldingsfelt()->size());
    EXPECT_TRUE(v->rect().contains(felt));
    // Both lines of the text fit in the strip.
    const QFontMetrics metrikk(mm.Meldingsfelt()->font());
    // The wrapped text is measured at the field's content width. Its height must fit in the field,
    // so that no line is cut off.
    const QRect tekst = metrikk.boundingRect(mm.Meldingsfelt()->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap,
                                             mm.Meldingsfelt()->text());
    EXPECT_LE(tekst.height(), mm.Meldingsfelt()->contentsRect().height());
    // Where the file was looked for is in the tooltip.
    EXPECT_TRUE(mm.toolTip().contains(QDir::toNativeSeparators(Videofil()))) << mm.toolTip().toStdString();
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kontekst.Lastet<frm_Video>(), nullptr);
}

// Without a film beside the program, the installed one in the data folder
// is taken; without either, the place beside the program is named, so the
// strip says the film is missing.
TEST(Videofil, VedSidenAvProgrammetEllersDenInstallerte) {
    // The test first makes sure there is no film beside the program. With the installation root
    // pointed at an empty folder, Videofil then names the place beside the program. Once a file
    // exists in the installed data folder, it names that file instead.
    const QString ved_siden = QCoreApplication::applicationDirPath() + QStringLiteral("/Ballongflyging.AVI");
    ASSERT_FALSE(QFile::exists(ved_siden));
    QTemporaryDir rot;
    ASSERT_TRUE(rot.isValid());
    // The destructor resets the installation root to an empty QString. It runs even when an ASSERT
    // below returns early, so later tests never see the temporary root.
    struct Rot_Tilbake {
        QString for_;
        ~Rot_Tilbake() { Sett_Installasjonsrot(for_); }
    } tilbake{QString()};
    Sett_Installasjonsrot(rot.path());
    EXPECT_EQ(Videofil(), ved_siden);

    const QString installert = Installert(Installert_Mappe::Data) + QStringLiteral("/Ballongflyging.AVI");
    ASSERT_TRUE(installert.startsWith(rot.path() + QLatin1Char('/')));
    ASSERT_TRUE(QDir().mkpath(Installert(Installert_Mappe::Data)));
    QFile film(installert);
    ASSERT_TRUE(film.open(QIODevice::WriteOnly));
    // An empty file is enough for Videofil to choose the installed path.
    film.close();
    EXPECT_EQ(Videofil(), installert);
    // (A film beside the program is not made here: other tests of this
    // program, running at the same time, count on there being none.)
}

TEST(QtMediekomponent, EnFilSomIkkeErEnFilmGirEnNorskMeldingIStripen) {
    Sett_Mediespillerfabrikk(nullptr);
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString sti = mappe.filePath(QStringLiteral("Ballongflyging.AVI"));
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    // The file is given 4096 bytes that do not form any film. The player fails to load it, and the
    // strip must then show its own Norwegian message.
    fil.write(QByteArray(4096, 'x'));
    fil.close();

    Mediekontroll mm;
    mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
    mm.Sett_FileName(sti);
    mm.show();
    ASSERT_TRUE(mm.Command(QStringLiteral("Open")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mm.Meldingsfelt()->isVisible(); }, 10000));
    EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Ikke_Klar);
    EXPECT_EQ(mm.Meldingsfelt()->text(), QStringLiteral("Videoen kan ikke spilles av."));
    EXPECT_FALSE(mm.Knapp_Spill()->isVisible());
    EXPECT_FALSE(mm.Command(QStringLiteral("Play")));
    // Close still succeeds from Ikke_Klar. It hides the message and brings the buttons back.
    EXPECT_TRUE(mm.Command(QStringLiteral("Close")));
    EXPECT_FALSE(mm.Meldingsfelt()->isVisible());
    EXPECT_TRUE(mm.Knapp_Spill()->isVisible());
}

// What is written to the terminal (file descriptor 2, where Qt's messages
// and FFmpeg's own log go) while the object lives.
class Terminalfanger {
public:
    // Pending stderr output is flushed before the swap, so it lands on the real terminal. File
    // descriptor 2 is then pointed at the temporary file, with the original kept in gammel_. If
    // the temporary file cannot be opened, nothing is swapped and Fanger reports false.
    Terminalfanger() {
        if (!fil_.open()) return;
        std::fflush(stderr);
        gammel_ = ::dup(2);
        ::dup2(fil_.handle(), 2);
    }
    // The destructor ends the capture, so fd 2 is restored even when the test returns early.
    ~Terminalfanger() { Slutt(); }
    // Copying is deleted because two copies would both restore and close the same saved
    // descriptor.
    Terminalfanger(const Terminalfanger&) = delete;
    Terminalfanger& operator=(const Terminalfanger&) = delete;

    bool Fanger() const { return gammel_ >= 0; }

    // Flushes again, so output still buffered goes into the file, then puts the original fd 2
    // back. The capture file is rewound before reading, because writing left the shared file
    // offset at the end. A second call returns an empty string.
    QString Slutt() {
        if (gammel_ < 0) return {};
        std::fflush(stderr);
        ::dup2(gammel_, 2);
        ::close(gammel_);
        gammel_ = -1;
        fil_.seek(0);
        return QString::fromLocal8Bit(fil_.readAll());
    }

private:
    QTemporaryFile fil_;
    int gammel_ = -1;
};

TEST(QtMediekomponent, AvspillingenSkriverIkkeMaskinvareprovingenPaTerminalen) {
    Sett_Mediespillerfabrikk(nullptr);
    QTemporaryDir mappe;
    const QString sti = Skriv_Provefilm(mappe, 8, 10);
    ASSERT_FALSE(sti.isEmpty());

    Terminalfanger fanger;
    ASSERT_TRUE(fanger.Fanger());
    {
        Mediekontroll mm;
        mm.Sett_DeviceType(QStringLiteral("AVIVideo"));
        mm.Sett_FileName(sti);
        mm.show();
        ASSERT_TRUE(mm.Command(QStringLiteral("Open")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mm.Mode() == Mediekontroll::Modus::Stoppet; }, 10000));
        QTest::mouseClick(mm.Knapp_Spill(), Qt::LeftButton);
        EXPECT_EQ(mm.Mode(), Mediekontroll::Modus::Spiller);
        // Played to the end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mm.Mode() == Mediekontroll::Modus::Stoppet; }, 10000));
        EXPECT_TRUE(mm.Command(QStringLiteral("Close")));
    }
    // A real warning still reaches the terminal.
    qWarning("Videotest: en ekte advarsel");
    const QString utskrift = fanger.Slutt();

    EXPECT_TRUE(utskrift.contains(QStringLiteral("Videotest: en ekte advarsel"))) << utskrift.toStdString();
    // Qt's FFmpeg backend about the hardware decoders it tries, and FFmpeg's
    // own log ("[mjpeg @ 0x...] ...").
    for (const char* prat : {"Checking HW", "HW accelerators", "listing codecs", " @ 0x"})
        EXPECT_FALSE(utskrift.contains(QString::fromLatin1(prat))) << prat << "\n" << utskrift.toStdString();
}

}  // namespace
}  // namespace svevelab
