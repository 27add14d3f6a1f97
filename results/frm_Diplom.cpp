#include "results/frm_Diplom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmapCache>

#include <algorithm>

#include "ui/ressursbilde.h"
#include "platform/farger.h"
#include "platform/plattform.h"
#include "platform/skrift.h"
#include "platform/twips.h"
#include "results/innlevering.h"
#include "text/tekst.h"
#include "ui/kjernetekst.h"

namespace svevelab {

namespace {

const QString Corsiva = QStringLiteral("Monotype Corsiva");

QLabel* Etikett(QWidget* forelder, const QString& tekst, double x, double y, const QFont& skrift) {
    auto* etikett = new QLabel(tekst, forelder);
    etikett->setFont(skrift);
    // Text from the top of the label, so labels on one line share it.
    etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Folg_Farge(*etikett, QPalette::WindowText, Fargerolle::Tekst);
    twips::Flytt(*etikett, x, y);
    etikett->adjustSize();
    return etikett;
}

// The width the label's text takes, italic overhang included.
int Tekstbredde(const QLabel& etikett) {
    const QFontMetrics mal = etikett.fontMetrics();
    const QString tekst = etikett.text();
    return std::max(mal.horizontalAdvance(tekst), mal.boundingRect(tekst).right() + 1);
}

// A text wider than its label in the font at hand (a long name, or the
// wider fallback font) is written smaller until the whole of it fits.
void Krymp_Til_Etiketten(QLabel& etikett) {
    constexpr int Minste_Piksler = 6;
    QFont skrift = etikett.font();
    while (skrift.pixelSize() > Minste_Piksler && Tekstbredde(etikett) > etikett.contentsRect().width()) {
        skrift.setPixelSize(skrift.pixelSize() - 1);
        etikett.setFont(skrift);
    }
}

QLabel* Hjorne(QWidget* forelder, const char* bilde, double x, double y) {
    auto* hjorne = new QLabel(forelder);
    const QRect rekt = twips::Rekt(x, y, 1155, 1155);
    hjorne->setGeometry(rekt);
    hjorne->setPixmap(Ressursbilde(QString::fromLatin1(bilde), rekt.size(), hjorne));
    return hjorne;
}

}  // namespace

frm_Diplom::frm_Diplom(Programkontekst& kontekst_)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), kontekst(kontekst_), data(kontekst_.data) {
    setFont(Lag_Skrift(QStringLiteral("Arial"), 8.25));
    // The colour of a document's page.
    Folg_Farge(*this, QPalette::Window, Fargerolle::Side);
    twips::Sett_Ytre_Storrelse(*this, Bredde, Hoyde, twips::Ramme::Ingen);
    setFixedSize(size());

    Bakgrunn = new QLabel(this);
    Bakgrunn->setGeometry(rect());
    Bakgrunn->setPixmap(Ressursbilde(QStringLiteral("diplom_bakgrunn.svg"), size(), Bakgrunn));
    Bakgrunn->setAutoFillBackground(true);

    Kantlinje = new QFrame(this);
    auto kant = [this] {
        Kantlinje->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }")
                                     .arg(Stilfarge(Fargerolle::Diplomkant)));
    };
    kant();
    Ved_Fargeskifte(Kantlinje, kant);
    Kantlinje->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image3 = Hjorne(this, "diplom_hjorne_ov.svg", 0, -45);
    Image1 = Hjorne(this, "diplom_hjorne_oh.svg", 3690, -60);
    Image4 = Hjorne(this, "diplom_hjorne_nv.svg", 0, 5655);
    Image2 = Hjorne(this, "diplom_hjorne_nh.svg", 3675, 5640);

    const QFont vanlig = Lag_Skrift(Corsiva, 9.75, true, true);
    Label1 = Etikett(this, QString(), 1050, 375, Lag_Skrift(Corsiva, 18, true, true));
    lbl_PilotNavn = Etikett(this, QString(), 1200, 840, Lag_Skrift(Corsiva, 14.25, true, true));
    twips::Plasser(*lbl_PilotNavn, 1200, 840, 2535, 405);
    Label2 = Etikett(this, QString(), 900, 1380,
                     Lag_Skrift(Corsiva, 12, true, true));
    Label2->setWordWrap(true);
    twips::Plasser(*Label2, 900, 1380, 3510, 570);
    Label3 = Etikett(this, QString(), 60, 2895, vanlig);
    twips::Plasser(*Label3, 60, 2895, 465, 345);
    lbl_Masse = Etikett(this, QString(), 525, 2895, vanlig);
    lbl_kg = Etikett(this, QStringLiteral("kg"), 885, 2895, vanlig);
    twips::Plasser(*lbl_kg, 885, 2895, 585, 330);
    Label9 = Etikett(this, QString(), 90, 3435, vanlig);
    lbl_Ute_Temp = Etikett(this, QString(), 1470, 3435, vanlig);
    Label4 = Etikett(this, QStringLiteral("o"), 1695, 3420, font());
    Label5 = Etikett(this, QStringLiteral("C"), 1770, 3435, vanlig);
    Label5->setAutoFillBackground(true);  // on the window colour
    Label6 = Etikett(this, QString(), 60, 3945, vanlig);
    lbl_VindProfil = Etikett(this, QString(), 1050, 3945, vanlig);
    Label8 = Etikett(this, QString(), 90, 4440, vanlig);
    lbl_Tid = Etikett(this, QString(), 480, 4440, vanlig);
    Label10 = Etikett(this, QString(), 45, 4920, vanlig);
    lbl_Propan_Verdi = Etikett(this, QString(), 1425, 4920, vanlig);
    // The key number in red.
    Folg_Farge(*lbl_Propan_Verdi, QPalette::WindowText, Fargerolle::Rod_Tekst);
    Label7 = Etikett(this, QStringLiteral("gram/kg "), 2025, 4920, vanlig);

    Command1 = new QPushButton(this);
    twips::Plasser(*Command1, 2490, 5925, 1080, 345);
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    twips::Plasser(*Command2, 2490, 6315, 1080, 345);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    cmd_Pdf = new QPushButton(this);
    cmd_Pdf->setObjectName(QStringLiteral("cmd_Pdf"));
    twips::Plasser(*cmd_Pdf, 1170, 6315, 1290, 345);  // clear of the corner ornament
    cmd_Pdf->setAutoDefault(false);
    connect(cmd_Pdf, &QPushButton::clicked, this, [this] { cmd_Pdf_Click(); });

    // 1. The calligraphic font, or the plain one.
    if (!Finner_Monotype_Corsiva_Font()) Skift_Font();

    // 2. Bottom right on the flight window's bottom right.
    if (const QWidget* anim = kontekst.veier.Flyvindu()) {
        const twips::Vindusplass a = twips::Ytre(*anim);
        twips::Flytt_Vindu(*this, a.Left + a.Width - Bredde, a.Top + a.Height - Hoyde);
    }

    // 3. Who flew, with what and in which weather.
    lbl_PilotNavn->setText(QString::fromStdString(data.Pilot_Navn));
    Krymp_Til_Etiketten(*lbl_PilotNavn);
    std::string last = Tall_Tekst(data.Last);
    if (!last.empty() && last.front() == ' ') last.erase(0, 1);
    lbl_Masse->setText(QString::fromStdString(last));
    lbl_Masse->adjustSize();
    lbl_Ute_Temp->setText(QString::fromStdString(Tall_Tekst(static_cast<double>(data.Bakketemp) - 273)));
    lbl_Ute_Temp->adjustSize();
    // A wide temperature ("-10", or the wider fallback font) pushes the
    // degree sign and the "C" to the right instead of running under them.
    const int forbi = lbl_Ute_Temp->x() + Tekstbredde(*lbl_Ute_Temp) - Label4->x();
    if (forbi > 0) {
        Label4->move(Label4->x() + forbi, Label4->y());
        Label5->move(Label5->x() + forbi, Label5->y());
    }
    Sett_Tekster();

    // 4. The border, just inside the window.
    twips::Plasser(*Kantlinje, 3, 2, Bredde - 2, Hoyde - 2);

    // Front to back: buttons, labels, border, ornaments, picture.
    Bakgrunn->lower();
}

