#include "platform/skjermoverforing.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/storrelse.h"

namespace svevelab {

namespace {

// Qt's X platform leaves shared memory alone whenever this is set, whatever
// its value.
constexpr char Uten_Delt_Minne[] = "QT_XCB_NO_MITSHM";
// What the program writes there itself.
constexpr char Programmets_Valg[] = "svevelab";

}  // namespace

void Velg_Skjermoverforing() {
    if (!qEnvironmentVariableIsSet(Uten_Delt_Minne)) qputenv(Uten_Delt_Minne, Programmets_Valg);
}

QProcessEnvironment Brukerens_Miljo() {
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    const QString navn = QString::fromLatin1(Uten_Delt_Minne);
    if (miljo.contains(navn) && miljo.value(navn) == QLatin1String(Programmets_Valg)) miljo.remove(navn);
    // The size the program chose for itself is no setting of the user's: a
    // program started from here, the program itself too, chooses its own.
    if (Storrelse_Satt_Av_Programmet()) miljo.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return miljo;
}

}  // namespace svevelab
