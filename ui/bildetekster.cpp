#include "ui/bildetekster.h"

#include <QCoreApplication>

namespace svevelab {

namespace {

// Looked up in the "Bilde" context when a picture is drawn.
const char* const Tekster[] = {
    // The main menu's picture buttons.
    QT_TRANSLATE_NOOP("Bilde", "Lære ballongflyging"),
    QT_TRANSLATE_NOOP("Bilde", "Lære programmet"),
    QT_TRANSLATE_NOOP("Bilde", "Video"),
    QT_TRANSLATE_NOOP("Bilde", "Starte på flytur"),
    QT_TRANSLATE_NOOP("Bilde", "Oppgaver"),
    QT_TRANSLATE_NOOP("Bilde", "Bygge ballong"),
    QT_TRANSLATE_NOOP("Bilde", "Lærerveiledning"),
    QT_TRANSLATE_NOOP("Bilde", "Avslutt"),
    // The oxygen bottle and the checklist's picture.
    QT_TRANSLATE_NOOP("Bilde", "OKSYGEN"),
    QT_TRANSLATE_NOOP("Bilde", "Brødrene Montgolfiers luftballong, Paris 1783"),
    // The instrument help.
    QT_TRANSLATE_NOOP("Bilde", "Instrumenter om bord"),
    QT_TRANSLATE_NOOP("Bilde", "Propantank"),
    QT_TRANSLATE_NOOP("Bilde", "Temp.-kurve"),
    QT_TRANSLATE_NOOP("Bilde", "Klokke"),
    QT_TRANSLATE_NOOP("Bilde", "Brenner"),
    QT_TRANSLATE_NOOP("Bilde", "Forbruksmåler"),
    // The slides.
    QT_TRANSLATE_NOOP("Bilde", "Château de la Muette ved Paris, 21. november 1783"),
    QT_TRANSLATE_NOOP("Bilde", "lett som ei sky"),
    QT_TRANSLATE_NOOP("Bilde", "helium"),
    QT_TRANSLATE_NOOP("Bilde", "varmluft"),
    QT_TRANSLATE_NOOP("Bilde", "gondol"),
};

}  // namespace

const QStringList& Bildetekster() {
    static const QStringList liste = [] {
        QStringList alle;
        for (const char* tekst : Tekster) alle << QString::fromUtf8(tekst);
        return alle;
    }();
    return liste;
}

}  // namespace svevelab
