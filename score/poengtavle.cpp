#include "score/poengtavle.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "score/poeng.h"
#include "score/tavleflytur.h"
#include "text/fil.h"
#include "text/tegnsett.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

// Bytes of Windows-1252 that are control characters: C0, DEL, and the five
// unassigned bytes that Fra_Cp1252 turns into C1 controls.
bool Er_Kontrolltegn(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Spaces of every kind the code page has: the plain one and the no-break.
bool Er_Blank(unsigned char b) { return b == ' ' || b == 0xA0; }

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

// The board's files are opened by name in the directory, never through a
// link, never waiting on a FIFO, never created.
constexpr int Flagg = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Writes the whole of `bytes` as the file's only content.
bool Skriv_Som_Hele_Fila(int fd, std::string_view bytes) {
    // The file may have held a longer board: it must end where this one ends.
    if (::ftruncate(fd, 0) != 0) return false;
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    return Skriv_Alt(fd, bytes) && ::fsync(fd) == 0;
}

// Adds a line to the store log; once the log has grown past its bound the
// older lines move to the second file (the two exchange names, and the new
// log starts empty), or, when that file is gone, are dropped.
void Logg_Lagring(int katalog, std::string_view linje) {
    if (linje.empty()) return;
    const Fd logg(::openat(katalog, Tavle_Logg, O_WRONLY | O_APPEND | Flagg));
    if (!logg.Apen() || !Vanlig_Enkel_Fil(*logg)) return;
    struct stat info {};
    if (::fstat(*logg, &info) != 0) return;
    const Fd eldre(::openat(katalog, Tavle_Logg_Eldre, O_WRONLY | O_APPEND | Flagg));
    int skriv = *logg;
    if (static_cast<std::size_t>(info.st_size) + linje.size() > Tavle_Logg_Maks) {
        if (eldre.Apen() && Vanlig_Enkel_Fil(*eldre) &&
            ::renameat2(katalog, Tavle_Logg, katalog, Tavle_Logg_Eldre, RENAME_EXCHANGE) == 0) {
            skriv = *eldre;
        }
        if (::ftruncate(skriv, 0) != 0) return;
    }
    Skriv_Alt(skriv, linje);
    ::fsync(skriv);
}

Tavlesvar Som_Tavlesvar(Tavleflyging_Utfall utfall) {
    switch (utfall) {
        case Tavleflyging_Utfall::Paa_Maalet: return Tavlesvar::Lagret;
        case Tavleflyging_Utfall::Ukjent_Vaer: return Tavlesvar::Ukjent_Vaer;
        case Tavleflyging_Utfall::Feil_Bruk: return Tavlesvar::Feil_Bruk;
        case Tavleflyging_Utfall::Plan_Avvist: return Tavlesvar::Plan_Avvist;
        case Tavleflyging_Utfall::Ikke_Paa_Maalet: return Tavlesvar::Ikke_Paa_Maalet;
    }
    return Tavlesvar::Feil_Bruk;
}

}  // namespace

std::string_view Tavlesvar_Tekst(Tavlesvar svar) {
    switch (svar) {
        case Tavlesvar::Lagret: return "resultatet er lagret";
        case Tavlesvar::Feil_Bruk:
            return "bruk: svevelab-poengtavle NAVN VIND BAKKETEMP LAST TEMP1 MIN1 [TEMP2 MIN2]"
                   " | svevelab-poengtavle --tom";
        case Tavlesvar::Ukjent_Vaer: return "ukjent vær";
        case Tavlesvar::Ugyldig_Navn: return "ugyldig pilotnavn";
        case Tavlesvar::Plan_Avvist: return "lasten eller planen ville blitt avvist av programmet";
        case Tavlesvar::Ikke_Paa_Maalet: return "planen ender ikke på målet";
        case Tavlesvar::Tavla_Ikke_I_Orden:
            return "resultattavla er ikke i orden (læreren kan rette den med: sudo svevelab-poengtavle --tom)";
        case Tavlesvar::Skrivefeil: return "resultattavla kunne ikke skrives";
        case Tavlesvar::Opptatt: return "resultattavla er opptatt";
        case Tavlesvar::Bare_Root: return "bare root kan tømme resultattavla";
        case Tavlesvar::Tavla_For_Stor: return "resultattavla er altfor stor til å være en resultattavle";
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
    bool noe_synlig = false;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (Er_Kontrolltegn(b)) return false;
        noe_synlig = noe_synlig || !Er_Blank(b);
    }
    return noe_synlig;
}

