// What the windows need to keep a pupil's work and hand it in: the file of
// "Mine flyturer" in the user's data folder, the folder hand-in files go to
// (the documents folder's "Svevelab"), saving a file there with the pupil
// told where it went or plainly why not, and the report texts in the chosen
// written standard.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "physics/flytur_data.h"
#include "score/flyrapport.h"
#include "score/flyturlogg.h"
#include "score/poeng.h"

namespace svevelab {

// "flyturer.txt" in the user's data directory for the program (the folder of
// the user's own score board), created when missing. In the file system's
// own encoding.
std::string Mine_Flyturer_Sti();

// Keeps a finished flight in "Mine flyturer", stamped with the local date and
// time, and remembers it as the last flight of the run.
Lagringsresultat Lagre_I_Mine_Flyturer(const Flytur_Data& data, int fase, const Banepunkt& slutt,
                                       const std::string& propantekst);

// The last flight kept this run, if any.
std::optional<Flyturpost> Siste_Flytur();

// Tells the pupil, in a plain box, that the flight was not kept; nothing
// when it was.
void Meld_Flyturlagring(const Lagringsresultat& resultat);

// The documents folder's "Svevelab" (~/Dokumenter/Svevelab).
QString Innleveringsmappe();

// Saves the bytes as a new file "<grunnavn><etternavn>" in the hand-in
// folder (created when missing; a taken name gets " (2)", ...), then tells
// the pupil where it went, or why it could not be saved. The path written,
// or the empty text.
QString Lagre_Innlevering(const std::string& grunnavn, const char* etternavn, const std::string& bytes);

// The report's texts in the written standard in use.
Rapporttekster Oversatte_Rapporttekster();

// The outcome name of a terrain code and the wind profile name, translated.
QString Utfallsnavn(int kode);
QString Vindprofilnavn(int vindprofil);

}  // namespace svevelab
