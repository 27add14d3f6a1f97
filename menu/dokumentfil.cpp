#include "menu/dokumentfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svevelab {

namespace {

// A temporary file of our own beside `sti`: created exclusively, so it is
// neither an older file nor a link. Its path, or empty when none could be
// made; the open descriptor in `fd`.
QByteArray Ny_Midlertidig(const QString& sti, mode_t modus, int& fd) {
    const QFileInfo info(sti);
    for (int forsok = 0; forsok < 100; ++forsok) {
        const QString navn = QStringLiteral(".%1.ny-%2")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const QByteArray midl = QFile::encodeName(info.dir().filePath(navn));
        fd = ::open(midl.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (fd >= 0) return midl;
        if (errno != EEXIST) break;
    }
    fd = -1;
    return {};
}

bool Skriv_Alt(int fd, const QByteArray& bytes) {
    qsizetype skrevet = 0;
    while (skrevet < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + skrevet, static_cast<size_t>(bytes.size() - skrevet));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        skrevet += n;
    }
    return ::fsync(fd) == 0;
}

// Writes the bytes into a fresh temporary file beside `sti`; its path, or
// empty (and nothing left behind) on failure.
QByteArray Skriv_Midlertidig(const QString& sti, const QByteArray& bytes, mode_t modus) {
    int fd = -1;
    const QByteArray midl = Ny_Midlertidig(sti, modus, fd);
    if (midl.isEmpty()) return {};
    const bool skrevet = Skriv_Alt(fd, bytes);
    if (::close(fd) != 0 || !skrevet) {
        ::unlink(midl.constData());
        return {};
    }
    return midl;
}

}  // namespace

Nyfil Skriv_Ny_Fil(const QString& sti, const QByteArray& bytes, mode_t modus) {
    const QByteArray mal = QFile::encodeName(sti);
    struct stat st {};
    if (::lstat(mal.constData(), &st) == 0) return Nyfil::Finnes;
    const QByteArray midl = Skriv_Midlertidig(sti, bytes, modus);
    if (midl.isEmpty()) return Nyfil::Feil;
    // A hard link fails when the name is taken, by anything, links included.
    const int svar = ::link(midl.constData(), mal.constData());
    const int feil = errno;
    ::unlink(midl.constData());
    if (svar == 0) return Nyfil::Skrevet;
    if (feil == EEXIST) return Nyfil::Finnes;
    if (feil != EPERM && feil != EOPNOTSUPP && feil != ENOSYS) return Nyfil::Feil;

    // A file system without hard links: create the name exclusively and
    // write into it; a failed write takes the file away again.
    const int fd = ::open(mal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0) return errno == EEXIST ? Nyfil::Finnes : Nyfil::Feil;
    const bool skrevet = Skriv_Alt(fd, bytes);
    if (::close(fd) != 0 || !skrevet) {
        ::unlink(mal.constData());
        return Nyfil::Feil;
    }
    return Nyfil::Skrevet;
}

bool Erstatt_Dokumentfil(const QString& sti, const QByteArray& bytes, mode_t modus) {
    const QByteArray midl = Skriv_Midlertidig(sti, bytes, modus);
    if (midl.isEmpty()) return false;
    // rename replaces the name itself; a link there is not followed.
    if (std::rename(midl.constData(), QFile::encodeName(sti).constData()) != 0) {
        ::unlink(midl.constData());
        return false;
    }
    return true;
}

}  // namespace svevelab