void frm_Diplom::Sett_Tekster() {
    setWindowTitle(tr("Ballongsertifikat"));
    Command1->setText(tr("Lukk"));
    Command2->setText(tr("Skriv ut"));
    cmd_Pdf->setText(tr("Lagre som PDF"));
    cmd_Pdf->setAccessibleName(cmd_Pdf->text());
    // Made with their first texts; a switch gives the rest their new width.
    const std::pair<QLabel*, const char*> etiketter[] = {
        {Label1, QT_TR_NOOP("Ballongsertifikat")}, {Label6, QT_TR_NOOP("Vindprofil:")},
        {Label8, QT_TR_NOOP("Tid:")},              {Label9, QT_TR_NOOP("Ute-temperatur:")},
        {Label10, QT_TR_NOOP("Propanforbruk:")}};
    for (const auto& [etikett, tekst] : etiketter) {
        etikett->setText(tr(tekst));
        etikett->adjustSize();
    }
    Label2->setText(tr("Har gjennomført en vellykket ballongferd over Kvaløya."));
    Label3->setText(tr("Last:"));
    const QString vind = Kjernetekst("Flytur", Vindprofil_Navn(data.Vindprofil));
    if (!vind.isEmpty()) {
        lbl_VindProfil->setText(vind);
        lbl_VindProfil->adjustSize();
    }
}

