// What the tests of the file routines and of the score store need from the
// file system: the names in a folder, and a file size limit for the child
// process (barneprosess.h) that a store runs in.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace svevelab::test {

// The names of everything in the folder, sorted.
inline std::vector<std::string> Navn_I(const std::filesystem::path& mappe) {
    std::vector<std::string> navn;
    for (const auto& e : std::filesystem::directory_iterator(mappe)) navn.push_back(e.path().filename().string());
    std::sort(navn.begin(), navn.end());
    return navn;
}

// Limits the size of the files this process writes; false when it cannot.
// Past the limit a write kills the process with SIGXFSZ, unless the signal
// is ignored: then the write fails with EFBIG.
inline bool Begrens_Filstorrelse(rlim_t byte) {
    struct rlimit grense {};
    grense.rlim_cur = byte;
    grense.rlim_max = RLIM_INFINITY;
    return ::setrlimit(RLIMIT_FSIZE, &grense) == 0;
}

}  // namespace svevelab::test
