#include "text/ny_fil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "text/fil.h"

namespace svevelab {

namespace {

// The length of the UTF-8 sequence that starts at `i`, or 0 when it is not
// a valid one.
std::size_t Sekvenslengde(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) n = 2;
    else if ((b & 0xF0) == 0xE0) n = 3;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (n == 3 && ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0))) return 0;  // overlong, surrogate
    if (n == 4 && ((b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90))) return 0;
    // C1 control characters (U+0080..U+009F)
    if (n == 2 && b == 0xC2 && b1 < 0xA0) return 0;
    return n;
}

}  // namespace

std::string Trygt_Filnavn(std::string_view navn) {
    std::string ut;
    int tegn = 0;
    bool blank_venter = false;
    for (std::size_t i = 0; i < navn.size() && tegn < Filnavn_Maks;) {
        const std::size_t n = Sekvenslengde(navn, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const char c = navn[i];
        if (n == 1) {
            const auto b = static_cast<unsigned char>(c);
            if (c == ' ' || b < 0x20 || b == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
                // Separators and control characters become one blank, so
                // "Kari/Ola" stays two words.
                blank_venter = !ut.empty();
                i += 1;
                continue;
            }
            if (c == '.' && (ut.empty() || ut.back() == '.' || blank_venter)) {
                i += 1;
                continue;
            }
        }
        if (blank_venter) {
            if (tegn + 1 >= Filnavn_Maks) break;
            ut += ' ';
            ++tegn;
            blank_venter = false;
        }
        ut.append(navn.substr(i, n));
        ++tegn;
        i += n;
    }
    // A trailing dot or blank confuses other systems.
    while (!ut.empty() && (ut.back() == '.' || ut.back() == ' ')) ut.pop_back();
    return ut;
}

Ny_Fil_Utfall Lagre_Ny_Fil(const std::string& mappe, std::string_view grunnavn, std::string_view etternavn,
                           std::string_view bytes) {
    std::string navn = Trygt_Filnavn(grunnavn);
    if (navn.empty()) navn = "Svevelab";
    const std::string ende(etternavn);

    for (int nummer = 1; nummer <= 9999; ++nummer) {
        const std::string sti =
            mappe + "/" + navn + (nummer > 1 ? " (" + std::to_string(nummer) + ")" : std::string()) + ende;
        // O_EXCL: the name is ours only if nobody had it, links included.
        const int fd = ::open(sti.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {errno, {}};
        }
        int feil = 0;
        if (!Skriv_Alt(fd, bytes)) feil = errno ? errno : EIO;
        if (feil == 0 && ::fsync(fd) != 0 && errno != EINVAL) feil = errno;
        if (::close(fd) != 0 && feil == 0 && errno != EINTR) feil = errno;
        if (feil != 0) {
            ::unlink(sti.c_str());  // a half file is worse than none
            return {feil, {}};
        }
        return {0, sti};
    }
    return {EEXIST, {}};
}

}  // namespace svevelab
