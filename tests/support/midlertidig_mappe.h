// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace svevelab::test {

class Midlertidig_Mappe {
public:
    Midlertidig_Mappe() {
        // mkdtemp overwrites the trailing six X in place with a unique name and creates the
        // directory, so the template must be a writable buffer.
        std::string mal = (std::filesystem::temp_directory_path() / "svevelab-XXXXXX").string();
        if (::mkdtemp(mal.data()) == nullptr) throw std::runtime_error("mkdtemp");
        sti_ = mal;
    }
    ~Midlertidig_Mappe() {
        std::error_code feil;
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind silently.
        std::filesystem::remove_all(sti_, feil);
    }
    // Copies are refused because each would remove the same directory when it goes.
    Midlertidig_Mappe(const Midlertidig_Mappe&) = delete;
    Midlertidig_Mappe& operator=(const Midlertidig_Mappe&) = delete;

    // Only joins the name to the directory; nothing is created.
    std::string Fil(const std::string& navn) const { return (sti_ / navn).string(); }
    const std::filesystem::path& Sti() const { return sti_; }

private:
    std::filesystem::path sti_;
};

inline void Skriv_Bytes(const std::string& filsti, const std::string& bytes) {
    std::ofstream ut(filsti, std::ios::binary | std::ios::trunc);
    ut.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The one check after the write also catches a file that could not be opened.
    if (!ut) throw std::runtime_error("kunne ikke skrive " + filsti);
}

inline std::string Les_Bytes(const std::string& filsti) {
    std::ifstream inn(filsti, std::ios::binary);
    // A missing or unreadable file gives an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(inn), std::istreambuf_iterator<char>());
}

}  // namespace svevelab::test
