// Reading a window the way a screen reader does: through Qt's own
// accessibility interfaces, no desktop needed. The walk lists every control
// a pupil can reach by the keyboard that has no name, or a name other than
// the label the pupil sees.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/tilgjengelig_navn.h"

namespace svevelab {

inline QString Beskriv_Kontroll(const QWidget& w) {
    return QStringLiteral("%1 '%2' i %3")
        .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(),
             QString::fromLatin1(w.window()->metaObject()->className()));
}

// The label whose buddy `kontroll` is, as the accessibility tree relates
// them, or nullptr.
inline const QLabel* Etikett_For(QAccessibleInterface& kontroll) {
    for (const auto& [annen, forhold] : kontroll.relations(QAccessible::Label)) {
        if (auto* etikett = qobject_cast<const QLabel*>(annen->object())) return etikett;
    }
    return nullptr;
}

inline void Sjekk_Navn(QAccessibleInterface& grensesnitt, QStringList& feil) {
    auto* w = qobject_cast<QWidget*>(grensesnitt.object());
    if (w && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow()) {
        const QString navn = grensesnitt.text(QAccessible::Name).simplified();
        if (navn.isEmpty()) {
            feil << QStringLiteral("uten navn: ") + Beskriv_Kontroll(*w);
        } else if (auto* knapp = qobject_cast<QAbstractButton*>(w); knapp && !knapp->text().trimmed().isEmpty()) {
            const QString synlig = Talt_Etikett(knapp->text());
            if (Talt_Etikett(navn) != synlig)
                feil << QStringLiteral("navnet '%1' er ikke teksten '%2': ").arg(navn, synlig) + Beskriv_Kontroll(*w);
        } else if (const QLabel* etikett = Etikett_For(grensesnitt)) {
            const QString synlig = Talt_Etikett(etikett->text());
            if (!synlig.isEmpty() && !Talt_Etikett(navn).contains(synlig))
                feil << QStringLiteral("navnet '%1' har ikke etiketten '%2': ").arg(navn, synlig) + Beskriv_Kontroll(*w);
        }
    }
    for (int i = 0; i < grensesnitt.childCount(); ++i) {
        if (QAccessibleInterface* barn = grensesnitt.child(i)) Sjekk_Navn(*barn, feil);
    }
}

// What is wrong with the names in `vindu`: an empty list when nothing is.
inline QStringList Navnefeil(QWidget& vindu) {
    QStringList feil;
    QAccessibleInterface* rot = QAccessible::queryAccessibleInterface(&vindu);
    if (!rot) return {QStringLiteral("intet grensesnitt for ") + Beskriv_Kontroll(vindu)};
    if (rot->text(QAccessible::Name).trimmed().isEmpty() && vindu.windowTitle().trimmed().isEmpty())
        feil << QStringLiteral("vindu uten tittel: ") + Beskriv_Kontroll(vindu);
    Sjekk_Navn(*rot, feil);
    return feil;
}

// A picture as a screen reader meets it: a visible graphic in the tree,
// with the description it speaks.
struct Bilde_I_Treet {
    QString Kontroll;  // which widget, for messages
    QString Beskrivelse;
};

inline void Samle_Bilder(QAccessibleInterface& grensesnitt, QList<Bilde_I_Treet>& bilder) {
    if (grensesnitt.state().invisible) return;
    if (grensesnitt.role() == QAccessible::Graphic) {
        const auto* w = qobject_cast<const QWidget*>(grensesnitt.object());
        bilder.append({w ? Beskriv_Kontroll(*w) : QStringLiteral("?"),
                       grensesnitt.text(QAccessible::Description).simplified()});
    }
    for (int i = 0; i < grensesnitt.childCount(); ++i) {
        if (QAccessibleInterface* barn = grensesnitt.child(i)) Samle_Bilder(*barn, bilder);
    }
}

// Every picture the pupil can see in `vindu`, with its description.
inline QList<Bilde_I_Treet> Bilder_I_Vinduet(QWidget& vindu) {
    QList<Bilde_I_Treet> bilder;
    if (QAccessibleInterface* rot = QAccessible::queryAccessibleInterface(&vindu)) Samle_Bilder(*rot, bilder);
    return bilder;
}

}  // namespace svevelab
