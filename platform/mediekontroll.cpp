/*
 * A strip of four drawn transport buttons over a player taken from a replaceable factory. Command
 * reads the command text, opens or closes the player and drives it. After each change, and
 * whenever the player reports one through Endret, Oppdater_Knapper derives the Modus and enables
 * the buttons to match, or hides them behind a message label when the player reports an error. The
 * buttons' names follow the written standard through changeEvent.
 */
#include "platform/mediekontroll.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "platform/mediemotor.h"

namespace svevelab {

namespace {

// A function-local static, so the factory exists at its first use; while it is empty,
// Lag_Mediespiller falls back to the video module's player.
Mediespillerfabrikk& Fabrikk() {
    static Mediespillerfabrikk fabrikk;
    return fabrikk;
}

// The transport pictograms, drawn black on a transparent ground.
QPixmap Tegn_Symbol(const std::function<void(QPainter&)>& tegning) {
    // 16 by 16, the same size Lag_Knapp gives the icon, so the symbol is drawn at its own size.
    QPixmap bilde(16, 16);
    bilde.fill(Qt::transparent);
    QPainter maler(&bilde);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    tegning(maler);
    return bilde;
}

QPainterPath Trekant(QPointF a, QPointF b, QPointF c) {
    QPainterPath sti(a);
    sti.lineTo(b);
    sti.lineTo(c);
    sti.closeSubpath();
    return sti;
}

QToolButton* Lag_Knapp(QWidget* forelder, const QString& navn, const QPixmap& symbol) {
    auto* knapp = new QToolButton(forelder);
    knapp->setObjectName(navn);
    knapp->setIcon(QIcon(symbol));
    knapp->setIconSize(QSize(16, 16));
    knapp->setAutoRaise(false);
    // Tab focus only: a click does not take keyboard focus to the button.
    knapp->setFocusPolicy(Qt::TabFocus);
    // Expanding, so the four buttons share the strip's width and height.
    knapp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return knapp;
}

}  // namespace

void Mediekontroll::Sett_Tekster() {
    // The buttons show symbols; their names are the tooltip and what a
    // screen reader says.
    const std::pair<QToolButton*, QString> navn[] = {
        {til_start_, tr("Til start")}, {spill_, tr("Spill av")}, {pause_, tr("Pause")}, {stopp_, tr("Stopp")}};
    for (const auto& [knapp, tekst] : navn) {
        knapp->setToolTip(tekst);
        knapp->setAccessibleName(tekst);
    }
}

void Mediekontroll::changeEvent(QEvent* hendelse) {
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
    QWidget::changeEvent(hendelse);
}

void Sett_Mediespillerfabrikk(Mediespillerfabrikk fabrikk) {
    Fabrikk() = std::move(fabrikk);
}

// A factory that is set wins outright, even when it returns nullptr; otherwise the backend is
// checked before the module is loaded, since making a player with a backend that cannot load may
// end the process.
std::unique_ptr<Mediespiller> Lag_Mediespiller() {
    if (Fabrikk()) return Fabrikk()();
    if (!Mediemotor_Tilgjengelig()) return nullptr;
    return Lag_Qt_Mediespiller();
}

Mediekontroll::Mediekontroll(QWidget* forelder) : QWidget(forelder) {
    auto* rad = new QHBoxLayout(this);
    rad->setContentsMargins(0, 0, 0, 0);
    rad->setSpacing(0);

    til_start_ = Lag_Knapp(this, QStringLiteral("Til_Start"),
                           Tegn_Symbol([](QPainter& m) {
                               m.drawRect(QRectF(2, 3, 2, 10));
                               m.drawPath(Trekant({13, 3}, {13, 13}, {5, 8}));
                           }));
    spill_ = Lag_Knapp(this, QStringLiteral("Spill"),
                       Tegn_Symbol([](QPainter& m) { m.drawPath(Trekant({4, 2}, {4, 14}, {13, 8})); }));
    pause_ = Lag_Knapp(this, QStringLiteral("Pause"),
                       Tegn_Symbol([](QPainter& m) {
                           m.drawRect(QRectF(4, 3, 3, 10));
                           m.drawRect(QRectF(9, 3, 3, 10));
                       }));
    stopp_ = Lag_Knapp(this, QStringLiteral("Stopp"),
                       Tegn_Symbol([](QPainter& m) { m.drawRect(QRectF(4, 4, 8, 8)); }));
    for (QToolButton* knapp : {til_start_, spill_, pause_, stopp_}) rad->addWidget(knapp);
    // Set once now; changeEvent sets them again at each LanguageChange.
    Sett_Tekster();

    // Stands in the buttons' place when the open file cannot be played.
    melding_ = new QLabel(this);
    melding_->setObjectName(QStringLiteral("Melding"));
    melding_->setWordWrap(true);
    melding_->setAlignment(Qt::AlignCenter);
    melding_->setFrameShape(QFrame::Panel);
    melding_->setFrameShadow(QFrame::Sunken);
    melding_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    melding_->hide();
    rad->addWidget(melding_);

    connect(til_start_, &QToolButton::clicked, this, [this] { Command(QStringLiteral("Prev")); });
    connect(spill_, &QToolButton::clicked, this, [this] { Command(QStringLiteral("Play")); });
    connect(pause_, &QToolButton::clicked, this, [this] { Command(QStringLiteral("Pause")); });
    connect(stopp_, &QToolButton::clicked, this, [this] { Command(QStringLiteral("Stop")); });

    // No player exists yet, so this disables every button and leaves the message hidden.
    Oppdater_Knapper();
}

Mediekontroll::~Mediekontroll() = default;

bool Mediekontroll::Command(const QString& kommando) {
    // Trimmed and lower-cased, so " PLAY " and "play" are the same command.
    const QString k = kommando.trimmed().toLower();
    if (k == QLatin1String("open")) {
        // Open on a device already open succeeds without reopening, even if FileName has changed
        // since.
        if (spiller_) return true;
        // The device type is compared without regard to case.
        if (enhetstype_.compare(QLatin1String("AVIVideo"), Qt::CaseInsensitive) != 0) return false;
        std::unique_ptr<Mediespiller> ny = Lag_Mediespiller();
        if (!ny || !ny->Apne(filnavn_)) return false;
        spiller_ = std::move(ny);
        // Endret is set only once the player is kept; it captures this.
        spiller_->Endret = [this] { Oppdater_Knapper(); };
        pauset_ = false;
        Oppdater_Knapper();
        return true;
    }
    if (k == QLatin1String("close")) {
        if (!spiller_) return false;
        // Cleared before Lukk, so state changes reported while closing no longer reach
        // Oppdater_Knapper.
        spiller_->Endret = nullptr;
        spiller_->Lukk();
        spiller_.reset();
        pauset_ = false;
        Oppdater_Knapper();
        return true;
    }
    // Unknown commands fail before the player is checked, so they fail the same way with or
    // without an open device.
    if (k != QLatin1String("play") && k != QLatin1String("pause") && k != QLatin1String("stop") &&
        k != QLatin1String("prev"))
        return false;
    // An open file that cannot be played makes each transport command fail without touching
    // pauset_ or the buttons.
    if (!spiller_ || !spiller_->Kan_Spille()) return false;

    if (k == QLatin1String("play")) {
        // Placed before Spill while the window is still hidden; Plasser_Videovindu leaves a
        // visible window where it is.
        Plasser_Videovindu();
        spiller_->Spill();
        pauset_ = false;
    } else if (k == QLatin1String("pause")) {
        // Pause when not playing does nothing yet still returns true, so Stoppet never turns into
        // Pause.
        if (spiller_->Spiller()) {
            spiller_->Pause();
            pauset_ = true;
        }
    } else if (k == QLatin1String("stop")) {
        spiller_->Stopp();
        pauset_ = false;
    } else {  // prev: back to the start, playing on if it was playing
        // Read before Stopp, which stops playback, so the strip knows whether to start again from
        // the beginning.
        const bool spilte = spiller_->Spiller();
        spiller_->Stopp();
        pauset_ = false;
        if (spilte) spiller_->Spill();
    }
    Oppdater_Knapper();
    return true;
}

// Derived on each call: the player decides closed, not ready and playing; pauset_ only tells
// paused from stopped when the player is not playing.
Mediekontroll::Modus Mediekontroll::Mode() const {
    if (!spiller_) return Modus::Lukket;
    if (!spiller_->Kan_Spille()) return Modus::Ikke_Klar;
    if (spiller_->Spiller()) return Modus::Spiller;
    return pauset_ ? Modus::Pause : Modus::Stoppet;
}

void Mediekontroll::Plasser_Videovindu() {
    QWidget* vindu = spiller_->Videovindu();
    if (!vindu || vindu->isVisible()) return;
    // Above the window that holds the strip, centred on it.
    const QRect eier = window()->frameGeometry();
    const int x = eier.center().x() - vindu->width() / 2;
    const int y = std::max(0, eier.top() - vindu->height() - 40);
    vindu->move(x, y);
}

void Mediekontroll::Oppdater_Knapper() {
    const Modus modus = Mode();
    // Til start works whenever the file is playable, Spill likewise except while playing, Pause
    // only while playing, and Stopp while playing or paused.
    const bool klar = modus != Modus::Lukket && modus != Modus::Ikke_Klar;
    til_start_->setEnabled(klar);
    spill_->setEnabled(klar && modus != Modus::Spiller);
    pause_->setEnabled(modus == Modus::Spiller);
    stopp_->setEnabled(modus == Modus::Spiller || modus == Modus::Pause);

    // A file that cannot be played: its reason instead of buttons that would
    // do nothing; the tooltip tells where the file was looked for.
    const QString feil = spiller_ ? spiller_->Feiltekst() : QString();
    melding_->setText(feil);
    melding_->setVisible(!feil.isEmpty());
    for (QToolButton* knapp : {til_start_, spill_, pause_, stopp_}) knapp->setVisible(feil.isEmpty());
    // The tooltip is the error, a newline and the path with native separators; it is cleared again
    // once the error is gone.
    setToolTip(feil.isEmpty() ? QString() : feil + QLatin1Char('\n') + QDir::toNativeSeparators(filnavn_));
}

}  // namespace svevelab
