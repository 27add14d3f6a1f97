#include "text/fil.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace svevelab {

namespace {

std::string Mappe_Av(const std::string& filsti) {
    std::filesystem::path mappe = std::filesystem::path(filsti).parent_path();
    return mappe.empty() ? std::string(".") : mappe.string();
}

constexpr std::string_view Nyfil_Merke = ".ny-";

// A name for the new file that no other process or call uses at the same time.
std::string Midlertidig_Navn(const std::string& filsti) {
    static std::atomic<unsigned> teller{0};
    return filsti + std::string(Nyfil_Merke) + std::to_string(::getpid()) + "-" + std::to_string(teller++);
}

// The pid in "<pid>-<n>", the tail of a name Midlertidig_Navn makes; 0 for
// any other tail.
pid_t Pid_I_Nyfil_Hale(std::string_view hale) {
    const std::size_t strek = hale.find('-');
    if (strek == 0 || strek == std::string_view::npos || strek + 1 == hale.size() || strek > 9) return 0;
    for (std::size_t i = 0; i < hale.size(); ++i) {
        if (i != strek && (hale[i] < '0' || hale[i] > '9')) return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(hale.substr(0, strek))));
}

bool Lever(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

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

bool Les_Alt(int fd, std::string& bytes, std::size_t maks) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maks) return false;
    }
}

