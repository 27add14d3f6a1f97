// Whole-file reading, crash-safe replacing and an exclusive lock between
// processes, for the score file.
#pragma once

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
};

Filinnhold Les_Fil(const std::string& filsti);

// Writes the bytes to a new file in the same directory, flushes it to disk
// and renames it over the old one, so that a crash leaves either the old or
// the new file whole. Missing parent directories are created. The new file
// keeps the old file's permissions. Returns false, leaving the old file as it
// was and no new file behind, when any step fails.
bool Erstatt_Fil(const std::string& filsti, std::string_view bytes);

// An exclusive lock on a lock file (created when missing), held until the
// object is destroyed. Blocks until the lock is free. When the lock file
// cannot be opened or locked, Holdt() is false and nothing is held.
class Fillaas {
public:
    explicit Fillaas(const std::string& laasfil);
    ~Fillaas();
    Fillaas(const Fillaas&) = delete;
    Fillaas& operator=(const Fillaas&) = delete;
    bool Holdt() const { return holdt_; }

private:
    int fd_ = -1;
    bool holdt_ = false;
};

}  // namespace svevelab
