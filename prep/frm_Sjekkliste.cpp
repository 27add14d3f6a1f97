/*
 * Builds a frameless checklist page: a background picture, three strips of spiral rings, a title,
 * an instruction, and five check boxes each paired with a wrapping text label. OK hides the page
 * and places the weather window only when every box is ticked. Otherwise it beeps and marks the
 * unticked items until a single-shot timer clears the marks. Each item's mark is kept in merket_,
 * which Merk updates and Sett_Farger reads, so a palette change repaints the marks as they stand.
 * Left clicks on an item's text reach the event filter, which clicks that item's box.
 */
#include "prep/frm_Sjekkliste.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "ui/ressursbilde.h"
#include "ui/tilgjengelig_navn.h"
#include "ui/vis_vindu.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "prep/frm_Vaer_Valg.h"

namespace svevelab {

namespace {

// Plain red text on a transparent ground, used by the instruction and by every item that is not
// marked.
QString Rod_Stil() {
    return QStringLiteral("color: %1; background: transparent;").arg(Stilfarge(Fargerolle::Rod_Tekst));
}
// An item the pupil has still to tick, after a refused OK.
QString Merket_Stil() {
    return QStringLiteral("color: %1; background: %2;")
        .arg(Stilfarge(Fargerolle::Rod_Tekst), Stilfarge(Fargerolle::Merket_Grunn));
}
// Passed through plattform().Intervall_ms before the timer starts, so the mark lasts whatever
// interval that returns.
constexpr int Merketid_ms = 1500;

QLabel* Lag_Bilde(QWidget* forelder, const QString& navn, double x, double y, double b, double h) {
    auto* bilde = new QLabel(forelder);
    twips::Plasser(*bilde, x, y, b, h);
    bilde->setPixmap(Ressursbilde(navn, bilde->size(), bilde));
    return bilde;
}

// The five points, in the order of their boxes.
const char* const Punkttekster[5] = {
    QT_TRANSLATE_NOOP("svevelab::frm_Sjekkliste", "Duk, wire og koplinger inspisert"),
    QT_TRANSLATE_NOOP("svevelab::frm_Sjekkliste", "Brenner-system inspisert. Ingen propanlekasjer"),
    QT_TRANSLATE_NOOP("svevelab::frm_Sjekkliste", "Nødvendig utstyr medbrakt: Fyrstikker, kart, hansker, hjelm etc."),
    QT_TRANSLATE_NOOP("svevelab::frm_Sjekkliste", "Vektberegning foretatt. Løftdiagram tilgjengelig"),
    QT_TRANSLATE_NOOP("svevelab::frm_Sjekkliste", "Kjent med grunnreglene i ballongflyging"),
};

}  // namespace

frm_Sjekkliste::frm_Sjekkliste(Programkontekst& k) : kontekst(k), data(k.data) {
    // No border, no title bar, no place in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Ingen);
    // The outer size was just set in twips; fixing it stops resizing, which would leave the
    // twips-placed children out of place.
    setFixedSize(size());
    // No title bar shows it, but a screen reader and the task switcher name
    // the window.
    Sett_Oversatt_Tittel(*this, "frm_Sjekkliste", QT_TRANSLATE_NOOP("frm_Sjekkliste", "Sjekkliste"));

    Bakgrunn = new QLabel(this);
    Bakgrunn->setGeometry(rect());
    Bakgrunn->setPixmap(Ressursbilde(QStringLiteral("sjekkliste_bakgrunn.svg"), size(), Bakgrunn));

    Shape1 = new QFrame(this);
    twips::Plasser(*Shape1, 30, 285, 7365, 6450);

    // The spiral binding across the top makes the window a notepad.
    Image2 = Lag_Bilde(this, QStringLiteral("spiralringer.svg"), 105, 90, 3015, 435);
    Image3 = Lag_Bilde(this, QStringLiteral("spiralringer.svg"), 2865, 90, 3015, 435);
    Image4 = Lag_Bilde(this, QStringLiteral("spiralringer.svg"), 4380, 75, 3015, 435);

    Label8 = new QLabel(this);
    Label8->setFont(Lag_Skrift(QStringLiteral("Times New Roman"), 24, true));
    twips::Flytt(*Label8, 2520, 600);

    Label2 = new QLabel(this);
    Label2->setFont(Lag_Skrift(QStringLiteral("MS Sans Serif"), 13.5, true, true));
    twips::Flytt(*Label2, 645, 1605);

    struct Linje {
        double boks_x, boks_y, boks_b;
        double x, y, b, h;
    };
    // Each row holds the box's x, y and width, then the text's x, y, width and height; every box
    // is 735 twips high whatever its row.
    const Linje linjer[5] = {
        {600, 2310, 255, 915, 2565, 5100, 255},
        {600, 3060, 255, 870, 3285, 5400, 480},
        {600, 3870, 255, 930, 4110, 5430, 480},
        {600, 4650, 210, 900, 4920, 5400, 480},
        {615, 5430, 210, 945, 5670, 4500, 480},
    };
    const QFont punktskrift = Lag_Skrift(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int i = 0; i < 5; ++i) {
        const Linje& l = linjer[i];
        chk_Sjekk[i] = new QCheckBox(this);
        chk_Sjekk[i]->setObjectName(QStringLiteral("chk_Sjekk(%1)").arg(i));
        chk_Sjekk[i]->setFont(punktskrift);
        twips::Plasser(*chk_Sjekk[i], l.boks_x, l.boks_y, l.boks_b, 735);

        Punkt[i] = new QLabel(this);
        Punkt[i]->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        Punkt[i]->setFont(punktskrift);
        Punkt[i]->setWordWrap(true);
        Punkt[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        twips::Plasser(*Punkt[i], l.x, l.y, l.b, l.h);
        // The text belongs to its box: a click on it ticks the box.
        Punkt[i]->setCursor(Qt::PointingHandCursor);
        // Mouse releases on the text go first to eventFilter below, which turns a left click into
        // a click on the box.
        Punkt[i]->installEventFilter(this);
        Punkt[i]->setBuddy(chk_Sjekk[i]);
        Navn_Fra_Etiketter(*chk_Sjekk[i], {Punkt[i]});
        // Ticking an item clears its mark at once; unticking never sets one, since marks come only
        // from a refused OK.
        connect(chk_Sjekk[i], &QCheckBox::toggled, this, [this, i](bool krysset) {
            if (krysset) Merk(i, false);
        });
    }
    // Single shot, and a new refusal restarts it, so the marks last the full interval counted from
    // the latest refused OK.
    merketid_.setSingleShot(true);
    connect(&merketid_, &QTimer::timeout, this, [this] {
        for (int i = 0; i < 5; ++i) Merk(i, false);
    });

    cmd_OK = new QPushButton(this);
    twips::Plasser(*cmd_OK, 5910, 5595, 1290, 345);
    cmd_OK->setDefault(true);
    cmd_Avbryt = new QPushButton(this);
    twips::Plasser(*cmd_Avbryt, 5880, 5985, 1290, 345);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_Sjekkliste::cmd_OK_Click);
    connect(cmd_Avbryt, &QPushButton::clicked, this, &frm_Sjekkliste::cmd_Avbryt_Click);
    Sett_Tekster();
    Sett_Farger();
    Ved_Fargeskifte(this, [this] { Sett_Farger(); });
}

void frm_Sjekkliste::Sett_Tekster() {
    Label8->setText(tr("SJEKKLISTE"));
    Label8->adjustSize();
    Label2->setText(tr("Kryss av etter hvert som punktene sjekkes !"));
    Label2->adjustSize();
    // tr runs on the stored source strings at each call, so a language switch translates the items
    // again.
    for (int i = 0; i < 5; ++i) Punkt[i]->setText(tr(Punkttekster[i]));
    cmd_OK->setText(tr("OK"));
    cmd_Avbryt->setText(tr("Avbryt"));
}

void frm_Sjekkliste::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

void frm_Sjekkliste::cmd_OK_Click() {
    // The first unticked box ends the check: beep, mark the missing items, and leave the window
    // shown.
    for (const QCheckBox* boks : chk_Sjekk) {
        if (!boks->isChecked()) {
            plattform().Pip();
            Merk_Manglende();
            return;
        }
    }
    // Hidden, not closed, so the ticks are still there when the page is shown again.
    hide();

    auto& vaer = kontekst.Hent<frm_Vaer_Valg>();
    const twips::Vindusplass meny = kontekst.veier.Hovedmeny_Plass();
    const twips::Vindusplass selv = twips::Ytre(vaer);
    // The weather window goes 98 % across and 97 % down the space the main menu leaves free; e.g.
    // menu left 0, width 10000, window width 5475 gives x = 0.98 × 4525 ≈ 4435 twips.
    twips::Flytt_Vindu(vaer, meny.Left + 0.98 * (meny.Width - selv.Width),
                       meny.Top + 0.97 * (meny.Height - selv.Height));
    Vis_Vindu_Over(vaer, kontekst.veier.Arbeidsvindu());
    // The OK button already is the default one; focusing it lets the pupil accept the preset
    // weather at once.
    vaer.cmd_OK->setFocus();
}

void frm_Sjekkliste::cmd_Avbryt_Click() {
    hide();
}

// Esc goes through the button's click, so it runs the same slot and only hides the window.
void frm_Sjekkliste::reject() {
    cmd_Avbryt->click();
}

void frm_Sjekkliste::Merk_Manglende() {
    // One pass marks every unticked item and unmarks every ticked one.
    for (int i = 0; i < 5; ++i) Merk(i, !chk_Sjekk[i]->isChecked());
    merketid_.start(plattform().Intervall_ms(Merketid_ms));
}

void frm_Sjekkliste::Merk(int punkt, bool merket) {
    // An unchanged mark is not restyled, so the timer's clearing of all five touches only the
    // marked items.
    if (merket_[punkt] == merket) return;
    merket_[punkt] = merket;
    Punkt[punkt]->setStyleSheet(merket ? Merket_Stil() : Rod_Stil());
}

void frm_Sjekkliste::Sett_Farger() {
    Shape1->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(Stilfarge(Fargerolle::Kant)));
    Label8->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                              .arg(Stilfarge(Fargerolle::Rod_Tekst), Stilfarge(Fargerolle::Side)));
    Label2->setStyleSheet(Rod_Stil());
    // Reads the stored marks, so a colour switch during the mark interval keeps the marked items
    // marked.
    for (int i = 0; i < 5; ++i) Punkt[i]->setStyleSheet(merket_[static_cast<std::size_t>(i)] ? Merket_Stil() : Rod_Stil());
}

bool frm_Sjekkliste::Er_Merket(int punkt) const {
    return merket_[static_cast<std::size_t>(punkt)];
}

// Only a left release that lands inside the label clicks its box, so a press dragged off the text
// ticks nothing; the handled event is swallowed, all others go to the base class.
bool frm_Sjekkliste::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(hendelse)->button() == Qt::LeftButton) {
        for (int i = 0; i < 5; ++i) {
            if (objekt == Punkt[i] && Punkt[i]->rect().contains(static_cast<QMouseEvent*>(hendelse)->position().toPoint())) {
                chk_Sjekk[i]->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, hendelse);
}

}  // namespace svevelab