namespace {

bool Samme_Tid(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file stayed the same while it was read: same size and times
// on the open file, and still the file under the name.
bool Uendret(int fd, const struct stat& for_, const std::string& filsti) {
    struct stat etter {};
    struct stat navngitt {};
    return ::fstat(fd, &etter) == 0 && etter.st_size == for_.st_size && Samme_Tid(etter.st_mtim, for_.st_mtim) &&
           Samme_Tid(etter.st_ctim, for_.st_ctim) && ::stat(filsti.c_str(), &navngitt) == 0 &&
           navngitt.st_ino == for_.st_ino && navngitt.st_dev == for_.st_dev;
}

Filinnhold Les_Fil_En_Gang(const std::string& filsti, std::size_t maks, bool& stabil) {
    Filinnhold svar;
    stabil = true;
    // Without O_NONBLOCK opening a FIFO waits for a writer, for ever.
    int fd = ::open(filsti.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        svar.Status = errno == ENOENT ? Lesestatus::Mangler : Lesestatus::Feil;
        if (svar.Status == Lesestatus::Feil) {
            svar.Feilkode = errno;
            // A socket has a name but cannot be opened.
            svar.Spesialfil = errno == ENXIO || errno == EISDIR;
        }
        return svar;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        svar.Feilkode = errno;
    } else if (!S_ISREG(info.st_mode)) {
        svar.Spesialfil = true;
    } else if (static_cast<std::uintmax_t>(info.st_size) > maks) {
        // Told from the size alone: never read, never held in memory.
        svar.For_Stor = true;
        svar.Feilkode = EFBIG;
    }
    if (svar.Feilkode != 0 || svar.Spesialfil) {
        ::close(fd);
        svar.Status = Lesestatus::Feil;
        return svar;
    }
    svar.Status = Lesestatus::Lest;
    if (!Les_Alt(fd, svar.Bytes, maks)) {
        svar.Status = Lesestatus::Feil;
        svar.Feilkode = svar.Bytes.size() > maks ? EFBIG : errno;
        svar.For_Stor = svar.Bytes.size() > maks;
        svar.Bytes.clear();
    } else {
        stabil = Uendret(fd, info, filsti);
    }
    ::close(fd);
    return svar;
}

}  // namespace

Filinnhold Les_Fil(const std::string& filsti, std::size_t maks) {
    // A store swaps a whole new copy in; a reader caught in between reads
    // again. After a few tries the last reading stands.
    bool stabil = false;
    Filinnhold svar;
    for (int forsok = 0; forsok < 5 && !stabil; ++forsok) svar = Les_Fil_En_Gang(filsti, maks, stabil);
    return svar;
}

bool Ta_Laas_Innen(int fd, int slag, double maks_ventetid, const std::function<void()>& mens_vi_venter) {
    using Klokke = std::chrono::steady_clock;
    const auto frist = Klokke::now() + std::chrono::duration_cast<Klokke::duration>(
                                           std::chrono::duration<double>(maks_ventetid));
    for (;;) {
        if (::flock(fd, slag | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Klokke::now() >= frist) {
            errno = EWOULDBLOCK;
            return false;
        }
        if (mens_vi_venter) mens_vi_venter();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Skriveutfall Erstatt_Fil(const std::string& filsti, std::string_view bytes) {
    const std::string mappe = Mappe_Av(filsti);
    std::error_code feil;
    std::filesystem::create_directories(mappe, feil);

    std::string ny;
    int fd = -1;
    for (int forsok = 0; forsok < 100 && fd < 0; ++forsok) {
        ny = Midlertidig_Navn(filsti);
        fd = ::open(ny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return {errno};
    }
    if (fd < 0) return {EEXIST};
    // Held until the rename: the mark of a living owner.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // The errno of the first step that fails.
    int feilkode = 0;
    struct stat gammel {};
    if (::stat(filsti.c_str(), &gammel) == 0 && S_ISREG(gammel.st_mode) &&
        ::fchmod(fd, gammel.st_mode & 07777) != 0)
        feilkode = errno;
    if (feilkode == 0 && !Skriv_Alt(fd, bytes)) feilkode = errno;
    if (feilkode == 0 && ::fsync(fd) != 0) feilkode = errno;
    if (feilkode == 0 && ::rename(ny.c_str(), filsti.c_str()) != 0) feilkode = errno;
    if (feilkode != 0) {
        ::unlink(ny.c_str());
        ::close(fd);
        return {feilkode};
    }
    // The data reached the disk with the fsync; closing cannot lose it now.
    ::close(fd);
    // Make the rename itself last through a power cut.
    int mappe_fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mappe_fd >= 0) {
        ::fsync(mappe_fd);
        ::close(mappe_fd);
    }
    return {};
}

void Fjern_Etterlatte_Nyfiler(const std::string& filsti) {
    const std::filesystem::path sti(filsti);
    const std::string forstavelse = sti.filename().string() + std::string(Nyfil_Merke);
    // A folder that cannot be listed is left as it is: the store goes on.
    std::error_code feil;
    for (std::filesystem::directory_iterator mappe(Mappe_Av(filsti), feil), slutt; !feil && mappe != slutt;
         mappe.increment(feil)) {
        const std::filesystem::directory_entry& oppforing = *mappe;
        const std::string navn = oppforing.path().filename().string();
        if (navn.compare(0, forstavelse.size(), forstavelse) != 0) continue;
        // The lock alone would do but for the moment between the owner's
        // create and its lock; a living owner's pid covers that moment.
        const pid_t eier = Pid_I_Nyfil_Hale(std::string_view(navn).substr(forstavelse.size()));
        if (eier <= 0 || Lever(eier)) continue;
        const std::string kandidat = oppforing.path().string();
        int fd = ::open(kandidat.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat apnet {};
        struct stat navngitt {};
        // Only a plain file that nobody holds, and still the one under the
        // name, is removed.
        if (::fstat(fd, &apnet) == 0 && S_ISREG(apnet.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(kandidat.c_str(), &navngitt) == 0 && navngitt.st_ino == apnet.st_ino &&
            navngitt.st_dev == apnet.st_dev) {
            ::unlink(kandidat.c_str());
        }
        ::close(fd);
    }
}

Fillaas::Fillaas(const std::string& laasfil, double maks_ventetid, const std::function<void()>& mens_vi_venter) {
    std::error_code feil;
    std::filesystem::create_directories(Mappe_Av(laasfil), feil);
    constexpr int Felles = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = ::open(laasfil.c_str(), O_RDWR | O_CREAT | Felles, 0666);
    // A lock file that is there but not ours to write still locks.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
        const int skrivefeil = errno;
        fd_ = ::open(laasfil.c_str(), O_RDONLY | Felles);
        if (fd_ < 0) errno = skrivefeil;
    }
    if (fd_ < 0) {
        feilkode_ = errno;
        spesialfil_ = errno == EISDIR || errno == ENXIO;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        feilkode_ = errno;
    } else if (!S_ISREG(info.st_mode)) {
        spesialfil_ = true;
    }
    if (feilkode_ != 0 || spesialfil_) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    holdt_ = Ta_Laas_Innen(fd_, LOCK_EX, maks_ventetid, mens_vi_venter);
    if (!holdt_) {
        feilkode_ = errno;
        utlopt_ = errno == EWOULDBLOCK;
    }
}

Fillaas::~Fillaas() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace svevelab
