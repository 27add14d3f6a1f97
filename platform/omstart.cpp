/*
 * Starts a program detached, without a shell, in the user's environment plus the given NAME=value
 * entries; one malformed entry stops the whole start.
 */
#include "platform/omstart.h"

#include <QProcess>

#include "platform/skjermoverforing.h"

namespace svevelab {

bool Start_Frakoblet(const QString& program, const QStringList& argumenter, const QStringList& miljo) {
    if (program.isEmpty()) return false;
    QProcessEnvironment barnets = Brukerens_Miljo();
    for (const QString& oppforing : miljo) {
        const qsizetype er_lik = oppforing.indexOf(QLatin1Char('='));
        // Both -1 (no '=') and 0 ("=x", an empty name) fail here; "A=" passes and gives A an empty
        // value.
        if (er_lik <= 0) return false;
        barnets.insert(oppforing.left(er_lik), oppforing.mid(er_lik + 1));
    }
    QProcess prosess;
    prosess.setProgram(program);
    prosess.setArguments(argumenter);
    prosess.setProcessEnvironment(barnets);
    prosess.setStandardInputFile(QProcess::nullDevice());
    return prosess.startDetached();
}

}  // namespace svevelab
