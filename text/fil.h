// Whole-file reading, crash-safe replacing and an exclusive lock between
// processes, for the score file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace svevelab {

enum class Lesestatus {
    Lest,     // the bytes are the whole file
    Mangler,  // there is no file at that path
    Feil,     // a file is there but could not be read (or is no plain file)
};

struct Filinnhold {
    Lesestatus Status = Lesestatus::Mangler;
    std::string Bytes;
    // Why the file could not be read: the errno of the failing call, or
    // true Spesialfil when something other than a plain file (a folder, a
    // FIFO, a device) has the name.
    int Feilkode = 0;
    bool Spesialfil = false;
    // The file is larger than the reader asked for; nothing was read.
    bool For_Stor = false;
};

// Never waits: a FIFO or device at the path is opened without blocking and
// reported as Feil with Spesialfil set, unread. A file larger than `maks`
// bytes is reported as Feil with For_Stor set, from its size alone, unread.
// A file that is replaced or changed while it is read (another process's
// store swapping in a new copy) is read again, so the bytes are one whole
// version of it.
Filinnhold Les_Fil(const std::string& filsti, std::size_t maks = std::string::npos);

// How a replacement went: Feilkode is 0 on success, otherwise the errno of
// the step that failed (ENOSPC for a full disk, EROFS, EACCES, ...).
struct Skriveutfall {
    int Feilkode = 0;
    bool Ok() const { return Feilkode == 0; }
    explicit operator bool() const { return Ok(); }
};

// Writes the bytes to a new file in the same directory, flushes it to disk
// and renames it over the old one, so that a crash leaves either the old or
// the new file whole. Missing parent directories are created. The new file
// keeps the old file's permissions. On failure the old file is left as it
// was and no new file behind. The new file is named "<file>.ny-<pid>-<n>"
// and stays locked (flock) until it has been renamed, so that a file of
// that name which nobody holds locked was left by a crash.
Skriveutfall Erstatt_Fil(const std::string& filsti, std::string_view bytes);

// Writes every byte to an open file, going on after interrupted and short
// writes; false on any other failure (errno tells which).
bool Skriv_Alt(int fd, std::string_view bytes);

// Appends what an open file holds from where it stands to its end, going on
// after interrupted reads; false on a failed read (errno tells which) or as
// soon as more than `maks` bytes have been appended.
bool Les_Alt(int fd, std::string& bytes, std::size_t maks = std::string::npos);

// Removes the new files of Erstatt_Fil for this path that a crash left
// behind: those whose process (the pid in the name) is gone and that nobody
// holds locked. Other files are not touched. Call it
// while holding the path's Fillaas, so that no other store is between its
// create and its lock.
void Fjern_Etterlatte_Nyfiler(const std::string& filsti);

// An exclusive lock on a lock file (created when missing), held until the
// object is destroyed. Waits at most `maks_ventetid` seconds of real time for
// another holder to let go, calling `mens_vi_venter` (when given) between the
// tries, so that a window can go on drawing; never waits on opening. When
// the lock file cannot be opened, is no plain file, cannot be locked or the
// time ran out, Holdt() is false, nothing is held and
// Feilkode()/Spesialfil()/Utlopt() say why.
class Fillaas {
public:
    Fillaas(const std::string& laasfil, double maks_ventetid,
            const std::function<void()>& mens_vi_venter = {});
    ~Fillaas();
    Fillaas(const Fillaas&) = delete;
    Fillaas& operator=(const Fillaas&) = delete;
    bool Holdt() const { return holdt_; }
    int Feilkode() const { return feilkode_; }
    bool Spesialfil() const { return spesialfil_; }
    bool Utlopt() const { return utlopt_; }

private:
    int fd_ = -1;
    bool holdt_ = false;
    int feilkode_ = 0;
    bool spesialfil_ = false;
    bool utlopt_ = false;
};

// Takes a flock of the given kind (LOCK_EX or LOCK_SH) on an open file,
// trying without blocking until it is had or `maks_ventetid` seconds of real
// time have passed; `mens_vi_venter` (when given) runs between the tries.
// False when the time ran out or the lock failed (errno tells which;
// EWOULDBLOCK for the time).
bool Ta_Laas_Innen(int fd, int slag, double maks_ventetid, const std::function<void()>& mens_vi_venter = {});

}  // namespace svevelab
