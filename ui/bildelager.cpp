#include "ui/bildelager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>
#include <memory>

#include "platform/skjermforhold.h"

namespace svevelab {

namespace {

// A kept picture: this mark, the fingerprint of its source, its width and
// height, then its pixels, row by row.
constexpr char Merke[8] = {'S', 'V', 'B', 'I', 'L', 'D', 'E', '1'};

struct Hode {
    char merke[8];
    char fingeravtrykk[20];
    qint32 bredde;
    qint32 hoyde;
};

QByteArray Fingeravtrykk(const QByteArray& svg) {
    QCryptographicHash sum(QCryptographicHash::Sha1);
    sum.addData(svg);
    sum.addData(QByteArrayView(qVersion()));
    return sum.result();
}

QString Filsti(const QString& mappe, const QString& navn, QSize storrelse, qreal forhold) {
    return QDir(mappe).filePath(QStringLiteral("%1-%2x%3@%4.bilde")
                                    .arg(navn)
                                    .arg(storrelse.width())
                                    .arg(storrelse.height())
                                    .arg(forhold, 0, 'g', 6));
}

}  // namespace

QString Bildelager_Mappe() {
    const QString lager = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return lager.isEmpty() ? QString() : QDir(lager).filePath(QStringLiteral("bilder"));
}

std::optional<QImage> Hent_Lagret_Bilde(const QString& navn, QSize logisk, qreal forhold, const QByteArray& svg) {
    const QString mappe = Bildelager_Mappe();
    if (mappe.isEmpty() || logisk.isEmpty() || forhold <= 0) return std::nullopt;
    const QSize storrelse = Enhetsstorrelse(QSizeF(logisk), forhold);
    auto fil = std::make_unique<QFile>(Filsti(mappe, navn, logisk, forhold));
    if (!fil->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    Hode hode{};
    const qint64 piksler = qint64(storrelse.width()) * storrelse.height() * 4;
    if (fil->size() != qint64(sizeof hode) + piksler) return std::nullopt;
    if (fil->read(reinterpret_cast<char*>(&hode), sizeof hode) != qint64(sizeof hode)) return std::nullopt;
    if (std::memcmp(hode.merke, Merke, sizeof Merke) != 0 || hode.bredde != storrelse.width() ||
        hode.hoyde != storrelse.height() ||
        QByteArray(hode.fingeravtrykk, sizeof hode.fingeravtrykk) != Fingeravtrykk(svg))
        return std::nullopt;
    // The pixels stay in the file, mapped: nothing is copied, and a page is
    // read only when the picture is first drawn. The mapping is private (a
    // change to the picture changes a copy of the page, never the file) and
    // lives as long as the image; the file is only ever replaced whole
    // (Lagre_Bilde), never changed in place, so the pixels stay as kept.
    uchar* data = fil->map(sizeof hode, piksler, QFileDevice::MapPrivateOption);
    if (!data) return std::nullopt;
    QImage bilde(
        data, storrelse.width(), storrelse.height(), qsizetype(storrelse.width()) * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* kilde) { delete static_cast<QFile*>(kilde); }, fil.get());
    if (bilde.isNull()) return std::nullopt;
    fil.release();  // now the image's
    bilde.setDevicePixelRatio(forhold);
    return bilde;
}

void Lagre_Bilde(const QString& navn, QSize logisk, qreal forhold, const QByteArray& svg, const QImage& bilde) {
    const QString mappe = Bildelager_Mappe();
    if (mappe.isEmpty() || bilde.isNull() || bilde.format() != QImage::Format_ARGB32_Premultiplied || forhold <= 0 ||
        bilde.size() != Enhetsstorrelse(QSizeF(logisk), forhold))
        return;
    if (!QDir().mkpath(mappe)) return;
    // Written whole or not at all: a start running beside this one reads
    // either the old file or the new.
    QSaveFile fil(Filsti(mappe, navn, logisk, forhold));
    if (!fil.open(QIODevice::WriteOnly)) return;
    Hode hode{};
    std::memcpy(hode.merke, Merke, sizeof Merke);
    const QByteArray avtrykk = Fingeravtrykk(svg);
    std::memcpy(hode.fingeravtrykk, avtrykk.constData(), sizeof hode.fingeravtrykk);
    hode.bredde = bilde.width();
    hode.hoyde = bilde.height();
    fil.write(reinterpret_cast<const char*>(&hode), sizeof hode);
    for (int y = 0; y < bilde.height(); ++y)
        fil.write(reinterpret_cast<const char*>(bilde.constScanLine(y)), qint64(bilde.width()) * 4);
    fil.commit();
}

}  // namespace svevelab
