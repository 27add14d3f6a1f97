// The score board shared by every account on a machine where Svevelab is
// installed: a directory owned by root and the group "games" that only the
// small set-group-id program svevelab-poengtavle writes. This is the plain
// part of that program: the checks of what it is handed, the locked
// read-rank-write into the board, the store log, and the teacher's emptying
// of the board.
//
// The board and its spare are made by the package (or by Tom_Tavle) and
// never created by a store, so every one of them stays owned by root whoever
// stores a result: the new board is written into the spare file and then
// swapped with the board in one atomic exchange of the two names. Readers
// take no lock: whatever they open is a whole board, old or new. The lock
// file is readable and writable by the group alone, so no pupil can hold it.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "physics/flytur_data.h"

namespace svevelab {

inline constexpr const char* Tavle_Fil = "ZOZEDAD.INI";
inline constexpr const char* Tavle_Reserve = "ZOZEDAD.INI.reserve";
inline constexpr const char* Tavle_Laas = "ZOZEDAD.INI.lock";
// Who stored what: one line per store, and the older lines in the second
// file once the first has grown past Tavle_Logg_Maks bytes.
inline constexpr const char* Tavle_Logg = "lagringer.logg";
inline constexpr const char* Tavle_Logg_Eldre = "lagringer.logg.1";
inline constexpr std::size_t Tavle_Logg_Maks = 64 * 1024;

// Longest name, in characters, that a score entry keeps.
inline constexpr int Tavle_Navn_Maks = 25;

// Exit statuses of svevelab-poengtavle; every refusal has its own.
enum class Tavlesvar : int {
    Lagret = 0,
    Feil_Bruk = 1,           // wrong number or form of arguments
    Ukjent_Vaer = 2,         // wind profile or ground temperature not in the table
    Ugyldig_Navn = 3,        // empty, blank, too long or not representable
    Plan_Avvist = 4,         // the load or the plan is one the windows refuse
    Ikke_Paa_Maalet = 5,     // the plan does not end on the target field
    Tavla_Ikke_I_Orden = 6,  // a file missing, a link, not a plain file
    Skrivefeil = 7,
    Opptatt = 8,             // another store held the lock too long
    Bare_Root = 9,           // the teacher's command run without root
    Tavla_For_Stor = 10,     // the board is far larger than any board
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
// characters, every one of them in Windows-1252, no control character, and
// at least one character that is not a space.
bool Gyldig_Tavlenavn(std::string_view navn);

// The name as the board will keep it: cut to 25 characters, a control
// character made a space, a character outside Windows-1252 made "?" (what
// the score file would hold anyway).
std::string Tavlenavn(std::string_view navn);

// One line of the store log: local time "yyyy-mm-dd hh:mm:ss", the account,
// the weather ("Jevn_Hoy"), the pilot name and the score, separated by tabs,
// ending in a line feed.
std::string Tavlelogg_Linje(const std::tm& tid, std::string_view konto, std::string_view vaer,
                            std::string_view navn, std::string_view poeng);

// Ranks the entry into the board in `mappe` under its lock, then adds
// `logglinje` to the store log. Waits at most `maks_ventetid` seconds of real
// time for another store to let go of the lock. Opens only the directory and
// its files, follows no link, and creates no file: a board that was deleted
// is made again from the spare (whose owner it keeps); with the spare gone,
// the board is rewritten in its place until the teacher's command brings
// the spare back.
Tavlesvar Lagre_I_Tavle(const std::string& mappe, const Vaersituasjon& situasjon, std::string_view post,
                        std::string_view logglinje, double maks_ventetid);

// What svevelab-poengtavle does with a store: checks the name, checks and
// flies the plan (Tavleplan_Argumenter's order), and stores the score the
// flight earns with today's date, logging it under the account `konto`.
Tavlesvar Lagre_Flytur_I_Tavle(const std::string& mappe, std::string_view navn,
                               const std::vector<std::string>& plan, std::string_view konto,
                               double maks_ventetid);

// The teacher's emptying of the board (root only; the caller checks): under
// the lock, the board and its spare become empty, and every file of the
// board that is missing or is no plain file of one name is made again, all
// owned by root and the group `gruppe`, the board, spare and logs 0664, the
// lock 0660, the directory 2775. The logs keep their lines and get one that
// says the board was emptied.
Tavlesvar Tom_Tavle(const std::string& mappe, unsigned gruppe, double maks_ventetid);

}  // namespace svevelab
