/*
 * Copies a rectangle of a 32-bit picture row by row into a reused buffer, then compares the same
 * rows of the picture against that copy to bound the pixels that changed. Endret reads the
 * rectangle and copy left by the last Husk, so Husk comes first.
 */
#include "flight/pikselminne.h"

#include <algorithm>
#include <cstring>

namespace svevelab {

void Pikselminne::Husk(const QImage& bilde, const QRect& rute) {
    rute_ = rute & bilde.rect();
    // Only 32-bit pictures are copied, because each pixel is read as one quint32.
    if (bilde.depth() != 32 || rute_.isEmpty()) return;
    piksler_.resize(static_cast<std::size_t>(rute_.width()) * static_cast<std::size_t>(rute_.height()));
    const std::size_t rad = static_cast<std::size_t>(rute_.width());
    for (int y = 0; y < rute_.height(); ++y)
        std::memcpy(piksler_.data() + static_cast<std::size_t>(y) * rad,
                    reinterpret_cast<const quint32*>(bilde.constScanLine(rute_.top() + y)) + rute_.left(),
                    rad * sizeof(quint32));
}

QRect Pikselminne::Endret(const QImage& bilde) const {
    if (rute_.isEmpty()) return {};
    if (bilde.depth() != 32 || (rute_ & bilde.rect()) != rute_) return rute_;
    // venstre starts past the right edge and hoyre before the left, so the first differing row
    // sets both; topp stays -1 while no row differs.
    int venstre = rute_.width(), hoyre = -1, topp = -1, bunn = -1;
    const std::size_t rad = static_cast<std::size_t>(rute_.width());
    for (int y = 0; y < rute_.height(); ++y) {
        const quint32* for_ = piksler_.data() + static_cast<std::size_t>(y) * rad;
        const quint32* na = reinterpret_cast<const quint32*>(bilde.constScanLine(rute_.top() + y)) + rute_.left();
        if (std::memcmp(for_, na, rad * sizeof(quint32)) == 0) continue;
        if (topp < 0) topp = y;
        bunn = y;
        // The row differs somewhere, so both scans stop inside it.
        int x = 0;
        while (for_[x] == na[x]) ++x;
        venstre = std::min(venstre, x);
        int x2 = rute_.width() - 1;
        while (for_[x2] == na[x2]) --x2;
        hoyre = std::max(hoyre, x2);
    }
    if (topp < 0) return {};
    // E.g. kept at (10, 20), 5 × 3, with only row 1 differing at x 2 to 3: QRect((2, 1), (3, 1))
    // moves to cover (12, 21) to (13, 21).
    return QRect(QPoint(venstre, topp), QPoint(hoyre, bunn)).translated(rute_.topLeft());
}

}  // namespace svevelab
