// The print module (svevelab-utskrift.so): the picture onto the default
// printer through Qt Print Support. The program loads it the first time the
// pupil prints (Qt_Plattform::Skriv_Ut), so only a run that prints pays for
// Qt Print Support.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT bool svevelab_skriv_ut(const QImage* bilde) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!bilde || info.isNull() || bilde->isNull()) return false;
    QPrinter skriver(info, QPrinter::HighResolution);
    QPainter maler;
    if (!maler.begin(&skriver)) return false;
    // The whole image, as large as the page allows, centred at the top.
    const QRect side = maler.viewport();
    const QSize storrelse = bilde->size().scaled(side.size(), Qt::KeepAspectRatio);
    const QRect mal(side.left() + (side.width() - storrelse.width()) / 2, side.top(),
                    storrelse.width(), storrelse.height());
    maler.drawImage(mal, *bilde);
    return maler.end();
}
