// lag_video: draws the film "Ballongflyging" and writes it as a Motion-JPEG
// AVI. Run by the build; also writes single frames for looking at them.
//
//   lag_video UTFIL.AVI
//   lag_video --bilde SEKUND UTFIL.png
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <vector>

#include "tools/mjpeg_avi.h"
#include "tools/videoscener.h"

namespace {

// Encodes one picture as JPEG at quality 82 into memory. It returns an empty vector when the
// writer fails, which the caller treats as an error.
std::vector<std::uint8_t> Jpeg(const QImage& bilde) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter skriver(&buffer, "jpeg");
    skriver.setQuality(82);
    if (!skriver.write(bilde)) return {};
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Prints the message with the tool's prefix and returns exit code 1, so each caller can return it
// directly.
int Feil(const char* tekst) {
    std::fprintf(stderr, "lag_video: %s\n", tekst);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Text needs fonts, and fonts need a GUI application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace svevelab;

    // Single-frame mode draws the picture at the given second and saves it. Qt picks the image
    // format from the file name's suffix.
    if (argc == 4 && QByteArray(argv[1]) == "--bilde") {
        bool ok = false;
        const double sekund = QByteArray(argv[2]).toDouble(&ok);
        if (!ok) return Feil("SEKUND må være et tall");
        return video::Tegn_Bilde(sekund).save(QString::fromLocal8Bit(argv[3])) ? 0 : Feil("kan ikke skrive bildet");
    }
    if (argc != 2) return Feil("bruk: lag_video UTFIL.AVI | lag_video --bilde SEKUND UTFIL.png");

    std::vector<std::vector<std::uint8_t>> bilder;
    const int antall = video::Antall_Bilder();
    bilder.reserve(static_cast<std::size_t>(antall));
    // Frame i shows the time i / Bilder_Per_Sekund, so at 25 frames per second frame 50 is drawn
    // at 2.0 s.
    for (int i = 0; i < antall; ++i) {
        auto jpeg = Jpeg(video::Tegn_Bilde(static_cast<double>(i) / video::Bilder_Per_Sekund));
        // Lag_Mjpeg_Avi throws on an empty frame, so a failed encoding is reported here with a
        // message instead.
        if (jpeg.empty()) return Feil("JPEG-koding mislyktes");
        bilder.push_back(std::move(jpeg));
    }
    const auto fil = avi::Lag_Mjpeg_Avi({static_cast<std::uint32_t>(video::Bredde),
                                         static_cast<std::uint32_t>(video::Hoyde),
                                         static_cast<std::uint32_t>(video::Bilder_Per_Sekund)},
                                        bilder);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // untouched.
    QSaveFile ut(QString::fromLocal8Bit(argv[1]));
    if (!ut.open(QIODevice::WriteOnly)) return Feil("kan ikke åpne utfila");
    ut.write(reinterpret_cast<const char*>(fil.data()), static_cast<qint64>(fil.size()));
    if (!ut.commit()) return Feil("kan ikke skrive utfila");
    return 0;
}
