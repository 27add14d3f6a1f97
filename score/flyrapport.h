// The hand-in documents as PDF: the flight report (who, when, weather, load,
// plan, outcome and score, the height–distance picture, the load's point in
// the lift diagram and the track as a table, at most two A4 pages) and the
// dated certificate of a target landing. The texts come in from the caller,
// so the window layer gives them in the chosen written standard; the
// defaults are the Bokmål ones.
#pragma once

#include <array>
#include <string>

#include "score/flyturlogg.h"
#include "score/hel_bane.h"

namespace svevelab {

struct Rapporttekster {
    std::string Desimaltegn = ",";
    std::string Tittel = "Flyrapport";
    std::string Pilot = "Pilot:";
    std::string Tidspunkt = "Dato:";
    std::string Vaer = "Vær:";
    std::string Vaer_Mal = "vindprofil %1, bakketemperatur %2 °C";
    std::string Last = "Last:";
    std::string Last_Mal = "%1 kg";
    std::string Plan = "Plan:";
    std::string Plan_Mal = "Fase %1: %2 °C i %3 min";
    std::string Utfall = "Utfall:";
    std::string Poeng = "Poeng:";
    std::string Poeng_Mal = "%1 gram propan per kg last (lavere er bedre)";
    std::string Flytid = "Flytid:";
    std::string Flytid_Mal = "%1 min %2 s";
    std::string Loftdiagram = "Løftdiagrammet:";
    std::string Loft_Mal = "ballong og last (%1 kg) løftes når lufta i ballongen er %2 °C";
    std::string Bilde = "Høyde og avstand";
    std::string Akse_X = "Avstand (m)";
    std::string Akse_Y = "Høyde (m)";
    std::string Terreng = "Terrenget";
    std::string Bane = "Banen";
    std::array<std::string, 6> Kolonner = {"Fase", "Tid (s)", "Høyde (m)", "Avstand (m)", "Fart (m/s)",
                                           "Temp. (°C)"};
    std::string Utvalg_Mal = "Hvert %1. punkt er vist, og det siste.";
    std::string Side_Mal = "Side %1 av %2";
    // The outcome names by terrain code, and the wind profiles by number.
    std::array<std::string, 8> Utfallsnavn = {"Flyr", "Fjell", "Oksygen", "Hav", "Mål!", "Skip!", "Fjære", "Hav"};
    std::array<std::string, 4> Vindprofilnavn = {"", "Variabel", "Jevn", "Økende"};
    // The certificate.
    std::string Sertifikat = "Ballongsertifikat";
    std::string Sertifikat_Tekst = "Denne piloten har landet på målet.";
    std::string Propanforbruk = "Propanforbruk:";
    std::string Propan_Mal = "%1 gram/kg";
};

// The report of a flight; `bane` is the flight computed from the post's plan
// (Beregn_Hel_Bane). One or two A4 pages.
std::string Flyrapport_Pdf(const Flyturpost& post, const Hel_Bane& bane, const Rapporttekster& tekster = {});

// Computes the post's flight from its plan and writes its report.
std::string Flyrapport_Pdf(const Flyturpost& post, const Rapporttekster& tekster = {});

// The dated certificate of a target landing (the post has a score).
std::string Sertifikat_Pdf(const Flyturpost& post, const Rapporttekster& tekster = {});

// The file-name part of a hand-in: "<pilot> <date> <what>", made safe by
// Lagre_Ny_Fil.
std::string Innleveringsnavn(const Flyturpost& post, std::string_view hva);

}  // namespace svevelab
