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
#include "text/oversettbar.h"

namespace svevelab {

struct Rapporttekster {
    std::string Desimaltegn = ",";
    std::string Tittel = OVERSETTBAR("Flyrapport", "Flyrapport");
    std::string Pilot = OVERSETTBAR("Flyrapport", "Pilot:");
    std::string Tidspunkt = OVERSETTBAR("Flyrapport", "Dato:");
    std::string Vaer = OVERSETTBAR("Flyrapport", "Vær:");
    std::string Vaer_Mal = OVERSETTBAR("Flyrapport", "vindprofil %1, bakketemperatur %2 °C");
    std::string Last = OVERSETTBAR("Flyrapport", "Last:");
    std::string Last_Mal = OVERSETTBAR("Flyrapport", "%1 kg");
    std::string Plan = OVERSETTBAR("Flyrapport", "Plan:");
    std::string Plan_Mal = OVERSETTBAR("Flyrapport", "Fase %1: %2 °C i %3 min");
    std::string Utfall = OVERSETTBAR("Flyrapport", "Utfall:");
    std::string Poeng = OVERSETTBAR("Flyrapport", "Poeng:");
    std::string Poeng_Mal = OVERSETTBAR("Flyrapport", "%1 gram propan per kg last (lavere er bedre)");
    std::string Flytid = OVERSETTBAR("Flyrapport", "Flytid:");
    std::string Flytid_Mal = OVERSETTBAR("Flyrapport", "%1 min %2 s");
    std::string Loftdiagram = OVERSETTBAR("Flyrapport", "Løftdiagrammet:");
    std::string Loft_Mal = OVERSETTBAR("Flyrapport", "ballong og last (%1 kg) løftes når lufta i ballongen er %2 °C");
    std::string Bilde = OVERSETTBAR("Flyrapport", "Høyde og avstand");
    std::string Akse_X = OVERSETTBAR("Flyrapport", "Avstand (m)");
    std::string Akse_Y = OVERSETTBAR("Flyrapport", "Høyde (m)");
    std::string Terreng = OVERSETTBAR("Flyrapport", "Terrenget");
    std::string Bane = OVERSETTBAR("Flyrapport", "Banen");
    std::array<std::string, 6> Kolonner = {
        OVERSETTBAR("Flyrapport", "Fase"),        OVERSETTBAR("Flyrapport", "Tid (s)"),
        OVERSETTBAR("Flyrapport", "Høyde (m)"),   OVERSETTBAR("Flyrapport", "Avstand (m)"),
        OVERSETTBAR("Flyrapport", "Fart (m/s)"),  OVERSETTBAR("Flyrapport", "Temp. (°C)")};
    std::string Utvalg_Mal = OVERSETTBAR("Flyrapport", "Hvert %1. punkt er vist, og det siste.");
    std::string Side_Mal = OVERSETTBAR("Flyrapport", "Side %1 av %2");
    // The outcome names by terrain code, and the wind profiles by number
    // (the flight's own names, physics/flytur_data.h).
    std::array<std::string, 8> Utfallsnavn = {OVERSETTBAR("Flyrapport", "Flyr"), "Fjell", "Oksygen", "Hav", "Mål!", "Skip!", "Fjære", "Hav"};
    std::array<std::string, 4> Vindprofilnavn = {"", "Variabel", "Jevn", "Økende"};
    // The certificate.
    std::string Sertifikat = OVERSETTBAR("Flyrapport", "Ballongsertifikat");
    std::string Sertifikat_Tekst = OVERSETTBAR("Flyrapport", "Denne piloten har landet på målet.");
    std::string Propanforbruk = OVERSETTBAR("Flyrapport", "Propanforbruk:");
    std::string Propan_Mal = OVERSETTBAR("Flyrapport", "%1 gram/kg");
};

// Every text above in the reader's written standard, looked up by its
// Bokmål default; the outcome and wind names as the flight names them
// (context "Flytur"). The track tool and the windows both use it, so a
// report reads the same from either.
Rapporttekster Oversatte_Rapporttekster(const Oversetter& oversett, std::string desimaltegn = ",");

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
