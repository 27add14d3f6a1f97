// The six teaching documents that travel inside the program. Each is an
// OpenDocument text compiled in as a resource; opening one writes a copy to
// disk and hands that file to the desktop's word processor.
//
// The pupils write their answers into the task sheets, so a new task sheet
// is always a new file of its own in the user's documents folder, in
// "Svevelab", dated (Oppgaver_mellomtrinnet_2026-12-13.fodt, then
// Oppgaver_mellomtrinnet_2026-12-13-2.fodt and so on): a saved sheet is never
// written over, and the sheets a pupil already has can be opened again. The three guides are read,
// not written in: they go to the program's private cache folder and are
// rewritten each time, except that a copy which has been changed is left as
// it is and the fresh copy is written beside it.
#pragma once

#include <QString>

#include <array>

#include "text/malform.h"

namespace svevelab {

enum class Dokument {
    Laere_Prog,    // "Lære programmet": the program guide
    Bygge,         // "Bygge ballong": a tissue-paper balloon
    Laerer,        // "Lærerveiledning": the teacher's guide
    Mellom,        // tasks for the middle school years
    Ungdom,        // tasks for the lower secondary years
    Videregaende,  // tasks for upper secondary school
};

inline constexpr std::array<Dokument, 6> Alle_Dokumenter = {
    Dokument::Laere_Prog, Dokument::Bygge,  Dokument::Laerer,
    Dokument::Mellom,     Dokument::Ungdom, Dokument::Videregaende,
};

// The resource that holds the document in the form in use, e.g.
// ":/dokumenter/Flyturen.fodt" or ":/dokumenter/Flyturen_nn.fodt".
QString Dokument_Ressurs(Dokument dokument);

// The document's name without form or ending, e.g. "Flyturen".
QString Dokument_Grunnavn(Dokument dokument);

// The file name the document's first copy gets, which is also its name
// among the resources: "<grunnavn>_nn.fodt" for Nynorsk where the program
// holds that edition, else "<grunnavn>.fodt".
QString Dokument_Filnavn(Dokument dokument, Malform form);
// The same in the form in use.
QString Dokument_Filnavn(Dokument dokument);

// The three task sheets, which the pupils write in.
bool Er_Oppgaveark(Dokument dokument);

// The first name of a new copy of a task sheet today:
// "Oppgaver_mellomtrinnet_2026-12-13.fodt".
QString Oppgaveark_Filnavn(Dokument dokument);

// The copies of the task sheet the pupil already has in the task folder
// (dated or not; plain files, no links), the last changed first.
QStringList Oppgaveark_Fra_For(Dokument dokument);

// The folder the guides are written to: "dokumenter" in the user's cache
// location, readable only by the user. Empty when there is none.
QString Dokumentmappe();

// The folder the task sheets are written to: "Svevelab" in the user's
// documents folder. Empty when there is none.
QString Oppgavemappe();

// Writes a copy of the document to its folder and returns its path; the
// empty text when it cannot be written.
QString Skriv_Dokument(Dokument dokument);

// Writes the document and asks the desktop to open it; false when either
// fails. The copy written stays, and its path is put in `kopi` (empty when
// none could be written). Shows nothing and leaves the pointer alone.
bool Apne_Dokumentfil(Dokument dokument, QString* kopi = nullptr);

// The message when a document cannot be opened: "Finner ikke Word", what
// is needed to open it, and where the copy lies (when there is one).
QString Finner_Ikke_Word_Tekst(const QString& kopi);
void Vis_Finner_Ikke_Word(const QString& kopi = QString());

// A document button of the main menu: the busy pointer while the document
// is written and handed over, then back; on failure "Finner ikke Word".
void Apne_Innebygd_Dokument(Dokument dokument);

}  // namespace svevelab
