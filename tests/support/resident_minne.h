// The resident memory of this process in kB, as the kernel counts it in
// /proc/self/statm; -1 when it cannot be read. Shared by the soak test and
// the benchmarks, so all measure alike.
#pragma once

#include <QFile>
#include <QList>

#include <malloc.h>
#include <unistd.h>

namespace svevelab::test {

inline long Resident_Kb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> felt = statm.readAll().split(' ');
    if (felt.size() < 2) return -1;
    return felt[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program has allocated and not freed, in kB (the C library's
// count, on the heap and in mappings of its own): unlike the resident
// memory, it does not move with what the allocator keeps or gives back.
inline long I_Bruk_Kb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

}  // namespace svevelab::test
