// The six teaching documents that travel inside the program. Each is an
// OpenDocument text compiled in as a resource; opening one writes it into the
// user's private cache folder under a fixed name and hands that file to the
// desktop's word processor.
#pragma once

#include <QString>

#include <array>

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

// The resource that holds the document, e.g. ":/dokumenter/Flyturen.fodt".
QString Dokument_Ressurs(Dokument dokument);

// The file name the document gets in the cache folder.
QString Dokument_Filnavn(Dokument dokument);

// The folder the documents are written to: "dokumenter" in the user's
// cache location, readable only by the user. Empty when there is none.
QString Dokumentmappe();

// Writes the document into the cache folder (replacing an older copy) and
// returns its path; the empty text when it cannot be written.
QString Skriv_Dokument(Dokument dokument);

// Writes the document and asks the desktop to open it; false when either
// fails. Shows nothing and leaves the pointer alone.
bool Apne_Dokumentfil(Dokument dokument);

// The message when a document cannot be opened: "Finner ikke Word".
void Vis_Finner_Ikke_Word();

// A document button of the main menu: the busy pointer while the document
// is written and handed over, then back; on failure "Finner ikke Word".
void Apne_Innebygd_Dokument(Dokument dokument);

}  // namespace svevelab
