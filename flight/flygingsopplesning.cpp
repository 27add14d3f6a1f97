/*
 * Gives the flight window's instruments and its status line to screen readers. Each
 * Instrumentopplesning is a QObject child of its instrument widget and holds rounded parts. A
 * process-wide accessibility factory, installed with the first one, finds it by object name among
 * the widget's direct children and wraps it in Instrument_Tilgang. Sett announces a change only
 * for part 0, and only when the rounded value differs. Flygingsopplesning creates the four
 * readings, adds the status label, and turns window states and outcome codes into untranslated
 * texts that it keeps for translating again.
 */
#include "flight/flygingsopplesning.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>

#include <cmath>

#include "physics/ballongmodell.h"

namespace svevelab {

namespace {

// Numbers as a Norwegian reader expects them whatever the machine's locale:
// a decimal comma, no group separator.
QString Tall(double verdi, int desimaler) {
    // Example: Tall(1234.5, 1) gives "1234,5", with no group separator.
    QLocale norsk(QLocale::NorwegianBokmal, QLocale::Norway);
    norsk.setNumberOptions(QLocale::OmitGroupSeparator);
    return norsk.toString(verdi, 'f', desimaler);
}

double Avrundet(double verdi, int desimaler) {
    const double skala = std::pow(10.0, desimaler);
    const double r = std::round(verdi * skala) / skala;
    // Example: −0.04 with 1 decimal rounds to −0.0 and is returned as 0.0. Sett compares these
    // rounded values, so only a change the reader would hear counts.
    return r == 0 ? 0.0 : r;  // no "-0"
}

// An instrument as a screen reader sees it: a read-only indicator whose
// name is the instrument's and whose value is what it shows.
class Instrument_Tilgang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    Instrument_Tilgang(QWidget* w, Instrumentopplesning& opplesning)
        : QAccessibleWidget(w, QAccessible::Indicator), opplesning_(opplesning) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return opplesning_.Navn();
            // Value is the text of all parts joined, not only the number Verdi gives.
            case QAccessible::Value: return opplesning_.Tekst();
            default: return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return opplesning_.Verdi(); }
    void setCurrentValue(const QVariant&) override {}  // the pupil reads it, never sets it
    // No range and no step are given: each is an empty variant.
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return QVariant(); }
    QVariant minimumStepSize() const override { return QVariant(); }

private:
    Instrumentopplesning& opplesning_;
};

// Gives null for a non-widget or a widget without a reading, so Qt tries its other factories and
// its usual interface.
QAccessibleInterface* Instrumentfabrikk(const QString&, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType()) return nullptr;
    Instrumentopplesning* opplesning = Instrumentopplesning::Av(objekt);
    if (!opplesning) return nullptr;
    return new Instrument_Tilgang(static_cast<QWidget*>(objekt), *opplesning);
}

// The one name that ties the constructor's setObjectName to the lookup in Av.
const char* const Objektnavn = "instrumentopplesning";

// While set, it receives value-change events in place of QAccessible::updateAccessibility; null
// means the usual path.
Instrumentopplesning::Melder melder = nullptr;

}  // namespace

// With the instrument as QObject parent, the reading is deleted along with its widget.
Instrumentopplesning::Instrumentopplesning(QWidget& instrument, const char* navn, std::vector<Instrumentdel> deler)
    : QObject(&instrument), instrument_(instrument), navn_(navn), deler_(std::move(deler)) {
    setObjectName(QLatin1String(Objektnavn));
    // A function-local static, so the factory is installed once per process, at the first
    // construction.
    static const bool installert = [] {
        QAccessible::installFactory(&Instrumentfabrikk);
        return true;
    }();
    (void)installert;
}

// Returns the earlier one, so a caller can put it back.
Instrumentopplesning::Melder Instrumentopplesning::Sett_Melder(Melder ny) {
    const Melder forrige = melder;
    melder = ny;
    return forrige;
}

Instrumentopplesning* Instrumentopplesning::Av(const QObject* instrument) {
    return instrument->findChild<Instrumentopplesning*>(QLatin1String(Objektnavn), Qt::FindDirectChildrenOnly);
}

