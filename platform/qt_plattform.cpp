#include "platform/qt_plattform.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#include "platform/apner.h"
#include "platform/skrivebordsprogram.h"
#include "platform/innenfor.h"
#include "platform/moduler.h"
#include "platform/omstart.h"
#include "platform/skrift.h"
#include "platform/vent.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

QMessageBox::Icon Qt_Ikon(Meldingsikon ikon) {
    switch (ikon) {
        case Meldingsikon::Stopp: return QMessageBox::Critical;
        case Meldingsikon::Sporsmal: return QMessageBox::Question;
        case Meldingsikon::Utrop: return QMessageBox::Warning;
        case Meldingsikon::Info: return QMessageBox::Information;
        case Meldingsikon::Ingen: break;
    }
    return QMessageBox::NoIcon;
}

// Keeps a box at least as wide as its title needs: a short message under a
// long title otherwise gets a box so narrow that the title bar cuts the
// title ("Tidli…tater").
void Gi_Plass_Til_Tittel(QDialog& boks, const QString& tittel) {
    const int bredde = Bredde_For_Tittel(tittel);
    if (auto* rutenett = qobject_cast<QGridLayout*>(boks.layout())) {
        // QMessageBox sizes itself from its layout: a spacer across the whole
        // grid widens it.
        rutenett->addItem(new QSpacerItem(bredde, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          rutenett->rowCount(), 0, 1, rutenett->columnCount());
    } else {
        boks.setMinimumWidth(bredde);
    }
}

}  // namespace

int Bredde_For_Tittel(const QString& tittel) {
    // Title bars mostly set the title in bold, beside the window's icon and
    // up to three buttons.
    QFont skrift = QApplication::font();
    skrift.setBold(true);
    constexpr int Ikon_Og_Knapper = 140;
    return QFontMetrics(skrift).horizontalAdvance(tittel) + Ikon_Og_Knapper;
}

Qt_Plattform::Qt_Plattform() {
    klokke_.start();
    Installer_Skrifter();
}

