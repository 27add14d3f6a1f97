// Names and descriptions a screen reader speaks for controls whose visible
// label Qt cannot find by itself (picture buttons, fields in a grid, check
// boxes whose text is a label beside them). The caller gives the Bokmål text
// wrapped in QT_TRANSLATE_NOOP(kontekst, ...) so lupdate finds it; the text
// is translated now and again whenever the written standard changes, so a
// Nynorsk pupil's screen reader speaks Nynorsk. The same goes for the text of
// a menu entry made here.
#pragma once

#include <QString>

#include <initializer_list>

class QAction;
class QLabel;
class QWidget;

namespace svevelab {

void Sett_Tilgjengelig_Navn(QWidget& kontroll, const char* kontekst, const char* bokmal);
void Sett_Tilgjengelig_Beskrivelse(QWidget& kontroll, const char* kontekst, const char* bokmal);
// The window title, kept translated the same way.
void Sett_Oversatt_Tittel(QWidget& vindu, const char* kontekst, const char* bokmal);
void Sett_Oversatt_Tekst(QAction& handling, const char* kontekst, const char* bokmal);
void Sett_Oversatt_Verktoytips(QWidget& kontroll, const char* kontekst, const char* bokmal);

// The control's name is the visible text of the labels beside it, read
// again whenever the control is shown and when the written standard changes
// (after its window has set its new texts), so the two never differ: a
// check box whose text is a label of its own, a field in a grid named by its
// row and its column ("Fase 1" "Temp."). Mnemonic marks, a closing colon and
// surrounding spaces are left out.
void Navn_Fra_Etiketter(QWidget& kontroll, std::initializer_list<const QLabel*> etiketter);

// A label's text as a screen reader should hear it.
QString Talt_Etikett(const QString& tekst);

}  // namespace svevelab
