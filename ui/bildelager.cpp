#include "ui/bildelager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

// A kept picture: this mark, the fingerprint of its source, its width and
// height, a check sum of its pixels, then the pixels, row by row.
constexpr char Merke[8] = {'S', 'V', 'B', 'I', 'L', 'D', 'E', '2'};

struct Hode {
    char merke[8];
    char fingeravtrykk[20];
    qint32 bredde;
    qint32 hoyde;
    quint64 sjekksum;
};

QByteArray Fingeravtrykk(const QByteArray& svg) {
    QCryptographicHash sum(QCryptographicHash::Sha1);
    sum.addData(svg);
    sum.addData(QByteArrayView(qVersion()));
    return sum.result();
}

// Catches damaged pixels, not a forger: a word-at-a-time mix, quick enough
// that reading a kept picture stays far cheaper than drawing it.
quint64 Sjekksum(const uchar* data, qsizetype lengde) {
    constexpr quint64 Faktor1 = 0x9E3779B185EBCA87ULL;
    constexpr quint64 Faktor2 = 0xC2B2AE3D27D4EB4FULL;
    quint64 sum = Faktor2 ^ quint64(lengde);
    qsizetype i = 0;
    for (; i + 8 <= lengde; i += 8) {
        quint64 ord;
        std::memcpy(&ord, data + i, 8);
        sum ^= ord * Faktor1;
        sum = ((sum << 31) | (sum >> 33)) * Faktor2;
    }
    for (; i < lengde; ++i) sum = (sum ^ data[i]) * Faktor1;
    return sum ^ (sum >> 29);
}

QString Filsti(const QString& mappe, const QString& navn, QSize storrelse, qreal forhold) {
    return QDir(mappe).filePath(QStringLiteral("%1-%2x%3@%4.bilde")
                                    .arg(navn)
                                    .arg(storrelse.width())
                                    .arg(storrelse.height())
                                    .arg(forhold, 0, 'g', 6));
}

// Reads exactly `lengde` bytes, or says it could not.
bool Les_Alt(int fd, void* inn, qint64 lengde) {
    auto* til = static_cast<char*>(inn);
    while (lengde > 0) {
        const ssize_t lest = ::read(fd, til, static_cast<size_t>(std::min<qint64>(lengde, 1 << 30)));
        if (lest < 0 && errno == EINTR) continue;
        if (lest <= 0) return false;
        til += lest;
        lengde -= lest;
    }
    return true;
}

bool Skriv_Alt(int fd, const void* ut, qint64 lengde) {
    const auto* fra = static_cast<const char*>(ut);
    while (lengde > 0) {
        const ssize_t skrevet = ::write(fd, fra, static_cast<size_t>(std::min<qint64>(lengde, 1 << 30)));
        if (skrevet < 0 && errno == EINTR) continue;
        if (skrevet <= 0) return false;
        fra += skrevet;
        lengde -= skrevet;
    }
    return true;
}

