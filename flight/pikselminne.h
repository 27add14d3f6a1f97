// Which device pixels of a picture one drawing operation changed: the
// pixels of a rectangle are kept before it and compared after it, so the
// screen repaints exactly what changed and nothing around it.
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace svevelab {

class Pikselminne {
public:
    // Keeps the pixels of `rute` (device pixels, cut to the picture).
    void Husk(const QImage& bilde, const QRect& rute);

    // The smallest rectangle around the kept pixels that differ in `bilde`
    // now; empty when none does. A picture of another kind than 32 bits per
    // pixel is not compared: the whole kept rectangle counts as changed.
    QRect Endret(const QImage& bilde) const;

private:
    QRect rute_;
    std::vector<quint32> piksler_;  // its memory is kept from one use to the next
};

}  // namespace svevelab
