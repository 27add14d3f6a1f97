#include "platform/tonekilde.h"

#include <algorithm>
#include <cstring>

namespace svevelab {

Tonekilde::Tonekilde(int samplerate) : generator_(samplerate) {
    // Unbuffered: a buffer in QIODevice would make samples ahead of time,
    // and the tone would follow the flight that much later.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 Tonekilde::readData(char* data, qint64 maxlen) {
    // Whole samples only; made in a small buffer of our own, since the
    // reader's bytes need not be aligned for 16-bit values.
    const qint64 samples = maxlen / static_cast<qint64>(sizeof(std::int16_t));
    std::int16_t buffer[512];
    qint64 skrevet = 0;
    while (skrevet < samples) {
        const auto n = static_cast<std::size_t>(std::min<qint64>(samples - skrevet, std::size(buffer)));
        generator_.Fyll(buffer, n);
        std::memcpy(data + skrevet * static_cast<qint64>(sizeof(std::int16_t)), buffer, n * sizeof(std::int16_t));
        skrevet += static_cast<qint64>(n);
    }
    return skrevet * static_cast<qint64>(sizeof(std::int16_t));
}

}  // namespace svevelab