std::string Tavlenavn(std::string_view navn) {
    std::string bytes = Til_Cp1252(navn);
    if (bytes.size() > static_cast<std::size_t>(Tavle_Navn_Maks)) bytes.resize(Tavle_Navn_Maks);
    for (char& c : bytes) {
        if (Er_Kontrolltegn(static_cast<unsigned char>(c))) c = ' ';
    }
    return Fra_Cp1252(bytes);
}

std::string Tavlelogg_Linje(const std::tm& tid, std::string_view konto, std::string_view vaer,
                            std::string_view navn, std::string_view poeng) {
    char tidspunkt[40];
    std::snprintf(tidspunkt, sizeof tidspunkt, "%04d-%02d-%02d %02d:%02d:%02d", tid.tm_year + 1900, tid.tm_mon + 1,
                  tid.tm_mday, tid.tm_hour, tid.tm_min, tid.tm_sec);
    std::string linje = tidspunkt;
    for (std::string_view felt : {konto, vaer, navn, poeng}) {
        linje += '\t';
        // A field never breaks the line or its columns.
        for (char c : felt) linje += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
    return linje + "\n";
}

Tavlesvar Lagre_I_Tavle(const std::string& mappe, const Vaersituasjon& situasjon, std::string_view post,
                        std::string_view logglinje, double maks_ventetid) {
    const Fd katalog(::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!katalog.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;

    const Fd laas(::openat(*katalog, Tavle_Laas, O_RDWR | Flagg));
    if (!laas.Apen() || !Vanlig_Enkel_Fil(*laas)) return Tavlesvar::Tavla_Ikke_I_Orden;
    if (!Ta_Laas_Innen(*laas, LOCK_EX, maks_ventetid)) return Tavlesvar::Opptatt;

    // The board as it is; a deleted board counts as an empty one.
    std::string innhold;
    bool tavla_finnes = true;
    {
        const Fd tavle(::openat(*katalog, Tavle_Fil, O_RDONLY | Flagg));
        if (!tavle.Apen() && errno == ENOENT) {
            tavla_finnes = false;
        } else {
            if (!tavle.Apen() || !Vanlig_Enkel_Fil(*tavle)) return Tavlesvar::Tavla_Ikke_I_Orden;
            struct stat info {};
            if (::fstat(*tavle, &info) != 0) return Tavlesvar::Tavla_Ikke_I_Orden;
            // Told from the size alone, before anything is read.
            if (static_cast<std::size_t>(info.st_size) > Poengfil_Maks_Bytes) return Tavlesvar::Tavla_For_Stor;
            if (!Les_Alt(*tavle, innhold, Poengfil_Maks_Bytes)) {
                return innhold.size() > Poengfil_Maks_Bytes ? Tavlesvar::Tavla_For_Stor : Tavlesvar::Skrivefeil;
            }
        }
    }

    Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(situasjon.Vindprofil);
    data.Bakketemp = situasjon.Bakketemp;
    const auto nytt = Med_Rangert_Post(std::move(innhold), data, post);
    if (!nytt) return Tavlesvar::Ukjent_Vaer;

    const Fd reserve(::openat(*katalog, Tavle_Reserve, O_RDWR | Flagg));
    if (reserve.Apen()) {
        if (!Vanlig_Enkel_Fil(*reserve)) return Tavlesvar::Tavla_Ikke_I_Orden;
        // The spare is nobody's board until the exchange below, so a crash
        // while it is being written leaves the board as it was.
        if (!Skriv_Som_Hele_Fila(*reserve, *nytt)) return Tavlesvar::Skrivefeil;
        const int flyttet = tavla_finnes
                                ? ::renameat2(*katalog, Tavle_Reserve, *katalog, Tavle_Fil, RENAME_EXCHANGE)
                                : ::renameat2(*katalog, Tavle_Reserve, *katalog, Tavle_Fil, RENAME_NOREPLACE);
        if (flyttet != 0) return Tavlesvar::Skrivefeil;
    } else {
        if (errno != ENOENT || !tavla_finnes) return Tavlesvar::Tavla_Ikke_I_Orden;
        // No spare to write into: the board is rewritten where it stands, so
        // that stores go on until the teacher's command brings the spare back.
        const Fd tavle(::openat(*katalog, Tavle_Fil, O_RDWR | Flagg));
        if (!tavle.Apen() || !Vanlig_Enkel_Fil(*tavle)) return Tavlesvar::Tavla_Ikke_I_Orden;
        if (::pwrite(*tavle, nytt->data(), nytt->size(), 0) != static_cast<ssize_t>(nytt->size()) ||
            ::ftruncate(*tavle, static_cast<off_t>(nytt->size())) != 0 || ::fsync(*tavle) != 0) {
            return Tavlesvar::Skrivefeil;
        }
    }
    ::fsync(*katalog);
    Logg_Lagring(*katalog, logglinje);
    return Tavlesvar::Lagret;
}

Tavlesvar Lagre_Flytur_I_Tavle(const std::string& mappe, std::string_view navn,
                               const std::vector<std::string>& plan, std::string_view konto,
                               double maks_ventetid) {
    if (plan.size() != 5 && plan.size() != 7) return Tavlesvar::Feil_Bruk;
    if (!Gyldig_Tavlenavn(navn)) return Tavlesvar::Ugyldig_Navn;
    const Tavleflyging flyging = Fly_Tavleplan(plan);
    if (flyging.Utfall != Tavleflyging_Utfall::Paa_Maalet) return Som_Tavlesvar(flyging.Utfall);

    const std::time_t naa = std::time(nullptr);
    std::tm tid{};
    ::localtime_r(&naa, &tid);
    const auto nokler = Resultat_Nokler(flyging.Data.Vindprofil, flyging.Data.Bakketemp);
    if (!nokler) return Tavlesvar::Ukjent_Vaer;
    const std::string& nokkel = (*nokler)[0];
    const std::string vaer = nokkel.substr(0, nokkel.size() - std::string_view("_Nr1").size());
    const std::string poeng = Komma_Til_Punktum(flyging.Poengtekst);
    return Lagre_I_Tavle(mappe, Vaersituasjon{flyging.Data.Vindprofil, flyging.Data.Bakketemp},
                         Resultatpost(flyging.Poengtekst, navn, Norsk_Dato(tid)),
                         Tavlelogg_Linje(tid, konto, vaer, navn, poeng), maks_ventetid);
}

namespace {

// Makes sure a file of the board is a plain file of one name with the given
// owner group and mode; made anew (empty) when it is missing, a link or
// anything else that is no plain file. Gives the open file, or -1.
int Gjenopprett_Fil(int katalog, const char* navn, unsigned gruppe, mode_t modus) {
    struct stat info {};
    if (::fstatat(katalog, navn, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        (!S_ISREG(info.st_mode) || info.st_nlink != 1)) {
        if (S_ISDIR(info.st_mode)) {
            if (::unlinkat(katalog, navn, AT_REMOVEDIR) != 0) return -1;
        } else if (::unlinkat(katalog, navn, 0) != 0) {
            return -1;
        }
    }
    const int fd = ::openat(katalog, navn, O_RDWR | O_CREAT | Flagg, modus);
    if (fd < 0) return -1;
    if (!Vanlig_Enkel_Fil(fd) || ::fchown(fd, 0, gruppe) != 0 || ::fchmod(fd, modus) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

Tavlesvar Tom_Tavle(const std::string& mappe, unsigned gruppe, double maks_ventetid) {
    ::mkdir(mappe.c_str(), 02775);
    const Fd katalog(::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!katalog.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;
    if (::fchown(*katalog, 0, gruppe) != 0 || ::fchmod(*katalog, 02775) != 0) return Tavlesvar::Skrivefeil;

    const Fd laas(Gjenopprett_Fil(*katalog, Tavle_Laas, gruppe, 0660));
    if (!laas.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;
    if (!Ta_Laas_Innen(*laas, LOCK_EX, maks_ventetid)) return Tavlesvar::Opptatt;

    for (const char* navn : {Tavle_Fil, Tavle_Reserve}) {
        const Fd fil(Gjenopprett_Fil(*katalog, navn, gruppe, 0664));
        if (!fil.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;
        if (!Skriv_Som_Hele_Fila(*fil, "")) return Tavlesvar::Skrivefeil;
    }
    for (const char* navn : {Tavle_Logg_Eldre, Tavle_Logg}) {
        const Fd fil(Gjenopprett_Fil(*katalog, navn, gruppe, 0664));
        if (!fil.Apen()) return Tavlesvar::Tavla_Ikke_I_Orden;
    }
    ::fsync(*katalog);
    const std::time_t naa = std::time(nullptr);
    std::tm tid{};
    ::localtime_r(&naa, &tid);
    Logg_Lagring(*katalog, Tavlelogg_Linje(tid, "root", "-", "(resultattavla er tømt)", "-"));
    return Tavlesvar::Lagret;
}

}  // namespace svevelab
