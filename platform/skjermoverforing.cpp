#include "platform/skjermoverforing.h"

#include <QByteArray>
#include <QtGlobal>

namespace svevelab {

namespace {

// Qt's X platform leaves shared memory alone whenever this is set, whatever
// its value.
constexpr char Uten_Delt_Minne[] = "QT_XCB_NO_MITSHM";

}  // namespace

void Velg_Skjermoverforing() {
    if (!qEnvironmentVariableIsSet(Uten_Delt_Minne)) qputenv(Uten_Delt_Minne, "1");
}

}  // namespace svevelab
