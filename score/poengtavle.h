// The score board shared by every account on a machine where Svevelab is
// installed: a directory owned by root and the group "games" that only the
// small set-group-id program svevelab-poengtavle writes. This is the plain
// part of that program: the checks of each field it is handed, and the
// locked read-rank-write into the board.
//
// The board's three files are made by the package and never created here,
// so every one of them stays owned by root whoever stores a result: the new
// board is written into the spare file and then swapped with the board in
// one atomic exchange of the two names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "physics/flytur_data.h"

namespace svevelab {

inline constexpr const char* Tavle_Fil = "ZOZEDAD.INI";
inline constexpr const char* Tavle_Reserve = "ZOZEDAD.INI.reserve";
inline constexpr const char* Tavle_Laas = "ZOZEDAD.INI.lock";

// Longest name, in characters, that a score entry keeps.
inline constexpr int Tavle_Navn_Maks = 25;

// Exit statuses of svevelab-poengtavle; every refusal has its own.
enum class Tavlesvar : int {
    Lagret = 0,
    Feil_Antall_Argumenter = 1,
    Ukjent_Nokkel = 2,
    Ugyldig_Navn = 3,
    Ugyldig_Poeng = 4,
    Ugyldig_Dato = 5,
    Tavla_Ikke_I_Orden = 6,  // a file missing, a link, not a plain file
    Skrivefeil = 7,
    Opptatt = 8,  // another copy held the lock too long
};

// A short Norwegian explanation of a status, for the helper's error output.
std::string_view Tavlesvar_Tekst(Tavlesvar svar);

struct Vaersituasjon {
    int Vindprofil;
    float Bakketemp;
};

// The weather situation of one of the 18 score keys ("Variabel_Hoy_Nr1" ...
// "Okende_Lav_Nr3", exact letter case); none for any other text.
std::optional<Vaersituasjon> Situasjon_For_Nokkel(std::string_view nokkel);

// A pilot name (UTF-8) the board accepts: valid UTF-8, at most 25
// characters, every one of them in Windows-1252, and no control character.
bool Gyldig_Tavlenavn(std::string_view navn);

// The name as the board will keep it: cut to 25 characters, a control
// character made a space, a character outside Windows-1252 made "?" (what
// the score file would hold anyway). Always passes Gyldig_Tavlenavn.
std::string Tavlenavn(std::string_view navn);

// A score text as the flight window writes it ("36,775", "36.775", "36,",
// ",5"): at most four digits, one optional decimal point or comma and at
// most three decimals, a number above 0 and below 10000.
bool Gyldig_Poengtekst(std::string_view poeng);

// A short date: 1 to 20 characters of digits, ".", "/", "-" and spaces,
// with at least one digit.
bool Gyldig_Dato(std::string_view dato);

// Checks the four fields in order and gives the first refusal, or Lagret
// when all of them are sound.
Tavlesvar Sjekk_Felter(std::string_view nokkel, std::string_view navn, std::string_view poeng,
                       std::string_view dato);

// Ranks the entry into the board in `mappe` under its lock. Waits at most
// `maks_ventetid` seconds for another copy to let go of the lock. Opens only
// the directory and its three files, follows no link and creates nothing.
Tavlesvar Lagre_I_Tavle(const std::string& mappe, const Vaersituasjon& situasjon,
                        std::string_view post, double maks_ventetid);

// A shared hold on the board's lock for a reader, so that it never reads
// the board while a store is under way (the spare file that a store writes
// was the board one exchange ago). Tries for at most `maks_ventetid`
// seconds; Holdt() is false when the lock could not be had, and the reader
// then reads without it.
class Tavle_Leselaas {
public:
    Tavle_Leselaas(const std::string& mappe, double maks_ventetid);
    ~Tavle_Leselaas();
    Tavle_Leselaas(const Tavle_Leselaas&) = delete;
    Tavle_Leselaas& operator=(const Tavle_Leselaas&) = delete;
    bool Holdt() const { return holdt_; }

private:
    int fd_ = -1;
    bool holdt_ = false;
};

// What svevelab-poengtavle does with its four arguments: checks them, builds
// the score entry and stores it in the board in `mappe`.
Tavlesvar Lagre_Felter_I_Tavle(const std::string& mappe, std::string_view nokkel,
                               std::string_view navn, std::string_view poeng,
                               std::string_view dato, double maks_ventetid);

}  // namespace svevelab