// Pixel memory that is all there before the pixels are read into it: the
// system hands it over in one step, not a page at a time at first touch,
// which for the menu's large pictures cost as much as the reading itself.
// Small pictures come from the ordinary heap, where memory is at hand.
QImage Bilde_Med_Minne_Klart(QSize storrelse) {
    constexpr qint64 Stor = 128 * 1024;
    const qint64 lengde = qint64(storrelse.width()) * storrelse.height() * 4;
    if (lengde < Stor) return QImage(storrelse, QImage::Format_ARGB32_Premultiplied);
    void* start = ::mmap(nullptr, size_t(lengde), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return QImage(storrelse, QImage::Format_ARGB32_Premultiplied);
    struct Minne {
        void* start;
        size_t lengde;
    };
    const auto gi_tilbake = [](void* info) {
        const auto* minne = static_cast<Minne*>(info);
        ::munmap(minne->start, minne->lengde);
        delete minne;
    };
    auto* minne = new Minne{start, size_t(lengde)};
    QImage bilde(static_cast<uchar*>(start), storrelse.width(), storrelse.height(), qsizetype(storrelse.width()) * 4,
                 QImage::Format_ARGB32_Premultiplied, gi_tilbake, minne);
    // A picture Qt refuses never took the memory over.
    if (bilde.isNull()) gi_tilbake(minne);
    return bilde;
}

struct Lukk_Fd {
    int fd;
    ~Lukk_Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QString Bildelager_Mappe() {
    const QString lager = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return lager.isEmpty() ? QString() : QDir(lager).filePath(QStringLiteral("bilder"));
}

std::optional<QImage> Hent_Lagret_Bilde(const QString& navn, QSize logisk, qreal forhold, const QByteArray& svg) {
    const QString mappe = Bildelager_Mappe();
    if (mappe.isEmpty() || logisk.isEmpty() || forhold <= 0) return std::nullopt;
    const QSize storrelse = Enhetsstorrelse(QSizeF(logisk), forhold);
    // Whatever stands at the name: a link is not followed, and a pipe or a
    // device neither blocks the opening nor is read.
    const Lukk_Fd fil{::open(QFile::encodeName(Filsti(mappe, navn, logisk, forhold)).constData(),
                             O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
    if (fil.fd < 0) return std::nullopt;
    struct stat om {};
    Hode hode{};
    const qint64 piksler = qint64(storrelse.width()) * storrelse.height() * 4;
    if (::fstat(fil.fd, &om) != 0 || !S_ISREG(om.st_mode) || qint64(om.st_size) != qint64(sizeof hode) + piksler)
        return std::nullopt;
    if (!Les_Alt(fil.fd, &hode, sizeof hode)) return std::nullopt;
    if (std::memcmp(hode.merke, Merke, sizeof Merke) != 0 || hode.bredde != storrelse.width() ||
        hode.hoyde != storrelse.height() ||
        QByteArray(hode.fingeravtrykk, sizeof hode.fingeravtrykk) != Fingeravtrykk(svg))
        return std::nullopt;
    // The pixels are read into the picture's own memory, never mapped: the
    // file may be cut short or rewritten by another start at any moment, and
    // the picture must not change or vanish with it.
    QImage bilde = Bilde_Med_Minne_Klart(storrelse);
    if (bilde.isNull() || bilde.bytesPerLine() != qsizetype(storrelse.width()) * 4) return std::nullopt;
    if (!Les_Alt(fil.fd, bilde.bits(), piksler)) return std::nullopt;
    if (Sjekksum(bilde.constBits(), piksler) != hode.sjekksum) return std::nullopt;
    bilde.setDevicePixelRatio(forhold);
    return bilde;
}

void Lagre_Bilde(const QString& navn, QSize logisk, qreal forhold, const QByteArray& svg, const QImage& bilde) {
    const QString mappe = Bildelager_Mappe();
    if (mappe.isEmpty() || bilde.isNull() || bilde.format() != QImage::Format_ARGB32_Premultiplied || forhold <= 0 ||
        bilde.size() != Enhetsstorrelse(QSizeF(logisk), forhold))
        return;
    if (!QDir().mkpath(mappe)) return;

    QByteArray piksler;
    piksler.reserve(qsizetype(bilde.width()) * bilde.height() * 4);
    for (int y = 0; y < bilde.height(); ++y)
        piksler.append(reinterpret_cast<const char*>(bilde.constScanLine(y)), qsizetype(bilde.width()) * 4);
    Hode hode;
    std::memset(&hode, 0, sizeof hode);
    std::memcpy(hode.merke, Merke, sizeof Merke);
    const QByteArray avtrykk = Fingeravtrykk(svg);
    std::memcpy(hode.fingeravtrykk, avtrykk.constData(), sizeof hode.fingeravtrykk);
    hode.bredde = bilde.width();
    hode.hoyde = bilde.height();
    hode.sjekksum = Sjekksum(reinterpret_cast<const uchar*>(piksler.constData()), piksler.size());

    // Written whole into a new file of our own, then renamed over the name:
    // a start running beside this one reads either the old file or the new,
    // and whatever stood at the name (a link, a pipe) is replaced, never
    // written through.
    const QString endelig = Filsti(mappe, navn, logisk, forhold);
    QByteArray midlertidig = QFile::encodeName(endelig) + ".XXXXXX";
    const Lukk_Fd ut{::mkostemp(midlertidig.data(), O_CLOEXEC)};
    if (ut.fd < 0) return;
    const bool skrevet = Skriv_Alt(ut.fd, &hode, sizeof hode) && Skriv_Alt(ut.fd, piksler.constData(), piksler.size());
    if (!skrevet || ::rename(midlertidig.constData(), QFile::encodeName(endelig).constData()) != 0)
        ::unlink(midlertidig.constData());
}

}  // namespace svevelab
