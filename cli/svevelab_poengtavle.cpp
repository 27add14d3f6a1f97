// svevelab-poengtavle: stores one result in the score board that every
// account on the machine shares. Installed set-group-id "games"; the board
// directory is compiled in and nothing from the caller or the environment
// decides where it writes.
//
//   svevelab-poengtavle NAVN VIND BAKKETEMP LAST TEMP1 MIN1 [TEMP2 MIN2]
//   sudo svevelab-poengtavle --tom
//
// NAVN is the pilot name (UTF-8, 1 to 25 characters); the rest is the
// flight as flown: wind profile 1, 2 or 3, ground temperature 5 or -10 (°C),
// the load (kg), and the phase plan (°C and minutes) as the program's entry
// fields read it. The helper checks the plan with the program's own rules,
// flies it, and stores the score that flight earns with today's date; it
// writes a line of who stored what in the store log. --tom (root only)
// empties the board and makes any of its files that is missing or damaged
// again. Exit status 0 when done; every refusal has a status of its own
// (score/poengtavle.h) and a line on standard error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <grp.h>
#include <pwd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "score/poengtavle.h"

#ifndef SVEVELAB_POENGTAVLE_MAPPE
#error "SVEVELAB_POENGTAVLE_MAPPE must name the board directory at build time"
#endif

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer (the test build of CI): the leak check must stop
// the process's threads, which a set-group-id process does not allow, and
// it would turn every store into a failure at exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

#ifndef SVEVELAB_POENGTAVLE_VENTETID
// Longer than this, and the program has already told the pupil that the
// board is busy.
#define SVEVELAB_POENGTAVLE_VENTETID 3.0
#endif
constexpr double Maks_Ventetid = SVEVELAB_POENGTAVLE_VENTETID;

// A privileged program must not let a later open() land on standard input,
// output or error when the caller closed them.
void Sikre_Standardstrommer() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0) {
            const int ny = ::open("/dev/null", O_RDWR);
            if (ny < 0) std::_Exit(static_cast<int>(svevelab::Tavlesvar::Skrivefeil));
            if (ny != fd) {
                ::dup2(ny, fd);
                ::close(ny);
            }
        }
    }
}

// The account that runs the helper, from the real user id (never from the
// environment, which the caller sets).
std::string Konto() {
    if (const passwd* bruker = ::getpwuid(::getuid())) return bruker->pw_name;
    return std::to_string(::getuid());
}

svevelab::Tavlesvar Tom(double maks_ventetid) {
    if (::getuid() != 0 || ::geteuid() != 0) return svevelab::Tavlesvar::Bare_Root;
    const group* games = ::getgrnam("games");
    if (!games) return svevelab::Tavlesvar::Tavla_Ikke_I_Orden;
    return svevelab::Tom_Tavle(SVEVELAB_POENGTAVLE_MAPPE, games->gr_gid, maks_ventetid);
}

}  // namespace

int main(int argc, char** argv) {
    using svevelab::Tavlesvar;
    Sikre_Standardstrommer();
    ::clearenv();
    ::umask(022);

    Tavlesvar svar = Tavlesvar::Feil_Bruk;
    if (argc == 2 && std::string(argv[1]) == "--tom") {
        svar = Tom(Maks_Ventetid);
    } else if (argc == 7 || argc == 9) {
        const std::vector<std::string> plan(argv + 2, argv + argc);
        svar = svevelab::Lagre_Flytur_I_Tavle(SVEVELAB_POENGTAVLE_MAPPE, argv[1], plan, Konto(), Maks_Ventetid);
    }
    if (svar != Tavlesvar::Lagret) {
        const auto tekst = svevelab::Tavlesvar_Tekst(svar);
        std::fprintf(stderr, "svevelab-poengtavle: %.*s\n", static_cast<int>(tekst.size()), tekst.data());
    }
    return static_cast<int>(svar);
}
