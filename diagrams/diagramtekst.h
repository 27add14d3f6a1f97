// A diagram in words and in numbers, for the pupil who cannot see the
// picture or wants the values themselves: a short description with its key
// values, and its curves as a table. Both are made from the same curves the
// picture draws (diagramkurver.h), in the written standard in use.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "diagrams/diagramkurver.h"

namespace svevelab {

// A number with a fixed count of decimals and a decimal comma, as the
// diagrams write their numbers on every machine. A value that rounds to
// zero is written without a minus sign.
QString Med_Komma(double verdi, int desimaler);

// The curves as rows: the shared coordinate first, then one value per
// curve, with headings that carry the units.
struct Diagramtabell {
    QStringList Overskrifter;
    QList<QStringList> Rader;
};
Diagramtabell Lag_Diagramtabell(const Diagramverdier& verdier);

// What the picture shows, in a sentence or two with its key values: the
// ground temperature, the wind profile, where the curves begin and end.
QString Diagrambeskrivelse(const Diagramverdier& verdier);

// The words for a line style ("heltrukken", "stiplet", "prikket").
QString Linjestil_Navn(Linjestil stil);

}  // namespace svevelab
