#include "platform/apner.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include "platform/skjermoverforing.h"

namespace svevelab {

bool Kjor_Apner(const QString& program, const QStringList& argumenter, int frist_ms) {
    const QString sti = QStandardPaths::findExecutable(program);
    if (sti.isEmpty()) return false;

    // No parent: a still-running opener must outlive this call (destroying a
    // QProcess kills it), and it deletes itself when it ends.
    auto* prosess = new QProcess;
    prosess->setStandardInputFile(QProcess::nullDevice());
    prosess->setStandardOutputFile(QProcess::nullDevice());
    prosess->setStandardErrorFile(QProcess::nullDevice());
    // The user's environment, not the display settings this program chose
    // for itself.
    prosess->setProcessEnvironment(Brukerens_Miljo());

    QEventLoop lokke;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &lokke, &QEventLoop::quit);
    QObject::connect(prosess, &QProcess::finished, &lokke, &QEventLoop::quit);
    QObject::connect(prosess, &QProcess::errorOccurred, &lokke, [&lokke](QProcess::ProcessError feil) {
        if (feil == QProcess::FailedToStart) lokke.quit();
    });

    prosess->start(sti, argumenter);
    if (prosess->state() != QProcess::NotRunning) {
        frist.start(std::max(0, frist_ms));
        lokke.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (prosess->state() == QProcess::NotRunning) {
        const bool lyktes = prosess->error() != QProcess::FailedToStart &&
                            prosess->exitStatus() == QProcess::NormalExit && prosess->exitCode() == 0;
        prosess->deleteLater();
        return lyktes;
    }
    // Still running at the limit: it may be running a program, or it may be
    // stuck; nothing tells which, so it has not opened anything we know of.
    // It is left running all the same, and cleans up after itself when it
    // ends. Nothing can have ended it since the loop stopped, as its end is
    // only reported through this thread's events.
    QObject::connect(prosess, &QProcess::finished, prosess, &QObject::deleteLater);
    return false;
}

}  // namespace svevelab
