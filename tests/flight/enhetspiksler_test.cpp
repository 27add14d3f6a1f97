// The sprite's pixel work without a painter must give exactly what the
// painter gives, and the pixel memory must find exactly the pixels a drawing
// changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "flight/enhetspiksler.h"
#include "flight/pikselminne.h"
#include "platform/skjermforhold.h"

namespace svevelab {
namespace {

// Pixels of every kind: opaque, half and wholly transparent (premultiplied,
// so valid), in a pattern that differs from pixel to pixel.
QImage Blandet_Bilde(QSize storrelse, QImage::Format format, quint32 kime) {
    QImage bilde(storrelse, format);
    for (int y = 0; y < storrelse.height(); ++y)
        for (int x = 0; x < storrelse.width(); ++x) {
            quint32 h = (static_cast<quint32>(x) * 73856093u) ^ (static_cast<quint32>(y) * 19349663u) ^ kime;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            const int a = (x + y) % 3 == 0 ? 255 : ((x + y) % 3 == 1 ? 128 : 0);
            const int r = static_cast<int>(h & 0xff) * a / 255, g = static_cast<int>((h >> 8) & 0xff) * a / 255,
                      b = static_cast<int>((h >> 16) & 0xff) * a / 255;
            reinterpret_cast<quint32*>(bilde.scanLine(y))[x] =
                format == QImage::Format_RGB32 ? (0xff000000u | (h & 0xffffffu)) : qRgba(r, g, b, a);
        }
    return bilde;
}

QPainter::CompositionMode Som_Maler(Pikseloperasjon operasjon) {
    switch (operasjon) {
        case Pikseloperasjon::Kopi: return QPainter::CompositionMode_Source;
        case Pikseloperasjon::Og: return QPainter::RasterOp_SourceAndDestination;
        case Pikseloperasjon::Eller: return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::CompositionMode_Source;
}

TEST(Enhetspiksler, GirDetSammeSomMalerenIHverOperasjonOgVedKantene) {
    struct Rad {
        Pikseloperasjon operasjon;
        QImage::Format mal, kilde;
    };
    const Rad rader[] = {
        {Pikseloperasjon::Kopi, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied},
        {Pikseloperasjon::Kopi, QImage::Format_RGB32, QImage::Format_RGB32},
        {Pikseloperasjon::Og, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32},
        {Pikseloperasjon::Eller, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32},
        {Pikseloperasjon::Og, QImage::Format_RGB32, QImage::Format_RGB32},
        // Not for the loops: through the painter, the same all the same.
        {Pikseloperasjon::Og, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied},
        {Pikseloperasjon::Kopi, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32},
    };
    // Inside, across every edge, and wholly outside.
    const QPoint plasser[] = {{5, 4}, {-3, -2}, {30, 20}, {-6, 10}, {12, -5}, {40, 40}, {-20, -20}};
    for (const Rad& rad : rader) {
        for (const QPoint plass : plasser) {
            SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(rad.operasjon) << ", target format "
                                            << rad.mal << ", source format " << rad.kilde << ", at " << plass.x()
                                            << "," << plass.y());
            const QImage kilde = Blandet_Bilde(QSize(11, 9), rad.kilde, 7);
            QImage med_maler = Blandet_Bilde(QSize(36, 26), rad.mal, 99);
            QImage med_lokker = med_maler.copy();
            {
                QPainter maler(&med_maler);
                maler.setCompositionMode(Som_Maler(rad.operasjon));
                maler.drawImage(plass, kilde);
            }
            Legg_Pa_Enhetspiksler(med_lokker, plass, kilde, rad.operasjon);
            EXPECT_EQ(med_lokker, med_maler);
        }
    }
}

TEST(Enhetspiksler, KopierUtGirRuteneSomErOgSvartUtenforOgBeholderMinnet) {
    const QImage kilde = Blandet_Bilde(QSize(20, 15), QImage::Format_ARGB32_Premultiplied, 3);
    QImage mal;
    const QPoint plasser[] = {{2, 3}, {-4, -1}, {15, 12}, {30, 30}};
    const uchar* minne = nullptr;
    for (const QPoint plass : plasser) {
        SCOPED_TRACE(testing::Message() << plass.x() << "," << plass.y());
        Kopier_Ut(kilde, plass, QSize(8, 6), mal);
        EXPECT_EQ(mal, kilde.copy(QRect(plass, QSize(8, 6))));
        if (!minne) minne = mal.constBits();
        EXPECT_EQ(mal.constBits(), minne) << "made anew";
    }
}

TEST(Pikselminne, FinnerAkkuratDePiksleneSomBleEndret) {
    QImage bilde = Blandet_Bilde(QSize(30, 20), QImage::Format_ARGB32_Premultiplied, 11);
    const QRect rute(4, 3, 20, 12);
    Pikselminne minne;
    struct Endring {
        std::vector<QPoint> piksler;
        QRect ventet;
    };
    const Endring endringer[] = {
        {{}, QRect()},                                   // nothing changed
        {{{10, 7}}, QRect(10, 7, 1, 1)},                 // one pixel
        {{{4, 3}, {23, 14}}, QRect(4, 3, 20, 12)},       // the kept rectangle's corners
        {{{6, 9}, {8, 5}, {7, 11}}, QRect(6, 5, 3, 7)},  // scattered
        {{{2, 2}, {26, 17}}, QRect()},                   // outside what was kept
    };
    for (const Endring& e : endringer) {
        minne.Husk(bilde, rute);
        for (const QPoint p : e.piksler) bilde.setPixel(p, ~bilde.pixel(p));
        EXPECT_EQ(minne.Endret(bilde), e.ventet) << e.piksler.size();
    }
    // Kept where it reaches past the picture: cut to it.
    minne.Husk(bilde, QRect(25, 15, 10, 10));
    bilde.setPixel(29, 19, ~bilde.pixel(29, 19));
    EXPECT_EQ(minne.Endret(bilde), QRect(29, 19, 1, 1));
    // A picture of another kind is not compared: all that was kept counts.
    QImage gra(30, 20, QImage::Format_Grayscale8);
    gra.fill(0);
    minne.Husk(gra, rute);
    EXPECT_EQ(minne.Endret(gra), rute);
}

}  // namespace
}  // namespace svevelab
