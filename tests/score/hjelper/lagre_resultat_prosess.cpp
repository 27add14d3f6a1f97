// Stores one score entry as a separate copy of the program would: used by
// the test of copies that land at the same moment.
//
//   lagre_resultat_prosess FIL VINDPROFIL BAKKETEMP POST
//
// Waits until its standard input closes (the starting gun), then calls
// Lagre_Resultat once; exits with the number of its outcome (0: stored).
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "score/poeng.h"

int main(int argc, char** argv) {
    if (argc != 5) return 1;
    svevelab::Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(std::atoi(argv[2]));
    data.Bakketemp = std::strtof(argv[3], nullptr);
    char tegn;
    while (::read(0, &tegn, 1) > 0) {
    }
    return static_cast<int>(svevelab::Lagre_Resultat(argv[1], data, argv[4]).Utfall);
}
