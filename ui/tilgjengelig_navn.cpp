/*
 * Sets accessible names, descriptions, window titles, tool tips and action texts from catalogue
 * keys and keeps them translated. Each setting is recorded in one process-wide Oversetter, which
 * applies it at once and again on every LanguageChange the application object gets. Entries whose
 * object is gone are dropped. Etikettnavn instead builds a control's name from the spoken text of
 * its labels and redoes it when the control is shown or gets LanguageChange. The kontekst and
 * bokmal pointers are kept, not copied, so they must outlive the entry, as string literals do.
 */
#include "ui/tilgjengelig_navn.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace svevelab {

namespace {

enum class Felt { Navn, Beskrivelse, Tittel, Tekst, Verktoytips };

struct Oversatt {
    QPointer<QObject> mottaker;
    Felt felt;
    const char* kontekst;
    const char* bokmal;
};

// Only widgets and actions are handled: for a widget Felt::Tekst does nothing, and for an action
// every field sets its text.
void Bruk(const Oversatt& o) {
    const QString tekst = QCoreApplication::translate(o.kontekst, o.bokmal);
    if (auto* kontroll = qobject_cast<QWidget*>(o.mottaker.data())) {
        switch (o.felt) {
            case Felt::Navn: kontroll->setAccessibleName(tekst); break;
            case Felt::Beskrivelse: kontroll->setAccessibleDescription(tekst); break;
            case Felt::Tittel: kontroll->setWindowTitle(tekst); break;
            case Felt::Verktoytips: kontroll->setToolTip(tekst); break;
            case Felt::Tekst: break;
        }
    } else if (auto* handling = qobject_cast<QAction*>(o.mottaker.data())) {
        handling->setText(tekst);
    }
}

// Every text set through this file, translated again when a translator is
// installed or removed (Qt sends the application LanguageChange then,
// before its windows get theirs).
class Oversetter : public QObject {
public:
    std::vector<Oversatt> tekster;

    void Legg_Til(QObject& mottaker, Felt felt, const char* kontekst, const char* bokmal) {
        // The same field of the same object is set once: the newest text wins.
        std::erase_if(tekster, [&](const Oversatt& o) {
            // Dead entries are purged here too, so the list does not keep growing as objects are
            // destroyed.
            return o.mottaker.isNull() || (o.mottaker == &mottaker && o.felt == felt);
        });
        tekster.push_back({&mottaker, felt, kontekst, bokmal});
        // Applied at once, not only at the next language change.
        Bruk(tekster.back());
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        // An application event filter sees every object's events, so only the application's own
        // LanguageChange triggers the pass.
        if (hendelse->type() == QEvent::LanguageChange && objekt == QCoreApplication::instance()) {
            std::erase_if(tekster, [](const Oversatt& o) { return o.mottaker.isNull(); });
            for (const Oversatt& o : tekster) Bruk(o);
        }
        return QObject::eventFilter(objekt, hendelse);
    }
};

Oversetter& oversetter() {
    // Parented to the application and filtering it when one exists. If it is first asked for
    // before the application exists, it never gets a LanguageChange.
    static Oversetter* en = [] {
        auto* ny = new Oversetter;
        if (auto* program = QCoreApplication::instance()) {
            ny->setParent(program);
            program->installEventFilter(ny);
        }
        return ny;
    }();
    return *en;
}

// Keeps a control's name in step with its labels.
class Etikettnavn : public QObject {
public:
    // Parented to the control, so it is destroyed with it.
    Etikettnavn(QWidget& kontroll, std::initializer_list<const QLabel*> etiketter)
        : QObject(&kontroll), kontroll_(kontroll) {
        // The cast is only there because QPointer holds a non-const QLabel.
        for (const QLabel* etikett : etiketter) etiketter_.emplace_back(const_cast<QLabel*>(etikett));
        kontroll.installEventFilter(this);
        Oppdater();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        // Show re-reads labels whose text changed while the control was hidden.
        if (objekt == &kontroll_ &&
            (hendelse->type() == QEvent::LanguageChange || hendelse->type() == QEvent::Show))
            Oppdater();
        return QObject::eventFilter(objekt, hendelse);
    }

private:
    void Oppdater() {
        QStringList deler;
        for (const QPointer<QLabel>& etikett : etiketter_) {
            // A destroyed label is skipped, and the rest still form the name.
            if (!etikett) continue;
            const QString del = Talt_Etikett(etikett->text());
            if (!del.isEmpty()) deler << del;
        }
        const QString navn = deler.join(QLatin1Char(' '));
        if (kontroll_.accessibleName() != navn) kontroll_.setAccessibleName(navn);
    }

    QWidget& kontroll_;
    std::vector<QPointer<QLabel>> etiketter_;
};

}  // namespace

QString Talt_Etikett(const QString& tekst) {
    QString talt;
    talt.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // "&&" is a drawn ampersand, a lone "&" marks the access key.
        if (tekst[i] == QLatin1Char('&')) {
            // "Save && &Load:" becomes "Save & Load:" here, then "Save & Load" after the colon is
            // chopped below.
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('&')) talt += QLatin1Char('&'), ++i;
            continue;
        }
        talt += tekst[i];
    }
    talt = talt.simplified();
    while (talt.endsWith(QLatin1Char(':'))) talt = talt.chopped(1).trimmed();
    return talt;
}

void Navn_Fra_Etiketter(QWidget& kontroll, std::initializer_list<const QLabel*> etiketter) {
    // The control owns the object, so no cleanup call is needed.
    new Etikettnavn(kontroll, etiketter);
}

void Sett_Tilgjengelig_Navn(QWidget& kontroll, const char* kontekst, const char* bokmal) {
    // A second call for the same control replaces the first text, and only the newest is kept
    // translated.
    oversetter().Legg_Til(kontroll, Felt::Navn, kontekst, bokmal);
}

void Sett_Tilgjengelig_Beskrivelse(QWidget& kontroll, const char* kontekst, const char* bokmal) {
    oversetter().Legg_Til(kontroll, Felt::Beskrivelse, kontekst, bokmal);
}

void Sett_Oversatt_Tittel(QWidget& vindu, const char* kontekst, const char* bokmal) {
    oversetter().Legg_Til(vindu, Felt::Tittel, kontekst, bokmal);
}

void Sett_Oversatt_Tekst(QAction& handling, const char* kontekst, const char* bokmal) {
    oversetter().Legg_Til(handling, Felt::Tekst, kontekst, bokmal);
}

void Sett_Oversatt_Verktoytips(QWidget& kontroll, const char* kontekst, const char* bokmal) {
    oversetter().Legg_Til(kontroll, Felt::Verktoytips, kontekst, bokmal);
}

}  // namespace svevelab
