// lag_ikon: renders the window icon (an SVG) as square PNG files for the
// desktop's icon theme. Run by the build.
//
//   lag_ikon IKON.svg STØRRELSE UTFIL.png
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "bruk: lag_ikon IKON.svg STØRRELSE UTFIL.png\n");
        return 2;
    }
    const int storrelse = std::atoi(argv[2]);
    if (storrelse < 8 || storrelse > 1024) {
        std::fprintf(stderr, "lag_ikon: størrelsen må være fra 8 til 1024\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "lag_ikon: kan ikke lese %s\n", argv[1]);
        return 1;
    }
    QImage bilde(storrelse, storrelse, QImage::Format_ARGB32_Premultiplied);
    bilde.fill(Qt::transparent);
    {
        QPainter maler(&bilde);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&maler);
    }
    if (!bilde.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "lag_ikon: kan ikke skrive %s\n", argv[3]);
        return 1;
    }
    return 0;
}
