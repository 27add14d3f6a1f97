#include "platform/omstart.h"

#include <QProcess>

#include "platform/skjermoverforing.h"

namespace svevelab {

bool Start_Frakoblet(const QString& program, const QStringList& argumenter) {
    if (program.isEmpty()) return false;
    QProcess prosess;
    prosess.setProgram(program);
    prosess.setArguments(argumenter);
    prosess.setProcessEnvironment(Brukerens_Miljo());
    prosess.setStandardInputFile(QProcess::nullDevice());
    return prosess.startDetached();
}

}  // namespace svevelab
