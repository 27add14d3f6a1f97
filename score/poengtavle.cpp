#include "score/poengtavle.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include "score/poeng.h"
#include "text/fil.h"
#include "text/tegnsett.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

// A board is a few hundred bytes; anything far larger is not ours.
constexpr off_t Tavle_Maks_Bytes = 1 << 20;

// Bytes of Windows-1252 that are control characters: C0, DEL, and the five
// unassigned bytes that Fra_Cp1252 turns into C1 controls.
bool Er_Kontrolltegn(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

bool Er_Siffer(char c) { return c >= '0' && c <= '9'; }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int operator*() const { return fd_; }
    bool Apen() const { return fd_ >= 0; }

private:
    int fd_;
};

// One of the board's files: there, a plain file, not a link, one name only.
bool Vanlig_Enkel_Fil(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

bool Ta_Laas(int fd, int slag, double maks_ventetid) {
    using Klokke = std::chrono::steady_clock;
    const auto frist = Klokke::now() + std::chrono::duration<double>(maks_ventetid);
    for (;;) {
        if (::flock(fd, slag | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Klokke::now() >= frist) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool Les_Tavla(int fd, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size > Tavle_Maks_Bytes) return false;
    return Les_Alt(fd, bytes, static_cast<std::size_t>(Tavle_Maks_Bytes));
}

}  // namespace

std::string_view Tavlesvar_Tekst(Tavlesvar svar) {
    switch (svar) {
        case Tavlesvar::Lagret: return "resultatet er lagret";
        case Tavlesvar::Feil_Antall_Argumenter:
            return "bruk: svevelab-poengtavle NØKKEL NAVN POENG DATO";
        case Tavlesvar::Ukjent_Nokkel: return "ukjent værnøkkel";
        case Tavlesvar::Ugyldig_Navn: return "ugyldig pilotnavn";
        case Tavlesvar::Ugyldig_Poeng: return "ugyldig poengsum";
        case Tavlesvar::Ugyldig_Dato: return "ugyldig dato";
        case Tavlesvar::Tavla_Ikke_I_Orden: return "resultattavla er ikke i orden";
        case Tavlesvar::Skrivefeil: return "resultattavla kunne ikke skrives";
        case Tavlesvar::Opptatt: return "resultattavla er opptatt";
    }
    return "ukjent svar";
}

std::optional<Vaersituasjon> Situasjon_For_Nokkel(std::string_view nokkel) {
    const std::array<std::pair<int, float>, 6> situasjoner = {{{Vindprofil_Variabel, Bakketemp_Hoy},
                                                                {Vindprofil_Jevn, Bakketemp_Hoy},
                                                                {Vindprofil_Okende, Bakketemp_Hoy},
                                                                {Vindprofil_Variabel, Bakketemp_Lav},
                                                                {Vindprofil_Jevn, Bakketemp_Lav},
                                                                {Vindprofil_Okende, Bakketemp_Lav}}};
    for (const auto& [vind, temp] : situasjoner) {
        const auto nokler = Resultat_Nokler(vind, temp);
        for (const std::string& kjent : *nokler) {
            if (kjent == nokkel) return Vaersituasjon{vind, temp};
        }
    }
    return std::nullopt;
}

bool Gyldig_Tavlenavn(std::string_view navn) {
    const std::string bytes = Til_Cp1252(navn);
    // Anything outside the code page, or broken UTF-8, comes back changed.
    if (Fra_Cp1252(bytes) != navn) return false;
    if (bytes.size() > static_cast<std::size_t>(Tavle_Navn_Maks)) return false;
    for (char c : bytes) {
        if (Er_Kontrolltegn(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string Tavlenavn(std::string_view navn) {
    std::string bytes = Til_Cp1252(navn);
    if (bytes.size() > static_cast<std::size_t>(Tavle_Navn_Maks)) bytes.resize(Tavle_Navn_Maks);
    for (char& c : bytes) {
        if (Er_Kontrolltegn(static_cast<unsigned char>(c))) c = ' ';
    }
    return Fra_Cp1252(bytes);
}

bool Gyldig_Poengtekst(std::string_view poeng) {
    const std::size_t skille = poeng.find_first_of(".,");
    const std::string_view heltall = poeng.substr(0, skille);
    const std::string_view desimaler =
        skille == std::string_view::npos ? std::string_view() : poeng.substr(skille + 1);
    if (heltall.size() > 4 || desimaler.size() > 3) return false;
    if (heltall.empty() && desimaler.empty()) return false;
    for (std::string_view del : {heltall, desimaler}) {
        for (char c : del) {
            if (!Er_Siffer(c)) return false;
        }
    }
    const double tall = Les_Ledende_Tall(Komma_Til_Punktum(poeng));
    return tall > 0 && tall < 10000;
}

bool Gyldig_Dato(std::string_view dato) {
    if (dato.empty() || dato.size() > 20) return false;
    bool siffer = false;
    for (char c : dato) {
        if (Er_Siffer(c)) {
            siffer = true;
        } else if (c != '.' && c != '/' && c != '-' && c != ' ') {
            return false;
        }
    }
    return siffer;
}

Tavlesvar Sjekk_Felter(std::string_view nokkel, std::string_view navn, std::string_view poeng,
                       std::string_view dato) {
    if (!Situasjon_For_Nokkel(nokkel)) return Tavlesvar::Ukjent_Nokkel;
    if (!Gyldig_Tavlenavn(navn)) return Tavlesvar::Ugyldig_Navn;
    if (!Gyldig_Poengtekst(poeng)) return Tavlesvar::Ugyldig_Poeng;
    if (!Gyldig_Dato(dato)) return Tavlesvar::Ugyldig_Dato;
    return Tavlesvar::Lagret;
}

Tavlesvar Lagre_I_Tavle(const std::string& mappe, const Vaersituasjon& situasjon,
                        std::string_view post, double maks_ventetid) {
    const Fd katalog(::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!katalog.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;

    // The lock file, the board and its spare are opened by name in the
    // directory, never through a link, and never created.
    const int flagg = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const Fd laas(::openat(*katalog, Tavle_Laas, O_RDWR | flagg));
    if (!laas.Apen() || !Vanlig_Enkel_Fil(*laas)) return Tavlesvar::Tavla_Ikke_I_Orden;
    if (!Ta_Laas(*laas, LOCK_EX, maks_ventetid)) return Tavlesvar::Opptatt;

    std::string innhold;
    {
        const Fd tavle(::openat(*katalog, Tavle_Fil, O_RDONLY | flagg));
        if (!tavle.Apen() || !Vanlig_Enkel_Fil(*tavle)) return Tavlesvar::Tavla_Ikke_I_Orden;
        if (!Les_Tavla(*tavle, innhold)) return Tavlesvar::Tavla_Ikke_I_Orden;
    }

    Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(situasjon.Vindprofil);
    data.Bakketemp = situasjon.Bakketemp;
    const auto nytt = Med_Rangert_Post(std::move(innhold), data, post);
    if (!nytt) return Tavlesvar::Ukjent_Nokkel;

    {
        const Fd reserve(::openat(*katalog, Tavle_Reserve, O_RDWR | flagg));
        if (!reserve.Apen() || !Vanlig_Enkel_Fil(*reserve)) return Tavlesvar::Tavla_Ikke_I_Orden;
        // The spare is nobody's board until the exchange below, so a crash
        // while it is being written leaves the board as it was.
        if (::ftruncate(*reserve, 0) != 0 || !Skriv_Alt(*reserve, *nytt) || ::fsync(*reserve) != 0) {
            return Tavlesvar::Skrivefeil;
        }
    }
    if (::renameat2(*katalog, Tavle_Reserve, *katalog, Tavle_Fil, RENAME_EXCHANGE) != 0) {
        return Tavlesvar::Skrivefeil;
    }
    ::fsync(*katalog);
    return Tavlesvar::Lagret;
}

Tavle_Leselaas::Tavle_Leselaas(const std::string& mappe, double maks_ventetid) {
    const std::string sti = mappe + "/" + Tavle_Laas;
    fd_ = ::open(sti.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return;
    holdt_ = Vanlig_Enkel_Fil(fd_) && Ta_Laas(fd_, LOCK_SH, maks_ventetid);
}

Tavle_Leselaas::~Tavle_Leselaas() {
    if (fd_ >= 0) ::close(fd_);
}

Tavlesvar Lagre_Felter_I_Tavle(const std::string& mappe, std::string_view nokkel,
                               std::string_view navn, std::string_view poeng,
                               std::string_view dato, double maks_ventetid) {
    const Tavlesvar sjekk = Sjekk_Felter(nokkel, navn, poeng, dato);
    if (sjekk != Tavlesvar::Lagret) return sjekk;
    return Lagre_I_Tavle(mappe, *Situasjon_For_Nokkel(nokkel), Resultatpost(poeng, navn, dato),
                         maks_ventetid);
}

}  // namespace svevelab
