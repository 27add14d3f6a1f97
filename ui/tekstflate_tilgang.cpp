/*
 * Registers an accessibility factory that gives each Tekstflate a static-text interface. If no
 * name has been set, its name is built from the surface's text at the moment a screen reader asks.
 */
#include "ui/tekstflate_tilgang.h"

#include <QAccessibleWidget>

#include "platform/tekstflate.h"

namespace svevelab {

namespace {

class Tekstflate_Tilgang : public QAccessibleWidget {
public:
    explicit Tekstflate_Tilgang(Tekstflate* flate) : QAccessibleWidget(flate, QAccessible::StaticText) {}

    QString text(QAccessible::Text hva) const override {
        const QString egen = QAccessibleWidget::text(hva);
        // Any other field, or a name set on the widget, passes through unchanged.
        if (hva != QAccessible::Name || !egen.isEmpty()) return egen;
        // Line by line, each line's leading spaces (its indent) left out.
        QStringList linjer;
        for (const QString& linje : static_cast<const Tekstflate*>(object())->Tekst().split(QLatin1Char('\n'))) {
            // simplified() also collapses runs of blanks inside a line, and lines that are blank
            // are dropped.
            const QString ren = linje.simplified();
            if (!ren.isEmpty()) linjer << ren;
        }
        return linjer.join(QLatin1Char('\n'));
    }
};

QAccessibleInterface* Lag_Tilgang(const QString& klasse, QObject* objekt) {
    // The class name is checked first, so other classes are refused without a cast.
    if (klasse != QLatin1String(Tekstflate::staticMetaObject.className())) return nullptr;
    if (auto* flate = qobject_cast<Tekstflate*>(objekt)) return new Tekstflate_Tilgang(flate);
    return nullptr;
}

}  // namespace

void Installer_Tekstflate_Tilgang() {
    // Keeps the factory from being registered twice.
    static bool installert = false;
    if (installert) return;
    installert = true;
    QAccessible::installFactory(Lag_Tilgang);
}

}  // namespace svevelab
