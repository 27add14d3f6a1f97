#include "text/fil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>

namespace svevelab {

namespace {

bool Skriv_Alt(int fd, std::string_view bytes) {
    std::size_t skrevet = 0;
    while (skrevet < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + skrevet, bytes.size() - skrevet);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        skrevet += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Mappe_Av(const std::string& filsti) {
    std::filesystem::path mappe = std::filesystem::path(filsti).parent_path();
    return mappe.empty() ? std::string(".") : mappe.string();
}

// A name for the new file that no other process or call uses at the same time.
std::string Midlertidig_Navn(const std::string& filsti) {
    static std::atomic<unsigned> teller{0};
    return filsti + ".ny-" + std::to_string(::getpid()) + "-" + std::to_string(teller++);
}

}  // namespace

Filinnhold Les_Fil(const std::string& filsti) {
    Filinnhold svar;
    int fd = ::open(filsti.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        svar.Status = errno == ENOENT ? Lesestatus::Mangler : Lesestatus::Feil;
        return svar;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        svar.Status = Lesestatus::Feil;
        return svar;
    }
    svar.Status = Lesestatus::Lest;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            svar.Status = Lesestatus::Feil;
            svar.Bytes.clear();
            break;
        }
        if (n == 0) break;
        svar.Bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return svar;
}

bool Erstatt_Fil(const std::string& filsti, std::string_view bytes) {
    const std::string mappe = Mappe_Av(filsti);
    std::error_code feil;
    std::filesystem::create_directories(mappe, feil);

    std::string ny;
    int fd = -1;
    for (int forsok = 0; forsok < 100 && fd < 0; ++forsok) {
        ny = Midlertidig_Navn(filsti);
        fd = ::open(ny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    bool ok = true;
    struct stat gammel {};
    if (::stat(filsti.c_str(), &gammel) == 0 && S_ISREG(gammel.st_mode)) {
        ok = ::fchmod(fd, gammel.st_mode & 07777) == 0;
    }
    ok = ok && Skriv_Alt(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(ny.c_str(), filsti.c_str()) == 0;
    if (!ok) {
        ::unlink(ny.c_str());
        return false;
    }
    // Make the rename itself last through a power cut.
    int mappe_fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mappe_fd >= 0) {
        ::fsync(mappe_fd);
        ::close(mappe_fd);
    }
    return true;
}

Fillaas::Fillaas(const std::string& laasfil) {
    std::error_code feil;
    std::filesystem::create_directories(Mappe_Av(laasfil), feil);
    fd_ = ::open(laasfil.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    int svar;
    do {
        svar = ::flock(fd_, LOCK_EX);
    } while (svar != 0 && errno == EINTR);
    holdt_ = svar == 0;
}

Fillaas::~Fillaas() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace svevelab
