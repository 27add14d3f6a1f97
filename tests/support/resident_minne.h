// The resident memory of this process in kB, as the kernel counts it in
// /proc/self/statm; -1 when it cannot be read. Shared by the soak test and
// the benchmarks, so all measure alike.
#pragma once

#include <QFile>
#include <QList>

#include <unistd.h>

namespace svevelab::test {

inline long Resident_Kb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> felt = statm.readAll().split(' ');
    if (felt.size() < 2) return -1;
    return felt[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace svevelab::test
