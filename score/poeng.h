// The score of a target landing, the stored score entry, and the top three
// per weather situation kept in the score file.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "physics/flytur_data.h"
#include "text/fil.h"

namespace svevelab {

// Separator between the score and the pilot in a score entry.
inline constexpr std::string_view Poeng_Skille = "£";
inline constexpr std::string_view Score_Seksjon = "Score";

// Gram of propane burnt per kilogram of load.
double Poeng(const Flytur_Data& data);

// The score with the pattern "#.###" for a target landing (code 4); the
// empty text for every other code.
std::string Propanforbruk_Tekst(int kode, const Flytur_Data& data, std::string_view desimaltegn);

// Score text, "£", the pilot name cut or padded to 25 characters,
// "     Dato: " and the date.
std::string Resultatpost(std::string_view poengtekst, std::string_view pilot_navn,
                         std::string_view dato);

// The part before the first "£"; a five-character part whose number lies
// between 10 and 100 gets a trailing "0" (47.25 gives 47.250).
std::string Poeng_Del(std::string_view post);

// Everything after the first "£"; the empty text when there is none.
std::string Pilot_Del(std::string_view post);

// The new top three: the new entry goes before the first old entry whose
// score is greater than or equal to its own.
std::array<std::string, 3> Ranger_Resultat(const std::array<std::string, 3>& gamle,
                                           std::string_view ny);

// "1001£xxx", "1002£yyy", "1003£zzz" for ranks 1, 2, 3.
std::string Plassholder(int rang);

// The keys of ranks 1 to 3 of a weather situation; none unless the ground
// temperature is exactly 278 or 263 K and the wind profile 1, 2 or 3.
std::optional<std::array<std::string, 3>> Resultat_Nokler(int vindprofil, float bakketemp);

// Stored values made ready for ranking and listing: the first comma to a
// point, and an empty rank (a value that reads as 0, or one without "£",
// which has no score part) replaced by its placeholder.
std::array<std::string, 3> Klargjor_Plasser(const std::array<std::string, 3>& lagret);

// How a store went. The numbers are fixed, so that a program that stores
// on behalf of others can pass them on.
enum class Lagring {
    Lagret = 0,           // the three ranks are on disk
    Ingen_Situasjon = 1,  // the weather has no keys: nothing read or written
    Ingen_Tilgang = 2,    // not allowed to write (or lock) in the folder
    Skrivebeskyttet = 3,  // the file system is mounted read-only
    Disken_Er_Full = 4,   // no room for the new file
    Ikke_Vanlig_Fil = 5,  // a folder, FIFO or device has the score file's name
    Uleselig_Fil = 6,     // the score file is there but cannot be read
    Annen_Feil = 7,       // any other failure of the file system
    Opptatt = 8,          // another copy held the lock longer than the wait
    For_Stor = 9,         // the score file is far larger than any board
    Laasfil_Ikke_Vanlig = 10,  // a folder, FIFO or device has the lock file's name
};

// A board holds 18 entries and a section line, well under 2 kB; a file far
// larger is no board of ours and is refused from its size, unread.
inline constexpr std::size_t Poengfil_Maks_Bytes = 64 * 1024;

// How long a store waits, in seconds of real time, for another copy of the
// program to let go of the board's lock before it gives up.
inline constexpr double Lagring_Maks_Ventetid = 3.0;

struct Lagringsresultat {
    Lagring Utfall = Lagring::Lagret;
    int Feilkode = 0;  // the errno behind a failure, where there is one
    // Whether the pupil should be told that the score was not kept.
    bool Feilet() const { return Utfall != Lagring::Lagret && Utfall != Lagring::Ingen_Situasjon; }
};

// The failed store that an errno stands for (ENOSPC: Disken_Er_Full, ...).
Lagringsresultat Lagringsfeil_For(int feilkode);

// Why a store cannot go on: the lock beside the file was not had, or the file
// could not be read (and so must not be overwritten).
Lagringsresultat Laasfeil(const Fillaas& laas);
Lagringsresultat Lesefeil(const Filinnhold& fil);

// The score file's bytes with the new entry ranked into the top three of the
// flight's weather situation (all three ranks written, placeholders
// included); none when the weather has no keys.
std::optional<std::string> Med_Rangert_Post(std::string innhold, const Flytur_Data& data,
                                            std::string_view ny_post);

// Reads, ranks and writes the top three of the flight's weather situation,
// holding an exclusive lock (a lock file beside the score file) all the
// while, so that copies of the program landing at once keep every entry. The
// three ranks reach the disk together or not at all. Under the lock, new
// files that earlier stores left behind when they crashed are removed. A file
// that cannot be read, is no plain file or is larger than
// Poengfil_Maks_Bytes is never overwritten; nothing here ever waits on a FIFO
// or device. The lock is waited for at most `maks_ventetid` seconds of real
// time, with `mens_vi_venter` called between the tries.
Lagringsresultat Lagre_Resultat(const std::string& filsti, const Flytur_Data& data, std::string_view ny_post,
                                double maks_ventetid = Lagring_Maks_Ventetid,
                                const std::function<void()>& mens_vi_venter = {}) noexcept;

// Why a store failed, as one short Norwegian phrase for the pupil
// ("disken er full"), in Bokmål and the key of its translation in the
// context "Lagring"; the empty text for a store that did not fail.
std::string Lagringsfeil_Grunn(const Lagringsresultat& resultat);

}  // namespace svevelab