Meldingssvar Qt_Plattform::Melding(const QString& tekst, Meldingsknapper knapper,
                                   Meldingsikon ikon, const QString& tittel, Meldingsskrift skrift) {
    QMessageBox boks(QApplication::activeWindow());
    boks.setWindowModality(Qt::ApplicationModal);
    boks.setWindowTitle(Vist_Tittel(tittel));
    boks.setText(tekst);
    boks.setTextFormat(Qt::PlainText);
    boks.setIcon(Qt_Ikon(ikon));
    if (skrift == Meldingsskrift::Fast) {
        // Every character as wide as the next, so columns set with spaces
        // line up.
        if (auto* etikett = boks.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            etikett->setFont(Lag_Skrift(QStringLiteral("Courier New"), 9));
    }
    QPushButton* ok = boks.addButton(QCoreApplication::translate("Plattform", "OK"), QMessageBox::AcceptRole);
    QPushButton* avbryt = nullptr;
    if (knapper == Meldingsknapper::OKAvbryt)
        avbryt = boks.addButton(QCoreApplication::translate("Plattform", "Avbryt"), QMessageBox::RejectRole);
    boks.setDefaultButton(ok);
    // Esc is Avbryt, or OK when OK stands alone.
    boks.setEscapeButton(avbryt ? static_cast<QAbstractButton*>(avbryt) : ok);
    Gi_Plass_Til_Tittel(boks, boks.windowTitle());
    boks.exec();
    return (avbryt && boks.clickedButton() == avbryt) ? Meldingssvar::Avbryt : Meldingssvar::OK;
}

QString Qt_Plattform::Inndata(const QString& ledetekst, const QString& tittel,
                              const QString& standard, QPoint plass) {
    QDialog boks(QApplication::activeWindow(),
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    boks.setWindowModality(Qt::ApplicationModal);
    boks.setWindowTitle(Vist_Tittel(tittel));

    auto* tekst = new QLabel(ledetekst);
    tekst->setWordWrap(true);
    tekst->setTextFormat(Qt::PlainText);
    tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* felt = new QLineEdit(standard);
    felt->selectAll();
    tekst->setBuddy(felt);
    auto* ok = new QPushButton(QCoreApplication::translate("Plattform", "OK"));
    auto* avbryt = new QPushButton(QCoreApplication::translate("Plattform", "Avbryt"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &boks, &QDialog::accept);
    QObject::connect(avbryt, &QPushButton::clicked, &boks, &QDialog::reject);

    // The classic layout: prompt at the top left, buttons at the right, the
    // entry field across the bottom.
    auto* knapper = new QVBoxLayout;
    knapper->addWidget(ok);
    knapper->addWidget(avbryt);
    knapper->addStretch();
    auto* rutenett = new QGridLayout(&boks);
    rutenett->addWidget(tekst, 0, 0);
    rutenett->addLayout(knapper, 0, 1);
    rutenett->addWidget(felt, 1, 0, 1, 2);
    rutenett->setColumnStretch(0, 1);
    boks.resize(360, 140);
    boks.move(plass);
    felt->setFocus();
    // Asked for beside the window that asks, but whole on the screen's free
    // area: at a large scale the place given may lie near its bottom edge.
    boks.show();
    const QRect ramme = boks.frameGeometry();
    const QRect plassert = Innenfor(ramme, Ledig_Skjerm());
    if (plassert.topLeft() != ramme.topLeft()) boks.move(plassert.topLeft());

    if (boks.exec() == QDialog::Accepted) return felt->text();
    return QString();
}

void Qt_Plattform::Vis_Modal(QWidget* vindu) {
    if (!vindu) return;
    QPointer<QWidget> vakt_pa(vindu);
    // Modality can only change while the window is hidden.
    if (vindu->isVisible()) vindu->hide();
    vindu->setWindowModality(Qt::ApplicationModal);

    vindu->show();
    Vent_Til_Skjult(vindu);

    if (vakt_pa && !vakt_pa->isVisible()) vakt_pa->setWindowModality(Qt::NonModal);
}

void Qt_Plattform::Pip() {
    QApplication::beep();
}

void Qt_Plattform::Opptatt(bool opptatt) {
    if (opptatt == opptatt_) return;
    if (opptatt)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    opptatt_ = opptatt;
}

void Qt_Plattform::Vent(double sekunder) {
    Vent_Pa_Klokke(*this, sekunder);
}

double Qt_Plattform::Klokke() {
    return static_cast<double>(klokke_.nsecsElapsed()) / 1e9;
}

int Qt_Plattform::Intervall_ms(int program_ms) {
    return program_ms;
}

// Dates and decimals are Norwegian whatever the machine's locale, and the
// same in both written standards: the score file keeps them as written.
QString Qt_Plattform::Dagens_Dato() {
    // Norwegian whatever the machine's locale (or none), and the same in both
    // written standards: the date goes into the score file the class shares.
    return QString::fromStdString(Dagens_Norske_Dato());
}

QString Qt_Plattform::Desimaltegn() {
    // The Norwegian decimal comma, in both forms and under any locale.
    return QStringLiteral(",");
}

QStringList Qt_Plattform::Skriftfamilier() {
    return QFontDatabase::families();
}

QRect Qt_Plattform::Skjerm() {
    if (QScreen* skjerm = QGuiApplication::primaryScreen()) return skjerm->geometry();
    return QRect(0, 0, 1024, 768);
}

QRect Qt_Plattform::Ledig_Skjerm() {
    if (QScreen* skjerm = QGuiApplication::primaryScreen()) return skjerm->availableGeometry();
    return Skjerm();
}

Utskriftsutfall Qt_Plattform::Skriv_Ut(const QImage& bilde) {
    if (bilde.isNull()) return Utskriftsutfall::Skriverfeil;
    // Printing lives in a module of its own, loaded at the first print; a
    // missing module is told as such, not blamed on the printer.
    using Skriv_Ut_Funksjon = bool (*)(const QImage*);
    auto skriv = reinterpret_cast<Skriv_Ut_Funksjon>(Modulinngang(Modul::Utskrift, "svevelab_skriv_ut"));
    if (!skriv) return Utskriftsutfall::Mangler_Utskriftsdel;
    return skriv(&bilde) ? Utskriftsutfall::Skrevet : Utskriftsutfall::Skriverfeil;
}

bool Qt_Plattform::Apne_Dokument(const QString& filsti) {
    const QFileInfo fil(filsti);
    if (filsti.isEmpty() || !fil.isFile()) return false;
    // Not QDesktopServices: that reports success as soon as the opener has
    // started, whatever the opener then finds. The documents are
    // OpenDocument text, whatever the desktop's opener guesses from a flat
    // file's XML.
    return Apne_Med_Standardprogram(fil.absoluteFilePath(), QString::fromLatin1(Odf_Tekst),
                                    static_cast<int>(apnefrist_sekunder_ * 1000));
}

void Qt_Plattform::Avslutt_Program() {
    // Leaving through the event loop (QApplication::quit) would first unwind
    // every local loop we may be inside (a wait, a modal window) and run the
    // code after it, and closing the windows would run their closing steps.
    // The program must stop here, and it has nothing unsaved: the score file
    // is written and closed when a result is stored. So flush what is
    // buffered and end the process now.
    std::fflush(nullptr);
    std::_Exit(0);
}

bool Qt_Plattform::Start_Pa_Nytt(const QStringList& argumenter, const QStringList& miljo) {
    return Start_Frakoblet(QCoreApplication::applicationFilePath(), argumenter, miljo);
}

}  // namespace svevelab
