// svevelab-poengtavle: stores one result in the score board that every
// account on the machine shares. Installed set-group-id "games"; the board
// directory is compiled in and nothing from the caller or the environment
// decides where it writes.
//
//   svevelab-poengtavle NØKKEL NAVN POENG DATO
//
// NØKKEL is one of the 18 score keys (it names the weather situation), NAVN
// the pilot name (UTF-8, at most 25 characters), POENG the score text and
// DATO the date. Exit status 0 when stored; every refusal has a status of
// its own (score/poengtavle.h) and a line on standard error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
    using svevelab::Tavlesvar;
    Sikre_Standardstrommer();
    ::clearenv();
    ::umask(022);

    Tavlesvar svar = Tavlesvar::Feil_Antall_Argumenter;
    if (argc == 5) {
        svar = svevelab::Lagre_Felter_I_Tavle(SVEVELAB_POENGTAVLE_MAPPE, argv[1], argv[2], argv[3],
                                             argv[4], Maks_Ventetid);
    }
    if (svar != Tavlesvar::Lagret) {
        const auto tekst = svevelab::Tavlesvar_Tekst(svar);
        std::fprintf(stderr, "svevelab-poengtavle: %.*s\n", static_cast<int>(tekst.size()), tekst.data());
    }
    return static_cast<int>(svar);
}
