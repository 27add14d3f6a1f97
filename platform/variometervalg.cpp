#include "platform/variometervalg.h"

#include <QSettings>

#include "platform/malform.h"

namespace svevelab {

namespace {
constexpr char Nokkel[] = "variometertone";
}

bool Lagret_Variometertone() {
    const QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    // Anything but a clear "true" (a value edited by hand, say) keeps it off.
    return innstillinger.value(QLatin1String(Nokkel)).toString() == QLatin1String("true");
}

void Lagre_Variometertone(bool pa) {
    QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    innstillinger.setValue(QLatin1String(Nokkel), pa ? QStringLiteral("true") : QStringLiteral("false"));
    innstillinger.sync();
}

}  // namespace svevelab