void Instrumentopplesning::Sett(std::size_t nr, double verdi) {
    // at() throws for a part number beyond those given to the constructor.
    Instrumentdel& del = deler_.at(nr);
    const double vist = Avrundet(verdi, del.Desimaler);
    // Example: a part with 0 decimals holding 20 ignores 20.4, which rounds to 20. A value of 20.6
    // stores 21; for part 0 it is also announced.
    if (vist == del.Verdi) return;
    del.Verdi = vist;
    if (nr != 0) return;
    // The event is built only when someone will take it: the melder, or Qt while accessibility is
    // active.
    if (melder) {
        QAccessibleValueChangeEvent hendelse(&instrument_, vist);
        melder(&hendelse);
    } else if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent hendelse(&instrument_, vist);
        QAccessible::updateAccessibility(&hendelse);
    }
}

QString Instrumentopplesning::Navn() const {
    return QCoreApplication::translate("Instrumentverdi", navn_);
}

QString Instrumentopplesning::Tekst() const {
    QStringList deler;
    for (const Instrumentdel& del : deler_)
        deler << QCoreApplication::translate("Instrumentverdi", del.Monster).arg(Tall(del.Verdi, del.Desimaler));
    return deler.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------

Flygingsopplesning::Flygingsopplesning(QMainWindow& vindu, QWidget& termometer, QWidget& tank, QWidget& forbruk,
                                       QWidget& ballong)
    : QObject(&vindu) {
    // Each part is a marked pattern and its count of decimals.
    temp_ = new Instrumentopplesning(termometer, QT_TRANSLATE_NOOP("Instrumentverdi", "Temperatur i ballongen"),
                                     {{QT_TRANSLATE_NOOP("Instrumentverdi", "%1 °C"), 0}});
    propan_ = new Instrumentopplesning(tank, QT_TRANSLATE_NOOP("Instrumentverdi", "Propan igjen i tanken"),
                                       {{QT_TRANSLATE_NOOP("Instrumentverdi", "%1 kg"), 1}});
    forbruk_ = new Instrumentopplesning(forbruk, QT_TRANSLATE_NOOP("Instrumentverdi", "Propanforbruk"),
                                        {{QT_TRANSLATE_NOOP("Instrumentverdi", "%1 gram per kilo"), 0}});
    ballong_ = new Instrumentopplesning(ballong, QT_TRANSLATE_NOOP("Instrumentverdi", "Ballongen"),
                                        {{QT_TRANSLATE_NOOP("Instrumentverdi", "høyde %1 m"), 0},
                                         {QT_TRANSLATE_NOOP("Instrumentverdi", "stigning %1 m/s"), 1},
                                         {QT_TRANSLATE_NOOP("Instrumentverdi", "%1 m fra start"), 0}});
    // Runs before the status label exists, so it sets the values only; Nullstill checks status_
    // for this reason.
    Nullstill();

    // The status line under the scene; the window's fixed size grows by it.
    QStatusBar* linje = vindu.statusBar();
    linje->setSizeGripEnabled(false);
    status_ = new QLabel(linje);
    status_->setObjectName(QStringLiteral("lbl_Status"));
    status_->setFocusPolicy(Qt::NoFocus);
    // Painted whole by itself, so that a new text repaints the line alone and
    // not the window under it.
    status_->setAutoFillBackground(true);
    linje->addWidget(status_, 1);
    // The window's height grows by the status bar's size hint and stays fixed.
    vindu.setFixedSize(vindu.width(), vindu.height() + linje->sizeHint().height());
    // The filter translates the status text again at a language change and fixes the label's size
    // once it is shown.
    status_->installEventFilter(this);
}

void Flygingsopplesning::Vis_Punkt(const Banepunkt& punkt, const Banepunkt& forrige, double propan_brukt_kg,
                                   double gram_per_kg) {
    temp_->Sett(0, punkt.Temp);
    // The tank reading is what is left: the full tank less what has been used.
    propan_->Sett(0, static_cast<double>(Full_Propantank) - propan_brukt_kg);
    forbruk_->Sett(0, gram_per_kg);
    ballong_->Sett(0, punkt.Hoyde);
    // The track's points lie 10 s apart.
    ballong_->Sett(1, (static_cast<double>(punkt.Hoyde) - static_cast<double>(forrige.Hoyde)) / 10.0);
    ballong_->Sett(2, punkt.Avstand);
}

void Flygingsopplesning::Nullstill() {
    temp_->Sett(0, 0);
    propan_->Sett(0, Full_Propantank);
    forbruk_->Sett(0, 0);
    // All three balloon parts: height, climb and distance.
    for (std::size_t i = 0; i < 3; ++i) ballong_->Sett(i, 0);
    // The status text starts at planning for phase 1, but only once the label exists.
    if (status_) Meld_Tilstand(Flyvindustilstand::Planlegging, 1);
}

void Flygingsopplesning::Meld(const char* tekst) {
    // The untranslated pointer is kept so eventFilter can translate it again; null clears the
    // line.
    status_tekst_ = tekst;
    // A label's new text is announced as its name change.
    status_->setText(tekst ? QCoreApplication::translate("Flygingsstatus", tekst) : QString());
}

void Flygingsopplesning::Meld_Tilstand(Flyvindustilstand tilstand, int fase) {
    switch (tilstand) {
        case Flyvindustilstand::Planlegging:
            Meld(QT_TRANSLATE_NOOP("Flygingsstatus", "Skriv planen for fase 1."));
            break;
        case Flyvindustilstand::Oppvarming:
            Meld(QT_TRANSLATE_NOOP("Flygingsstatus", "Fase 1: ballongen varmes opp på bakken."));
            break;
        case Flyvindustilstand::Avspilling:
            // Any phase other than 2 reads as phase 1.
            Meld(fase == 2 ? QT_TRANSLATE_NOOP("Flygingsstatus", "Fase 2: ballongen flyr.")
                           : QT_TRANSLATE_NOOP("Flygingsstatus", "Fase 1: ballongen flyr."));
            break;
        case Flyvindustilstand::Mellom_Faser:
            Meld(QT_TRANSLATE_NOOP("Flygingsstatus", "Fase 1 er slutt. Skriv planen for fase 2."));
            break;
        case Flyvindustilstand::Avsluttet: break;  // the outcome tells it
    }
}

void Flygingsopplesning::Meld_Fase3() {
    Meld(QT_TRANSLATE_NOOP("Flygingsstatus", "Fase 3: ballongen lander."));
}

// A code not listed gives null, so Meld_Utfall then clears the line.
const char* Flygingsopplesning::Utfallstekst(int kode) {
    switch (kode) {
        case Kode_Fjell: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen traff fjellet.");
        case Kode_Oksygen:
            return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen steg over 3000 m: piloten trenger oksygen.");
        case Kode_Hav: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen landet i havet.");
        case Kode_Maal: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen landet på målet.");
        case Kode_Skip: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen traff skipet.");
        case Kode_Fjaere: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen landet i fjæra, utenfor målet.");
        case Kode_Utover_Havet: return QT_TRANSLATE_NOOP("Flygingsstatus", "Ballongen drev ut over havet.");
        default: return nullptr;
    }
}

void Flygingsopplesning::Meld_Utfall(int kode) {
    Meld(Utfallstekst(kode));
}

bool Flygingsopplesning::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (objekt == status_ && hendelse->type() == QEvent::LanguageChange) Meld(status_tekst_);
    // The window has a fixed size, and so has its status line once it is
    // laid out and shown. Held at that size, a new text at a phase change
    // repaints the line alone instead of laying out and repainting the whole
    // window in the middle of the flight.
    if (objekt == status_ && hendelse->type() == QEvent::Show && status_->minimumSize() != status_->maximumSize())
        status_->setFixedSize(status_->size());
    // The event is never eaten; the label still handles it itself.
    return QObject::eventFilter(objekt, hendelse);
}

}  // namespace svevelab