void frm_Diplom::changeEvent(QEvent* hendelse) {
    QDialog::changeEvent(hendelse);
    if (hendelse->type() == QEvent::LanguageChange) Sett_Tekster();
}

frm_Diplom::~frm_Diplom() {
    // The style keeps the pictures of our buttons in the application's pixmap
    // cache under this window's own palette, which no later window shares:
    // left there they would pile up by one certificate's worth a flight. The
    // cache is cleared as a whole (its keys are the style's); whatever other
    // windows had in it is drawn again the same on their next repaint.
    QPixmapCache::clear();
}

std::array<QLabel*, 17> frm_Diplom::Skriftetiketter() const {
    return {lbl_PilotNavn, lbl_Masse, lbl_kg, lbl_Ute_Temp, lbl_VindProfil, lbl_Tid, lbl_Propan_Verdi, Label1, Label2,
            Label3,        Label4,    Label5, Label6,       Label7,         Label8,  Label9, Label10};
}

bool frm_Diplom::Finner_Monotype_Corsiva_Font() {
    const QStringList familier = plattform().Skriftfamilier();
    for (const QString& familie : familier)
        if (familie.compare(Corsiva, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void frm_Diplom::Skift_Font() {
    for (QLabel* etikett : Skriftetiketter()) {
        QFont skrift = etikett->font();
        skrift.setFamily(QStringLiteral("Times New Roman"));
        etikett->setFont(skrift);
        if (!etikett->wordWrap() && etikett != lbl_PilotNavn && etikett != Label3 && etikett != lbl_kg)
            etikett->adjustSize();
    }
}

void frm_Diplom::Command1_Click() {
    kontekst.Lukk<frm_Diplom>();
    kontekst.veier.Tilbake_Til_Flyvindu();
}

void frm_Diplom::Command2_Click() {
    // The certificate as it hangs on the wall: without its buttons.
    Command1->hide();
    Command2->hide();
    cmd_Pdf->hide();
    const Utskriftsutfall utfall = plattform().Skriv_Ut(grab().toImage());
    Command1->show();
    Command2->show();
    cmd_Pdf->show();
    if (utfall == Utskriftsutfall::Skriverfeil)
        plattform().Melding(tr("Feil med skriver eller skrivertilknytning."), Meldingsknapper::OK,
                            Meldingsikon::Ingen);
    // Not the printer: the program's own printing part is missing.
    if (utfall == Utskriftsutfall::Mangler_Utskriftsdel)
        plattform().Melding(tr("Kan ikke skrive ut: programdelen for utskrift mangler eller er skadet. "
                               "Programmet må installeres på nytt."),
                            Meldingsknapper::OK, Meldingsikon::Utrop);
}

void frm_Diplom::cmd_Pdf_Click() {
    // The flight just landed, as "Mine flyturer" keeps it: its date goes on
    // the saved certificate.
    const std::optional<Flyturpost> post = Siste_Flytur();
    if (!post || post->Kode != Kode_Maal) return;
    Lagre_Innlevering(Innleveringsnavn(*post, tr("sertifikat").toStdString()), ".pdf",
                      Sertifikat_Pdf(*post, Oversatte_Rapporttekster()));
}

}  // namespace svevelab
